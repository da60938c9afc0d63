// The where-to-find rows: a Pokémon's encounter rows of every version merged by what they
// share, sorted once by key, so that a fill stays linear in the Pokémon's rows after one sort.
#include "dex_list/where_to_find.h"

#include "dex/dex_fields.h"
#include "dex/dex_table.h"
#include "dex_list/encounter_texts.h"
#include "dex_list/evolution_method_text.h"
#include "lang/lang_wrappers.h"
#include "lang/text_ids.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace {

// What makes two encounter rows of different versions one where-to-find row.
auto encounter_key(const dex_encounter_row& r) { return std::tie(r.place, r.method, r.conditions, r.min_level, r.max_level); }

// The parts that tell one obtain way from another. where_rows merges versions on this test, so two
// versions that breed from different species stay two rows.
bool same_way(const dex_obtain_way& a, const dex_obtain_way& b) {
    return a.kind == b.kind && a.from == b.from && a.method == b.method && a.parameter == b.parameter;
}

// The value a version column compares: -1 where the row does not hold, else its chance (an
// obtain row holds with 0).
int cell_value(const where_row& row, int version) { return row.in(version) ? row.chance[static_cast<std::size_t>(version)] : -1; }

// A tree row that has only one child with versions stands for that child (the games' tree has
// "other games" beside FireRed and LeafGreen, which have no encounter tables). The step bound
// guards against a tree that is its own child.
int effective_row(where_version_tree tree, int row) {
    // Row 0 and rows outside the tree skip the loop and come back unchanged; tree_versions answers
    // 0 for them, which the callers take as "nothing here".
    for (std::size_t steps = 0; steps <= tree.size() && row > 0 && row < static_cast<int>(tree.size()); ++steps) {
        const where_version_node& n = tree[static_cast<std::size_t>(row)];
        if (n.child1 == 0 || n.child2 == 0)
            return row;
        // Both subtrees are asked for versions, not just for children: a child that exists but
        // leads to no version must not keep its parent as the row. With versions only under child1
        // the walk goes on at child1, and so on down to a real fork or a row with fewer than two
        // children.
        const bool first = tree_versions(tree, n.child1) != 0;
        const bool second = tree_versions(tree, n.child2) != 0;
        if (first && second)
            return row;
        row = first ? n.child1 : n.child2;
    }
    return row;
}

// Sets the bit of every version at or below a row. The depth bound ends the recursion on a tree
// with a cycle, since no path without a repeat is longer than the tree.
void collect_versions(where_version_tree tree, int row, int depth, std::uint16_t& bits) {
    if (row <= 0 || row >= static_cast<int>(tree.size()) || depth > static_cast<int>(tree.size()))
        return;
    const where_version_node& n = tree[static_cast<std::size_t>(row)];
    if (n.version >= 0 && n.version < dex_encounter_version_count)
        bits |= static_cast<std::uint16_t>(1u << n.version);
    if (n.child1 != 0 && n.child1 != row)
        collect_versions(tree, n.child1, depth + 1, bits);
    // The child tests skip 0 (no child), a row that names itself, and a second child equal to the
    // first, whose versions are already in.
    if (n.child2 != 0 && n.child2 != row && n.child2 != n.child1)
        collect_versions(tree, n.child2, depth + 1, bits);
}

// The lowest version in the set, or -1 for an empty set: bits 0b0110 give 1.
int first_version(std::uint16_t bits) {
    for (int v = 0; v < dex_encounter_version_count; ++v)
        if ((bits >> v) & 1)
            return v;
    return -1;
}

std::string levels_text(const where_row& row) {
    if (row.min_level == row.max_level)
        return lang_format_int(row.min_level);
    return lang_format_int(row.min_level) + "\x96" + lang_format_int(row.max_level);  // an en dash in the program's set
}

// A way without an encounter, short enough for the list's columns: "Evolve from Pikachu" with
// "Thunder Stone" in the method column, "Breed from Pikachu", "Not obtainable".
std::string obtain_cell_text(const dex_table& pokemon, const where_row& row, int column) {
    using namespace text_ids;
    const dex_obtain_way& way = row.way;
    if (column == where_column_method)
        return way.kind == dex_obtain_kind::evolve ? evolution_method_text(pokemon, row.species) : std::string();
    if (column != where_column_place)
        return {};
    // Kept in a local because the calls below take its c_str(), which must outlive them. A way
    // without a source species leaves it empty.
    const std::string from = way.from > 0 ? get_string(pokemon, way.from, dex_pokemon_name_field) : std::string();
    switch (way.kind) {
    case dex_obtain_kind::evolve:
        return lang_get_text(where_evolve, {.p5 = from.c_str()});
    case dex_obtain_kind::breed:
        return lang_get_text(obtain_breed, {.p5 = from.c_str()});
    case dex_obtain_kind::not_obtainable:
        return lang_get_text(where_none);
    case dex_obtain_kind::not_in_version:
        return lang_get_text(where_not_in_version);
    // where_cell_text sends only rows without an encounter here, so this case just ends in the
    // empty text.
    case dex_obtain_kind::encounter:
        break;
    }
    return {};
}

}  // namespace

// The position in the result is the version number; obtain_ways_of relies on that when it picks
// one species out of each version's ways.
std::vector<dex_obtain_ways> all_obtain_ways(const dex_table& pokemon, const dex_encounters& encounters) {
    std::vector<dex_obtain_ways> all;
    all.reserve(dex_encounter_version_count);
    for (int v = 0; v < dex_encounter_version_count; ++v)
        all.push_back(obtain_ways(pokemon, encounters, v));
    return all;
}

where_obtain_ways obtain_ways_of(const std::vector<dex_obtain_ways>& all, int species) {
    where_obtain_ways ways{};
    // A species outside the encounter range gets the value-initialised ways, as does any version
    // that `all` is too short to hold.
    if (species < 1 || species >= dex_encounter_species_end)
        return ways;
    for (std::size_t v = 0; v < ways.size() && v < all.size(); ++v)
        ways[v] = all[v][static_cast<std::size_t>(species)];
    return ways;
}

// Works in two passes. Encounter rows are sorted by key so that equal ones become neighbours and
// merge; then each version whose way is not an encounter joins or adds an obtain row. The same
// place, method, conditions and levels in version 0 with chance 20 and in version 2 with chance 30
// give one row with versions 0b101, chance[0] = 20 and chance[2] = 30.
std::vector<where_row> where_rows(const dex_encounters& encounters, int species, const where_obtain_ways& ways) {
    std::vector<where_row> rows;
    const std::span<const dex_encounter_row> all = encounters.rows_of(species);
    // Positions are sorted instead of the rows, which the span only lends as const.
    std::vector<std::uint32_t> order(all.size());
    std::iota(order.begin(), order.end(), 0u);
    // Place names first, so that the rows come out in the order a reader looks them up.
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const dex_encounter_row& x = all[a];
        const dex_encounter_row& y = all[b];
        if (x.place != y.place) {
            const dex_encounter_place& p = encounters.place(x.place);
            const dex_encounter_place& q = encounters.place(y.place);
            if (const int c = p.location.compare(q.location); c != 0)
                return c < 0;
            if (const int c = p.area.compare(q.area); c != 0)
                return c < 0;
        }
        // Two place numbers may carry the same texts. The key starts with the place number, so
        // rows with equal keys still end up side by side, as the merge below needs.
        return encounter_key(x) < encounter_key(y);
    });
    for (std::uint32_t i : order) {
        const dex_encounter_row& r = all[i];
        // Only the last merged row is compared, which is enough because the sort has put equal
        // keys together.
        if (rows.empty() || std::make_tuple(rows.back().place, rows.back().method, rows.back().conditions,
                                            rows.back().min_level, rows.back().max_level) !=
                                std::make_tuple(int{r.place}, int{r.method}, int{r.conditions}, int{r.min_level},
                                                int{r.max_level})) {
            where_row row;
            row.species = species;
            row.place = r.place;
            row.method = r.method;
            row.conditions = r.conditions;
            row.min_level = r.min_level;
            row.max_level = r.max_level;
            rows.push_back(row);
        }
        // A version number outside the range sets no bit and writes no chance. Should one version
        // repeat a key, the last of its rows gives the chance.
        if (r.version < dex_encounter_version_count) {
            rows.back().versions |= static_cast<std::uint16_t>(1u << r.version);
            rows.back().chance[r.version] = r.chance;
        }
    }
    for (int v = 0; v < dex_encounter_version_count; ++v) {
        const dex_obtain_way& way = ways[static_cast<std::size_t>(v)];
        if (way.kind == dex_obtain_kind::encounter)
            continue;
        // Encounter rows are left out of the search, since their way says nothing about how they
        // were merged. Versions 3 and 4 with the same breeding parent share one row with bits
        // 0x18.
        auto found = std::find_if(rows.begin(), rows.end(),
                                  [&](const where_row& row) { return !row.encounter() && same_way(row.way, way); });
        if (found == rows.end()) {
            where_row row;
            row.species = species;
            row.way = way;
            rows.push_back(row);
            // push_back may move the rows, so the iterator is taken again from the vector.
            found = rows.end() - 1;
        }
        found->versions |= static_cast<std::uint16_t>(1u << v);
    }
    return rows;
}

// [SECTION] Version columns

std::uint16_t tree_versions(where_version_tree tree, int row) {
    // Row 0 and rows outside the tree give 0, as does a subtree without versions.
    std::uint16_t bits = 0;
    collect_versions(tree, row, 0, bits);
    return bits;
}

// Finds tree rows that can each be one column: within a group, every where-row has the same cell
// value in all versions. It starts with the root alone and splits an item as soon as a row
// disagrees inside it. If the root covers versions 0, 1 and 2 and a row has chances 20, 20 and 10,
// the root gives way to its children, say {0, 1} and {2}. The groups come in the order they were
// made, not in version order.
std::vector<int> group_where_versions(std::span<const where_row> rows, where_version_tree tree, int root) {
    struct item {
        // 0 marks an item that has been split; it stays in the vector and is skipped from then on.
        int row;
        // True until a row is found that holds in the item's versions.
        bool empty;
        std::uint16_t versions;
    };
    const auto make = [&](int row, bool empty) {
        const int r = effective_row(tree, row);
        return item{r, empty, tree_versions(tree, r)};
    };
    std::vector<item> items{make(root, true)};
    // A sound tree never makes more items than it has rows; the bound stops a mistyped one.
    const std::size_t item_limit = 2 * tree.size() + 2;
    for (const where_row& row : rows) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Items without versions are passed over too, since first_version would answer -1 for
            // them.
            if (items[i].row == 0 || items[i].versions == 0)
                continue;
            const int v0 = first_version(items[i].versions);
            const int w0 = cell_value(row, v0);
            bool uniform = true;
            // Each further version is held against the first one. As cell_value gives -1 for "does
            // not hold", a missing version differs from one that holds with chance 0.
            for (int v = v0 + 1; v < dex_encounter_version_count && uniform; ++v)
                if (((items[i].versions >> v) & 1) != 0 && cell_value(row, v) != w0)
                    uniform = false;
            if (uniform) {
                if (w0 >= 0)
                    items[i].empty = false;
                continue;
            }
            // Split, then look at the same row again from the first item: the children may
            // still disagree, and items already passed are unaffected.
            const int split = items[i].row;
            // The children inherit the flag: earlier rows were uniform over the whole parent, so
            // they are uniform over each child and need no second look.
            const bool empty = items[i].empty;
            items[i].row = 0;
            // The index is in range, because an item with versions has a row that collect_versions
            // accepted.
            const where_version_node& n = tree[static_cast<std::size_t>(split)];
            for (int child : {n.child1, n.child2})
                if (child != 0 && items.size() < item_limit)
                    items.push_back(make(child, empty));
            // The loop's ++i wraps this value round to 0.
            i = static_cast<std::size_t>(-1);
        }
    }
    std::vector<int> groups;
    // Left out are split items, items no row holds in, and repeats, which arise when two branches
    // lead to the same tree row.
    for (const item& it : items)
        if (it.row != 0 && !it.empty && it.versions != 0 &&
            std::find(groups.begin(), groups.end(), it.row) == groups.end())
            groups.push_back(it.row);
    return groups;
}

// Orders the groups by their lowest shown version and drops those with none. With group A holding
// versions 2 and 3, group B versions 0 and 1, and shown = 0b1110, version 1 brings B, version 2
// brings A, and version 3 finds A already there.
std::vector<int> where_version_columns(const std::vector<int>& groups, where_version_tree tree, std::uint16_t shown) {
    std::vector<int> columns;
    for (int v = 0; v < dex_encounter_version_count; ++v) {
        if (((shown >> v) & 1) == 0)
            continue;
        for (int g : groups)
            if (((tree_versions(tree, g) >> v) & 1) != 0) {
                if (std::find(columns.begin(), columns.end(), g) == columns.end())
                    columns.push_back(g);
                // The first group that holds the version takes it; later ones are not asked.
                break;
            }
    }
    return columns;
}

// [SECTION] Cells, sorting and the version filter

std::string where_place_name(const dex_encounters& encounters, int place) {
    const dex_encounter_place& p = encounters.place(place);
    return p.area.empty() ? p.location : p.location + ", " + p.area;
}

std::string where_cell_text(const dex_table& pokemon, const dex_encounters& encounters, std::span<const where_row> rows,
                            int row, int column, where_version_tree tree) {
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return {};
    const where_row& r = rows[static_cast<std::size_t>(row)];
    if (is_where_version_column(column)) {
        // A version column's number is its tree row. One version can speak for the whole column as
        // long as the column comes from group_where_versions, which joins only versions with equal
        // cells.
        const int v = first_version(tree_versions(tree, column));
        if (!r.in(v))
            return {};
        if (!r.encounter())
            return lang_get_text(text_ids::where_obtain_mark);
        return lang_get_text(text_ids::where_chance, {.p1 = r.chance[static_cast<std::size_t>(v)]});
    }
    // Obtain rows have no place, method or level numbers to show, so this must come before the
    // switch that looks those up.
    if (!r.encounter())
        return obtain_cell_text(pokemon, r, column);
    switch (column) {
    case where_column_place:
        return where_place_name(encounters, r.place);
    case where_column_method:
        return encounter_method_text(r.method);
    case where_column_conditions:
        return encounter_conditions_text(pokemon, encounters.conditions(r.conditions));
    case where_column_levels:
        return levels_text(r);
    default:
        return {};
    }
}

void sort_where_rows(std::vector<int>& order, std::span<const where_row> rows, const dex_table& pokemon,
                     const dex_encounters& encounters, int column, bool descending, where_version_tree tree) {
    const auto valid = [&](int i) { return i >= 0 && i < static_cast<int>(rows.size()); };
    // Texts are worked out once per row, not once per comparison.
    std::vector<std::string> texts;
    // The texts are indexed by row number, not by position in `order`; rows absent from `order`
    // stay empty and are never compared.
    if (column == where_column_place || column == where_column_conditions) {
        texts.resize(rows.size());
        for (int i : order)
            if (valid(i))
                texts[static_cast<std::size_t>(i)] = where_cell_text(pokemon, encounters, rows, i, column, tree);
    }
    // Stays -1 for the other columns, which switches off the empty-cell rule in the sort below.
    const int version = is_where_version_column(column) ? first_version(tree_versions(tree, column)) : -1;
    // -1, 0, 1 by the column alone; the tie keeps the earlier order (the sort is stable).
    const auto compare = [&](int a, int b) -> int {
        const where_row& x = rows[static_cast<std::size_t>(a)];
        const where_row& y = rows[static_cast<std::size_t>(b)];
        const auto three = [](auto p, auto q) { return p < q ? -1 : q < p ? 1 : 0; };
        switch (column) {
        case where_column_place:
        case where_column_conditions:
            return three(texts[static_cast<std::size_t>(a)], texts[static_cast<std::size_t>(b)]);
        case where_column_method:
            // Methods are ordered by number, not by the text shown in the cell.
            return three(x.method, y.method);
        case where_column_levels:
            // The lower level decides first, then the upper: 5 to 10 comes before 5 to 12, and
            // both before 6 to 7.
            return three(std::make_pair(x.min_level, x.max_level), std::make_pair(y.min_level, y.max_level));
        default:
            return three(cell_value(x, version), cell_value(y, version));
        }
    };
    std::vector<int> sorted;
    sorted.reserve(order.size());
    // Indexes outside `rows` are dropped for good here, since the comparisons below read `rows`
    // unchecked.
    for (int i : order)
        if (valid(i))
            sorted.push_back(i);
    std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) {
        const where_row& x = rows[static_cast<std::size_t>(a)];
        const where_row& y = rows[static_cast<std::size_t>(b)];
        // Ways without an encounter are no places: they stay below the places either way, and
        // so do the rows a sorted version column leaves empty.
        if (x.encounter() != y.encounter())
            return x.encounter();
        if (version >= 0 && x.in(version) != y.in(version))
            return x.in(version);
        const int c = compare(a, b);
        // Descending turns the test round instead of reversing the result, so rows with equal
        // cells keep their earlier order in both directions.
        return descending ? c > 0 : c < 0;
    });
    order = std::move(sorted);
}

// Keeps, in order, the rows that share at least one version with the tree row: versions 0b0110
// pass a tree row with 0b0100. A tree row without versions keeps nothing.
std::vector<int> filter_where_rows(const std::vector<int>& order, std::span<const where_row> rows, where_version_tree tree,
                                   int row) {
    const std::uint16_t versions = tree_versions(tree, row);
    std::vector<int> kept;
    for (int i : order)
        if (i >= 0 && i < static_cast<int>(rows.size()) && (rows[static_cast<std::size_t>(i)].versions & versions) != 0)
            kept.push_back(i);
    return kept;
}
