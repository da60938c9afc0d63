// The where-to-find rows, their version columns, cells, sorts and version filter, and the
// "found in" predicate and submenus, over a hand-made encounter table, a small version tree and
// a stand-in language module.
#include "dex_list/found_in.h"
#include "dex_list/where_to_find.h"

#include "dex/dex_table.h"
#include "tests/dex_list/fake_language.h"
#include "tests/dex_list/small_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// These double as bit numbers in a row's version mask, so v2 is 0b100, and as indexes into the
// obtain ways and into a row's chances.
constexpr int v0 = 0, v1 = 1, v2 = 2;
constexpr int walk = 1, old_rod = 2, gift = 7;

// Row 1 the root over the groups 2 (versions 0 and 1) and 3; group 3 holds version 2 and row 7,
// which stands for no version, so that 3 is version 2 alone.
const where_version_node tree_rows[] = {
    {}, {0, 2, 3, -1}, {1, 4, 5, -1}, {1, 6, 7, -1}, {2, 0, 0, v0}, {2, 0, 0, v1}, {3, 0, 0, v2}, {3, 0, 0, -1},
};
const where_version_tree tree{tree_rows};
// Row numbers in tree_rows, to be renumbered together with it. The same numbers serve as group
// results and as the column argument of the cell, sort and filter calls.
constexpr int root = 1, group01 = 2, group2 = 3, row_v0 = 4, row_v1 = 5, row_v2 = 6;

// Places 0 "Route 1", 1 "Viridian Forest", 2 "Cave, B1F", 3 "route 9"; condition set 1 the day.
dex_encounters make_table(std::vector<dex_encounter_row> rows) {
    dex_encounters table;
    // Tests may list their rows in any order, as they are put by species and then version here.
    // std::sort is not stable, so rows equal in both have no promised order among themselves.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return std::tie(a.species, a.version) < std::tie(b.species, b.version);
    });
    // Condition set 0 holds nothing and reads as an empty cell; set 1 holds the one condition {4,
    // 0}, which the cell test expects as T15.144.
    table.assign({{"Route 1", ""}, {"Viridian Forest", ""}, {"Cave", "B1F"}, {"route 9", ""}}, {{4, 0}}, {0, 1},
                 std::move(rows));
    return table;
}

//                                     species place cond version method min max chance
dex_encounter_row row(int species, int place, int cond, int version, int method, int min, int max, int chance) {
    // Braces reject a narrowing from int, hence the casts. They do not check the range: a level of
    // 256 would become 0.
    return {static_cast<std::uint16_t>(species), static_cast<std::uint16_t>(place), static_cast<std::uint16_t>(cond),
            static_cast<std::uint8_t>(version), static_cast<std::uint8_t>(method), static_cast<std::uint8_t>(min),
            static_cast<std::uint8_t>(max), static_cast<std::uint8_t>(chance)};
}

// One way per version, all set to encounter, so where_rows adds no row for a way and its result
// comes from the table alone. A test then overwrites the versions for which it wants another way.
where_obtain_ways found_everywhere() {
    where_obtain_ways ways{};
    for (auto& way : ways)
        way.kind = dex_obtain_kind::encounter;
    return ways;
}

TEST(where_to_find, rows_merge_versions_that_share_place_method_conditions_and_levels) {
    const dex_encounters table = make_table({
        row(25, 1, 0, v0, walk, 3, 5, 5), row(25, 1, 0, v1, walk, 3, 5, 5), row(25, 1, 0, v2, walk, 3, 6, 5),
        row(25, 0, 1, v0, walk, 2, 2, 10), row(25, 0, 0, v0, walk, 2, 2, 20), row(25, 0, 0, v1, old_rod, 5, 5, 100),
        row(26, 0, 0, v0, walk, 9, 9, 1),
    });
    where_obtain_ways ways = found_everywhere();
    // Versions 3 and 4 get the same way and so must merge into one row with the mask 0b11000,
    // while version 5 gets its own, 0b100000.
    ways[3] = {dex_obtain_kind::evolve, 24, 'L', 20};
    ways[4] = {dex_obtain_kind::evolve, 24, 'L', 20};
    ways[5] = {dex_obtain_kind::not_obtainable};
    const std::vector<where_row> rows = where_rows(table, 25, ways);
    // Species 25 has six encounters; the two at levels 3-5 merge, which leaves five rows, and the
    // two ways make seven. The assertion stops the test here on another count, since the checks
    // below index both lists up to 6.
    ASSERT_EQ(rows.size(), 7u);
    struct expected {
        int place, method, conditions, min, max;
        std::uint16_t versions;
    };
    // By place name ("Route 1" before "Viridian Forest"), then method, conditions and levels;
    // the levels 3-6 of version 2 make a row of their own; then the two ways, each once.
    const expected want[] = {
        {0, walk, 0, 2, 2, 0b001},  {0, walk, 1, 2, 2, 0b001},  {0, old_rod, 0, 5, 5, 0b010},
        {1, walk, 0, 3, 5, 0b011},  {1, walk, 0, 3, 6, 0b100},  {-1, 0, 0, 0, 0, 0b11000},
        {-1, 0, 0, 0, 0, 0b100000},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].species, 25);
        EXPECT_EQ(rows[i].place, want[i].place);
        EXPECT_EQ(rows[i].method, want[i].method);
        EXPECT_EQ(rows[i].conditions, want[i].conditions);
        EXPECT_EQ(rows[i].min_level, want[i].min);
        EXPECT_EQ(rows[i].max_level, want[i].max);
        EXPECT_EQ(rows[i].versions, want[i].versions);
    }
    // The chance is stored per version, so one merged row can carry a different chance for each
    // version in its mask.
    EXPECT_EQ(rows[3].chance[v0], 5);
    EXPECT_EQ(rows[5].way.kind, dex_obtain_kind::evolve);
    EXPECT_EQ(rows[5].way.from, 24);
    EXPECT_EQ(rows[6].way.kind, dex_obtain_kind::not_obtainable);
    // Neither species has an encounter in this table, and a way of kind encounter does not produce
    // a row in its place.
    EXPECT_TRUE(where_rows(table, 0, found_everywhere()).empty());
    EXPECT_TRUE(where_rows(table, 400, found_everywhere()).empty());
}

TEST(where_to_find, versions_share_a_column_while_their_rows_agree) {
    struct case_ {
        const char* what;
        std::vector<dex_encounter_row> rows;
        // The order counts too, as whole vectors are compared. In the third case versions 1 and 2
        // agree on a chance of 6 but sit under different groups, so they cannot share a column,
        // and row_v2 comes before the two children of the split group.
        std::vector<int> groups;
    };
    const case_ cases[] = {
        {"the same row in every version", {row(1, 0, 0, v0, walk, 2, 2, 5), row(1, 0, 0, v1, walk, 2, 2, 5),
                                           row(1, 0, 0, v2, walk, 2, 2, 5)}, {root}},
        {"version 2 differs: the lone child stands for its group", {row(1, 0, 0, v0, walk, 2, 2, 5),
                                                                     row(1, 0, 0, v1, walk, 2, 2, 5)}, {group01}},
        {"another chance in version 1", {row(1, 0, 0, v0, walk, 2, 2, 5), row(1, 0, 0, v1, walk, 2, 2, 6),
                                         row(1, 0, 0, v2, walk, 2, 2, 6)}, {row_v2, row_v0, row_v1}},
        {"only version 2", {row(1, 0, 0, v2, gift, 5, 5, 100)}, {row_v2}},
        {"no rows at all", {}, {}},
    };
    for (const case_& c : cases) {
        SCOPED_TRACE(c.what);
        const dex_encounters table = make_table(c.rows);
        const std::vector<where_row> rows = where_rows(table, 1, found_everywhere());
        EXPECT_EQ(group_where_versions(rows, tree, root), c.groups);
    }
    EXPECT_EQ(tree_versions(tree, root), 0b111);
    // Row 7 stands for no version and adds no bit, so the group has the same mask as row_v2 alone.
    // A row number past the end of the tree, such as 99, gives an empty mask.
    EXPECT_EQ(tree_versions(tree, group2), 0b100);
    EXPECT_EQ(tree_versions(tree, 99), 0);
    // The columns follow the versions shown, each group once.
    const std::vector<int> groups{row_v2, row_v0, row_v1};
    EXPECT_EQ(where_version_columns(groups, tree, 0b111), (std::vector<int>{row_v0, row_v1, row_v2}));
    EXPECT_EQ(where_version_columns(groups, tree, 0b100), (std::vector<int>{row_v2}));
    // One shown version is enough to keep a group: the root covers 0b111 and stays for 0b011. The
    // group of versions 0 and 1 shares no bit with 0b100 and is dropped.
    EXPECT_EQ(where_version_columns({root}, tree, 0b011), (std::vector<int>{root}));
    EXPECT_EQ(where_version_columns({group01}, tree, 0b100), (std::vector<int>{}));
}

TEST(where_to_find, a_tree_that_is_its_own_child_ends) {
    // Both children of row 1 are row 1 itself. A walk that followed them without a check would not
    // end; the calls must return with no versions and no groups, although the table does hold a
    // row for version 0.
    const where_version_node loop[] = {{}, {0, 1, 1, -1}};
    const dex_encounters table = make_table({row(1, 0, 0, v0, walk, 2, 2, 5)});
    const std::vector<where_row> rows = where_rows(table, 1, found_everywhere());
    EXPECT_EQ(tree_versions(where_version_tree{loop}, 1), 0);
    EXPECT_TRUE(group_where_versions(rows, where_version_tree{loop}, 1).empty());
}

TEST(where_to_find, cells_sorts_and_the_version_filter) {
    // Nothing reads this variable; it is there for the texts. An expected text such as
    // T15.185|1=40 shows the text's id and then parameter 1 with its value, so the checks cover
    // which text was asked for and with what.
    fake_language lang;
    dex_table pokemon;
    add_record(pokemon, 24, "Pichu");
    // The same 'L' and 20 as in the way set for v2 below; keep the two in step, as the way's
    // method cell is expected to show the 20.
    set_int(pokemon, 25, 0x1B, 'L');
    set_int(pokemon, 25, 0x1C, 20);
    const dex_encounters table = make_table({
        row(25, 1, 0, v0, walk, 3, 5, 5), row(25, 2, 1, v0, walk, 7, 7, 40), row(25, 2, 1, v2, walk, 7, 7, 40),
        row(25, 3, 0, v1, gift, 10, 10, 100),
    });
    where_obtain_ways ways = found_everywhere();
    ways[v2] = {dex_obtain_kind::evolve, 24, 'L', 20};  // a stand-in: the table gives version 2 a row too
    // The version masks are 0b101 for the cave, which versions 0 and 2 share, 0b001 for the
    // forest, 0b010 for route 9 and 0b100 for the way. The chance cells and the filter results
    // below follow from these.
    const std::vector<where_row> rows = where_rows(table, 25, ways);
    ASSERT_EQ(rows.size(), 4u);  // Cave B1F, Viridian Forest, route 9, then the way
    const auto cell = [&](int r, int column) { return where_cell_text(pokemon, table, rows, r, column, tree); };
    EXPECT_EQ(cell(0, where_column_place), "Cave, B1F");
    EXPECT_EQ(cell(0, where_column_method), "T15.101");
    EXPECT_EQ(cell(0, where_column_conditions), "T15.144");
    EXPECT_EQ(cell(0, where_column_levels), "7");
    // The byte 0x96 is the en dash in Windows-1252. The literal is split because a hex escape
    // takes every hex digit after it and would swallow the 5.
    EXPECT_EQ(cell(1, where_column_levels), "3\x96" "5");
    EXPECT_EQ(cell(1, where_column_conditions), "");
    EXPECT_EQ(cell(0, row_v0), "T15.185|1=40");
    EXPECT_EQ(cell(0, row_v1), "");
    EXPECT_EQ(cell(2, row_v1), "T15.185|1=100");
    EXPECT_EQ(cell(3, where_column_place), "T15.196|5=Pichu");
    EXPECT_EQ(cell(3, where_column_method), "T9.1|1=20");
    EXPECT_EQ(cell(3, row_v2), "T15.186");
    EXPECT_EQ(cell(3, where_column_levels), "");
    // Row numbers outside the list, past the end or negative, give an empty text.
    EXPECT_EQ(cell(4, where_column_place), "");
    EXPECT_EQ(cell(-1, row_v0), "");

    struct case_ {
        int column;
        bool descending;
        std::vector<int> order;
    };
    // Equal rows keep their earlier order even when descending: by method, gift (7) puts row 2
    // first, then rows 0 and 1, both walk, stay as 0, 1. By levels, the minimums 3, 7 and 10 give
    // 1, 0, 2. The way comes last in both directions.
    const case_ cases[] = {
        {where_column_place, false, {0, 1, 2, 3}},  // "Cave" < "Viridian" < "route" (bytes)
        {where_column_place, true, {2, 1, 0, 3}},   // the way stays last
        {where_column_levels, false, {1, 0, 2, 3}},
        {where_column_levels, true, {2, 0, 1, 3}},
        {where_column_method, true, {2, 0, 1, 3}},
        {row_v0, true, {0, 1, 2, 3}},   // 40 before 5; route 9 has no chance in version 0: after them
        {row_v0, false, {1, 0, 2, 3}},
        {group01, false, {1, 0, 2, 3}},  // a group column sorts by its first version
    };
    for (const case_& c : cases) {
        SCOPED_TRACE(c.column * 2 + c.descending);
        // Each case starts again from the row order, since the sort works in place and ties depend
        // on the order it is given.
        std::vector<int> order{0, 1, 2, 3};
        sort_where_rows(order, rows, pokemon, table, c.column, c.descending, tree);
        EXPECT_EQ(order, c.order);
    }
    // 9 and -1 are not row numbers: the sort removes them, so the vector may come back shorter
    // than it went in.
    std::vector<int> bad{3, 9, -1, 0};
    sort_where_rows(bad, rows, pokemon, table, where_column_place, false, tree);
    EXPECT_EQ(bad, (std::vector<int>{0, 3}));

    // Given in reverse to show that the filter keeps the order it receives and does not return to
    // row order. Row 0 holds in versions 0 and 2, so it passes for both row_v0 and group2.
    const std::vector<int> all{3, 2, 1, 0};
    EXPECT_EQ(filter_where_rows(all, rows, tree, row_v0), (std::vector<int>{1, 0}));
    EXPECT_EQ(filter_where_rows(all, rows, tree, group2), (std::vector<int>{3, 0}));
    EXPECT_EQ(filter_where_rows(all, rows, tree, root), all);
    EXPECT_TRUE(filter_where_rows(all, rows, tree, 99).empty());
}

TEST(found_in, the_predicate_keeps_the_records_of_the_set) {
    dex_table pokemon;
    for (int n : {1, 2, 3, 4})
        add_record(pokemon, n, "P" + std::to_string(n));
    index_list list;
    list.build_index(pokemon, 2);
    dex_species_set found;
    found.set(2);
    found.set(4);
    // The set is indexed by record number, so of the four records 1 and 3 drop out.
    list.filter({found_in_predicate(found)});
    EXPECT_EQ(list.items(), (std::vector<std::int32_t>{2, 4}));
}

TEST(found_in, submenus_list_a_versions_letters_methods_and_places) {
    fake_language lang;
    std::vector<dex_encounter_row> rows;
    // Species are dealt over the four places by remainder. Odd species walk and even ones take the
    // old rod, so places 1 and 3 have only walking and places 0 and 2 only the rod.
    for (int species = 1; species <= 12; ++species)
        rows.push_back(row(species, species % 4, 0, v0, species % 2 ? walk : old_rod, 2, 2, 5));
    // The only row of version 1, in the cave, so that version's submenu must offer one letter, C,
    // and one method, 7.
    rows.push_back(row(13, 2, 0, v1, gift, 5, 5, 100));
    const dex_encounters table = make_table(rows);
    const encounter_query query(table);
    std::vector<std::string> labels;
    for (const found_in_entry& e : found_in_version_entries(query, v1))
        labels.push_back(std::to_string(e.kind) + ":" + std::to_string(e.value) + ":" + e.label);
    // Kinds are compared as numbers, so renumbering the enumerators changes these strings. A
    // letter's value is its character code, 67 for C, and a method's value is its code.
    EXPECT_EQ(labels, (std::vector<std::string>{"0:0:T15.193", "1:67:C", "4:0:", "0:0:T15.194", "3:7:T15.107"}));
    labels.clear();
    for (const found_in_entry& e : found_in_version_entries(query, dex_any_version))
        if (e.kind == found_in_entry::letter || e.kind == found_in_entry::method)
            labels.push_back(e.label);
    // "route 9" is listed under R with "Route 1"; the methods by code.
    EXPECT_EQ(labels, (std::vector<std::string>{"C", "R", "V", "T15.101", "T15.102", "T15.107"}));
    labels.clear();
    for (const found_in_entry& e : found_in_place_entries(query, v0, 'R'))
        labels.push_back(std::to_string(e.value) + ":" + e.label);
    // The value is the place's number in the table, not its position in the submenu, hence 0 and
    // 3.
    EXPECT_EQ(labels, (std::vector<std::string>{"0:Route 1", "3:route 9"}));
    EXPECT_TRUE(found_in_place_entries(query, v1, 'R').empty());
    EXPECT_EQ(found_in_letter(table, 3), 'R');
    // A number that is no place in the table falls under '#'.
    EXPECT_EQ(found_in_letter(table, 99), '#');
}

TEST(found_in, places_of_one_letter_stand_ten_a_column) {
    std::vector<dex_encounter_place> places;
    std::vector<dex_encounter_row> rows;
    for (int p = 0; p < 23; ++p) {
        // Numbering from 100 gives each name three digits, so order by name and order by place
        // number are the same.
        places.push_back({"Route " + std::to_string(100 + p), ""});
        rows.push_back(row(1, p, 0, v0, walk, 2, 2, 1));
    }
    dex_encounters table;
    // The rows skip make_table, which has just four places; they share one species and version and
    // so need no sorting.
    table.assign(places, {}, {0}, rows);
    const std::vector<found_in_entry> entries = found_in_place_entries(encounter_query(table), v0, 'R');
    // 23 places and two breaks make 25 entries. Places 0 to 9 fill entries 0 to 9, a break follows
    // at 10, places 10 to 19 fill 11 to 20, the next break is at 21, and places 20 to 22 end at
    // entry 24.
    ASSERT_EQ(entries.size(), 25u);
    EXPECT_EQ(entries[10].kind, found_in_entry::column_break);
    EXPECT_EQ(entries[21].kind, found_in_entry::column_break);
    EXPECT_EQ(entries[24].label, "Route 122");
}

}  // namespace
