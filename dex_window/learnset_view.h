// Read access to one Pokémon's learnset (list field 0x200): entries of a move number and one
// learn code per version cluster. Missing entries and values read as 0, so every caller can
// ask for any entry and any cluster without bounds checks of its own.
#pragma once

#include "dex/dex_table.h"

inline constexpr int learnset_field = 0x200;

class learnset_view {
public:
    learnset_view() = default;
    explicit learnset_view(const dex_list* entries) : m_entries(entries) {}
    // The learnset of a record of the table; empty for a missing record or field.
    static learnset_view of(const dex_table& table, int record);

    int size() const { return m_entries ? static_cast<int>(m_entries->size()) : 0; }
    // Number of values of entry r (0 outside the learnset).
    int values(int r) const;
    // Value k of entry r: 0 is the move number, 1.. the learn codes of the clusters.
    int code(int r, int k) const;

private:
    const dex_list* m_entries = nullptr;
};
