// The version tree of the where-to-find list, made once from the version table.
#include "dex_window/where_versions.h"

#include "dex_window/version_table.h"

#include <array>

namespace {

std::array<where_version_node, version_row_count> make_tree() {
    std::array<where_version_node, version_row_count> nodes{};
    const std::vector<int> leaves = version_leaves();
    for (int row = 1; row < version_row_count; ++row) {
        const version_row& v = version_at(row);
        // Row 20 names itself as its children; as a tree node it is a leaf without a version.
        const bool own_child = v.child1 == row || v.child2 == row;
        nodes[static_cast<std::size_t>(row)] = {v.parent, own_child ? 0 : v.child1, own_child ? 0 : v.child2, -1};
    }
    for (std::size_t i = 0; i < leaves.size() && static_cast<int>(i) < dex_encounter_version_count; ++i)
        nodes[static_cast<std::size_t>(leaves[i])].version = static_cast<int>(i);
    return nodes;
}

}  // namespace

where_version_tree game_version_tree() {
    static const std::array<where_version_node, version_row_count> nodes = make_tree();
    return nodes;
}

int version_row_of(int version) {
    static const std::vector<int> leaves = version_leaves();
    return version >= 0 && version < static_cast<int>(leaves.size()) ? leaves[static_cast<std::size_t>(version)] : 0;
}
