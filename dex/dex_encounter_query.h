// Questions the Pokédex window asks of the encounter table: a Pokémon's rows in a version,
// and the Pokémon found in a version's place or by a method (the "found in" filter and "who
// else is found here").
#pragma once

#include "dex/dex_encounters.h"

#include <bitset>
#include <span>
#include <vector>

// One bit per Pokémon number (bit 0 unused).
using dex_species_set = std::bitset<dex_encounter_species_end>;

inline constexpr int dex_any_version = -1;
inline constexpr int dex_any_place = -1;
inline constexpr int dex_any_method = 0;

class encounter_query {
public:
    explicit encounter_query(const dex_encounters& table = encounter_table) : m_table(table) {}

    std::span<const dex_encounter_row> rows(int species, int version) const { return m_table.rows_of(species, version); }
    bool found_in(int species, int version) const { return !rows(species, version).empty(); }

    // The Pokémon with a row in `version` (or any), at `place` (or any) by `method` (or any).
    dex_species_set species_found(int version, int place, int method) const;
    dex_species_set species_at(int version, int place) const { return species_found(version, place, dex_any_method); }
    dex_species_set species_by(int version, int method) const { return species_found(version, dex_any_place, method); }

    // The places with a row in `version` (or any), ordered by location and area name; the
    // methods with a row there, by code.
    std::vector<int> places_of(int version) const;
    std::vector<int> methods_of(int version) const;

    const dex_encounter_place& place(int index) const { return m_table.place(index); }
    std::span<const dex_encounter_condition> conditions(const dex_encounter_row& row) const {
        return m_table.conditions(row.conditions);
    }

private:
    const dex_encounters& m_table;
};
