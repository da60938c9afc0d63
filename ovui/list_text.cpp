// Drawing and measuring list texts.
#include "ovui/list_text.h"

#include <algorithm>
#include <cstdint>

namespace {

// Measures and draws one line of text that may carry colour codes. Both jobs go through walk, so
// the width used for alignment leaves out the same bytes and counts the same kerning as the pen.
// Drawing first cuts the clip to the target, then places the pen by the alignment and paints glyph
// by glyph, changing the pixel value whenever a code comes up.
constexpr unsigned char code_red = 1, code_green = 2, code_blue = 3, code_reset = 4;

bool takes_parameter(unsigned char byte) { return byte == code_red || byte == code_green || byte == code_blue; }

// Walks the glyphs of a text as the pen does: `glyph`(byte, index) for every byte that is
// drawn, `code`(byte, parameter) for every colour code.
template <typename Glyph, typename Code>
void walk(std::string_view text, Glyph glyph, Code code) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (takes_parameter(byte)) {
            const bool has_parameter = i + 1 < text.size();
            // A code in the last byte has no parameter; the false flag tells the drawing callback
            // to leave the colour alone, as the 0 passed here is not a real value.
            code(byte, has_parameter ? static_cast<unsigned char>(text[i + 1]) : 0, has_parameter);
            // Steps over the parameter, which would otherwise be drawn or taken for another code.
            ++i;
        } else if (byte == code_reset) {
            code(byte, 0, false);
        } else {
            glyph(byte, i);
        }
    }
}

}  // namespace

int list_text_width(const font_set& font, std::string_view text) {
    std::int64_t width = 0;
    walk(
        text,
        [&](unsigned char byte, std::size_t i) {
            const glyph_record& g = font.glyph(byte);
            width += g.width;
            // Kerning is taken for the byte just before, a code's parameter included, exactly
            // as the pen does when it draws.
            if (i > 0) {
                const auto previous = static_cast<unsigned char>(text[i - 1]);
                width += g.kern_before[previous] + g.kern_after[previous];
            }
        },
        [](unsigned char, unsigned char, bool) {});
    return static_cast<int>(width);
}

void draw_list_text(bitmap& target, tw_rect clip, int x, int y, int box_w, int align, std::string_view text,
                    tw_color colour, const font_set& font) {
    clip = tw_intersect(clip, {0, 0, target.width(), target.height()});
    if (tw_rect_empty(clip))
        return;
    std::int64_t pen = x;
    if (align == LIST_ALIGN_CENTRE || align == LIST_ALIGN_RIGHT) {
        // Only positive spare room moves the pen: a text 30 wide in a box of 50 starts 10 in when
        // centred and 20 in when right-aligned.
        const std::int64_t spare = std::int64_t{box_w} - list_text_width(font, text);
        if (spare > 0)
            pen += align == LIST_ALIGN_CENTRE ? spare / 2 : spare;
    }
    // When the text is too wide the pen is still at x, so this is the box's right edge; a shifted
    // pen means that the text fits anyway.
    const std::int64_t limit = pen + box_w;
    const std::int64_t left = clip.x, right = std::int64_t{clip.x} + clip.w;
    const std::int64_t top = clip.y, bottom = std::int64_t{clip.y} + clip.h;
    // Tested once against the colour passed in, not against current, so a code that changes the
    // pen does not switch off the codes after it.
    const bool codes_work = colour_equal(colour, list_default_text_colour);
    tw_color current = colour;
    std::uint32_t pixel = tw_pixel(current);
    walk(
        text,
        [&](unsigned char byte, std::size_t i) {
            const glyph_record& g = font.glyph(byte);
            const auto previous = i > 0 ? static_cast<unsigned char>(text[i - 1]) : 0;
            if (i > 0)
                pen += g.kern_before[previous];
            const int columns = std::min<int>(g.width, g.column_count());
            for (int j = 0; j < columns; ++j, ++pen) {
                const std::uint16_t mask = g.column(j);
                // A hidden column still advances the pen through the loop header, so clipping does
                // not shift what follows.
                if (mask == 0 || pen >= limit || pen < left || pen >= right)
                    continue;
                for (int k = 0; k < font_rows; ++k) {
                    const std::int64_t py = std::int64_t{y} + k;
                    // Bit k stands for row k from the top: a mask of 5 paints rows 0 and 2.
                    if ((mask >> k & 1) && py >= top && py < bottom)
                        target.setpixel(static_cast<int>(pen), static_cast<int>(py), pixel);
                }
            }
            // Makes up for width without stored columns, so that the pen moves on by the full
            // g.width, as measured.
            pen += g.width - columns;
            if (i > 0)
                pen += g.kern_after[previous];
        },
        [&](unsigned char byte, unsigned char parameter, bool has_parameter) {
            if (byte == code_reset) {
                current = colour;
            } else if (codes_work && has_parameter) {
                if (byte == code_red)
                    current.r = parameter;
                else if (byte == code_green)
                    current.g = parameter;
                else
                    current.b = parameter;
            }
            pixel = tw_pixel(current);
        });
}

void draw_list_text(bitmap& target, tw_rect clip, int x, int y, int box_w, int align, std::string_view text,
                    tw_color colour) {
    if (const font_set* font = font_get(0))
        draw_list_text(target, clip, x, y, box_w, align, text, colour, *font);
}
