// The two parts of the skin font archive: the glyph strip (part 0) and the spacing tables
// (part 1), built from compiled glyphs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One glyph as the font stores it, with the blank space the text needs on either side.
struct compiled_glyph {
    // Column masks, left to right; bit k is ink in row k from the top (k = 0 to 15).
    std::vector<std::uint16_t> columns;
    // Blank columns wanted before and after the ink (negative: the neighbour may come
    // closer). They become the spacing tables, not columns.
    int left_space = 0;
    int right_space = 0;
};

// The kerning of a pair (previous character, next character) in pixels, added to the gap.
using pair_kerning = std::array<std::array<std::int8_t, 256>, 256>;

// Part 0: a strip of 17 rows (the marker row, then rows 1 to 16 of the glyphs), one
// separator column before every glyph and after the last. Byte 0 is ink, 1 paper. Every
// glyph needs at least one column.
std::string build_font_image(const std::array<compiled_glyph, 256>& glyphs);

// Part 1: table A (kern_before: the gap before glyph s after character p, at s * 256 + p)
// from the glyphs' spaces and the pair kerning, and table B (kern_after) all zero.
std::string build_kerning(const std::array<compiled_glyph, 256>& glyphs, const pair_kerning& kerning);
