// Read access to one Pokémon's learnset (list field 0x200): entries of a move number and one
// learn code per version cluster. Missing entries and values read as 0, so every caller can
// ask for any entry and any cluster without bounds checks of its own.
#pragma once

#include "dex/dex_fields.h"
#include "dex/dex_table.h"

class learnset_view {
public:
    learnset_view() = default;
    learnset_view(const dex_table* table, int record) : m_table(table), m_record(record) {}
    // The learnset of a record of the table; empty for a missing record or field.
    static learnset_view of(const dex_table& table, int record) { return {&table, record}; }

    int size() const { return m_table ? list_size(*m_table, m_record, dex_learnset_field) : 0; }
    // Number of values of entry r (0 outside the learnset).
    int values(int r) const { return m_table ? entry_size(*m_table, m_record, dex_learnset_field, r) : 0; }
    // Value k of entry r: 0 is the move number, 1.. the learn codes of the clusters.
    int code(int r, int k) const { return m_table ? get_list_value(*m_table, m_record, dex_learnset_field, r, k) : 0; }

private:
    const dex_table* m_table = nullptr;
    int m_record = -1;
};
