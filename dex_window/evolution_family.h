// The evolution family of a Pokémon as stages of members, the scheme that fits its shape and
// the places of its member views and method labels: the arithmetic of the evolution view,
// apart from the windows so that it can be checked on any table.
#pragma once

#include "duvi/tw_rect.h"

#include <cstdint>
#include <vector>

class dex_table;

struct evolution_member {
    std::int32_t record = 0;
    std::int32_t parent = 0;  // index within the previous stage (0 for the base form)
    std::int32_t x = 0, y = 0;              // top-left corner of the member's view
    std::int32_t label_x = 0, label_y = 0;  // top-left corner of its method label
};

// Stage 0 holds the base form alone; stage s + 1 the direct evolutions of stage s, grouped by
// the member they evolve from and by record number within a group.
using evolution_stages = std::vector<std::vector<evolution_member>>;

// Size of a method label.
inline constexpr int evolution_label_w = 140;
inline constexpr int evolution_label_h = 16;
// A method label whose text is wider than the label grows to the text's width about the same
// centre, kept inside a box box_w wide (a label cut at both ends cannot be read).
tw_rect widened_label(tw_rect label, int text_w, int box_w);

// Size of the background picture and its masks.
inline constexpr int evolution_picture_w = 430;
inline constexpr int evolution_picture_h = 381;

// Field 0x1A of the Pokémon table: the record a Pokémon evolves from (0 = none).

// Follows field 0x1A from p to the first record that evolves from nothing. Damaged data may
// close a loop; the walk then stops at the last record not met before, so it always ends.
int evolution_base(const dex_table& table, int p);

// The family below `base`, depth first. Every record joins at most once, so a loop in field
// 0x1A cannot grow the family without end.
evolution_stages collect_evolution_family(const dex_table& table, int base);

// The scheme 1..8 that fits the family's shape, or 0 when none does.
int evolution_scheme(const evolution_stages& stages);

// Gives every member the view and label places of `scheme` (1..8; the shape must fit it).
void place_in_scheme(evolution_stages& stages, int scheme);

// Lays the stages out in rows on a box of box_w x box_h, for shapes without a scheme.
void place_on_grid(evolution_stages& stages, int box_w, int box_h);
