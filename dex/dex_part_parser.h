// The parser of Dex parts: one column of one table per part ("INT", "STR", "MOV", "MV", "THM").
#pragma once

#include "dex/dex_table.h"

#include <cstdint>
#include <string>

inline constexpr int dex_part_header_size = 16;

// The record numbers a parse stores: every one, or a range (a tool that shows one record).
struct dex_record_range {
    std::int64_t first = 0;
    std::int64_t end = dex_max_records;
};

// Stores the values of one part into `table` (the part's kind byte has already chosen the
// table). A faulty part keeps what it stored before the fault and prints one line.
void parse_dex_part(dex_table& table, const std::string* contents);
// The same for the records of `only`: fields of other records are skipped where the layout
// allows (a fixed-size element is found by its number) and walked over where it does not, and
// a walk ends once it has passed them (so a fault further on goes unreported).
void parse_dex_part(dex_table& table, const std::string* contents, const dex_record_range& only);
