// Font loading (with its traces) and text measuring and drawing.
#include "duvi/font.h"

#include "base/output_channel.h"
#include "base/settings.h"
#include "duvi/ui_data.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Made on the first font_get and kept, loaded or not, so that loading is tried once per run.
std::unique_ptr<font_set>& font_zero() {
    static std::unique_ptr<font_set> font;
    return font;
}

// The per-column trace is for the log file only: it is long.
bool column_trace() { return settings.output_mode == 4; }

}  // namespace

// Takes the image as 17 rows of `line` bytes, one byte per pixel, and scans it column by column. A
// nonzero byte in row 0 marks a gap and a zero byte a glyph column; the first gap column after a
// glyph closes it and moves on to the next symbol. Bytes left over after the last full row are not
// read: 350 bytes give lines of 20 and 10 ignored.
void font_set::read_image(const std::string& image) {
    int length = static_cast<int>(image.size());
    int line = length / font_image_rows;
    int rest = length % font_image_rows;
    DUVI_TRACE("---FONT: Okay. Loading a font.\n");
    DUVI_TRACE("---FONT: The length is %d.\n", length);
    DUVI_TRACE("---FONT: The length of one line is %d, with a %d error.\n", line, rest);
    DUVI_TRACE("---FONT: Go through each column.\n");
    bool trace = column_trace();
    // Ink is a zero byte; rows 1 to 16 hold the glyph, since row 0 is the marker row.
    auto ink = [&](int row, int column) { return image[static_cast<std::size_t>(row) * line + column] == 0; };
    bool in_glyph = false;
    int s = 0;
    for (int c = 0; c < line && s < 256; ++c) {
        bool marker = image[static_cast<std::size_t>(c)] != 0;
        if (!in_glyph) {
            if (trace)
                output->print("Column %04d, symbol %2X (Space):", c, s);
            if (marker) {
                if (trace)
                    output->print("In space\n");
                // A gap may be several columns wide without using up a symbol number, because s
                // only advances when a glyph closes.
                continue;
            }
            if (trace)
                output->print("->Data.\n");
            in_glyph = true;
        }
        if (trace)
            output->print("Column %04d, symbol %2X (Data) :", c, s);
        if (marker) {
            if (trace)
                output->print("->Space.\n");
            in_glyph = false;
            if (++s == 256 && trace)
                output->print(" 256 symbols loaded, ending.\n");
            continue;
        }
        std::uint16_t mask = 0;
        if (trace)
            output->print("In data: {");
        // Going from the bottom row up leaves row 1 in bit 0, the order draw_text expects. Ink in
        // rows 1 and 3 alone gives mask 5.
        for (int row = font_rows; row >= 1; --row) {
            mask = static_cast<std::uint16_t>(mask << 1 | (ink(row, c) ? 1 : 0));
            if (trace)
                output->print("%c", ink(row, c) ? '#' : '.');
        }
        glyph_record& g = m_glyphs[static_cast<std::size_t>(s)];
        // A glyph has at most 255 columns (its width is a byte); wider runs keep their first 255.
        if (g.width < 255) {
            g.columns += static_cast<char>(mask >> 8);
            g.columns += static_cast<char>(mask & 0xFF);
            ++g.width;
        }
        if (trace)
            output->print("}; w<-%d\n", g.width);
    }
    output->print("---FONT: Font was loaded.\n");
}

void font_set::read_kerns(const std::string& kerns) {
    DUVI_TRACE("---FONT: Okay. Loading kerns.\n");
    DUVI_TRACE("---FONT: The length is %d.\n", static_cast<int>(kerns.size()));
    // Byte i is entry (i & 0xFF) of glyph (i >> 8) & 0xFF of table i >> 16 (0 before, 1 after),
    // a signed byte: each glyph's row of a table is copied as it lies, a short part's last
    // row in part.
    const std::size_t n = std::min<std::size_t>(kerns.size(), 2 * 65536);
    for (std::size_t row = 0; row * 256 < n; ++row) {
        glyph_record& g = m_glyphs[row & 0xFF];
        std::int8_t* to = (row >> 8) == 0 ? g.kern_before.data() : g.kern_after.data();
        std::memcpy(to, kerns.data() + row * 256, std::min<std::size_t>(256, n - row * 256));
    }
    output->print("---FONT: Kerns were loaded.\n");
}

void font_set::load(const std::string* image, const std::string* kerns) {
    if (!image)
        output->print("---FONT: Can't load font - file unavailable!\n");
    else if (image->size() >= 32)
        read_image(*image);
    if (!kerns)
        output->print("---FONT: Can't load kerns - file unavailable!\n");
    else if (kerns->size() >= 32)
        read_kerns(*kerns);
    // Set even when a part was missing or too short, so it tells that loading was tried, not that
    // glyphs exist.
    m_loaded = true;
}

font_set* font_get(int number) {
    if (number != 0)
        return nullptr;
    if (!font_zero()) {
        font_zero() = std::make_unique<font_set>();
        const std::string* image = ui_data_part(5, 0);
        const std::string* kerns = ui_data_part(5, 1);
        font_zero()->load(image, kerns);
    }
    return font_zero().get();
}

// Pointers obtained from font_get earlier are dangling after this.
void font_forget() { font_zero().reset(); }

// Two glyphs of width 5 with the default spacing of 2 before and 0 after measure 5 + 5 + 2 = 12.
// The sum must stay in step with the way draw_text moves its pen.
int text_width(const font_set& font, std::string_view text) {
    int width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const glyph_record& g = font.glyph(static_cast<unsigned char>(text[i]));
        width += g.width;
        if (i > 0) {
            auto previous = static_cast<unsigned char>(text[i - 1]);
            width += g.kern_before[previous] + g.kern_after[previous];
        }
    }
    return width;
}

int text_width(std::string_view text) {
    const font_set* font = font_get(0);
    return font ? text_width(*font, text) : 0;
}

int draw_text(bitmap& target, tw_rect clip, int x0, int y0, std::string_view text, tw_color colour,
              const font_set& font) {
    // setpixel does no bounds check, so this intersection is what keeps the writes below inside
    // the target.
    clip = tw_intersect(clip, {0, 0, target.width(), target.height()});
    const std::uint32_t pixel = tw_pixel(colour);
    // The edges and the pen are 64-bit so that adding sizes or advances to large coordinates does
    // not overflow int.
    const std::int64_t left = clip.x, right = std::int64_t{clip.x} + clip.w;
    const std::int64_t top = clip.y, bottom = std::int64_t{clip.y} + clip.h;
    std::int64_t pen = x0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const glyph_record& g = font.glyph(static_cast<unsigned char>(text[i]));
        auto previous = i > 0 ? static_cast<unsigned char>(text[i - 1]) : 0;
        // Both spacing values are looked up by the previous character, but this one shifts the
        // current glyph, while kern_after below shifts only what follows. Negative values move the
        // pen back.
        if (i > 0)
            pen += g.kern_before[previous];
        int columns = std::min<int>(g.width, g.column_count());
        for (int j = 0; j < columns; ++j, ++pen) {
            std::uint16_t mask = g.column(j);
            // Skipping still runs the loop's ++pen, so blank and clipped columns take up their
            // width and the returned advance does not depend on the clip.
            if (mask == 0 || pen < left || pen >= right)
                continue;
            for (int k = 0; k < font_rows; ++k) {
                std::int64_t y = std::int64_t{y0} + k;
                if ((mask >> k & 1) && y >= top && y < bottom)
                    target.setpixel(static_cast<int>(pen), static_cast<int>(y), pixel);
            }
        }
        // A glyph whose width claims more columns than it holds still advances by its width.
        pen += g.width - columns;
        if (i > 0)
            pen += g.kern_after[previous];
    }
    return static_cast<int>(pen - x0);
}

int draw_text(bitmap& target, tw_rect clip, int x0, int y0, std::string_view text, tw_color colour) {
    const font_set* font = font_get(0);
    if (!font)
        return 0;
    return draw_text(target, clip, x0, y0, text, colour, *font);
}
