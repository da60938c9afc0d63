// The built-in effectiveness tables of the type chart: the three charts (generations 3, 2
// and 1 as chart modes 0, 1 and 2) and the abilities that change what an attack does.
#pragma once

#include <cstdint>

// Effect codes of a chart cell.
enum type_effect : std::uint8_t {
    TYPE_EFFECT_NONE = 0,    // the attack has no effect
    TYPE_EFFECT_HALF = 1,
    TYPE_EFFECT_NORMAL = 2,
    TYPE_EFFECT_DOUBLE = 3,
};

// Types are numbered 1..17 as in the Dex records; 0 is "no second type". The chart keeps
// room for 32 so that a type number the tables do not know still reads a normal cell.
inline constexpr int type_chart_size = 32;
inline constexpr int type_count = 17;
inline constexpr int type_chart_modes = 3;
using type_chart_cells = std::uint8_t[type_chart_size][type_chart_size];

// Every cell normal, then the rows of chart `mode`: cell [attacking][defending]. A mode other
// than 0, 1 and 2 leaves the whole chart normal.
void fill_chart(int mode, type_chart_cells& chart);

// The abilities 0..77 of the Dex records; the modifier rows have one character per attacking
// type 1..17 after the "T"/"n" flag.
inline constexpr int ability_modifier_rows = 78;
inline constexpr int ability_modifier_width = 18;
// True when the ability changes type effectiveness; false for any number outside 0..77.
bool ability_changes_types(int ability);
// What the ability does to attacks of type `attacking` (1..17): ' ' nothing, 'X' no effect,
// '-' halved; ' ' for anything out of range.
char ability_modifier(int ability, int attacking);
