// dexdump's lines for the encounter table: one JSON object per row.
#pragma once

#include "dex/dex_encounters.h"

#include <string>

// {"record": SPECIES, "version": "red", "location": "...", "area": "...", "method": "walk",
//  "conditions": ["time-day"], "min_level": 3, "max_level": 5, "chance": 5}; the conditions
// as encounters.csv spells them, "starter-" and "trade-" with the Pokémon's name from
// `species_name` (the program's character set), strings as UTF-8.
std::string encounter_json(const dex_encounters& table, const dex_encounter_row& row,
                           std::string (*species_name)(int number));
