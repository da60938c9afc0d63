// Folding the TM/HM and tutor bits of each game version into the learnsets.
#include "dex/dex_learnsets.h"

#include "tests/dex/dex_table_dump.h"
#include "tests/support/capture_output.h"

#include <gtest/gtest.h>

namespace {

// Sets the bits of a version's TM/HM (or tutor) field from a string of '0' and '1'.
void set_bits(dex_table& table, int record, int field, const std::string& bits) {
    // Each character becomes one entry holding one value, and zeros are stored too. The string's
    // length is therefore the list's length, and a version given "0" differs from a version given
    // no bits at all.
    for (std::size_t t = 0; t < bits.size(); ++t)
        set_list_value(table, record, field, static_cast<int>(t), 0, bits[t] == '1' ? 1 : 0);
}

// Renders entries in stored order, with commas inside and spaces between them, so [13,102] and
// [13,102,0] stay distinct and the tests pin an entry's width as well as its values.
std::string learnset(const dex_table& table, int record) {
    std::string out;
    for (int j = 0; j < list_size(table, record, dex_learnset_field); ++j) {
        out += j ? " [" : "[";
        for (int k = 0; k < entry_size(table, record, dex_learnset_field, j); ++k)
            out += (k ? "," : "") + std::to_string(get_list_value(table, record, dex_learnset_field, j, k));
        out += "]";
    }
    return out;
}

struct fold_case {
    const char* what;
    int cluster;
    // version -> bits, for TM/HM (field 0x210 + v) and tutors (0x220 + v)
    std::vector<std::pair<int, std::string>> tmhm;
    std::vector<std::pair<int, std::string>> tutors;
    std::string learnset;
};

class fold_test : public ::testing::TestWithParam<fold_case> {};

TEST_P(fold_test, appends_entries) {
    const fold_case& c = GetParam();
    capture_output out;
    dex_table table;
    set_list_value(table, 1, dex_learnset_field, 0, 0, 33);  // one level-up entry from the archives
    set_list_value(table, 1, dex_learnset_field, 0, 1, 5);
    // Versions not named here get no list and take the base version's bit: with {0, "1"} alone,
    // both slots of cluster 0 become 101. If the base version itself has no bits, nothing is
    // appended.
    for (const auto& [v, bits] : c.tmhm)
        set_bits(table, 1, dex_tmhm_bits_field + v, bits);
    for (const auto& [v, bits] : c.tutors)
        set_bits(table, 1, dex_tutor_bits_field + v, bits);
    incorporate_tmhm(table, c.cluster);
    EXPECT_EQ(learnset(table, 1), c.learnset) << c.what;
    EXPECT_EQ(out.printed, "--DEX: Incorporating TM/HM data for version cluster " + std::to_string(c.cluster) + ".\n");
}

// Fifty zeros put the set bit at index 50, so the code is 101 + 50 = 151 and the move is the 15
// that dex_tmhm_move(1, 50) returns.
const std::string hm1_only = std::string(50, '0') + "1";

// An expected entry is the move followed by its slots: version v writes slot v + 1, and version 6
// writes both 7 and 8. TM/HM codes are 101 plus the bit index; tutor codes are 251. In the third
// case bit 0 of version 1 gives [5,0,101], and bit 1 of version 0 gives [13,102], whose entry ends
// at the last slot written.
INSTANTIATE_TEST_SUITE_P(
    clusters, fold_test,
    ::testing::Values(
        fold_case{"bits only in a version that is not the base give nothing", 0, {{1, "1"}}, {}, "[33,5]"},
        fold_case{"red/blue bit 0, yellow follows the base", 0, {{0, "1"}}, {}, "[33,5] [5,101,101]"},
        fold_case{"yellow with bits of its own", 0, {{0, "01"}, {1, "10"}}, {},
                  "[33,5] [5,0,101] [13,102]"},
        fold_case{"cluster 2 base bit, later versions follow and version 6 writes two slots", 2, {{4, "1"}}, {},
                  "[33,5] [264,0,0,0,0,101,101,101,101]"},
        fold_case{"cluster 2, only emerald", 2, {{4, "0"}, {5, "1"}, {6, "0"}}, {},
                  "[33,5] [264,0,0,0,0,0,101]"},
        fold_case{"indexes beyond the base version's bits are not looked at", 2, {{4, "0"}, {5, "01"}}, {},
                  "[33,5]"},
        fold_case{"HM 1 of cluster 1", 1, {{2, hm1_only}}, {}, "[33,5] [15,0,0,151,151]"},
        fold_case{"crystal tutor", 1, {}, {{3, "010"}}, "[33,5] [85,0,0,0,251]"},
        fold_case{"tutor bits beyond the version's tutor count are ignored", 1, {}, {{2, "1"}, {3, "0001"}},
                  "[33,5]"},
        fold_case{"firered tutor 15 writes slots 7 and 8", 2, {}, {{6, "0000000000000001"}},
                  "[33,5] [307,0,0,0,0,0,0,251,251]"}),
    [](const ::testing::TestParamInfo<fold_case>& param) { return "case" + std::to_string(param.index); });

// The cluster line is printed even with no records to fold, and the fold must not create any.
TEST(incorporate_tmhm, empty_table_only_logs) {
    capture_output out;
    dex_table table;
    incorporate_tmhm(table, 0);
    EXPECT_EQ(record_count(table), 0);
    EXPECT_EQ(out.printed, "--DEX: Incorporating TM/HM data for version cluster 0.\n");
}

// The TM/HM lookup takes a cluster, the tutor lookups a version. A combination that has no move
// gives 0, as with cluster 3 or with tutor 18 of version 6, where 17 still has one.
TEST(incorporate_tmhm, move_tables) {
    EXPECT_EQ(dex_tmhm_move(0, 0), 5);
    EXPECT_EQ(dex_tmhm_move(0, 55), 0);
    EXPECT_EQ(dex_tmhm_move(1, 50), 15);
    EXPECT_EQ(dex_tmhm_move(2, 57), 291);
    EXPECT_EQ(dex_tmhm_move(3, 0), 0);
    EXPECT_EQ(dex_tutor_move(3, 2), 58);
    EXPECT_EQ(dex_tutor_move(6, 17), 338);
    EXPECT_EQ(dex_tutor_move(6, 18), 0);
    EXPECT_EQ(dex_tutor_count(5), 0);
}

}  // namespace
