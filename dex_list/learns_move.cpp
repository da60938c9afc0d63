// The learns-a-move filter.
#include "dex_list/learns_move.h"

#include "dex/dex_learnsets.h"
#include "dex/dex_table.h"

namespace {

// Goes through a record's learnset entries for the move and accepts at the first non-zero code in
// a wanted cluster; the predicate form carries move and mask in the filter's two int arguments.
constexpr int highest_cluster = 9;

bool learns_move_fn(const dex_table& table, int record, int move, int clusters, std::intptr_t) {
    return learns_move(table, record, move, static_cast<cluster_mask>(clusters));
}

}  // namespace

bool learns_move(const dex_table& table, int record, int move, cluster_mask clusters) {
    const int entries = list_size(table, record, dex_learnset_field);
    for (int e = 0; e < entries; ++e) {
        if (get_list_value(table, record, dex_learnset_field, e, 0) != move)
            continue;
        const int values = entry_size(table, record, dex_learnset_field, e);
        // Value 0 is the move itself, so codes start at 1; short entries end the loop early. Mask
        // 0x6 tests values 1 and 2.
        for (int k = 1; k < values && k <= highest_cluster; ++k)
            if ((clusters & (1u << k)) != 0 && get_list_value(table, record, dex_learnset_field, e, k) != 0)
                return true;
    }
    return false;
}

list_predicate learns_move_predicate(int move, cluster_mask clusters) {
    return list_predicate(learns_move_fn, move, static_cast<std::int32_t>(clusters));
}
