// The parser of the encounter part (kind 3, tag "ENC"): the whole encounter table in one part.
//
// Layout after the 16-byte header (kind 3, field 0, first record 0, row count, "ENC", format 1),
// every number big-endian:
//   u16 place count, then per place: u8 length + location name, u8 length + area name;
//   u16 condition set count, then per set: u8 count (1 to 8), then per condition u8 code and
//       u16 parameter;
//   per row (12 bytes): u16 species, u8 version, u16 place, u8 method, u8 lowest level,
//       u8 highest level, u8 chance, u16 condition set (0 none), u8 0.
// The rows are ordered by species and version; the part ends with the last row.
#pragma once

#include "dex/dex_encounters.h"

#include <string>
#include <string_view>

inline constexpr unsigned char dex_encounter_kind = 3;
inline constexpr int dex_encounter_format = 1;
inline constexpr int dex_encounter_row_size = 12;
inline constexpr int dex_encounter_max_conditions = 8;

// Whether a part is an encounter part by its kind byte.
bool is_encounter_part(std::string_view contents);
// Stores the part into `table`, all of it or, for a damaged part (short, too long, out of
// order, or naming a species, version, place, method or condition outside the tables), none
// of it: then the table is left empty, one line names the fault, and the result is false.
bool parse_encounter_part(dex_encounters& table, std::string_view contents);
