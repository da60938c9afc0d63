// Builds the encounter part (kind 3, "ENC"): the exact inverse of dex/dex_encounter_parser.h.
#pragma once

#include "tools/dex_compiler/encounter_table_reader.h"

#include <string>

// Empty with `error` set when the table does not fit the layout (more than 65,535 places or
// condition sets, a name longer than 255 bytes, a set of more than 8 conditions).
std::string dex_encounter_part(const encounter_source& table, std::string& error);
