// FreeType glyph rendering for the picture scripts.
#include "tools/skin_compiler/text_renderer.h"

#include "base/charset.h"
#include "tools/tool_support/tool_support.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A malformed sequence draws as "?".
std::u32string decode_utf8(const std::string& text) {
    std::u32string out;
    for (std::size_t at = 0; at < text.size();) {
        // The loop has no step of its own: utf8_next moves `at` past whatever it has read.
        char32_t c = utf8_next(text, at);
        out += c == 0xFFFD ? U'?' : c;
    }
    return out;
}

}  // namespace

// Both measure and draw look a style up in `faces`, and an unknown style yields width 0 or draws
// nothing.
struct text_renderer::impl {
    FT_Library library = nullptr;
    std::map<std::string, FT_Face> faces;
    // FreeType keeps pointing into these bytes, so each string is held by pointer: when the vector
    // grows, only the pointers move and the strings stay where they are.
    std::vector<std::unique_ptr<std::string>> fonts;  // the bytes the faces read from
};

text_renderer::text_renderer() : m_impl(std::make_unique<impl>()) {
    // A null library makes load refuse every font, so `faces` stays empty.
    if (FT_Init_FreeType(&m_impl->library) != 0)
        m_impl->library = nullptr;
}

text_renderer::~text_renderer() {
    // Faces go before the library that made them, and the font bytes go last, when m_impl is
    // destroyed after this body.
    for (auto& [name, face] : m_impl->faces)
        FT_Done_Face(face);
    if (m_impl->library)
        FT_Done_FreeType(m_impl->library);
}

bool text_renderer::load(const std::string& style, const std::string& path) {
    if (!m_impl->library)
        return false;
    // Read as a regular file first: FreeType would open a named pipe and wait on it. The
    // bytes live as long as the renderer, which outlives every face made from them.
    std::string bytes, reason;
    if (!read_regular_file(path, bytes, reason))
        return false;
    const std::string& font = *m_impl->fonts.emplace_back(std::make_unique<std::string>(std::move(bytes)));
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(m_impl->library, reinterpret_cast<const FT_Byte*>(font.data()),
                           static_cast<FT_Long>(font.size()), 0, &face) != 0)
        return false;
    // The old face is released only once the new one has opened, so a failed load leaves the style
    // as it was.
    if (auto old = m_impl->faces.find(style); old != m_impl->faces.end())
        FT_Done_Face(old->second);
    m_impl->faces[style] = face;
    return true;
}

bool text_renderer::has(const std::string& style) const { return m_impl->faces.count(style) != 0; }

int text_renderer::measure(const std::string& style, int size, const std::string& utf8) {
    auto found = m_impl->faces.find(style);
    if (found == m_impl->faces.end())
        return 0;
    FT_Face face = found->second;
    // The face keeps its size between calls, so it is set each time; width 0 means the same as the
    // height.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
    long advance = 0;
    for (char32_t c : decode_utf8(utf8))
        if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) == 0)
            advance += face->glyph->advance.x;
    // Advances are in 64ths of a pixel and are cut to whole pixels only after summing: 1440 gives
    // 22.
    return static_cast<int>(advance >> 6);
}

void text_renderer::draw(canvas& target, const std::string& style, int size, double x, double baseline,
                         const std::string& utf8, const paint& colour, blend_mode mode) {
    auto found = m_impl->faces.find(style);
    if (found == m_impl->faces.end())
        return;
    FT_Face face = found->second;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
    double pen = x;
    for (char32_t c : decode_utf8(utf8)) {
        // A glyph that fails to load leaves the pen where it is, just as measure adds nothing for
        // it.
        if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0)
            continue;
        FT_GlyphSlot glyph = face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        int left = static_cast<int>(pen) + glyph->bitmap_left;
        // bitmap_top counts upwards from the baseline while rows count downwards: baseline 20 and
        // top 12 put the first row at 8.
        int top = static_cast<int>(baseline) - glyph->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row)
            for (unsigned col = 0; col < bitmap.width; ++col) {
                unsigned char cover = bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + col];
                if (cover == 0)
                    continue;
                // The paint runs over each glyph's own bitmap, not the whole line: row 2 of 5
                // gives 0.5. A single row takes 0, which avoids dividing by zero.
                double t = bitmap.rows > 1 ? static_cast<double>(row) / (bitmap.rows - 1) : 0;
                target.blend_pixel(left + static_cast<int>(col), top + static_cast<int>(row), colour.at(t),
                                   cover / 255.0, mode);
            }
        pen += glyph->advance.x / 64.0;
    }
}
