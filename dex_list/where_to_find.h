// The "Where to find" list of one Pokémon: one row per place, method, conditions and levels
// with its chance in each version, then one row per way the Pokémon is had without an
// encounter (evolve from, breed from, not obtainable), marked in the versions that way holds.
// The version columns group the versions whose rows agree, over a version tree the caller
// hands in (the window's, so that the columns match the move lists').
#pragma once

#include "dex/dex_encounters.h"
#include "dex/dex_obtain.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

class dex_table;

struct where_row {
    // An encounter row: place, method, condition set and levels, the same in every version
    // of the row. A (place, method, conditions) whose levels differ between versions gets one
    // row per level range, so that each cell holds one chance and the levels beside it are
    // exact. Obtain rows have place -1 and the way instead.
    int species = 0;  // the Pokémon the row is of (an obtain row's evolution method is its own)
    int place = -1;
    int method = 0;
    int conditions = 0;
    int min_level = 0;
    int max_level = 0;
    dex_obtain_way way{};
    std::uint16_t versions = 0;  // bit v: the row holds in version v (0 to 10)
    std::array<std::uint8_t, dex_encounter_version_count> chance{};

    bool encounter() const { return place >= 0; }
    bool in(int version) const { return version >= 0 && version < dex_encounter_version_count && ((versions >> version) & 1) != 0; }
};

// The ways of one Pokémon in the eleven versions (entry v: version v).
using where_obtain_ways = std::array<dex_obtain_way, dex_encounter_version_count>;
// Every Pokémon's ways in the eleven versions, worked out once (a fill then costs nothing).
std::vector<dex_obtain_ways> all_obtain_ways(const dex_table& pokemon, const dex_encounters& encounters);
where_obtain_ways obtain_ways_of(const std::vector<dex_obtain_ways>& all, int species);

// The rows of `species`: its encounter rows ordered by location and area name, method,
// conditions and levels, then its ways without an encounter, each once.
std::vector<where_row> where_rows(const dex_encounters& encounters, int species, const where_obtain_ways& ways);

// [SECTION] Version columns
// One row of a version tree: its children (0 none) and, for a single version, its number
// (-1 for a group, or for a row that stands for no game with encounters).
struct where_version_node {
    int parent = 0;
    int child1 = 0;
    int child2 = 0;
    int version = -1;
};
using where_version_tree = std::span<const where_version_node>;

// The versions below tree row `row` as bits.
std::uint16_t tree_versions(where_version_tree tree, int row);
// The tree rows whose versions get a column of their own: from the root, a group splits into
// its children as soon as a row differs between its versions (present in one and not another,
// or with another chance); a group is kept only when some row holds in it. A group that has
// the versions of one child only stands for that child.
std::vector<int> group_where_versions(std::span<const where_row> rows, where_version_tree tree, int root);
// For each version shown (bit v of `shown`), in version order: the group that holds it (the
// first met on the way up). Each group once.
std::vector<int> where_version_columns(const std::vector<int>& groups, where_version_tree tree, std::uint16_t shown);

// [SECTION] Cells, sorting and the version filter
// Column ids of the list; tree rows 1 to 99 are the version columns.
inline constexpr int where_column_place = 0x100;
inline constexpr int where_column_method = 0x101;
inline constexpr int where_column_conditions = 0x102;
inline constexpr int where_column_levels = 0x103;
inline constexpr bool is_where_version_column(int id) { return id >= 1 && id < 100; }

// The cell of row `row` (an index into `rows`) in column `column`: the place ("Route 2,
// south"), the method and condition labels, the levels ("3–5"), and in a version column the
// chance in its first version, or a mark for an obtain row; empty where the row does not hold.
// Obtain rows show their way in the place column ("Evolve from Pikachu", "Breed from Pichu",
// "Not obtainable") and an evolution's method in the method column.
std::string where_cell_text(const dex_table& pokemon, const dex_encounters& encounters, std::span<const where_row> rows,
                            int row, int column, where_version_tree tree);
// "Viridian Forest" or "Route 2, south".
std::string where_place_name(const dex_encounters& encounters, int place);

// Sorts `order` (indices into rows) by a column, stable: by place name, method code,
// conditions text, lowest then highest level, or a version column's chance (rows that do not
// hold there last in either direction). Obtain rows stay after the encounter rows.
void sort_where_rows(std::vector<int>& order, std::span<const where_row> rows, const dex_table& pokemon,
                     const dex_encounters& encounters, int column, bool descending, where_version_tree tree);
// The indices of `order`, in their order, whose rows hold in a version below tree row `row`.
std::vector<int> filter_where_rows(const std::vector<int>& order, std::span<const where_row> rows, where_version_tree tree,
                                   int row);
