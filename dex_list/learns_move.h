// Who learns a move: the Pokémon list's filter over the learnsets (list field 0x200, value 0
// of an entry the move number, values 1..9 the learn codes of the version clusters), by any
// method (level, machine, tutor, egg) in the clusters asked for.
#pragma once

#include "dex_list/index_list.h"

#include <cstdint>

// A set of version clusters: bit k for cluster k (1..9).
using cluster_mask = std::uint32_t;
inline constexpr cluster_mask all_clusters = 0x3FE;

// True when the record's learnset teaches `move` with a non-zero code in one of the clusters.
bool learns_move(const dex_table& table, int record, int move, cluster_mask clusters);
// The same as a predicate of the list's filter.
list_predicate learns_move_predicate(int move, cluster_mask clusters);
