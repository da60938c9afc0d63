// The type chart control: its grid in each mode, the combination and ability strips for the
// displayed Pokémon (bad types and abilities among them), its notifications and the pointer.
#include "ovui/tw_typechart.h"
#include "tests/duvi/skin_test_support.h"
#include "tests/dex_window/chart_pictures.h"

#include <climits>
#include <cstdint>
#include <cstdio>

namespace {

using names = std::vector<std::string>;

// Drives one type chart control and checks the pictures in its grid and its two strips. The strip
// tests set a mode and a displayed Pokémon's types and abilities, then read back the entry of an
// attacking type. Modes 0, 1 and 2 hold the charts of generations 3, 2 and 1; mode 0 applies
// abilities, modes 1 and 2 do not. The built-in charts are compared with a second set assembled
// here from lists of matchups. The last tests go through the notifications and the pointer, whose
// cell is reported to the owning window.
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
    // Pictures by effect, as the rows pair them: 35 none, 36 a quarter, 37 half, 38 double, 39
    // quadruple, 46 an eighth; normal shows nothing. A marker joins the combination strip where an
    // ability acts on the attack, m126 with one ability and m124 with two, whichever of them acts.
    // Fire (2) on Water/Dragon (3, 15) is half times half, 36, and Thick Fat halves it again to
    // 46. Fire on Ice is double halved to normal, so only the marker tells that the ability acted.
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
        chart.set_mode(c.mode);
        chart.set_types(c.t1, c.t2, c.a1, c.a2);
        EXPECT_EQ(strip_for(chart.combo_bar(), c.attacking), c.combo) << c.what;
        EXPECT_EQ(strip_for(chart.ability_bar(), c.attacking), c.ability) << c.what;
    }
}

TEST_F(type_chart_test, wonder_guard_leaves_only_the_super_effective_types) {
    // The effects on both types multiply: Fire is double on Bug and normal on Ghost, so it gets
    // through. Fighting already has no effect on Ghost, and its entry still shows 35.
    chart.set_types(12, 14, 25, 0);  // Bug/Ghost
    for (int a = 1; a <= 17; ++a) {
        const bool gets_through = a == 2 || a == 10 || a == 13 || a == 14 || a == 16;
        EXPECT_EQ(strip_for(chart.ability_bar(), a), gets_through ? names{} : names{"35"}) << a;
    }
    EXPECT_EQ(picture_count(chart.ability_bar()), 12);
}

TEST_F(type_chart_test, the_ability_in_force) {
    struct in_force_case {
        const char* what;
        int mode, a1, a2, in_force;
    };
    // An ability counts only if it changes effectiveness, and of two that do, the second is taken.
    // So 10 with 26 gives 26, while 26 with 1 stays at 26 because 1 changes nothing.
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
    // No set_types follows, so set_mode itself must redraw the strips from the kept types and
    // abilities. Ground (9) on Water is normal, which leaves the marker as the only picture to
    // vanish and return.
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
    // Fire on Water is half but Water on Fire is double, so this pair fails if the attacking and
    // defending axes are swapped.
    EXPECT_EQ(cell_of(chart.grid(), 2, 3), names{"37"});
    EXPECT_EQ(cell_of(chart.grid(), 3, 2), names{"38"});
    EXPECT_EQ(cell_of(chart.grid(), 1, 1), names{});

    chart.set_mode(2);
    EXPECT_EQ(cell_of(chart.grid(), 14, 11), names{"35"});
    for (int i = 0; i < chart.grid()->children().size(); ++i) {
        const triwindow* cell = chart.grid()->children().get(i);
        if (!cell)
            continue;
        // Cells are 16 pixels wide and type 1 starts at 0, so type 15 starts at 224 and type 16 at
        // 240, the first position that must stay empty.
        EXPECT_LT(cell->rect().x, 15 * 16) << "types 16 and 17 attack normally in generation 1";
        EXPECT_LT(cell->rect().y, 15 * 16) << "types 16 and 17 defend normally in generation 1";
    }

    // CHANGEVAL takes the mode from its first argument. Mode 3 has no chart and empties the grid,
    // yet GETVAL answers 3: the number is stored as given.
    EXPECT_EQ(chart.on_notify(NOTIFY_TYPE_CHANGEVAL, 3, 0, 0, nullptr), 0);
    EXPECT_EQ(picture_count(chart.grid()), 0);
    EXPECT_EQ(chart.on_notify(NOTIFY_TYPE_GETVAL, 0, 0, 0, nullptr), 3);
    chart.set_mode(-1);
    EXPECT_EQ(picture_count(chart.grid()), 0);
}

// The games' charts written out independently of the built-in rows: for each attacking type,
// what it hits for double, for half and not at all (generations 2 and 3); generation 1 then
// differs in a few cells and has no Dark (16) or Steel (17).
struct type_matchups {
    int attacking;
    std::vector<int> double_against, half_against, none_against;
};
enum : int { NOR = 1, FIR, WAT, ELE, GRA, ICE, FIG, POI, GRO, FLY, PSY, BUG, ROC, GHO, DRA, DAR, STE };
const type_matchups generation_2_and_3[] = {
    {NOR, {}, {ROC, STE}, {GHO}},
    {FIR, {GRA, ICE, BUG, STE}, {FIR, WAT, ROC, DRA}, {}},
    {WAT, {FIR, GRO, ROC}, {WAT, GRA, DRA}, {}},
    {ELE, {WAT, FLY}, {ELE, GRA, DRA}, {GRO}},
    {GRA, {WAT, GRO, ROC}, {FIR, GRA, POI, FLY, BUG, DRA, STE}, {}},
    {ICE, {GRA, GRO, FLY, DRA}, {FIR, WAT, ICE, STE}, {}},
    {FIG, {NOR, ICE, ROC, DAR, STE}, {POI, FLY, PSY, BUG}, {GHO}},
    {POI, {GRA}, {POI, GRO, ROC, GHO}, {STE}},
    {GRO, {FIR, ELE, POI, ROC, STE}, {GRA, BUG}, {FLY}},
    {FLY, {GRA, FIG, BUG}, {ELE, ROC, STE}, {}},
    {PSY, {FIG, POI}, {PSY, STE}, {DAR}},
    {BUG, {GRA, PSY, DAR}, {FIR, FIG, POI, FLY, GHO, STE}, {}},
    {ROC, {FIR, ICE, FLY, BUG}, {FIG, GRO, STE}, {}},
    {GHO, {PSY, GHO}, {DAR, STE}, {NOR}},
    {DRA, {DRA}, {STE}, {}},
    {DAR, {PSY, GHO}, {FIG, DAR, STE}, {}},
    {STE, {ICE, ROC}, {FIR, WAT, ELE, STE}, {}},
};

using effect_grid = std::vector<std::vector<int>>;
// Starts from all normal, writes the lists over it, then changes the cells that differ in
// generation 1. The result is indexed [attacking][defending], and generations 2 and 3 give the
// same grid.
effect_grid expected_grid(int generation) {
    effect_grid grid(type_chart_size, std::vector<int>(type_chart_size, TYPE_EFFECT_NORMAL));
    for (const type_matchups& m : generation_2_and_3) {
        for (int d : m.double_against)
            grid[m.attacking][d] = TYPE_EFFECT_DOUBLE;
        for (int d : m.half_against)
            grid[m.attacking][d] = TYPE_EFFECT_HALF;
        for (int d : m.none_against)
            grid[m.attacking][d] = TYPE_EFFECT_NONE;
    }
    if (generation == 1) {
        grid[GHO][PSY] = TYPE_EFFECT_NONE;    // Ghost's attacks miss Psychic
        grid[POI][BUG] = TYPE_EFFECT_DOUBLE;
        grid[BUG][POI] = TYPE_EFFECT_DOUBLE;
        grid[ICE][FIR] = TYPE_EFFECT_NORMAL;
        // Clears the two types both as attackers and as defenders, after the lists are written:
        // Fighting's double on Steel, for one, goes back to normal.
        for (int t = 0; t < type_chart_size; ++t)
            for (int missing : {DAR, STE})
                grid[missing][t] = grid[t][missing] = TYPE_EFFECT_NORMAL;
    }
    return grid;
}

TEST_F(type_chart_test, each_mode_holds_its_generations_chart) {
    struct mode_case {
        int mode;
        int generation;
    };
    // Modes count back from the newest chart. The lists serve generations 2 and 3 alike, so modes
    // 0 and 1 must hold equal charts; the strips differ through the abilities.
    for (const mode_case c : {mode_case{0, 3}, mode_case{1, 2}, mode_case{2, 1}}) {
        // Hides the fixture's control of the same name; this is the plain table that fill_chart
        // writes.
        type_chart_cells chart{};
        fill_chart(c.mode, chart);
        const effect_grid expected = expected_grid(c.generation);
        for (int a = 0; a < type_chart_size; ++a)
            for (int d = 0; d < type_chart_size; ++d)
                EXPECT_EQ(chart[a][d], expected[a][d]) << "mode " << c.mode << ": " << a << " against " << d;
    }
    // The charts differ where the generations do.
    EXPECT_NE(expected_grid(3), expected_grid(1));
    type_chart_cells unknown{};
    fill_chart(3, unknown);
    for (int a = 0; a < type_chart_size; ++a)
        for (int d = 0; d < type_chart_size; ++d)
            ASSERT_EQ(unknown[a][d], TYPE_EFFECT_NORMAL) << "an unknown mode is all normal";
}

TEST_F(type_chart_test, notifications) {
    chart.move({5, 7, 272, 272});
    struct notify_case {
        int msg, a, x, y;
        tw_result answer;
    };
    // The rows run in order on one chart: GETW and GETH read what SIZE stored, and GETVAL the mode
    // from CHANGEVAL. The last row goes back to mode 0, because the SETVAL checks below need a
    // mode that applies abilities.
    const notify_case cases[] = {
        {NOTIFY_TYPE_SIZE, 0, 272, 312, 0}, {NOTIFY_TYPE_GETX, 0, 0, 0, 5},   {NOTIFY_TYPE_GETY, 0, 0, 0, 7},
        {NOTIFY_TYPE_GETW, 0, 0, 0, 272},   {NOTIFY_TYPE_GETH, 0, 0, 0, 312}, {NOTIFY_TYPE_CHANGEVAL, 2, 0, 0, 0},
        {NOTIFY_TYPE_GETVAL, 0, 0, 0, 2},   {NOTIFY_TYPE_REDRAW, 0, 0, 0, -2}, {NOTIFY_TYPE_CHANGEVAL, 0, 0, 0, 0},
    };
    for (const notify_case& c : cases)
        EXPECT_EQ(chart.on_notify(c.msg, c.a, c.x, c.y, nullptr), c.answer) << c.msg;

    // SETVAL: a = first ability, x, y = the types, ptr = the second ability as a number.
    EXPECT_EQ(chart.on_notify(NOTIFY_TYPE_SETVAL, 1, 3, 0, reinterpret_cast<void*>(std::intptr_t{26})), 0);
    // Ability 1 changes nothing, so the marker can only come from the 26 passed as the pointer.
    EXPECT_EQ(strip_for(chart.combo_bar(), 9), names{"m124"});
    // With 32-bit pointers the number would be cut to 26, a real ability, and the expectation
    // inside would fail.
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
    // The grid is 17 cells of 16 pixels, 272 each way, and a point falls in cell pixel / 16 + 1.
    // So (40, 17) is column 3, row 2, and 271 is the last pixel of cell 17, while y = 272 is
    // already below the grid.
    const pointer_case cases[] = {
        {20, 300, nullptr}, {0, 272, nullptr}, {271, 0, "17,1"}, {0, 0, "1,1"}, {271, 271, "17,17"}, {40, 17, "3,2"},
    };
    for (const pointer_case& c : cases) {
        owner.log.clear();
        EXPECT_FALSE(chart.on_mousemove(-1, -1, c.x, c.y)) << "the move also reaches the windows beneath";
        if (!c.report) {
            EXPECT_TRUE(owner.log.empty()) << c.x << "," << c.y;
            continue;
        }
        char expected[32];
        std::snprintf(expected, sizeof expected, "TpCg %d 0,%s", NOTIFY_TYPE_VALCHANGED, c.report);
        EXPECT_EQ(owner.log, names{expected}) << c.x << "," << c.y;
    }
    // The owner is a local and goes when the body ends, while the chart belongs to the fixture and
    // lives longer, so the link is cut first.
    chart.detach();
}

}  // namespace
