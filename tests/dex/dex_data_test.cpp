// Facts checked on the Dex archives that the build put into the program folder.
#include "archive/bad_file_registry.h"
#include "dex/dex_learnsets.h"
#include "dex/dex_loader.h"
#include "dex/dex_table.h"
#include "tests/support/capture_output.h"
#include "tests/support/program_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

class dex_data_test : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const char* folder = std::getenv("DUVI_PROGRAM_DIR");
        if (!folder)
            return;
        capture_output out;
        use_program_folder(folder);
        clear_dex();
        start_dex();
        s_loaded = true;
        s_worst_severity = max_bad_file_severity();
        s_log = out.all;
    }
    static void TearDownTestSuite() {
        clear_dex();
        leave_program_folder();
    }
    void SetUp() override {
        if (!s_loaded)
            GTEST_SKIP() << "DUVI_PROGRAM_DIR is not set";
    }
    // True when the build had the reference data (it gives every catch rate); false, rather
    // than a crash, when the archives lack the first record.
    static bool with_reference() {
        const dex_record* bulbasaur = pokemon_table.record(1);
        return bulbasaur && bulbasaur->present.test(0x1D);
    }

    static int value(int record, int field) { return get_int(pokemon_table, record, field); }

    // The learnset entry of `move` whose code in `slot` is `code`; -1 when there is none.
    static int find_entry(int record, int move, int slot, int code) {
        for (int j = 0; j < list_size(pokemon_table, record, dex_learnset_field); ++j)
            if (get_list_value(pokemon_table, record, dex_learnset_field, j, 0) == move &&
                get_list_value(pokemon_table, record, dex_learnset_field, j, slot) == code)
                return j;
        return -1;
    }

    static inline bool s_loaded = false;
    static inline int s_worst_severity = 0;
    static inline std::string s_log;
};

TEST_F(dex_data_test, every_species_and_move_loads_without_bad_files) {
    EXPECT_EQ(s_worst_severity, 0) << s_log;
    EXPECT_EQ(s_log.find("Invalid part"), std::string::npos) << s_log;
    EXPECT_EQ(record_count(pokemon_table), 387);
    int expected = with_reference() ? 6 : 5;
    for (int p = 1; p <= 386; ++p) {
        EXPECT_EQ(completeness(pokemon_table, p), expected) << "Pokemon " << p;
        EXPECT_FALSE(get_string(pokemon_table, p, 0x100).empty()) << "Pokemon " << p;
        EXPECT_EQ(value(p, 0), p);
        EXPECT_EQ(value(p, 3), p);
    }
    int named = 0;
    for (int m = 0; m < record_count(move_table); ++m)
        named += get_string(move_table, m, 0x100).empty() ? 0 : 1;
    EXPECT_EQ(named, 354);
    EXPECT_EQ(get_string(move_table, 85, 0x100), "Thunderbolt");
}

TEST_F(dex_data_test, pikachu) {
    EXPECT_EQ(get_string(pokemon_table, 25, 0x100), "Pikachu");
    EXPECT_EQ(value(25, 4), 4);  // Electric
    EXPECT_EQ(value(25, 5), 0);
    const int stats[] = {35, 55, 30, 90, 50, 40};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(value(25, 0x13 + i), stats[i]) << "stat " << i;
    EXPECT_EQ(value(25, 0x19), 50);  // generation 1's Special
    EXPECT_EQ(value(25, 6), 40);
    EXPECT_EQ(value(25, 7), 6000);
    EXPECT_EQ(value(25, 0x11), 50);
    EXPECT_EQ(value(25, 0x12), 50);
    EXPECT_EQ(value(25, 0x1A), 172);  // from Pichu by happiness
    EXPECT_EQ(value(25, 0x1B), 'H');
    if (with_reference()) {
        EXPECT_EQ(value(25, 0x1D), 190);
        EXPECT_EQ(value(25, 1), 22);
        EXPECT_EQ(value(25, 2), 156);
    }
}

TEST_F(dex_data_test, evolution_methods) {
    struct evolution {
        int record, from, method, parameter;
    };
    const evolution evolutions[] = {
        {134, 133, 'S', 'W'}, {135, 133, 'S', 'T'}, {136, 133, 'S', 'F'},   // Eevee's stones
        {196, 133, 'H', 'D'}, {197, 133, 'H', 'N'},                         // and happiness by day, night
        {208, 95, 'T', 'M'},                                                // Onix, trade with Metal Coat
        {106, 236, 'W', '>'}, {107, 236, 'W', '<'}, {237, 236, 'W', '='},  // Tyrogue
        {266, 265, 'X', 'M'}, {268, 265, 'X', 'F'},                         // Wurmple
        {350, 349, 'C', 'B'},                                               // Feebas by beauty
        {2, 1, 'L', 16},
    };
    for (const auto& e : evolutions) {
        EXPECT_EQ(value(e.record, 0x1A), e.from) << e.record;
        EXPECT_EQ(value(e.record, 0x1B), e.method) << e.record;
        EXPECT_EQ(value(e.record, 0x1C), e.parameter) << e.record;
    }
    int eevee_evolutions = 0;
    for (int p = 1; p <= 386; ++p)
        eevee_evolutions += value(p, 0x1A) == 133 ? 1 : 0;
    EXPECT_EQ(eevee_evolutions, 5);
    EXPECT_EQ(value(133, 0x1A), 0);
    EXPECT_EQ(value(133, 0x1B), '-');
}

TEST_F(dex_data_test, snorlax_special_and_stat_sets) {
    EXPECT_EQ(value(143, 0x19), 65);
    EXPECT_EQ(value(152, 0x19), 0);  // no Special outside generation 1
    ASSERT_GE(list_size(pokemon_table, 25, 0x250), 2);
    EXPECT_EQ(get_list_value(pokemon_table, 25, 0x250, 0, 5), 50);  // the main set first
    EXPECT_EQ(get_list_value(pokemon_table, 25, 0x250, 0, 6), 40);
}

TEST_F(dex_data_test, pikachu_thunderbolt_by_tm_and_tutor) {
    constexpr int thunderbolt = 85;
    constexpr int tm24 = 124;
    EXPECT_GE(find_entry(25, thunderbolt, 1, tm24), 0) << "Red/Blue";
    EXPECT_GE(find_entry(25, thunderbolt, 2, tm24), 0) << "Yellow";
    for (int slot = 5; slot <= 8; ++slot)
        EXPECT_GE(find_entry(25, thunderbolt, slot, tm24), 0) << "slot " << slot;
    EXPECT_GE(find_entry(25, thunderbolt, 4, dex_code_tutor), 0) << "Crystal tutor";
    EXPECT_LT(find_entry(25, thunderbolt, 3, tm24), 0) << "no TM24 Thunderbolt in Gold/Silver";
}

TEST_F(dex_data_test, egg_moves) {
    // Pichu breeds its own egg moves; Pikachu has none of its own.
    EXPECT_NE(value(172, 0x1E), 0);
    EXPECT_EQ(value(25, 0x1E), 0);
    bool pichu_egg = false;
    for (int j = 0; j < list_size(pokemon_table, 172, dex_learnset_field); ++j)
        pichu_egg = pichu_egg || get_list_value(pokemon_table, 172, dex_learnset_field, j, 3) == dex_code_egg;
    EXPECT_TRUE(pichu_egg);
}

}  // namespace
