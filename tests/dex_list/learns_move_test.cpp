// The learns-a-move filter on hand-made learnsets.
#include "dex/dex_learnsets.h"
#include "dex/dex_table.h"
#include "dex_list/learns_move.h"
#include "tests/dex_list/small_tables.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Entry e of the record's learnset: the move, then one learn code per cluster from 1 on.
void add_entry(dex_table& table, int record, int e, int move, const std::vector<int>& codes) {
    // Value 0 of an entry is the move itself, so codes[k] goes to position k + 1, the number of
    // its cluster.
    set_list_value(table, record, dex_learnset_field, e, 0, move);
    for (std::size_t k = 0; k < codes.size(); ++k)
        set_list_value(table, record, dex_learnset_field, e, static_cast<int>(k) + 1, codes[k]);
}

// Bit k stands for cluster k without a shift by one: cluster(7) is 128.
constexpr cluster_mask cluster(int k) { return 1u << k; }

TEST(learns_move, any_method_in_the_clusters_asked_for) {
    dex_table table;
    add_record(table, 1, "Alpha");
    add_entry(table, 1, 0, 57, {0, 0, 0, 0, 0, 0, 105, 0, 0});  // TM in cluster 7 only
    add_entry(table, 1, 1, 33, {1, 1, 1, 1, 1, 1, 1, 1, 1});
    add_record(table, 2, "Beta");
    add_entry(table, 2, 0, 57, {250});                          // an egg move of cluster 1
    add_record(table, 3, "Gamma");                              // no learnset at all
    add_record(table, 4, "Delta");
    add_entry(table, 4, 0, 57, {});                             // an entry with the move alone

    struct case_ {
        int record, move;
        cluster_mask clusters;
        bool expected;
    };
    // Record 1 learns move 57 through code 105 in cluster 7, so asking for 8 and 9 fails on their
    // zeros. Record 2 has no value stored for cluster 2, and record 4 has the move but no code;
    // both count as not learning it. Records outside the table and an empty mask give false too.
    const case_ cases[] = {
        {1, 57, all_clusters, true},  {1, 57, cluster(7), true}, {1, 57, cluster(8) | cluster(9), false},
        {1, 33, cluster(9), true},    {1, 99, all_clusters, false}, {2, 57, cluster(1), true},
        {2, 57, cluster(2), false},   {3, 57, all_clusters, false}, {4, 57, all_clusters, false},
        {-1, 57, all_clusters, false}, {999, 57, all_clusters, false}, {1, 57, 0, false},
    };
    for (const case_& c : cases)
        EXPECT_EQ(learns_move(table, c.record, c.move, c.clusters), c.expected)
            << c.record << " " << c.move << " " << c.clusters;
}

TEST(learns_move, filters_the_list_with_the_other_predicates) {
    dex_table table;
    add_record(table, 1, "Alpha", {{4, 3}});
    add_entry(table, 1, 0, 57, {5});
    add_record(table, 2, "Beta", {{4, 3}});
    add_record(table, 3, "Gamma", {{4, 2}});
    add_entry(table, 3, 0, 57, {5});
    index_list list;
    list.build_index(table, 2);
    // Beta is complete enough to be listed but has no learnset, so the filter drops it. Alpha and
    // Gamma stay although their field 4 differs (3 and 2), as this predicate looks at the learnset
    // alone.
    list.filter({learns_move_predicate(57, all_clusters)});
    EXPECT_EQ(list.items(), (std::vector<std::int32_t>{1, 3}));
}

}  // namespace
