// Where each Pokémon is found: the encounter table in its compact in-memory form. Rows are
// ordered by Pokémon and version, so that a Pokémon's rows in a version are one run of the
// row array; places and condition sets are shared by index.
#pragma once

#include "dex/dex_encounter_codes.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct dex_encounter_condition {
    std::uint8_t code = 0;       // 1 .. dex_encounter_condition_count - 1
    std::uint16_t parameter = 0;  // species or coins for the codes that carry one
};

struct dex_encounter_row {
    std::uint16_t species = 0;     // 1 .. 386
    std::uint16_t place = 0;       // index into the places
    std::uint16_t conditions = 0;  // 0 none, else condition set 1 .. N
    std::uint8_t version = 0;      // 0 .. 10
    std::uint8_t method = 0;       // 1 .. dex_encounter_method_count - 1
    std::uint8_t min_level = 0;
    std::uint8_t max_level = 0;
    std::uint8_t chance = 0;  // percent of the method's encounters there; 100 for a certain one
};

struct dex_encounter_place {
    std::string location;  // program character set
    std::string area;      // empty for a location's only area
};

class dex_encounters {
public:
    // Replaces the contents; the rows must be ordered by species and version and every index
    // valid (the part parser checks both before it calls this).
    void assign(std::vector<dex_encounter_place> places, std::vector<dex_encounter_condition> conditions,
                std::vector<std::uint32_t> condition_starts, std::vector<dex_encounter_row> rows);
    void clear();
    bool empty() const { return m_rows.empty(); }

    std::span<const dex_encounter_row> rows() const { return m_rows; }
    // The rows of one Pokémon in one version (empty for numbers out of range).
    std::span<const dex_encounter_row> rows_of(int species, int version) const;
    // The rows of one Pokémon in every version, by version.
    std::span<const dex_encounter_row> rows_of(int species) const;

    int place_count() const { return static_cast<int>(m_places.size()); }
    // The place; an empty one for an index out of range.
    const dex_encounter_place& place(int index) const;
    // The conditions of a set (none for 0 or an index out of range).
    std::span<const dex_encounter_condition> conditions(int set) const;

private:
    std::vector<dex_encounter_place> m_places;
    std::vector<dex_encounter_condition> m_conditions;
    // Set s (1 .. N) is m_conditions[m_condition_starts[s - 1] .. m_condition_starts[s]).
    std::vector<std::uint32_t> m_condition_starts;
    std::vector<dex_encounter_row> m_rows;
    // The first row of each (species, version), and one past the last at the end.
    std::vector<std::uint32_t> m_first_row;
};

// The process-wide encounter table (kind 3 of the Dex parts).
extern dex_encounters encounter_table;
