// The column catalogue with a stand-in language module: its fields, the cell text of every
// kind, sorting and filtering by kind, and the search submenus.
#include "dex_list/column_kinds.h"

#include "dex/dex_table.h"
#include "dex_list/cell_texts.h"
#include "tests/dex_list/fake_language.h"
#include "tests/dex_list/small_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

namespace {

using items = std::vector<std::int32_t>;

TEST(column_catalogue, fields_of_every_kind) {
    fake_language lang;
    // What the catalogue answers for one kind. The sort bounds are unsigned because some kinds use
    // glyph bytes above 0x7F, such as 0xE1 to 0xF1, which would turn negative in a signed char.
    struct expected_kind {
        const char* caption;
        const char* short_caption;
        int radio;
        int menu_break;
        int alignment;
        unsigned char low, high;
        bool filter;
    };
    // The position in this array is the kind number, so a new kind must go in at its own place:
    // the row with T7.0 is the sixth and describes kind 5. The short caption has the same item
    // number as the caption, in a text group 6 higher (T6.29 and T12.29, T7.0 and T13.0).
    const expected_kind expected[column_kind_count] = {
        {"T6.0", "T12.0", 1, 0, 2, '0', '9', false},    {"T6.1", "T12.1", 1, 0, 2, '0', '9', false},
        {"T6.2", "T12.2", 1, 0, 2, '0', '9', false},    {"T6.5", "T12.5", 1, 0, 2, '0', '9', false},
        {"T6.8", "T12.8", 1, 1, 2, '0', '9', false},    {"T7.0", "T13.0", 0, 0, 0, 'A', 'Z', true},
        {"T6.4", "T12.4", 0, 0, 1, 0xE1, 0xF1, true},   {"T6.10", "T12.10", 0, 0, 0, 'A', 'Z', true},
        {"T6.11", "T12.11", 0, 1, 0, 'A', 'Z', true},   {"T6.13", "T12.13", 0, 0, 2, '0', '9', false},
        {"T6.29", "T12.29", 0, 1, 2, '0', '9', false},  {"T6.6", "T12.6", 0, 0, 0, '0', '9', false},
        {"T6.7", "T12.7", 0, 0, 0, '0', '9', false},    {"T6.12", "T12.12", 0, 2, 0, '0', '9', true},
        {"T6.19", "T12.19", 0, 0, 2, '0', '9', false},  {"T6.20", "T12.20", 0, 0, 2, '0', '9', false},
        {"T6.21", "T12.21", 0, 0, 2, '0', '9', false},  {"T6.22", "T12.22", 0, 0, 2, '0', '9', false},
        {"T6.23", "T12.23", 0, 0, 2, '0', '9', false},  {"T6.24", "T12.24", 0, 0, 2, '0', '9', false},
        {"T6.25", "T12.25", 0, 1, 2, '0', '9', false},  {"T6.14", "T12.14", 0, 0, 0, '1', 'F', true},
        {"T6.16", "T12.16", 0, 0, 2, '0', '9', false},  {"T6.17", "T12.17", 0, 0, 2, '0', '9', true},
        {"T6.18", "T12.18", 0, 1, 2, '0', '9', true},   {"T6.26", "T12.26", 0, 0, 0, '1', '9', false},
        {"T6.27", "T12.27", 0, 1, 0, 0xF4, 0xFB, false}, {"T7.1", "T13.1", 0, 0, 0, 'A', 'Z', true},
        {"T7.2", "T13.2", 0, 0, 0, 'A', 'Z', false},
    };
    // This stops the test before the loop, which uses kind_count() as its bound and would read
    // past the array if the count were larger than column_kind_count.
    ASSERT_EQ(kind_count(), 29);
    for (int k = 0; k < kind_count(); ++k) {
        const expected_kind& e = expected[k];
        EXPECT_EQ(column_caption(k), e.caption) << "kind " << k;
        EXPECT_EQ(column_short_caption(k), e.short_caption) << "kind " << k;
        EXPECT_EQ(kind_radio_group(k), e.radio) << "kind " << k;
        EXPECT_EQ(kind_menu_break(k), e.menu_break) << "kind " << k;
        EXPECT_EQ(kind_alignment(k), e.alignment) << "kind " << k;
        EXPECT_EQ(kind_sort_low(k), e.low) << "kind " << k;
        EXPECT_EQ(kind_sort_high(k), e.high) << "kind " << k;
        EXPECT_EQ(kind_has_filter(k), e.filter) << "kind " << k;
    }
}

TEST(column_catalogue, kinds_out_of_range_answer_nothing) {
    fake_language lang;
    dex_table table;
    add_record(table, 1, "Abra");
    index_list list;
    list.build_index(table, 2);
    // One below the first kind, the first number past the last kind, and one far away.
    for (int k : {-1, 29, 1000}) {
        EXPECT_EQ(column_caption(k), "???");
        EXPECT_EQ(column_short_caption(k), "???");
        EXPECT_EQ(cell_text(list, k, 0), "???");
        EXPECT_EQ(kind_radio_group(k), 0);
        EXPECT_EQ(kind_menu_break(k), 0);
        EXPECT_EQ(kind_alignment(k), 0);
        EXPECT_EQ(kind_sort_low(k), 0);
        EXPECT_EQ(kind_sort_high(k), 0);
        EXPECT_FALSE(kind_has_filter(k));
        int counter = -1;
        EXPECT_EQ(submenu_item(k, counter), "");
        sort_by_kind(list, k, true, 0);
        // An unknown kind has to leave the list alone. If it were taken for a filter that matches
        // nothing, the one row would be gone.
        filter_by_kind(list, k, 0);
        EXPECT_EQ(list.items(), (items{1}));
    }
}

// Two records, of which Testmon in row 1 has a value for the kinds under test and Pichu is its
// pre-evolution (field 0x1A is 2). The list reads the table at the time of the call, so a test may
// change fields after SetUp and see the new text without building the index again. The list is
// declared after the table and so is destroyed before it.
class cell_text_test : public ::testing::Test {
protected:
    void SetUp() override {
        add_record(table, 2, "Pichu");
        add_record(table, 7, "Testmon",
                   {{0, 25},    {1, 22},     {2, 156},    {4, 3},      {5, 7},      {6, 150},    {7, 6000},
                    {0xA, 3},   {0xB, 5},    {0xC, 2},    {0xD, 112},  {0xE, 10},   {0xF, 2},    {0x10, 20},
                    {0x11, 50}, {0x12, 25},  {0x13, 35},  {0x14, 55},  {0x15, 30},  {0x16, 90},  {0x17, 50},
                    {0x18, 40}, {0x19, 0},   {0x1A, 2},   {0x1B, 'L'}, {0x1C, 16},  {0x1D, 190}});
        set_string(table, 7, 0x140, "Mouse");
        set_string(table, 7, 0x180, "A very long entry text that goes on");
        list.build_index(table, 2);  // rows: 0 Pichu, 1 Testmon
    }

    fake_language lang;
    dex_table table;
    index_list list;
};

TEST_F(cell_text_test, every_kind_of_one_record) {
    // Indexed by kind. Kind 3 is the record number, 7, while kind 4 is the row counted from 1, so
    // row 1 shows 2. The height of 150 is split at 100 into 1 m 50 cm, and a bonus field of 0
    // (kind 20) shows as dashes.
    const std::string expected[column_kind_count] = {
        "25", "22", "156", "7", "2", "[Testmon]", type_badge(3) + "/" + type_badge(7), "Ab3.1/Ab5.1 ", "Ab3.2/Ab5.2 ", "112", "190",
        "1 m 50 cm", "6 kg", "Col2", "35", "55", "30", "90", "50", "40", "---", "A/2", "20", "50.0%", "25.0%",
        "Pichu", "T9.1|1=16", "[Mouse]", "[A very long entry te...]",
    };
    for (int k = 0; k < kind_count(); ++k)
        EXPECT_EQ(cell_text(list, k, 1), expected[k]) << "kind " << k;
    // A row out of range gives an empty text, unlike a kind out of range, which gives question
    // marks.
    for (int k = 0; k < kind_count(); ++k) {
        EXPECT_EQ(cell_text(list, k, 2), "") << "kind " << k << ", a row past the end";
        EXPECT_EQ(cell_text(list, k, -1), "") << "kind " << k << ", a negative row";
    }
}

TEST_F(cell_text_test, value_variants) {
    struct variant {
        int kind;
        std::vector<std::pair<int, int>> fields;
        std::string expected;
    };
    // Parts that are zero are left out: 100 gives 1 m, 5 gives 5 cm and 0 gives nothing. INT32_MIN
    // splits into -21474836 and -48, as C++ division truncates towards zero. In kind 21 digits
    // from 10 up are letters counted from 'A' - 10, which is 55; the low byte of 55 + INT32_MAX is
    // 0x36, the '6' expected here, and '0' - 1 is 0x2F.
    const variant cases[] = {
        {6, {{4, 0}, {5, 0}}, type_badge(0)},
        {6, {{4, 3}, {5, 0}}, type_badge(3)},
        {6, {{4, 17}, {5, 1}}, type_badge(17) + "/" + type_badge(1)},
        {7, {{0xA, 3}, {0xB, 0}}, "Ab3.1 "},
        {11, {{6, 100}}, "1 m"},
        {11, {{6, 5}}, "5 cm"},
        {11, {{6, 0}}, ""},
        {12, {{7, 1500}}, "1 kg 500 g"},
        {12, {{7, 999}}, "999 g"},
        {20, {{0x19, 65}}, "65"},
        {21, {{0xE, 0}, {0xF, 0}}, "\xF2"},
        {21, {{0xE, 15}, {0xF, 0}}, "F"},
        {21, {{0xE, 9}, {0xF, 10}}, "9/A"},
        {25, {{0x1A, 0}}, "---"},
        {23, {{0x11, 0}}, "0.0%"},
        // Values a damaged Dex may hold show as some byte, never overflow.
        {6, {{4, INT32_MAX}, {5, INT32_MIN}}, type_badge(INT32_MAX) + "/" + type_badge(INT32_MIN)},
        {21, {{0xE, INT32_MAX}, {0xF, -1}}, "6/\x2F"},
        {11, {{6, INT32_MIN}}, "-21474836 m -48 cm"},
    };
    for (const auto& c : cases) {
        // The table is not reset between cases, so a case must set the fields its own kind depends
        // on; the values of earlier cases are still there.
        for (const auto& [field, value] : c.fields)
            set_int(table, 7, field, value);
        EXPECT_EQ(cell_text(list, c.kind, 1), c.expected) << "kind " << c.kind;
    }
    // Twenty characters is the longest text shown whole. The longer one in SetUp is cut after its
    // twentieth character, "A very long entry te", and gets three dots.
    set_string(table, 7, 0x180, "Exactly twenty chars");
    EXPECT_EQ(cell_text(list, 28, 1), "[Exactly twenty chars]");
}

TEST_F(cell_text_test, abilities_drop_one_trailing_blank_of_the_first_name) {
    fake_language::ability_names()[{3, 1}] = "Static  ";
    fake_language::ability_names()[{5, 1}] = "Lightning Rod ";
    // The first name loses one of its two blanks before the slash, and the second keeps its own. A
    // name that stands alone keeps its blank too, as the case with field 0xB at 0 shows.
    EXPECT_EQ(cell_text(list, 7, 1), "Static /Lightning Rod ");
}

// [SECTION] Sorting by kind.

class sort_by_kind_test : public ::testing::Test {
protected:
    // One record per entry, numbered from 1 in the given order; `fields` are set on each.
    void make(const std::vector<std::vector<std::pair<int, int>>>& records) {
        // The list's items are record numbers, so the expected orders in these tests name the
        // entries by their place in the call, from 1.
        int number = 1;
        for (const auto& fields : records) {
            add_record(table, number, "Mon" + std::to_string(number));
            for (const auto& [field, value] : fields)
                set_int(table, number, field, value);
            ++number;
        }
        list.build_index(table, 2);
    }

    fake_language lang;
    dex_table table;
    index_list list;
};

TEST_F(sort_by_kind_test, types_sort_as_pairs_of_smaller_and_larger_type) {
    // A second type of 0 counts as the first type again, so the ascending keys are (3,7), (3,3),
    // (2,10) and (2,10). Records 3 and 4 tie in both directions and keep their input order, so a
    // descending sort is not simply the ascending one reversed.
    make({{{4, 3}, {5, 7}}, {{4, 3}, {5, 0}}, {{4, 10}, {5, 2}}, {{4, 2}, {5, 10}}});
    sort_by_kind(list, 6, false, 0);
    EXPECT_EQ(list.items(), (items{3, 4, 2, 1})) << "(10,2) and (2,10) tie, then (3,3) before (3,7)";
    sort_by_kind(list, 6, true, 0);
    EXPECT_EQ(list.items(), (items{3, 4, 1, 2})) << "larger type first: 10, 10, 7, 3";
}

TEST_F(sort_by_kind_test, evolution_methods_rank_and_records_without_one_come_last) {
    make({{{0x1B, '-'}},
          {{0x1B, 'T'}, {0x1C, ' '}},
          {{0x1B, 'L'}, {0x1C, 30}},
          {{0x1B, 'S'}, {0x1C, 'T'}},
          {{0x1B, 'W'}, {0x1C, '<'}},
          {{0x1B, 'H'}, {0x1C, ' '}},
          {{0x1B, 'C'}, {0x1C, 'B'}},
          {{0x1B, 'X'}, {0x1C, 'M'}},
          {{0x1B, 'L'}, {0x1C, 16}},
          {{0x1B, '-'}}});
    sort_by_kind(list, 26, false, 0);
    // L, W and X share the lowest rank and are ordered by level, where X counts as 7 and W as 20:
    // X 7, L 16, W 20, L 30. Then come C, H, S and T, and the two records with '-' in input order.
    EXPECT_EQ(list.items(), (items{8, 9, 5, 3, 7, 6, 4, 2, 1, 10}));
    sort_by_kind(list, 26, true, 0);
    // The ranked records are reversed, but 1 and 10 stay at the end and in the same order.
    EXPECT_EQ(list.items(), (items{2, 4, 6, 7, 3, 5, 9, 8, 1, 10}));
}

TEST_F(sort_by_kind_test, unknown_methods_compare_equal_and_keep_their_place) {
    make({{{0x1B, 'L'}, {0x1C, 30}}, {{0x1B, 'Q'}}, {{0x1B, 'L'}, {0x1C, 10}}});
    sort_by_kind(list, 26, false, 0);
    EXPECT_EQ(list.items(), (items{1, 2, 3})) << "Q ties with both neighbours, so nothing passes it";
}

// The evolution-method rule as an insertion sort meets it: '-' after every method in both
// directions, an unranked method equal to every ranked one, ranks, then parameters.
std::int32_t plain_method_rule(std::int32_t ma, std::int32_t pa, std::int32_t mb, std::int32_t pb, bool descending) {
    // 0 means that the method has no rank. That includes '-', which is why it is handled before
    // the ranks are looked at.
    auto rank = [](std::int32_t m) {
        const std::string ranked = "LWXCHST";
        const int ranks[] = {10, 10, 10, 20, 30, 40, 50};
        const auto at = ranked.find(static_cast<char>(m));
        return at == std::string::npos ? 0 : ranks[at];
    };
    // The stored parameter of W and X is a character and not a level, so a fixed level takes its
    // place; otherwise '<' (60) would sort after L 30.
    auto parameter = [](std::int32_t m, std::int32_t p) { return m == 'W' ? 20 : m == 'X' ? 7 : p; };
    // This returns before the sign is turned for a descending sort, which keeps '-' last in both
    // directions.
    if (ma == '-' || mb == '-')
        return ma == mb ? 0 : (ma == '-' ? 1 : -1);
    // A tie with everything makes the rule intransitive: L 10 precedes L 30, yet both equal Q. The
    // result therefore depends on the input order and on which pairs are compared.
    if (rank(ma) == 0 || rank(mb) == 0)
        return 0;
    std::int32_t d = rank(ma) != rank(mb) ? rank(ma) - rank(mb) : parameter(ma, pa) - parameter(mb, pb);
    d = d < 0 ? -1 : (d > 0 ? 1 : 0);
    return descending ? -d : d;
}

// Because the rule is not a strict weak ordering, std::sort and std::stable_sort promise nothing
// for it, and the order has to be the one an insertion sort reaches. The cases have 5, 5, 6 and 4
// records, so 120 + 120 + 720 + 24 input orders are tried, in both directions.
TEST_F(sort_by_kind_test, unranked_methods_sort_as_the_insertion_sort_does_in_every_input_order) {
    // (method, parameter) per record; each case also in every other input order.
    const std::vector<std::vector<std::pair<int, int>>> cases = {
        {{'L', 30}, {'Q', 0}, {'L', 10}, {'S', 'T'}, {'L', 20}},
        {{'Q', 0}, {'?', 5}, {'L', 16}, {'H', ' '}, {'-', 0}},
        {{'T', ' '}, {'Z', 1}, {'-', 0}, {'W', '<'}, {'X', 'M'}, {'Q', 2}},
        {{'C', 'B'}, {'L', 5}, {'-', 0}, {'Q', 0}},
    };
    for (const auto& methods : cases) {
        // Record numbers from 1, where methods[i] belongs to record i + 1. They must start in
        // ascending order, as std::next_permutation returns false after the last arrangement and
        // would skip the earlier ones.
        std::vector<int> order(methods.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = static_cast<int>(i) + 1;
        do {
            for (bool descending : {false, true}) {
                dex_table rows;
                for (std::size_t i = 0; i < methods.size(); ++i) {
                    add_record(rows, static_cast<int>(i) + 1, "Mon");
                    set_int(rows, static_cast<int>(i) + 1, 0x1B, methods[i].first);
                    set_int(rows, static_cast<int>(i) + 1, 0x1C, methods[i].second);
                }
                index_list sorted;
                // The permuted order is handed over directly; the records themselves are the same
                // in each round.
                sorted.assign(rows, items(order.begin(), order.end()));
                sort_by_kind(sorted, 26, descending, 0);

                // The insertion sort: each record moves left while it strictly precedes its
                // left neighbour.
                items expected(order.begin(), order.end());
                auto method = [&](int r) { return methods[static_cast<std::size_t>(r - 1)]; };
                for (std::size_t i = 1; i < expected.size(); ++i)
                    for (std::size_t j = i; j > 0; --j) {
                        const auto a = method(expected[j]), b = method(expected[j - 1]);
                        // A tie stops the move as well, even if a record further left would have
                        // to follow. With L 30, Q, L 10 the last record meets Q, ties and stays
                        // where it is.
                        if (plain_method_rule(a.first, a.second, b.first, b.second, descending) >= 0)
                            break;
                        std::swap(expected[j], expected[j - 1]);
                    }
                ASSERT_EQ(sorted.items(), expected)
                    << "case of " << methods.size() << " records, descending " << descending;
            }
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST_F(sort_by_kind_test, ability_names_decide_and_each_name_is_fetched_once) {
    fake_language::ability_names()[{1, 1}] = "Zeta";
    fake_language::ability_names()[{2, 1}] = "Alpha";
    fake_language::ability_names()[{3, 1}] = "Mid";
    make({{{0xA, 1}, {0xB, 0}}, {{0xA, 3}, {0xB, 2}}, {{0xA, 2}, {0xB, 0}}, {{0xA, 1}, {0xB, 3}}});
    // Reset after the records are made, so that the count covers just the sort that follows.
    fake_language::ability_calls = 0;
    sort_by_kind(list, 7, false, 0);
    // Pairs by name: (Zeta), (Alpha, Mid), (Alpha), (Mid, Zeta).
    EXPECT_EQ(list.items(), (items{3, 2, 4, 1}));
    // Abilities 1, 2 and 3 are each needed, and ability 1 by two records, but its name is asked
    // for once. The 0 of an absent second ability causes no call.
    EXPECT_EQ(fake_language::ability_calls, 3);
    // A single ability counts as both halves of the pair, as with the types. With the larger name
    // first, (Zeta, Zeta) precedes (Zeta, Mid), so record 1 comes before record 4.
    sort_by_kind(list, 7, true, 0);
    EXPECT_EQ(list.items(), (items{1, 4, 2, 3}));
}

TEST_F(sort_by_kind_test, pre_evolutions_are_ordered_by_the_first_column_kind) {
    // Records 1..3 are bases with field 0 = 30, 10, 20; 4..7 evolve from 3, 1, 2 and nothing.
    make({{{0, 30}}, {{0, 10}}, {{0, 20}}, {{0x1A, 3}}, {{0x1A, 1}}, {{0x1A, 2}}, {{0x1A, 0}}});
    list.assign(table, {7, 6, 5, 4, 3, 2, 1});
    struct rule_case {
        int by_kind;
        bool descending;
        items expected;
    };
    const rule_case cases[] = {
        {0, false, {6, 4, 5, 7, 3, 2, 1}},  // by field 0 of the pre-evolution: 10 (2), 20 (3), 30 (1)
        {0, true, {5, 4, 6, 7, 3, 2, 1}},   // without a pre-evolution: last in both directions
        {3, false, {5, 6, 4, 7, 3, 2, 1}},  // by record number
        {4, false, {4, 6, 5, 7, 3, 2, 1}},  // by the pre-evolutions' rows: 3 at 4, 2 at 5, 1 at 6
        {5, false, {6, 5, 4, 7, 3, 2, 1}},  // a kind with none of these rules: pre-evolutions tie
        {-3, false, {6, 5, 4, 7, 3, 2, 1}}, // not a kind: the same
    };
    for (const auto& c : cases) {
        // Sorting changes the list itself, so each case starts again from the reversed order. That
        // order also decides the ties: the bases 3, 2, 1 have no pre-evolution and stay behind 7.
        // For kind 4 the rows that count are those from before the sort.
        list.assign(table, {7, 6, 5, 4, 3, 2, 1});
        sort_by_kind(list, 25, c.descending, c.by_kind);
        EXPECT_EQ(list.items(), c.expected) << "by kind " << c.by_kind;
    }
}

TEST_F(sort_by_kind_test, numbers_positions_names_and_entry_texts) {
    make({{{0, 3}}, {{0, 1}}, {{0, 2}}});
    set_string(table, 1, 0x180, "beta");
    set_string(table, 2, 0x180, "alpha");
    set_string(table, 3, 0x180, "alphabet");
    // These sorts run one after another on the same list, so each starts from the order the one
    // before left. The row-number checks rely on it: 2, 3, 1 is kept and then reversed to 1, 3, 2.
    sort_by_kind(list, 0, false, 0);
    EXPECT_EQ(list.items(), (items{2, 3, 1}));
    sort_by_kind(list, 4, false, 0);
    EXPECT_EQ(list.items(), (items{2, 3, 1})) << "the row-number column keeps the order ascending";
    sort_by_kind(list, 4, true, 0);
    EXPECT_EQ(list.items(), (items{1, 3, 2})) << "and reverses it descending";
    sort_by_kind(list, 3, false, 0);
    EXPECT_EQ(list.items(), (items{1, 2, 3}));
    sort_by_kind(list, 5, true, 0);
    EXPECT_EQ(list.items(), (items{3, 2, 1})) << "names Mon3, Mon2, Mon1";
    sort_by_kind(list, 28, false, 0);
    EXPECT_EQ(list.items(), (items{2, 3, 1})) << "by the formatted texts";
}

// [SECTION] Filtering by kind.

// A type's badge is its glyph in the type's colour between the list's colour codes; a zero
// channel is written as 1, so that the text has no NUL for any type number.
TEST(type_badge, the_glyph_in_its_types_colour_and_no_nul) {
    EXPECT_EQ(type_badge(4), std::string("\x01\x9C\x02\x78\x03\x01\xE4\x04"));  // Electric
    EXPECT_EQ(type_badge(0), std::string("\x01\x01\x02\x01\x03\x01\xF2\x04"));  // no type, black
    std::set<std::string> colours;
    for (int t : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, INT32_MAX, INT32_MIN}) {
        // Eight bytes: three pairs of a code and a channel, then the glyph at index 6 and the
        // closing code. The first six bytes are therefore the colour, which is what the set below
        // collects.
        const std::string badge = type_badge(t);
        ASSERT_EQ(badge.size(), 8u) << t;
        EXPECT_EQ(badge.find('\0'), std::string::npos) << t;
        EXPECT_EQ(badge[6], type_glyph(t)) << t;
        // Just the 17 real types need distinct colours; numbers outside them may share one.
        if (t >= 1 && t <= 17)
            colours.insert(badge.substr(0, 6));
    }
    EXPECT_EQ(colours.size(), 17u) << "every type has a colour of its own";
}

TEST(filter_by_kind, keeps_the_rows_of_the_chosen_value) {
    fake_language lang;
    dex_table table;
    add_record(table, 1, "Abra", {{4, 11}, {0xC, 3}, {0x11, 75}, {0x12, 25}});
    add_record(table, 2, "aipom", {{4, 1}, {0xC, 5}, {0x11, 0}, {0x12, 100}});
    add_record(table, 3, "Bulbasaur", {{4, 5}, {5, 8}, {0xC, 3}, {0x11, 100}, {0x12, 0}});
    add_record(table, 4, "Magnemite", {{4, 4}, {5, 17}, {0xC, 7}});
    add_record(table, 5, "", {{4, 8}, {0xC, 3}, {0x11, 0}, {0x12, 0}});
    set_string(table, 3, 0x140, "seed");
    struct filter_case {
        int kind;
        int value;
        items expected;
    };
    // Letters count from 0 and ignore case, so 0 finds Abra and aipom, and 18 finds "seed" by its
    // S; the empty name fits no letter. A type matches in either field. For kinds 23 and 24, 1
    // means field 0x11 is 100, 2 means 0x12 is 100, 3 a mixture and 4 neither, which covers record
    // 4 where both are unset. Kind 0 has no filter and keeps all rows.
    const filter_case cases[] = {
        {5, 0, {1, 2}},     {5, 1, {3}},       {5, 25, {}},  {27, 18, {3}}, {6, 8, {3, 5}},
        {6, 17, {4}},       {13, 3, {1, 3, 5}}, {23, 1, {3}}, {24, 2, {2}},  {23, 3, {1}},
        {23, 4, {4, 5}},    {24, 0, {}},        {23, 5, {}},  {0, 1, {1, 2, 3, 4, 5}},
        {5, INT32_MAX, {}}, {5, INT32_MIN, {}}, {6, INT32_MIN, {}},
    };
    for (const auto& c : cases) {
        // Filtering removes rows from the list, so each case needs a fresh one.
        index_list list;
        list.build_index(table, 1);
        filter_by_kind(list, c.kind, c.value);
        EXPECT_EQ(list.items(), c.expected) << "kind " << c.kind << " value " << c.value;
    }
}

// [SECTION] Search submenus.

std::vector<std::pair<int, std::string>> submenu_of(int kind) {
    std::vector<std::pair<int, std::string>> out;
    // The counter is passed by reference and holds the number of the item last returned. Starting
    // at -1 gives the first item, whether a kind counts from 0 or from 1, and an empty label ends
    // the walk.
    int counter = -1;
    // The bound ends the walk even if an empty label never came.
    for (int guard = 0; guard < 1000; ++guard) {
        std::string label = submenu_item(kind, counter);
        if (label.empty())
            break;
        out.emplace_back(counter, label);
    }
    return out;
}

TEST(submenus, letters_types_colours_egg_groups_and_genders) {
    fake_language lang;
    struct submenu_case {
        int kind;
        std::size_t size;
        std::pair<int, std::string> first;
        std::pair<int, std::string> last;
    };
    const submenu_case cases[] = {
        {5, 26, {0, "A\t....."}, {25, "Z\t....."}},
        {27, 26, {0, "A\t....."}, {25, "Z\t....."}},
        {6, 17, {1, "Type1   \t\xE1"}, {17, "Type17   \t\xF1 "}},
        {13, 10, {0, "Col0"}, {9, "Col9"}},
        {21, 15, {1, "T16.1     \t1"}, {15, "T16.15     \tF"}},
        {23, 4, {1, "T2.54"}, {4, "T2.57 "}},
        {24, 4, {1, "T2.54"}, {4, "T2.57 "}},
    };
    for (const auto& c : cases) {
        const auto items = submenu_of(c.kind);
        // This must hold before front() and back(), which are undefined on an empty vector.
        ASSERT_EQ(items.size(), c.size) << "kind " << c.kind;
        EXPECT_EQ(items.front(), c.first) << "kind " << c.kind;
        EXPECT_EQ(items.back(), c.last) << "kind " << c.kind;
        for (std::size_t i = 1; i < items.size(); ++i)
            EXPECT_EQ(items[i].first, items[i - 1].first + 1) << "kind " << c.kind;
    }
    for (int kind : {0, 1, 2, 3, 4, 9, 10, 11, 12, 14, 19, 20, 22, 25, 26, 28})
        EXPECT_TRUE(submenu_of(kind).empty()) << "kind " << kind;
}

TEST(submenus, counters_below_the_first_item_are_raised_to_it) {
    fake_language lang;
    int counter = -50;
    EXPECT_EQ(submenu_item(6, counter), "Type1   \t\xE1");
    EXPECT_EQ(counter, 1);
    counter = -50;
    EXPECT_EQ(submenu_item(5, counter), "A\t.....");
    EXPECT_EQ(counter, 0);
    // 25 is the number of Z, the last letter, so nothing follows it.
    counter = 25;
    EXPECT_EQ(submenu_item(5, counter), "");
}

TEST(submenus, abilities_put_a_marker_before_every_twentieth_item) {
    fake_language lang;
    fake_language::ability_count = 45;
    const auto items = submenu_of(7);
    // 45 abilities and two markers, one before item 21 and one before item 41.
    ASSERT_EQ(items.size(), 47u);
    // The length is given because the first byte is NUL; without it the string would be empty.
    const std::string marker("\0|", 2);
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(items[static_cast<std::size_t>(n - 1)], std::make_pair(n, "Ab" + std::to_string(n) + ".0 "));
    // A marker's counter is the number of the item after it plus 0xFFFF, here 65556. Passed back,
    // it leads to item 21 itself, so the marker does not use up an ability.
    EXPECT_EQ(items[20], std::make_pair(21 + 0xFFFF, marker));
    EXPECT_TRUE(is_submenu_marker(items[20].second));
    EXPECT_EQ(items[21], std::make_pair(21, std::string("Ab21.0 ")));
    EXPECT_EQ(items[41], std::make_pair(41 + 0xFFFF, marker));
    EXPECT_EQ(items[42], std::make_pair(41, std::string("Ab41.0 ")));
    EXPECT_EQ(items.back(), std::make_pair(45, std::string("Ab45.0 ")));

    fake_language::ability_count = 40;
    // Forty abilities and the marker before 21. The next marker would stand before item 41, which
    // does not exist.
    EXPECT_EQ(submenu_of(8).size(), 41u) << "no marker when no item follows it";
}

}  // namespace
