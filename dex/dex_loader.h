// Starting the Dex: every Dex archive ("dx*.pck", then "dex/*.pck") parsed into the tables,
// then the TM/HM and tutor data folded into the learnsets, at once or when first needed.
#pragma once

#include "dex/dex_part_parser.h"

#include <string>

// Loads everything; the start-up sequence goes on whatever happens.
void start_dex();
// When the TM/HM and tutor data are folded into the learnsets.
enum class dex_fold {
    at_start,  // at the end of start_dex
    deferred,  // by finish_dex: the program's first frame shows no learnset, so it waits
};
void start_dex(dex_fold fold);
// Folds the TM/HM data into the learnsets if start_dex(dex_fold::deferred) left it to do;
// nothing otherwise. Whatever reads the learnsets of `pokemon_table` calls it first.
void finish_dex();
// The same, storing only the records of `only` (for tools that read one record), and no
// encounters.
void start_dex(const dex_record_range& only);
// Loads one Dex archive by its archive name (relative to the program folder).
void load_dex_file(const std::string& name);
void load_dex_file(const std::string& name, const dex_record_range& only);
// Empties every table (for tests and tools that load more than once).
void clear_dex();
