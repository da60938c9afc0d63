// How a Pokémon is had in a version when it is not found there: evolved from another that is
// had there, bred from one that is, or not at all. The answers are the Dex's own facts: the
// encounter table and the Pokémon table's evolution, egg group and gender fields.
#pragma once

#include "dex/dex_encounters.h"

#include <array>

class dex_table;

enum class dex_obtain_kind {
    encounter,       // it has rows in the encounter table for the version
    evolve,          // evolve `from` (had in the version) by `method` with `parameter`
    breed,           // hatch from an egg of `from` (had in the version, generations 2 and 3)
    not_obtainable,  // in the version's Pokédex, but had in none of these ways
    not_in_version,  // a Pokémon of a later generation
};

struct dex_obtain_way {
    dex_obtain_kind kind = dex_obtain_kind::not_obtainable;
    int from = 0;       // the Pokémon evolved or bred from
    int method = 0;     // evolution method and parameter (fields 0x1B and 0x1C)
    int parameter = 0;
};

using dex_obtain_ways = std::array<dex_obtain_way, dex_encounter_species_end>;

// Every Pokémon's way in `version` (0 to 10), by number; entry 0 is unused.
dex_obtain_ways obtain_ways(const dex_table& pokemon, const dex_encounters& encounters, int version);
// One Pokémon's (the same answer as its entry in obtain_ways).
dex_obtain_way how_obtained(const dex_table& pokemon, const dex_encounters& encounters, int species, int version);
