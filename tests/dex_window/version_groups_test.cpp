// The version grouping over hand-made learnsets: which groups of versions get a column.
#include "dex_window/version_groups.h"

#include "dex_window/version_table.h"
#include "tests/dex_window/learnset_fixture.h"

#include <gtest/gtest.h>

namespace {

using rows = std::vector<int>;

// Checks how versions are merged into learnset columns. Hand-made learnsets go through
// group_versions, which keeps a wide group while its versions teach alike and splits it where they
// differ. version_columns is given groups directly and keeps those that a shown single version
// leads up to. Both rest on the version tree, whose parent and child links and clusters are
// checked last.
struct grouping_case {
    const char* what;
    learnset_fixture learnset;
    rows groups;
};

TEST(version_groups_test, groups_of_hand_made_learnsets) {
    // An entry is a move number and then one code for each of the clusters 1 to 8, where 0 teaches
    // nothing. One differing entry is enough to split a group, and a part that teaches nothing
    // gets no column: with codes 1, 0 and then 1 throughout, Red/Blue and Yellow part, Yellow
    // drops out, and 22, 10 and 3 remain. The order of the groups counts in the comparison.
    const grouping_case cases[] = {
        {"no entries: nothing", {}, {}},
        {"an entry with the move number only", {{33}}, {}},
        {"level 5 everywhere: the root", {same_everywhere(33, 5)}, {23}},
        {"nothing taught anywhere", {same_everywhere(33, 0)}, {}},
        {"0 against a later tutor is a difference too",
         {{33, 5, 5, 5, 5, 5, 5, 5, 5}, {45, 0, 251, 251, 251, 251, 251, 251, 251}},
         {22, 10, 3, 4}},
        // Pikachu's Mega Punch: a tutor in Emerald, and in FireRed/LeafGreen, TM01 in the
        // first generation. Each tutor version gets a column of its own.
        {"tutors in Emerald and in FireRed/LeafGreen",
         {{5, 0, 0, 0, 0, 0, 251, 0, 0}, {5, 0, 0, 0, 0, 0, 0, 251, 251}, {5, 101, 101}},
         {19, 15, 5}},
        {"a tutor against 0 is a difference",
         {{33, 5, 5, 5, 5, 5, 5, 5, 5}, {45, 251, 0, 0, 0, 0, 0, 0, 0}},
         {22, 10, 3, 4}},
        {"TM01 in Red/Blue only", {{33, 5, 5, 5, 5, 5, 5, 5, 5}, {5, 101, 0, 0, 0, 0, 0, 0, 0}}, {22, 10, 3, 4}},
        {"a generation-3-only Pokémon", {{33, 0, 0, 0, 0, 5, 5, 5, 5}, {45, 0, 0, 0, 0, 1, 1, 1, 1}}, {22}},
        // The first entry already splits the root and generation 1, before either of Red/Blue
        // and Yellow has taught anything: both still get their columns.
        {"the first entry differs between Red/Blue and Yellow",
         {{33, 1, 5, 1, 1, 1, 1, 1, 1}, {45, 7, 7, 7, 7, 7, 7, 7, 7}},
         {22, 10, 3, 4}},
        {"Red/Blue and Yellow differ, and Yellow teaches nothing",
         {{33, 1, 0, 1, 1, 1, 1, 1, 1}},
         {22, 10, 3}},
        {"every cluster differs",
         {{33, 1, 2, 3, 4, 5, 6, 7, 8}},
         {3, 4, 8, 9, 14, 15, 17, 18}},
        {"Crystal and Emerald alone differ",
         {{33, 5, 5, 5, 9, 5, 9, 5, 5}},
         {5, 19, 8, 9, 14, 15}},
        {"codes beyond the eight clusters are not looked at", {{33, 5, 5, 5, 5, 5, 5, 5, 5, 77, 99}}, {23}},
        {"short entries read the missing clusters as 0", {{33, 5, 5}}, {5}},
    };
    for (const grouping_case& c : cases)
        EXPECT_EQ(group_versions(c.learnset.view()), c.groups) << c.what;
}

TEST(version_groups_test, columns_follow_the_shown_leaves_up_to_their_group) {
    const rows leaves = version_leaves();
    ASSERT_EQ(leaves, (rows{1, 2, 4, 6, 7, 9, 12, 13, 15, 17, 18}));
    const std::vector<bool> all(leaves.size(), true);
    EXPECT_EQ(version_columns({23}, leaves, all), (rows{23})) << "one root column";
    EXPECT_EQ(version_columns({3, 4, 10, 22}, leaves, all), (rows{3, 4, 10, 22}));
    EXPECT_EQ(version_columns({22}, leaves, all), (rows{22})) << "generations 1 and 2 have no column";
    EXPECT_EQ(version_columns({23}, leaves, std::vector<bool>(leaves.size(), false)), rows{})
        << "no leaf shown: no column";
    std::vector<bool> only_yellow(leaves.size(), false);
    // Position 2 of the leaves is version 4, so of the four groups only 4 has a shown leaf.
    only_yellow[2] = true;
    EXPECT_EQ(version_columns({3, 4, 10, 22}, leaves, only_yellow), (rows{4}));
    // The single flag shows leaf 1, which leads up to group 3. Leaves without a flag count as
    // hidden, so group 4 gets no column.
    EXPECT_EQ(version_columns({3, 4}, leaves, std::vector<bool>{true}), (rows{3})) << "fewer flags than leaves";
    EXPECT_EQ(version_columns({}, leaves, all), rows{});
}

TEST(version_groups_test, every_single_version_is_a_child_of_its_parent) {
    for (int leaf : version_leaves()) {
        // Goes up from the leaf and looks back down, so a parent that does not list the leaf as
        // one of its two children is caught.
        const version_row& up = version_at(version_at(leaf).parent);
        EXPECT_TRUE(up.child1 == leaf || up.child2 == leaf) << leaf;
    }
    EXPECT_EQ(version_clusters(version_root), (rows{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(version_clusters(3), (rows{1})) << "a row with codes of its own";
    EXPECT_EQ(version_clusters(99), rows{});
}

}  // namespace
