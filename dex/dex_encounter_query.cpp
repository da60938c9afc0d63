// The encounter questions: one pass over the rows each, which stays far below a millisecond
// for the games' eleven thousand rows.
#include "dex/dex_encounter_query.h"

#include <algorithm>
#include <tuple>

// Each wildcard switches off its own test. Method can use 0 for this because real method codes
// start at 1. Several rows of one species set the same bit.
dex_species_set encounter_query::species_found(int version, int place, int method) const {
    dex_species_set found;
    for (const auto& row : m_table.rows())
        if ((version == dex_any_version || row.version == version) && (place == dex_any_place || row.place == place) &&
            (method == dex_any_method || row.method == method))
            found.set(row.species);
    return found;
}

std::vector<int> encounter_query::places_of(int version) const {
    // One flag per place index, so a place with many rows is listed once.
    std::vector<bool> seen(static_cast<std::size_t>(m_table.place_count()));
    for (const auto& row : m_table.rows())
        if (version == dex_any_version || row.version == version)
            seen[row.place] = true;
    std::vector<int> places;
    for (int p = 0; p < m_table.place_count(); ++p)
        if (seen[static_cast<std::size_t>(p)])
            places.push_back(p);
    // The index is the last sort key, so two places with the same location and area name still
    // have a fixed order.
    std::sort(places.begin(), places.end(), [&](int a, int b) {
        const auto& x = m_table.place(a);
        const auto& y = m_table.place(b);
        return std::tie(x.location, x.area, a) < std::tie(y.location, y.area, b);
    });
    return places;
}

std::vector<int> encounter_query::methods_of(int version) const {
    // Sized to include the unused code 0, so a method code indexes it directly; the loop below
    // starts at 1 and yields the codes in ascending order.
    std::vector<bool> seen(dex_encounter_method_count);
    for (const auto& row : m_table.rows())
        if (version == dex_any_version || row.version == version)
            seen[row.method] = true;
    std::vector<int> methods;
    for (int m = 1; m < dex_encounter_method_count; ++m)
        if (seen[static_cast<std::size_t>(m)])
            methods.push_back(m);
    return methods;
}
