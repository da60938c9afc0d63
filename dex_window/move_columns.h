// Column ids of the move lists. Version rows 1..23 of the version table are column ids too;
// the first column (position 0) is always the entry, move, row or TM/HM number.
#pragma once

inline constexpr int move_column_entry = 0;       // learnset entry number + 1
inline constexpr int move_column_name = 0x100;    // move name
inline constexpr int move_column_move = 0x200;    // move number
inline constexpr int move_column_row = 0x201;     // row number + 1
inline constexpr int move_column_machine = 0x202; // TM/HM number (first column of "LstT")

// The move's own data (hidden until the add/remove menu shows them): its type as the font's
// badge, power, accuracy, PP and damage class.
inline constexpr int move_column_type = 0x400;
inline constexpr int move_column_power = 0x401;
inline constexpr int move_column_accuracy = 0x402;
inline constexpr int move_column_pp = 0x403;
inline constexpr int move_column_class = 0x404;
inline constexpr int move_data_columns[] = {move_column_type, move_column_power, move_column_accuracy, move_column_pp,
                                            move_column_class};

inline constexpr bool is_version_column(int id) { return id >= 1 && id <= 23; }
inline constexpr bool is_move_data_column(int id) { return id >= move_column_type && id <= move_column_class; }
// The position of a move data column in move_data_columns (and in its text ranges).
inline constexpr int move_data_index(int id) { return id - move_column_type; }
