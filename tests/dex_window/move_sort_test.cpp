// Sorting and filtering move-list rows: the stable insertion sort and its exception guard,
// each column's order, the version order that keeps untaught moves last, the row-number
// reverse and the version filter.
#include "dex_window/move_sort.h"

#include "dex/dex_loader.h"
#include "dex/dex_move_fields.h"
#include "dex/dex_table.h"
#include "dex_window/move_columns.h"
#include "tests/dex_window/learnset_fixture.h"
#include "tests/support/capture_output.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using rows = std::vector<int>;

// Entries: move, RB, Y, GS, C, RS, E, FR, LG.
const learnset_fixture& sample() {
    static const learnset_fixture learnset{
        {40, 7, 0, 0, 0, 0, 0, 0, 0},     // 0
        {10, 0, 0, 0, 0, 0, 0, 0, 0},     // 1: RB teaches nothing
        {30, 3, 0, 0, 0, 0, 0, 0, 0},     // 2
        {20, 0, 0, 0, 0, 0, 0, 0, 0},     // 3
        {30, 7, 0, 0, 0, 0, 0, 0, 0},     // 4: same RB code and move as 0 and 2
        {50, 0, 0, 0, 0, 0, 0, 151, 0},   // 5: HM01 in FR only
        {5, 0, 0, 0, 0, 0, 0, 0, 0},      // 6: first code 0 everywhere
    };
    return learnset;
}

TEST(move_sort_test, each_column_in_both_directions) {
    struct sort_case {
        const char* what;
        int column;
        bool descending;
        rows expected;
    };
    const sort_case cases[] = {
        {"entry number", move_column_entry, false, {0, 1, 2, 3, 4, 5, 6}},
        {"entry number descending", move_column_entry, true, {6, 5, 4, 3, 2, 1, 0}},
        {"move number, ties keep their order", move_column_move, false, {6, 1, 3, 2, 4, 0, 5}},
        {"move number descending", move_column_move, true, {5, 0, 2, 4, 3, 1, 6}},
        {"first code, equal codes by move", move_column_machine, false, {6, 1, 3, 2, 4, 0, 5}},
        {"first code descending, equal codes by move", move_column_machine, true, {5, 4, 0, 2, 6, 1, 3}},
        {"Red/Blue: untaught last, each part by move where codes tie", 3, false, {2, 4, 0, 6, 1, 3, 5}},
        {"Red/Blue descending: untaught still last", 3, true, {4, 0, 2, 6, 1, 3, 5}},
        {"FireRed: one taught, then the rest by move", 17, true, {5, 6, 1, 3, 2, 4, 0}},
        {"the row number keeps its order ascending", move_column_row, false, {6, 4, 2, 0, 1, 3, 5}},
        {"and reverses descending", move_column_row, true, {5, 3, 1, 0, 2, 4, 6}},
    };
    for (const sort_case& c : cases) {
        rows r = c.column == move_column_row ? rows{6, 4, 2, 0, 1, 3, 5} : rows{0, 1, 2, 3, 4, 5, 6};
        EXPECT_TRUE(sort_move_list(r, sample().view(), c.column, c.descending)) << c.what;
        EXPECT_EQ(r, c.expected) << c.what;
    }
}

TEST(move_sort_test, the_move_name_column_sorts_by_name) {
    clear_dex();
    set_string(move_table, 40, 0x100, "Bite");
    set_string(move_table, 10, 0x100, "Absorb");
    set_string(move_table, 30, 0x100, "Cut");
    set_string(move_table, 20, 0x100, "Cut");
    // Two moves share the name "Cut": the rows of move 30 (entries 2 and 4) stay together.
    rows r{0, 1, 2, 3, 4};
    sort_move_list(r, sample().view(), move_column_name, false);
    EXPECT_EQ(r, (rows{1, 0, 3, 2, 4}));
    sort_move_list(r, sample().view(), move_column_name, true);
    EXPECT_EQ(r, (rows{3, 2, 4, 0, 1}));
    clear_dex();
}

TEST(move_sort_test, a_sort_that_throws_keeps_the_order_and_says_so) {
    capture_output out;
    rows r{3, 1, 2};
    int calls = 0;
    EXPECT_FALSE(sort_move_rows(r, [&](int a, int b) -> std::int64_t {
        if (++calls == 2)
            throw std::runtime_error("broken order");
        return b - a;
    }));
    EXPECT_EQ(r, (rows{3, 1, 2}));
    EXPECT_EQ(out.infos, "--DEX: Chyba!! Pri razeni seznamu utoku doslo k vyjimce! Seznam utoku nebyl serazen!\n");
}

TEST(move_sort_test, rows_of_entries_outside_the_learnset_sort_as_zero) {
    rows r{99, 0, -4, 2};
    EXPECT_TRUE(sort_move_list(r, sample().view(), 3, false));
    EXPECT_EQ(r, (rows{2, 0, 99, -4}));
    EXPECT_TRUE(sort_move_list(r, learnset_view{}, move_column_move, true));
    EXPECT_EQ(r, (rows{2, 0, 99, -4}));
    EXPECT_TRUE(sort_move_list(r, sample().view(), 0x5000, false)) << "no such column: unchanged";
    EXPECT_EQ(r, (rows{2, 0, 99, -4}));
}

TEST(move_sort_test, the_version_filter_keeps_the_taught_moves_in_order) {
    const rows all{6, 5, 4, 3, 2, 1, 0};
    EXPECT_EQ(filter_by_version(all, sample().view(), 3), (rows{4, 2, 0}));
    EXPECT_EQ(filter_by_version(all, sample().view(), 17), (rows{5}));
    EXPECT_EQ(filter_by_version(all, sample().view(), 19), rows{}) << "LeafGreen's cluster";
    EXPECT_EQ(filter_by_version(all, sample().view(), 0), rows{}) << "no such version";
    EXPECT_EQ(filter_by_version(all, sample().view(), 40), rows{});
}

// Moves 1 to 4 with type, power, accuracy, PP and class; move 5 has no record.
TEST(move_sort_test, the_move_data_columns_sort_by_their_numbers) {
    clear_dex();
    const int data[][6] = {{1, 3, 95, 100, 15, 2}, {2, 1, 0, 0, 20, 3}, {3, 9, 100, 100, 10, 1}, {4, 1, 60, 0, 5, 1}};
    for (const auto& d : data)
        for (int f = 0; f < 5; ++f)
            set_int(move_table, d[0], dex_move_type_field + f, d[f + 1]);
    const learnset_fixture learnset{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {-1, 5}};
    struct sort_case {
        int column;
        bool descending;
        rows expected;
    };
    const sort_case cases[] = {
        {move_column_type, false, {5, 4, 1, 3, 0, 2}},       // no record and type 0 first, ties by move
        {move_column_power, true, {2, 0, 3, 5, 1, 4}},
        {move_column_power, false, {5, 1, 4, 3, 0, 2}},
        {move_column_accuracy, false, {5, 4, 0, 2, 1, 3}},   // never misses above 100
        {move_column_accuracy, true, {1, 3, 0, 2, 5, 4}},
        {move_column_pp, true, {1, 0, 2, 3, 5, 4}},
        {move_column_class, false, {5, 4, 2, 3, 0, 1}},
    };
    for (const sort_case& c : cases) {
        rows r{0, 1, 2, 3, 4, 5};
        EXPECT_TRUE(sort_move_list(r, learnset.view(), c.column, c.descending));
        EXPECT_EQ(r, c.expected) << c.column << (c.descending ? " descending" : " ascending");
    }
    clear_dex();
}

// Pikachu's Mega Punch (5) by Emerald's tutor, FireRed/LeafGreen's tutor and TM01, with
// ThunderPunch (9) of the same power by Emerald's tutor between them in the learnset.
TEST(move_sort_test, the_rows_of_one_move_stand_together_where_the_column_ties) {
    clear_dex();
    for (int move : {5, 9}) {
        set_int(move_table, move, dex_move_power_field, 80);
        set_int(move_table, move, dex_move_type_field, move == 5 ? 1 : 13);
        set_int(move_table, move, dex_move_class_field, 1);
        set_int(move_table, move, dex_move_accuracy_field, 100);
        set_int(move_table, move, dex_move_pp_field, 15);
    }
    const learnset_fixture learnset{{5, 0, 0, 0, 0, 0, 251, 0, 0}, {9, 0, 0, 0, 0, 0, 251, 0, 0},
                                    {5, 0, 0, 0, 0, 0, 0, 251, 251}, {5, 101, 101}};
    struct tie_case {
        int column;
        bool descending;
        rows expected;
    };
    const tie_case cases[] = {
        {move_column_power, false, {0, 2, 3, 1}},    {move_column_power, true, {0, 2, 3, 1}},
        {move_column_accuracy, false, {0, 2, 3, 1}}, {move_column_pp, true, {0, 2, 3, 1}},
        {move_column_class, false, {0, 2, 3, 1}},    {move_column_type, false, {0, 2, 3, 1}},
        // Emerald's column: the two Emerald tutors lead, the untaught rows follow by move.
        {15, false, {0, 1, 2, 3}},
        // FireRed's column: its tutor leads, then the untaught rows, Mega Punch's together.
        {17, false, {2, 0, 3, 1}},
    };
    for (const tie_case& c : cases) {
        rows r{0, 1, 2, 3};
        EXPECT_TRUE(sort_move_list(r, learnset.view(), c.column, c.descending));
        EXPECT_EQ(r, c.expected) << c.column << (c.descending ? " descending" : " ascending");
    }
    clear_dex();
}

}  // namespace
