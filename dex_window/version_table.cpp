// The fixed version tree.
#include "dex_window/version_table.h"

namespace {

// Red/Blue (3) and Ruby/Sapphire (14) have as children the two single versions that name
// them as their parent. "Other" (20) is its own child: it has learn codes of its own but is
// no version one can choose, so it is not a leaf.
constexpr std::array<version_row, version_row_count> rows{{
    {0, 0, 0, 0, 0, 0},
    {3, 0, 0, 1, 0, 1},    {3, 0, 0, 2, 0, 1},    {5, 1, 2, 1, 1, 1},    {5, 0, 0, 4, 1, 2},
    {11, 3, 4, 1, 0, 2},   {8, 0, 0, 6, 0, 3},    {8, 0, 0, 7, 0, 3},    {10, 6, 7, 6, 1, 3},
    {10, 0, 0, 9, 1, 4},   {11, 8, 9, 6, 0, 4},   {23, 5, 10, 1, 0, 4},  {14, 0, 0, 12, 0, 5},
    {14, 0, 0, 13, 0, 5},  {16, 12, 13, 12, 1, 5}, {16, 0, 0, 15, 1, 6},  {22, 14, 15, 12, 0, 6},
    {19, 0, 0, 17, 1, 7},  {19, 0, 0, 18, 1, 8},  {21, 17, 18, 17, 0, 8}, {21, 20, 20, 20, 1, 9},
    {22, 19, 20, 17, 0, 9}, {23, 16, 19, 12, 0, 8}, {0, 11, 22, 1, 0, 8},
}};

void collect_clusters(int row, int depth, std::vector<int>& out) {
    // The tree is fixed and shallow; the depth bound only guards against a mistyped row.
    if (row <= 0 || row >= version_row_count || depth > version_row_count)
        return;
    const version_row& v = rows[static_cast<std::size_t>(row)];
    if (v.own_cluster != 0) {
        out.push_back(v.cluster);
        return;
    }
    if (v.child1 != 0)
        collect_clusters(v.child1, depth + 1, out);
    if (v.child2 != 0)
        collect_clusters(v.child2, depth + 1, out);
}

}  // namespace

const std::array<version_row, version_row_count>& version_table() { return rows; }

const version_row& version_at(int row) {
    if (row <= 0 || row >= version_row_count)
        return rows[0];
    return rows[static_cast<std::size_t>(row)];
}

bool version_is_leaf(int row) { return row > 0 && row < version_row_count && version_at(row).child1 == 0; }

std::vector<int> version_leaves() {
    std::vector<int> leaves;
    for (int v = 1; v < version_row_count; ++v)
        if (version_is_leaf(v))
            leaves.push_back(v);
    return leaves;
}

std::vector<int> version_clusters(int row) {
    std::vector<int> out;
    collect_clusters(row, 0, out);
    return out;
}
