// Which groups of game versions teach a Pokémon differently, so that the move lists can show
// one column per group instead of one per version.
#pragma once

#include "dex_window/learnset_view.h"

#include <vector>

// The rows of the version table whose versions get a column of their own for the learnset,
// in the order the grouping found them. Starting from the root, a group splits into its two
// children as soon as one entry has codes that differ between the group's clusters (any two
// codes, so a tutor in one cluster and 0 in another split them too, and every column reads the
// code of each version it stands for). A group is kept only when
// at least one entry has a code other than 0 in it, so versions that teach nothing get no
// column. An empty learnset keeps nothing.
std::vector<int> group_versions(const learnset_view& learnset);

// For each leaf version whose `shown` flag is set: the row of `groups` that holds it (the
// first one met on the way up through its parents). Each row once, in the order the leaves
// reach it; leaves held by no group add nothing. `shown` has one flag per leaf.
std::vector<int> version_columns(const std::vector<int>& groups, const std::vector<int>& leaves,
                                 const std::vector<bool>& shown);
