// FreeType rendering of single characters into column masks.
#include "tools/font_compiler/glyph_renderer.h"

#include "tools/tool_support/tool_support.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <string>

struct glyph_renderer::state {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::string font;  // the font file's bytes, which the face reads from as long as it lives
};

glyph_renderer::glyph_renderer(int pixel_size, int baseline)
    : m_state(std::make_unique<state>()), m_pixel_size(pixel_size), m_baseline(baseline) {}

glyph_renderer::~glyph_renderer() {
    if (m_state->face)
        FT_Done_Face(m_state->face);
    if (m_state->library)
        FT_Done_FreeType(m_state->library);
}

bool glyph_renderer::open(const std::string& path, std::string& error) {
    if (FT_Init_FreeType(&m_state->library) != 0) {
        error = "FreeType could not be started";
        return false;
    }
    // Read as a regular file first: FreeType would open a named pipe and wait on it.
    std::string reason;
    if (!read_regular_file(path, m_state->font, reason)) {
        error = reason;
        return false;
    }
    if (FT_New_Memory_Face(m_state->library, reinterpret_cast<const FT_Byte*>(m_state->font.data()),
                           static_cast<FT_Long>(m_state->font.size()), 0, &m_state->face) != 0) {
        error = path + ": not a font FreeType can read";
        return false;
    }
    if (FT_Set_Pixel_Sizes(m_state->face, 0, static_cast<FT_UInt>(m_pixel_size)) != 0) {
        error = path + ": cannot be set to " + std::to_string(m_pixel_size) + " pixels";
        return false;
    }
    return true;
}

bool glyph_renderer::render(char32_t c, compiled_glyph& glyph) {
    FT_Face face = m_state->face;
    FT_UInt index = face ? FT_Get_Char_Index(face, c) : 0;
    if (!index || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0)
        return false;
    FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& b = slot->bitmap;
    int advance = static_cast<int>((slot->advance.x + 32) >> 6);
    // Ink columns of the rendered bitmap, rows placed by the baseline; rows outside 0 to 15
    // are cut.
    std::vector<std::uint16_t> columns(b.width, 0);
    // A font may describe a glyph's box without its bits (FreeType then leaves the buffer
    // null), or give rows in another pixel mode or shorter than the width: such a glyph is
    // read as having no ink. A negative pitch lists the rows bottom-up.
    const unsigned row_bytes = b.pitch < 0 ? 0u - static_cast<unsigned>(b.pitch) : static_cast<unsigned>(b.pitch);
    const bool readable = b.buffer && b.pixel_mode == FT_PIXEL_MODE_MONO && row_bytes >= (b.width + 7) / 8;
    for (unsigned y = 0; readable && y < b.rows; ++y) {
        int row = m_baseline - slot->bitmap_top + static_cast<int>(y);
        if (row < 0 || row > 15)
            continue;
        const unsigned char* bits = b.buffer + static_cast<std::size_t>(b.pitch < 0 ? b.rows - 1 - y : y) * row_bytes;
        for (unsigned x = 0; x < b.width; ++x)
            if (bits[x / 8] >> (7 - x % 8) & 1)
                columns[x] |= static_cast<std::uint16_t>(1u << row);
    }
    // Trim blank columns at either side; what is cut becomes space.
    int first = 0, last = static_cast<int>(columns.size()) - 1;
    while (first <= last && columns[static_cast<std::size_t>(first)] == 0)
        ++first;
    while (last >= first && columns[static_cast<std::size_t>(last)] == 0)
        --last;
    glyph = {};
    if (first > last) {
        glyph.columns.assign(static_cast<std::size_t>(std::max(advance, 1)), 0);
        return true;
    }
    glyph.columns.assign(columns.begin() + first, columns.begin() + last + 1);
    int ink_left = slot->bitmap_left + first;
    int ink_right = slot->bitmap_left + last + 1;
    glyph.left_space = ink_left;
    glyph.right_space = advance - ink_right;
    return true;
}

int glyph_renderer::kerning(char32_t left, char32_t right) const {
    FT_Face face = m_state->face;
    if (!face || !FT_HAS_KERNING(face))
        return 0;
    FT_Vector delta{};
    if (FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT,
                       &delta) != 0)
        return 0;
    return static_cast<int>(delta.x >> 6);
}
