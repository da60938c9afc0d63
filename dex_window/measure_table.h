// The measures the comparison chart can show (height, weight, the base stats), each with the
// column caption that names it, its Dex field, its colour and its units, and its minimum,
// maximum and average over the rows of the Pokémon list.
#pragma once

#include <array>
#include <cstdint>

class dex_table;
class index_list;

struct measure_row {
    std::int32_t caption_kind;  // column kind whose long caption names it; -1: "---"
    std::int32_t field;         // int field of the Pokémon table
    std::int32_t colour;        // built-in ramp of its bars and selector
    std::int32_t units;         // measures of equal units share one scale
    bool separator_after;       // the measure menu puts a separator after it
    std::int32_t minimum = -1, maximum = -1, average = -1;
};

inline constexpr int measure_count = 10;

class measure_table {
public:
    measure_table();

    // Row 0 is the empty choice; any number outside 0..9 answers row 0.
    const measure_row& row(int j) const;
    static bool is_measure(int j) { return j >= 1 && j < measure_count; }

    // The minimum, maximum and average of every row over the records of `rows` (all 0 for
    // no rows); the sums are 64-bit, so no number of rows can overflow them.
    void compute(const dex_table& table, const index_list& rows);

private:
    std::array<measure_row, measure_count> m_rows;
};
