// Learnsets: the level-up list of a Pokémon (list field 0x200) and the folding of the TM/HM
// and move-tutor bits of each game version into it.
#pragma once

#include "dex/dex_fields.h"
#include "dex/dex_table.h"

// The learnset is dex_learnset_field, the bits dex_tmhm_bits_field and dex_tutor_bits_field
// + game version 0..6 (dex/dex_fields.h).
inline constexpr int dex_version_count = dex_bits_versions;
inline constexpr int dex_cluster_count = 3;
inline constexpr int dex_tmhm_count = 58;  // TM 1..50, then HM 1..8

// Learn codes of a learnset entry's slots.
inline constexpr int dex_code_none = 0;
inline constexpr int dex_code_start = 1;       // learnt from the start, shown as "(0)"
inline constexpr int dex_code_first_tm = 101;  // TM t is 100 + t
inline constexpr int dex_code_first_hm = 151;  // HM h is 150 + h
inline constexpr int dex_code_egg = 250;
inline constexpr int dex_code_tutor = 251;
inline constexpr int dex_code_special = 252;

// The move taught by TM/HM index t (0..57) in a cluster, 0 for none or out of range.
int dex_tmhm_move(int cluster, int index);
// Number of tutor moves of a game version and the move of tutor index s, 0 out of range.
int dex_tutor_count(int version);
int dex_tutor_move(int version, int index);

// Folds the TM/HM and tutor bits of the cluster's versions into every learnset of
// `pokemon_table` (or of `table`).
void incorporate_tmhm(int cluster);
void incorporate_tmhm(dex_table& table, int cluster);
