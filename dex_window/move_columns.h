// Column ids of the move lists. Version rows 1..23 of the version table are column ids too;
// the first column (position 0) is always the entry, move, row or TM/HM number.
#pragma once

inline constexpr int move_column_entry = 0;       // learnset entry number + 1
inline constexpr int move_column_name = 0x100;    // move name
inline constexpr int move_column_move = 0x200;    // move number
inline constexpr int move_column_row = 0x201;     // row number + 1
inline constexpr int move_column_machine = 0x202; // TM/HM number (first column of "LstT")

inline constexpr bool is_version_column(int id) { return id >= 1 && id <= 23; }
