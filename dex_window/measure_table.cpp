// The fixed rows of the measures and their statistics.
#include "dex_window/measure_table.h"

#include "dex/dex_fields.h"
#include "dex/dex_table.h"
#include "dex_list/index_list.h"

// Holds ten fixed measure rows and fills in their statistics over the records an index list names.
// The constructor sets the first five members of each row, so the statistics stay at -1 until
// compute overwrites them. Since row returns a reference into the table, a later compute changes
// what a held reference shows.
measure_table::measure_table()
    : m_rows{{
          {-1, dex_pokemon_number_field, 15, 0, true},
          {11, dex_pokemon_height_cm_field, 0, 1, false},
          {12, dex_pokemon_weight_g_field, 1, 2, true},
          {14, dex_pokemon_hp_field, 2, 3, false},
          {15, dex_pokemon_attack_field, 3, 3, false},
          {16, dex_pokemon_defence_field, 4, 3, false},
          {17, dex_pokemon_speed_field, 5, 3, false},
          {18, dex_pokemon_sp_attack_field, 6, 3, false},
          {19, dex_pokemon_sp_defence_field, 7, 3, false},
          {20, dex_pokemon_special_field, 15, 3, false},
      }} {}

const measure_row& measure_table::row(int j) const {
    return m_rows[static_cast<std::size_t>(j >= 0 && j < measure_count ? j : 0)];
}

void measure_table::compute(const dex_table& table, const index_list& rows) {
    const int n = rows.count();
    if (n == 0) {
        for (measure_row& m : m_rows)
            m.minimum = m.maximum = m.average = 0;
        return;
    }
    for (measure_row& m : m_rows) {
        // Lets the first record replace whatever an earlier compute left, so old extremes cannot
        // outlive a change of list.
        bool first = true;
        std::int64_t sum = 0;
        for (int r = 0; r < n; ++r) {
            const std::int32_t v = get_int(table, rows.item(r), m.field);
            if (first || m.minimum > v)
                m.minimum = v;
            if (first || m.maximum < v)
                m.maximum = v;
            first = false;
            sum += v;
        }
        // Integer division drops the fraction: 10 and 15 sum to 25 and average 12.
        m.average = static_cast<std::int32_t>(sum / n);
    }
}
