// Writing the glyph strip and the spacing tables.
#include "tools/font_compiler/font_image.h"

#include <algorithm>

// Lays the 256 glyphs side by side in a strip of one byte per pixel, and adds up their side spaces
// and pair kerning into a table of gaps; in both, a glyph's index in the array is its character
// code.
std::string build_font_image(const std::array<compiled_glyph, 256>& glyphs) {
    std::size_t line = 1;
    for (const compiled_glyph& g : glyphs)
        line += g.columns.size() + 1;
    std::string image(17 * line, '\x01');
    std::size_t c = 1;  // column 0 is the first separator
    for (const compiled_glyph& g : glyphs) {
        for (std::uint16_t mask : g.columns) {
            image[c] = '\0';
            for (int k = 0; k < 16; ++k)
                if (mask >> k & 1)
                    image[(static_cast<std::size_t>(k) + 1) * line + c] = '\0';
            ++c;
        }
        ++c;  // the separator after the glyph
    }
    return image;
}

std::string build_kerning(const std::array<compiled_glyph, 256>& glyphs, const pair_kerning& kerning) {
    std::string tables(2 * 65536, '\0');
    for (std::size_t s = 0; s < 256; ++s)
        for (std::size_t p = 0; p < 256; ++p) {
            // The sum is made in int and clamped before it is narrowed to a signed byte: 100 + 40
            // + 0 is stored as 127, where a plain cast would wrap to -116.
            int gap = glyphs[p].right_space + glyphs[s].left_space + kerning[p][s];
            tables[s * 256 + p] = static_cast<char>(static_cast<std::int8_t>(std::clamp(gap, -128, 127)));
        }
    return tables;
}
