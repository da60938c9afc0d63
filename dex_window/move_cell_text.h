// The texts of the move lists' cells and captions. Learn codes carry the list's colour
// bytes before their text (1, 2 or 3 followed by the red, green or blue part), so the list
// draws "---" grey, level 0 blue, TMs olive, HMs dark red and egg, tutor and special codes
// dark green.
#pragma once

#include "dex_window/learnset_view.h"

#include <string>
#include <vector>

// What a cell shows when the data has no meaning for it (a code outside the table, an entry
// too short for a TM/HM number).
inline constexpr const char* move_unknown_text = "?|";
// Move names are cut to the length of the window's answer buffer.
inline constexpr std::size_t move_name_limit = 255;

// A learn code as a cell: colour bytes, then "---", "(0)", the level, "TM01".."TM50",
// "HM 1".."HM 9", "H 10".."H 50", the egg, tutor or special text, or "?|".
std::string learn_code_text(int code);
// The TM/HM number of entry r: the first TM ("1".."50") or HM ("H1".."H50") code in its
// clusters; else "-T-" when its last code was a tutor code and "?" otherwise; "?|" for an
// entry with fewer than two values.
std::string machine_number_text(const learnset_view& learnset, int r);
// What power 0 (no power of its own) and accuracy 0 (never misses) read as: the em dash of
// the character set, which the skin font draws.
inline constexpr const char* move_no_value_text = "\x97";

// The cell of a move data column (move_columns.h) for move `move`: the type's badge, the
// power, accuracy and PP as numbers (0 power or accuracy as the em dash) and the damage
// class's name; the empty text for a move outside the move table, "?|" for a damage class
// outside the three.
std::string move_data_text(int move, int column);
// The move table's int field that a move data column shows (-1 for another column), and the
// cell that shows `value` of it: move_data_text is the cell of the move's value.
int move_data_field(int column);
std::string move_data_value_text(int column, int value);
// The name of move `move` (string field 0x100 of the move table), at most 255 characters.
std::string move_name(int move);
// The cell of column id `column` in list row `row` whose entries are `rows`; the empty text
// for a row outside the rows.
std::string move_cell_text(const learnset_view& learnset, const std::vector<int>& rows, int column, int row);
// The caption of the column id at `position` (position 0 is "#"; the window asks with -1
// when it titles a caption menu).
std::string move_caption(int position, int column);
