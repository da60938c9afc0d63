// The built skin font: all 256 glyphs drawn on the test backend into a specimen picture
// (written as font_specimen.png beside the tests), with its widths and inks checked.
#include "tests/duvi/duvi_test_support.h"

#include "base/charset.h"
#include "duvi/font.h"
#include "duvi/ui_data.h"
#include "platform/png_writer.h"
#include "tests/support/capture_output.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

class font_specimen_test : public headless_test {
protected:
    void SetUp() override {
        headless_test::SetUp();
        const char* folder = std::getenv("DUVI_PROGRAM_DIR");
        if (!folder || !std::filesystem::exists(std::filesystem::path(folder) / "ovuifont.pck"))
            GTEST_SKIP() << "the program folder with ovuifont.pck is not built";
        set_program_folder(folder);
        capture_output quiet;
        font = font_get(0);
    }
    void TearDown() override {
        set_program_folder({});
        headless_test::TearDown();
    }
    font_set* font = nullptr;
};

bool has_ink(const glyph_record& g) {
    for (int j = 0; j < g.column_count(); ++j)
        if (g.column(j))
            return true;
    return false;
}

TEST_F(font_specimen_test, every_character_has_a_glyph_that_fits_and_the_specimen_shows_them) {
    ASSERT_NE(font, nullptr);
    for (int code = 0; code < 256; ++code) {
        const glyph_record& g = font->glyph(static_cast<unsigned char>(code));
        EXPECT_GE(g.width, 1) << "code " << code;
        EXPECT_LE(g.width, 17) << "code " << code << " is wider than a type-chart cell";
        char32_t c = charset_to_unicode(static_cast<unsigned char>(code));
        bool letter = code > 0x20 && code != 0x7F && code != 0xA0 && code != 0xAD && c != 0xFFFD;
        if (letter || charset_is_glyph_code(static_cast<unsigned char>(code))) {
            EXPECT_TRUE(has_ink(g)) << "code 0x" << std::hex << code << " draws nothing";
        }
    }
    // Proportional: narrow and wide letters differ; the space has no ink but a width.
    EXPECT_LT(font->glyph('i').width, font->glyph('m').width);
    EXPECT_FALSE(has_ink(font->glyph(' ')));
    EXPECT_GE(text_width(*font, "a b"), text_width(*font, "ab") + 2);
    // Badges are all of one width, so the type columns line up.
    for (int code = 0xE1; code <= 0xF2; ++code)
        EXPECT_EQ(font->glyph(static_cast<unsigned char>(code)).width, font->glyph(0xE1).width);
    // The font's own kerning pulls "To" closer than the plain spacing of "Tn" would.
    EXPECT_LT(text_width(*font, "To") - font->glyph('o').width, text_width(*font, "Tn") - font->glyph('n').width);

    // The specimen: a window of 16 x 16 cells, each glyph on a white cell.
    constexpr int cell_w = 22, cell_h = 20;
    auto window = std::make_unique<tw_mainwindow>();
    struct sheet : triwindow {
        font_set* f;
        explicit sheet(font_set* font) : f(font) {}
        void draw(bitmap* target, tw_rect clip, int ox, int oy) override {
            for (int code = 0; code < 256; ++code) {
                int x = ox + (code % 16) * cell_w, y = oy + (code / 16) * cell_h;
                tw_rect cell = tw_intersect(clip, {x + 1, y + 1, cell_w - 2, cell_h - 2});
                if (cell.w > 0 && cell.h > 0)
                    target->setrect(cell.x, cell.y, cell.w, cell.h, {255, 255, 255});
                char text[2] = {static_cast<char>(code), 0};
                draw_text(*target, cell, x + 3, y + 2, std::string_view(text, 1), {0, 0, 0}, *f);
            }
        }
    };
    auto* s = new sheet(font);
    s->move({0, 0, 16 * cell_w, 16 * cell_h});
    window->link(s);
    window->move({0, 0, 16 * cell_w, 16 * cell_h});
    window->show(true);
    screen().dispatch_events();
    platform_image frame = screen().frame(window->hwnd());
    EXPECT_TRUE(png_write("font_specimen.png", frame));
    // The letter A's cell has black ink in it.
    int x0 = ('A' % 16) * cell_w, y0 = ('A' / 16) * cell_h, black = 0;
    for (int y = y0; y < y0 + cell_h; ++y)
        for (int x = x0; x < x0 + cell_w; ++x)
            black += frame.pixels[static_cast<std::size_t>(y) * frame.width + x] == 0xFF000000u;
    EXPECT_GT(black, 10);
}

}  // namespace
