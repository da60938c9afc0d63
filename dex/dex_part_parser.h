// The parser of Dex parts: one column of one table per part ("INT", "STR", "MOV", "MV", "THM").
#pragma once

#include "dex/dex_table.h"

#include <string>

inline constexpr int dex_part_header_size = 16;

// Stores the values of one part into `table` (the part's kind byte has already chosen the
// table). A faulty part keeps what it stored before the fault and prints one line.
void parse_dex_part(dex_table& table, const std::string* contents);
