// The version grouping: a work list over the version tree, split entry by entry.
#include "dex_window/version_groups.h"

#include "dex_window/version_table.h"

#include <algorithm>

namespace {

struct group_item {
    int row;      // 0 once the item has been split into its children
    bool empty;   // no entry has a code other than 0 in the item's clusters yet
    std::vector<int> clusters;
};

// The tree has 23 rows, so a sound table never makes more than 23 items; the bound only stops
// a mistyped table (a row that is its own child) from growing the list without end.
constexpr std::size_t item_limit = 2 * version_row_count;

// Every code counts, the tutor code 251 too: a column standing for a version that teaches a
// move must not show another version's "not learnt".
bool uniform(const learnset_view& learnset, int r, const std::vector<int>& clusters) {
    const int w0 = learnset.code(r, clusters[0]);
    for (std::size_t k = 1; k < clusters.size(); ++k) {
        const int w = learnset.code(r, clusters[k]);
        if (w != w0)
            return false;
    }
    return true;
}

// Looks at entry r in every live item; splits the first item that it divides and answers
// true, so that the caller looks at the same entry again from the start.
bool split_on(const learnset_view& learnset, int r, std::vector<group_item>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        group_item& item = items[i];
        if (item.row == 0 || item.clusters.empty())
            continue;
        if (item.clusters.size() == 1) {
            // A single cluster cannot disagree with itself, but it still has to learn that its
            // versions teach something: otherwise a child split off while its parent was
            // still empty would never get a column.
            if (learnset.code(r, item.clusters[0]) != 0)
                item.empty = false;
            continue;
        }
        if (uniform(learnset, r, item.clusters)) {
            if (learnset.code(r, item.clusters[0]) != 0)
                item.empty = false;
            continue;
        }
        const int row = item.row;
        const bool empty = item.empty;
        item.row = 0;
        for (int child : {version_at(row).child1, version_at(row).child2}) {
            if (child == 0 || items.size() >= item_limit)
                break;
            items.push_back({child, empty, version_clusters(child)});
        }
        return true;
    }
    return false;
}

}  // namespace

std::vector<int> group_versions(const learnset_view& learnset) {
    std::vector<group_item> items{{version_root, true, version_clusters(version_root)}};
    for (int r = 0; r < learnset.size(); ++r)
        while (split_on(learnset, r, items)) {
        }
    std::vector<int> groups;
    for (const group_item& item : items)
        if (item.row != 0 && !item.empty)
            groups.push_back(item.row);
    return groups;
}

std::vector<int> version_columns(const std::vector<int>& groups, const std::vector<int>& leaves,
                                 const std::vector<bool>& shown) {
    std::vector<int> columns;
    for (std::size_t i = 0; i < leaves.size() && i < shown.size(); ++i) {
        if (!shown[i])
            continue;
        // Parents lead to the root and the root has none; the step bound guards the walk
        // against a mistyped table all the same.
        int v = leaves[i];
        for (int steps = 0; v != 0 && steps < version_row_count; ++steps) {
            if (std::find(groups.begin(), groups.end(), v) != groups.end())
                break;
            v = version_at(v).parent;
        }
        if (v != 0 && std::find(groups.begin(), groups.end(), v) != groups.end() &&
            std::find(columns.begin(), columns.end(), v) == columns.end())
            columns.push_back(v);
    }
    return columns;
}
