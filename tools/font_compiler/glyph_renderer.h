// Letters from a TrueType font, rendered by FreeType without antialiasing into 16 rows with
// a fixed baseline, and the font's own pair kerning.
#pragma once

#include "tools/font_compiler/font_image.h"

#include <memory>
#include <string>

class glyph_renderer {
public:
    // Pixel size of the em and the row of the baseline (rows 0 to 15).
    glyph_renderer(int pixel_size, int baseline);
    ~glyph_renderer();

    // False with a message in `error` when the font cannot be read.
    bool open(const std::string& path, std::string& error);
    // The character's ink as columns with the blank space beside it; a character without ink
    // (a space) is blank columns of its advance. False when the font lacks it.
    bool render(char32_t c, compiled_glyph& glyph);
    // The pair's kerning in whole pixels.
    int kerning(char32_t left, char32_t right) const;

private:
    struct state;
    std::unique_ptr<state> m_state;
    int m_pixel_size;
    int m_baseline;
};
