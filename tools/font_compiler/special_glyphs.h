// The glyphs of the font that are no letters: the 17 type badges (codes 0xE1 to 0xF1, type
// n at 0xE0 + n), the no-type badge (0xF2) and the eight evolution symbols (0xF4 to 0xFB).
#pragma once

#include "tools/font_compiler/font_image.h"

// The glyph for one of those codes; false for any other code.
bool special_glyph(unsigned char code, compiled_glyph& glyph);

// What a special code shows, for the tool's help and the tests.
const char* special_glyph_meaning(unsigned char code);
