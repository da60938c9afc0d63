// Fields of the move table (record = move number): the name and the move's own data as the
// games of generation 3 have it. data/README.md gives the source of each.
#pragma once

inline constexpr int dex_move_name_field = 0x100;
// Type, numbered as the type chart numbers types (1 Normal ... 17 Steel); 0 for Curse, whose
// type "???" the chart does not have.
inline constexpr int dex_move_type_field = 0x1;
// Power; 0 for a move without a power of its own (status moves, fixed damage, power worked
// out in battle such as Hidden Power's).
inline constexpr int dex_move_power_field = 0x2;
// Accuracy in percent; 0 for a move that never misses.
inline constexpr int dex_move_accuracy_field = 0x3;
inline constexpr int dex_move_pp_field = 0x4;
// Damage class: one of the three below.
inline constexpr int dex_move_class_field = 0x5;

inline constexpr int dex_class_physical = 1;
inline constexpr int dex_class_special = 2;
inline constexpr int dex_class_status = 3;
