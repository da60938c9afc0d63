// The font compiler's output read back by the toolkit's own loader: glyph columns and
// widths survive, and the spacing tables hold the side spaces plus the pair kerning.
#include "duvi/font.h"
#include "tests/support/capture_output.h"
#include "tools/font_compiler/font_image.h"
#include "tools/font_compiler/special_glyphs.h"

#include <gtest/gtest.h>

namespace {

// Glyphs made by hand are compiled to an image and kerning tables in memory, loaded into a
// font_set and compared with what went in. A glyph is a list of 16-bit columns, and the length of
// the list is its width. The last test needs no font: it asks special_glyph directly which codes
// it draws.
TEST(font_image, glyphs_written_by_the_compiler_are_read_back_unchanged) {
    std::array<compiled_glyph, 256> glyphs;
    // The first column is the code itself, so a glyph read from another code's place shows up.
    for (int c = 0; c < 256; ++c)
        glyphs[static_cast<std::size_t>(c)].columns = {static_cast<std::uint16_t>(c), 0x8001};
    // Differing widths, 4 and 1 among the 2s, and a blank column inside 'W' show that widths are
    // kept as given.
    glyphs['W'].columns = {0xFFFF, 0x0000, 0x1234, 0xFFFF};
    glyphs[255].columns = {0x00F0};
    capture_output quiet;
    std::string image = build_font_image(glyphs);
    font_set font;
    font.load(&image, nullptr);
    for (int c = 0; c < 256; ++c) {
        const glyph_record& g = font.glyph(static_cast<unsigned char>(c));
        const auto& want = glyphs[static_cast<std::size_t>(c)].columns;
        // ASSERT, because the loop below would read columns the glyph lacks if the widths
        // differed.
        ASSERT_EQ(g.width, want.size()) << c;
        for (std::size_t j = 0; j < want.size(); ++j)
            ASSERT_EQ(g.column(static_cast<int>(j)), want[j]) << c << " column " << j;
    }
}

TEST(font_image, the_spacing_table_adds_the_side_spaces_and_the_kerning_of_the_pair) {
    std::array<compiled_glyph, 256> glyphs;
    for (auto& g : glyphs)
        g.columns = {1};
    glyphs['T'].right_space = 1;
    glyphs['o'].left_space = 1;
    glyphs['j'].left_space = -1;
    static pair_kerning kerning{};
    kerning['T']['o'] = -1;
    std::string tables = build_kerning(glyphs, kerning);
    // Room for two tables of 256 × 256 bytes.
    ASSERT_EQ(tables.size(), 2u * 65536u);
    font_set font;
    capture_output quiet;
    std::string image = build_font_image(glyphs);
    font.load(&image, &tables);
    // The index is the character before: T's right space 1, o's left space 1 and the pair's -1 add
    // up to 1. The pair T and j has no kerning, so 1 - 1 gives 0.
    EXPECT_EQ(font.glyph('o').kern_before['T'], 1 + 1 - 1);
    EXPECT_EQ(font.glyph('j').kern_before['T'], 1 - 1);
    EXPECT_EQ(font.glyph('x').kern_before['x'], 0);
    EXPECT_EQ(font.glyph('o').kern_after['T'], 0);
}

TEST(font_image, every_badge_and_symbol_code_has_its_glyph) {
    for (int code = 0; code < 256; ++code) {
        compiled_glyph g;
        bool special = special_glyph(static_cast<unsigned char>(code), g);
        // Two ranges of 18 and 8 codes; 0xF3 between them must have no glyph.
        bool expected = (code >= 0xE1 && code <= 0xF2) || (code >= 0xF4 && code <= 0xFB);
        EXPECT_EQ(special, expected) << code;
        if (!special)
            continue;
        EXPECT_NE(special_glyph_meaning(static_cast<unsigned char>(code)), nullptr);
        bool ink = false;
        // One column that is not zero is enough to count as ink.
        for (std::uint16_t c : g.columns)
            ink = ink || c;
        EXPECT_TRUE(ink) << code;
        EXPECT_LE(g.columns.size(), 16u) << code;
    }
    compiled_glyph fire, water;
    special_glyph(0xE2, fire);
    special_glyph(0xE3, water);
    // Guards against one picture being given to different codes.
    EXPECT_NE(fire.columns, water.columns);
}

}  // namespace
