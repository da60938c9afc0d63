// The encounter table's in-memory form.
#include "dex/dex_encounters.h"

#include <utility>

// Answers species and version lookups by slicing one sorted row array through an index of first
// rows, which assign rebuilds whenever the contents are replaced. The returned spans point into
// the table's own vectors, so a later assign or clear invalidates them. While the index is empty,
// both row lookups return nothing.
dex_encounters encounter_table;

namespace {

constexpr std::size_t key_count = std::size_t{dex_encounter_species_end} * dex_encounter_version_count;

// Versions of one species get adjacent keys, matching the row order; callers check the ranges
// first.
std::size_t key(int species, int version) {
    return static_cast<std::size_t>(species) * dex_encounter_version_count + static_cast<std::size_t>(version);
}

}  // namespace

void dex_encounters::assign(std::vector<dex_encounter_place> places, std::vector<dex_encounter_condition> conditions,
                            std::vector<std::uint32_t> condition_starts, std::vector<dex_encounter_row> rows) {
    m_places = std::move(places);
    m_conditions = std::move(conditions);
    m_condition_starts = std::move(condition_starts);
    m_rows = std::move(rows);
    // One pass over the ordered rows: each key's first row, keys without rows pointing at the
    // next key's.
    m_first_row.assign(key_count + 1, static_cast<std::uint32_t>(m_rows.size()));
    std::size_t next = 0;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const std::size_t k = key(m_rows[i].species, m_rows[i].version);
        // With row keys 12, 12, 14, row 0 fills entries 0 to 12, row 1 none, and row 2 entries 13
        // and 14; later entries keep the row count, 3.
        while (next <= k)
            m_first_row[next++] = static_cast<std::uint32_t>(i);
    }
}

void dex_encounters::clear() {
    m_places.clear();
    m_conditions.clear();
    m_condition_starts.clear();
    m_rows.clear();
    m_first_row.clear();
}

std::span<const dex_encounter_row> dex_encounters::rows_of(int species, int version) const {
    if (m_first_row.empty() || species < 0 || species >= dex_encounter_species_end || version < 0 ||
        version >= dex_encounter_version_count)
        return {};
    const std::size_t k = key(species, version);
    // The extra last entry keeps k + 1 valid for the highest key.
    return std::span<const dex_encounter_row>(m_rows).subspan(m_first_row[k], m_first_row[k + 1] - m_first_row[k]);
}

std::span<const dex_encounter_row> dex_encounters::rows_of(int species) const {
    if (m_first_row.empty() || species < 0 || species >= dex_encounter_species_end)
        return {};
    const std::size_t first = m_first_row[key(species, 0)];
    // For the last species this key equals key_count, the closing entry.
    const std::size_t end = m_first_row[key(species + 1, 0)];
    return std::span<const dex_encounter_row>(m_rows).subspan(first, end - first);
}

const dex_encounter_place& dex_encounters::place(int index) const {
    // Static, so the returned reference outlives the call.
    static const dex_encounter_place none;
    return index >= 0 && index < place_count() ? m_places[static_cast<std::size_t>(index)] : none;
}

std::span<const dex_encounter_condition> dex_encounters::conditions(int set) const {
    // Set s reads starts s - 1 and s: with starts 0, 2, 5, set 2 covers conditions 2 to 4 and set
    // 3 is out of range.
    if (set <= 0 || static_cast<std::size_t>(set) >= m_condition_starts.size())
        return {};
    const std::uint32_t first = m_condition_starts[static_cast<std::size_t>(set) - 1];
    const std::uint32_t end = m_condition_starts[static_cast<std::size_t>(set)];
    return std::span<const dex_encounter_condition>(m_conditions).subspan(first, end - first);
}
