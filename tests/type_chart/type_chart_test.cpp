// The type chart control: its grid in each mode, the combination and ability strips for the
// displayed Pokémon (bad types and abilities among them), its notifications and the pointer.
#include "ovui/tw_typechart.h"
#include "tests/skin_runtime/skin_test_support.h"
#include "tests/type_chart/chart_pictures.h"

#include <climits>
#include <cstdint>
#include <cstdio>

namespace {

using names = std::vector<std::string>;

// Tests the type chart control without the tab: a test sets mode, types and abilities, then reads
// back the pictures of the grid and the two strips. The combination strip shows the effect of the
// types alone, with a marker where the ability changes it; the ability strip shows the changed
// effect at those places only. A normal effect has no picture, so an empty list means normal or
// unchanged. The chart lives for one test, so table rows follow one another on the same control.
class type_chart_test : public skin_test {
protected:
    tw_typechart chart;
};

TEST_F(type_chart_test, strips_for_type_combinations_and_abilities) {
    struct strip_case {
        const char* what;
        int mode, t1, t2, a1, a2, attacking;
        names combo;
        names ability;
    };
    // Fire on Grass/Ice is 2 * 2 = 4, picture 39, and Thick Fat halves it to 2, picture 38. Fire
    // on Water/Dragon is 1/2 * 1/2 = 1/4, picture 36, halved to 1/8, picture 46. The marker is
    // m124 when a second ability is given, even one that changes nothing, as in the row with 26
    // and 1. The last rows need range checks before a table is read, since they go as far as
    // INT_MIN and INT_MAX.
    const strip_case cases[] = {
        {"single Ghost: Normal has no effect", 0, 14, 0, 0, 0, 1, {"35"}, {}},
        {"single Ghost: Fighting has no effect", 0, 14, 0, 0, 0, 7, {"35"}, {}},
        {"double and half give normal", 0, 12, 13, 0, 0, 2, {}, {}},
        {"normal and double give double", 0, 11, 17, 0, 0, 2, {"38"}, {}},
        {"half and half give a quarter", 0, 2, 10, 0, 0, 5, {"36"}, {}},
        {"double and double give quadruple", 0, 2, 10, 0, 0, 13, {"39"}, {}},
        {"no effect wins over double", 0, 2, 10, 0, 0, 9, {"35"}, {}},
        {"Levitate on a single Water type", 0, 3, 0, 26, 0, 9, {"m126"}, {"35"}},
        {"Levitate changes nothing else", 0, 3, 0, 26, 0, 4, {"38"}, {}},
        {"Thick Fat: Fire on Ice, double halved to normal", 0, 6, 0, 47, 0, 2, {"38", "m126"}, {}},
        {"Thick Fat: Ice on Ice, half halved to a quarter", 0, 6, 0, 47, 0, 6, {"37", "m126"}, {"36"}},
        {"Thick Fat leaves Water alone", 0, 6, 0, 47, 0, 3, {}, {}},
        {"Thick Fat: quadruple halved to double", 0, 5, 6, 47, 0, 2, {"39", "m126"}, {"38"}},
        {"Thick Fat: quarter halved to an eighth", 0, 3, 15, 47, 0, 2, {"36", "m126"}, {"46"}},
        {"Thick Fat: normal halved to half", 0, 1, 0, 47, 0, 2, {"m126"}, {"37"}},
        {"both qualify: the second wins", 0, 3, 0, 10, 26, 9, {"m124"}, {"35"}},
        {"both qualify: the first is not applied", 0, 3, 0, 10, 26, 4, {"38"}, {}},
        {"both qualify, the other way round", 0, 3, 0, 26, 10, 4, {"38", "m124"}, {"35"}},
        {"a second ability that changes nothing", 0, 3, 0, 26, 1, 9, {"m124"}, {"35"}},
        {"mode 1 applies no ability", 1, 3, 0, 26, 0, 9, {}, {}},
        {"mode 2 applies no ability", 2, 3, 0, 26, 0, 9, {}, {}},
        {"mode 2: Ghost has no effect on Psychic", 2, 11, 0, 0, 0, 14, {"35"}, {}},
        {"mode 2: Poison hits Bug for double", 2, 12, 0, 0, 0, 8, {"38"}, {}},
        {"mode 3: every attack normal", 3, 14, 0, 26, 0, 1, {}, {}},
        {"ability 78 is beyond the table", 0, 3, 0, 78, 0, 9, {}, {}},
        {"a negative ability is none", 0, 3, 0, -1, INT_MIN, 9, {}, {}},
        {"a large ability is none", 0, 3, 0, 1000, INT_MAX, 9, {}, {}},
        {"type 32 reads normal", 0, 32, 0, 0, 0, 1, {}, {}},
        {"type 31 reads normal", 0, 31, 0, 0, 0, 1, {}, {}},
        {"a negative type reads normal", 0, -5, 14, 0, 0, 1, {"35"}, {}},
        {"a large type reads normal", 0, INT_MAX, INT_MIN, 0, 0, 14, {}, {}},
    };
    for (const strip_case& c : cases) {
        // Mode, types and abilities are all set anew, so no row depends on the one before.
        chart.set_mode(c.mode);
        chart.set_types(c.t1, c.t2, c.a1, c.a2);
        EXPECT_EQ(strip_for(chart.combo_bar(), c.attacking), c.combo) << c.what;
        EXPECT_EQ(strip_for(chart.ability_bar(), c.attacking), c.ability) << c.what;
    }
}

TEST_F(type_chart_test, wonder_guard_leaves_only_the_super_effective_types) {
    chart.set_types(12, 14, 25, 0);  // Bug/Ghost
    for (int a = 1; a <= 17; ++a) {
        // Fire, Flying, Rock, Ghost and Dark are the types with double effect on Bug/Ghost.
        const bool gets_through = a == 2 || a == 10 || a == 13 || a == 14 || a == 16;
        EXPECT_EQ(strip_for(chart.ability_bar(), a), gets_through ? names{} : names{"35"}) << a;
    }
    // 17 types less the 5 that get through. The count also covers pictures at places the loop does
    // not look at.
    EXPECT_EQ(picture_count(chart.ability_bar()), 12);
}

TEST_F(type_chart_test, the_ability_in_force) {
    struct in_force_case {
        const char* what;
        int mode, a1, a2, in_force;
    };
    // Abilities 10, 26 and 47 change an effect, 1 and 17 do not. The second is taken if it changes
    // something, otherwise the first; so 10 with 26 gives 26, and 26 with 1 gives 26.
    const in_force_case cases[] = {
        {"no ability", 0, 0, 0, 0},
        {"the first ability changes effectiveness", 0, 26, 0, 26},
        {"only the second does", 0, 17, 47, 47},
        {"both do: the second", 0, 10, 26, 26},
        {"the second changes nothing", 0, 26, 1, 26},
        {"mode 1 has none", 1, 26, 0, 0},
        {"mode 2 has none", 2, 10, 26, 0},
        {"abilities outside the table", 0, -1, 78, 0},
    };
    for (const in_force_case& c : cases) {
        chart.set_mode(c.mode);
        chart.set_types(3, 0, c.a1, c.a2);
        EXPECT_EQ(chart.ability_in_force(), c.in_force) << c.what;
    }
}

TEST_F(type_chart_test, a_mode_change_keeps_the_pokemon_and_redraws_its_strips) {
    chart.set_types(3, 0, 26, 0);
    // Mode 1 only stops the ability from being applied. The number is kept, so the marker returns
    // with mode 0 without another set_types.
    chart.set_mode(1);
    EXPECT_EQ(strip_for(chart.combo_bar(), 9), names{});
    chart.set_mode(0);
    EXPECT_EQ(strip_for(chart.combo_bar(), 9), names{"m126"});
    EXPECT_EQ(chart.type1(), 3);
    EXPECT_EQ(chart.ability1(), 26);
}

TEST_F(type_chart_test, the_grid_of_each_mode) {
    // Columns are the attacking types, rows the defending ones.
    chart.set_mode(0);
    EXPECT_EQ(cell_of(chart.grid(), 14, 11), names{"38"});
    EXPECT_EQ(cell_of(chart.grid(), 1, 14), names{"35"});
    // Fire on Water is half and Water on Fire is double, so this pair would show a swap of columns
    // and rows.
    EXPECT_EQ(cell_of(chart.grid(), 2, 3), names{"37"});
    EXPECT_EQ(cell_of(chart.grid(), 3, 2), names{"38"});
    EXPECT_EQ(cell_of(chart.grid(), 1, 1), names{});

    chart.set_mode(2);
    EXPECT_EQ(cell_of(chart.grid(), 14, 11), names{"35"});
    for (int i = 0; i < chart.grid()->children().size(); ++i) {
        const triwindow* cell = chart.grid()->children().get(i);
        // The list of children can hold empty places, which have no rectangle to read.
        if (!cell)
            continue;
        // Type 16 starts at pixel 15 * 16 = 240, so a picture at or beyond it would belong to type
        // 16 or 17.
        EXPECT_LT(cell->rect().x, 15 * 16) << "types 16 and 17 attack normally in generation 1";
        EXPECT_LT(cell->rect().y, 15 * 16) << "types 16 and 17 defend normally in generation 1";
    }

    // A mode without a chart is accepted and reported back as 3, but every cell is normal and the
    // grid is empty.
    EXPECT_EQ(chart.on_notify(NOTIFY_TYPE_CHANGEVAL, 3, 0, 0, nullptr), 0);
    EXPECT_EQ(picture_count(chart.grid()), 0);
    EXPECT_EQ(chart.on_notify(NOTIFY_TYPE_GETVAL, 0, 0, 0, nullptr), 3);
    chart.set_mode(-1);
    EXPECT_EQ(picture_count(chart.grid()), 0);
}

TEST_F(type_chart_test, generations_2_and_3_share_one_chart) {
    type_chart_cells gen3{}, gen2{};
    fill_chart(0, gen3);
    fill_chart(1, gen2);
    // Runs over the whole table, index 0 included, and not just the 17 types.
    for (int a = 0; a < type_chart_size; ++a)
        for (int d = 0; d < type_chart_size; ++d)
            EXPECT_EQ(gen3[a][d], gen2[a][d]) << a << " against " << d;
    EXPECT_EQ(gen3[8][13], TYPE_EFFECT_HALF) << "Poison against Rock";
    EXPECT_EQ(gen3[8][12], TYPE_EFFECT_NORMAL) << "Poison against Bug";
}

TEST_F(type_chart_test, notifications) {
    chart.move({5, 7, 272, 272});
    struct notify_case {
        int msg, a, x, y;
        tw_result answer;
    };
    // The rows run in order and build on each other: SIZE changes the height from 272 to 312
    // before GETH reads it, and the chart goes to mode 2 before GETVAL. The last row returns to
    // mode 0, without which the abilities below would not be applied.
    const notify_case cases[] = {
        {NOTIFY_TYPE_SIZE, 0, 272, 312, 0}, {NOTIFY_TYPE_GETX, 0, 0, 0, 5},   {NOTIFY_TYPE_GETY, 0, 0, 0, 7},
        {NOTIFY_TYPE_GETW, 0, 0, 0, 272},   {NOTIFY_TYPE_GETH, 0, 0, 0, 312}, {NOTIFY_TYPE_CHANGEVAL, 2, 0, 0, 0},
        {NOTIFY_TYPE_GETVAL, 0, 0, 0, 2},   {NOTIFY_TYPE_REDRAW, 0, 0, 0, -2}, {NOTIFY_TYPE_CHANGEVAL, 0, 0, 0, 0},
    };
    for (const notify_case& c : cases)
        EXPECT_EQ(chart.on_notify(c.msg, c.a, c.x, c.y, nullptr), c.answer) << c.msg;

    // SETVAL: a = first ability, x, y = the types, ptr = the second ability as a number.
    EXPECT_EQ(chart.on_notify(NOTIFY_TYPE_SETVAL, 1, 3, 0, reinterpret_cast<void*>(std::intptr_t{26})), 0);
    EXPECT_EQ(strip_for(chart.combo_bar(), 9), names{"m124"});
    // Where a pointer is no wider than int it cannot carry such a number, so this part is left
    // out.
    if constexpr (sizeof(void*) > sizeof(int)) {
        // A number beyond int is no ability, not the one its low bits happen to name.
        const auto beyond = static_cast<std::intptr_t>((std::uint64_t{1} << 32) | 26u);
        chart.on_notify(NOTIFY_TYPE_SETVAL, 0, 3, 0, reinterpret_cast<void*>(beyond));
        EXPECT_EQ(strip_for(chart.combo_bar(), 9), names{});
    }
}

TEST_F(type_chart_test, the_pointer_over_the_grid_reports_its_cell) {
    recording_array owner;
    ASSERT_TRUE(chart.attach(&owner, "TpCg"));
    chart.move({0, 0, 272, 312});
    struct pointer_case {
        int x, y;
        const char* report;  // null: nothing
    };
    // A report gives the column first, then the row: at (40, 17), 40 / 16 + 1 is 3 and 17 / 16 + 1
    // is 2. y = 272 is the first pixel below the grid and reports nothing.
    const pointer_case cases[] = {
        {20, 300, nullptr}, {0, 272, nullptr}, {271, 0, "17,1"}, {0, 0, "1,1"}, {271, 271, "17,17"}, {40, 17, "3,2"},
    };
    for (const pointer_case& c : cases) {
        // The owner serves all the rows, so its log is emptied to hold just the current report.
        owner.log.clear();
        EXPECT_FALSE(chart.on_mousemove(-1, -1, c.x, c.y)) << "the move also reaches the windows beneath";
        if (!c.report) {
            EXPECT_TRUE(owner.log.empty()) << c.x << "," << c.y;
            continue;
        }
        char expected[32];
        // The 0 is the message's `a`; attacking and defending type travel as x and y.
        std::snprintf(expected, sizeof expected, "TpCg %d 0,%s", NOTIFY_TYPE_VALCHANGED, c.report);
        EXPECT_EQ(owner.log, names{expected}) << c.x << "," << c.y;
    }
    // The owner is local and ends before the fixture's chart, so the chart must let go of it here.
    chart.detach();
}

}  // namespace
