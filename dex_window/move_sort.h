// Sorting and filtering the rows of a move list (learnset entry numbers) by a column.
#pragma once

#include "dex_window/learnset_view.h"

#include <cstdint>
#include <functional>
#include <vector>

// d(A, B) for two neighbouring rows A before B: below 0 moves B in front of A.
using move_row_order = std::function<std::int64_t(int a, int b)>;

// A stable insertion sort of a copy of the rows that replaces them when it is done. If the
// order throws, the rows keep their order, the failure is logged and the answer is false.
bool sort_move_rows(std::vector<int>& rows, const move_row_order& order);

// The order of column id `column` (0 entry number, 0x100 move name, 0x200 move number,
// 0x202 TM/HM number, 1..23 the codes of a version row, 0x400..0x404 the move's type number,
// power, accuracy with "never misses" above 100, PP and damage class); descending negates it, except
// that rows a version does not teach (code 0) always stay after the others. Null for a
// column that has no order.
move_row_order move_column_order(const learnset_view& learnset, int column, bool descending);

// Sorts the rows by a column: the row-number column (0x201) only reverses them when
// descending; other columns through sort_move_rows, rows of equal keys by their move number
// (ascending), so that the rows of one move stay adjacent.
bool sort_move_list(std::vector<int>& rows, const learnset_view& learnset, int column, bool descending);

// The rows, in their order, that version row `version` teaches (a non-zero code in its
// cluster).
std::vector<int> filter_by_version(const std::vector<int>& rows, const learnset_view& learnset, int version);
