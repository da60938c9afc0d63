// Starting the Dex: every Dex archive ("dx*.pck", then "dex/*.pck") parsed into the tables,
// then the TM/HM and tutor data folded into the learnsets.
#pragma once

#include "dex/dex_part_parser.h"

#include <string>

// Loads everything; the start-up sequence goes on whatever happens.
void start_dex();
// The same, storing only the records of `only` (for tools that read one record), and no
// encounters.
void start_dex(const dex_record_range& only);
// Loads one Dex archive by its archive name (relative to the program folder).
void load_dex_file(const std::string& name);
void load_dex_file(const std::string& name, const dex_record_range& only);
// Empties every table (for tests and tools that load more than once).
void clear_dex();
