// The parser of Dex parts: one column of one table per part ("INT", "STR", "MOV", "MV", "THM").
#pragma once

#include "dex/dex_table.h"

#include <cstdint>
#include <string>
#include <string_view>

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
// Whether a part whose first bytes are `head` stores nothing for the records of `only`, so
// that a load of those records may leave it out without inflating it: true only for a whole
// header whose records all lie outside `only`. An "MV" part counts from r0 on however many
// records its stream holds (its record count is not read), so it is left out only when r0
// lies past `only`; anything else, a short or unknown header included, is false (the part is
// loaded, and its faults are found and printed as before).
bool dex_part_outside(std::string_view head, const dex_record_range& only);
