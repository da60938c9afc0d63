// The game versions as a tree: rows 1..23, each a version or a group of versions, with the
// learnset cluster that holds its learn codes. Row 23 is the root; the eleven rows without
// children are the single versions ("leaves").
#pragma once

#include <array>
#include <vector>

struct version_row {
    int parent;        // 0 = the root has none
    int child1;        // 0 = a leaf
    int child2;
    int first_leaf;    // the first leaf below the row
    int own_cluster;   // 1 = the row has learn codes of its own
    int cluster;       // 1..9: which value of a learnset entry belongs to the row
};

inline constexpr int version_row_count = 24;  // row 0 is all zero
inline constexpr int version_root = 23;

const std::array<version_row, version_row_count>& version_table();
// The row, or an all-zero row for a number outside 1..23.
const version_row& version_at(int row);
bool version_is_leaf(int row);
// The leaf rows in table order.
std::vector<int> version_leaves();
// The learn-code clusters under a row: its own cluster, else those of its children in order.
std::vector<int> version_clusters(int row);
