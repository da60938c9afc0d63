// Reads the Dex table encounters.csv (where each Pokémon is found; see data/README.md) into
// the encounter table's places, condition sets and rows, and adds its Dex part.
#pragma once

#include "dex/dex_encounters.h"
#include "tools/dex_compiler/csv_reader.h"

#include <map>
#include <string>
#include <vector>

struct encounter_source {
    std::vector<dex_encounter_place> places;                       // ordered by name
    std::vector<std::vector<dex_encounter_condition>> condition_sets;  // set s + 1 is entry s
    std::vector<dex_encounter_row> rows;                           // ordered by species and version
};

// `species_names` (number -> name, the program's character set) are the Pokémon a row may name
// and the names "starter-NAME" and "trade-NAME" are matched against (lower case, blanks as
// "-", without "." and "'"). False with `error` ("FILE:LINE: what") when a column is missing
// or a cell is not what its column needs.
bool read_encounter_table(const std::string& path, const std::map<int, std::string>& species_names,
                          encounter_source& out, std::string& error);
// The same on a table already parsed; messages start with `origin` (the file's path).
bool read_encounter_table(const csv_table& table, const std::string& origin,
                          const std::map<int, std::string>& species_names, encounter_source& out, std::string& error);

// When the folder of Dex tables has encounters.csv: its part appended to `parts`; false with
// a message on standard error when the table is refused. Without the table, nothing.
bool add_encounter_part(const std::string& folder, const std::map<int, std::string>& species_names,
                        std::vector<std::string>& parts);
