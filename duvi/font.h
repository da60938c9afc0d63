// The skin font: 256 glyphs of 16 rows held as column masks, with pairwise spacing tables,
// loaded once from UI file 5 ("ovuifont.pck"), and the two text operations of the controls.
#pragma once

#include "base/byte_reader.h"
#include "duvi/bitmap.h"
#include "duvi/tw_rect.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int font_rows = 16;
inline constexpr int font_image_rows = 17;  // the marker row and the 16 glyph rows

struct glyph_record {
    // Two bytes per column, left to right: the column's mask, high byte first; bit k is ink
    // in row k counted from the top.
    std::string columns;
    std::uint8_t width = 0;
    // Extra advance before / after this glyph when it follows the character used as index.
    std::array<std::int8_t, 256> kern_before;
    std::array<std::int8_t, 256> kern_after;

    glyph_record() {
        kern_before.fill(2);
        kern_after.fill(0);
    }
    std::uint16_t column(int j) const {
        // A column past the end (or before the first) is blank.
        return j < 0 ? 0 : byte_reader(columns).u16_or(2 * static_cast<std::size_t>(j));
    }
    int column_count() const { return static_cast<int>(columns.size() / 2); }
};

class font_set {
public:
    const glyph_record& glyph(unsigned char c) const { return m_glyphs[c]; }
    bool loaded() const { return m_loaded; }

    // Fills the glyphs from a font image part and the spacing tables from a kerning part,
    // with the loader's messages; null parts print the "file unavailable" lines, parts
    // shorter than 32 bytes are skipped silently.
    void load(const std::string* image, const std::string* kerns);

private:
    void read_image(const std::string& image);
    void read_kerns(const std::string& kerns);

    std::array<glyph_record, 256> m_glyphs;
    bool m_loaded = false;
};

// Font 0, loaded from UI file 5 on the first call (once per run, whatever the outcome); any
// other number gives null.
font_set* font_get(int number);
// Drops font 0, so that the next font_get loads it again (tests).
void font_forget();

// Width of a text: the glyph widths plus, for every character after the first, the previous
// character's kern_before and kern_after entries of that glyph.
int text_width(const font_set& font, std::string_view text);
// With font 0; 0 when there is no font.
int text_width(std::string_view text);

// Draws `text` with its pen starting at (x0, y0) in one colour, painting only inside `clip`
// (target coordinates; also kept inside the target). Returns the drawn width, which equals
// text_width of the same text.
int draw_text(bitmap& target, tw_rect clip, int x0, int y0, std::string_view text, tw_color colour,
              const font_set& font);
int draw_text(bitmap& target, tw_rect clip, int x0, int y0, std::string_view text, tw_color colour);
