// The colour each type's badge (the font's glyphs 0xE1 to 0xF1, see charset.h) is drawn in:
// the games' usual type colours, deepened where they are light, so that the badge's letters
// (cut out of it, they show the paper behind) read on the pale screens at three to one or
// better, and every type keeps a hue of its own.
#pragma once

#include <cstdint>

struct type_rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

inline constexpr int type_colour_count = 17;

// Type 1..17; black for no type (0) and for any number outside them.
type_rgb type_colour(int type);
