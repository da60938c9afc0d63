// Starting the Dex: every Dex archive ("dx*.pck", then "dex/*.pck") parsed into the tables,
// then the TM/HM and tutor data folded into the learnsets.
#pragma once

#include <string>

// Loads everything; the start-up sequence goes on whatever happens.
void start_dex();
// Loads one Dex archive by its archive name (relative to the program folder).
void load_dex_file(const std::string& name);
// Empties the three tables (for tests and tools that load more than once).
void clear_dex();
