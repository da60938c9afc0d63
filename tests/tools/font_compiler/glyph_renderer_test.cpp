// FreeType's letters as the font compiler reads them, from small bitmap fonts in the text form
// FreeType reads: a glyph with ink, and glyphs whose boxes come without their bits.
#include "tools/font_compiler/glyph_renderer.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A 12-pixel font of `glyphs` (each STARTCHAR ... ENDCHAR).
std::string bitmap_font(const std::string& glyphs, int count) {
    return "STARTFONT 2.1\nFONT -misc-tiny-medium-r-normal--12-120-75-75-c-60-iso10646-1\nSIZE 12 75 75\n"
           "FONTBOUNDINGBOX 6 12 0 -2\nSTARTPROPERTIES 5\nPIXEL_SIZE 12\nFONT_ASCENT 10\nFONT_DESCENT 2\n"
           "CHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nENDPROPERTIES\nCHARS " +
           std::to_string(count) + "\n" + glyphs + "ENDFONT\n";
}

const char* const letter_a = "STARTCHAR A\nENCODING 65\nSWIDTH 500 0\nDWIDTH 6 0\nBBX 5 7 0 0\nBITMAP\n"
                             "20\n50\n88\nF8\n88\n88\n88\nENDCHAR\n";

TEST(glyph_renderer, a_glyph_without_its_bits_has_no_ink) {
    temp_folder folder;
    const struct {
        const char* what;
        std::string glyph;
    } cases[] = {
        {"no BITMAP line", "STARTCHAR o\nENCODING 111\nSWIDTH 500 0\nDWIDTH 6 0\nBBX 5 11 0 0\nENDCHAR\n"},
        {"a BITMAP line and no rows", "STARTCHAR o\nENCODING 111\nSWIDTH 500 0\nDWIDTH 6 0\nBBX 5 11 0 0\nBITMAP\nENDCHAR\n"},
    };
    for (const auto& c : cases) {
        folder.write("f.bdf", bitmap_font(letter_a + c.glyph, 2));
        glyph_renderer renderer(12, 12);
        std::string error;
        ASSERT_TRUE(renderer.open(folder.path() + "/f.bdf", error)) << c.what << ": " << error;
        compiled_glyph a, o;
        ASSERT_TRUE(renderer.render(U'A', a)) << c.what;
        // Rows 5 to 11 hold the letter, standing on the baseline at row 12; its left stem is
        // ink from the third row down.
        ASSERT_EQ(a.columns.size(), 5u) << c.what;
        EXPECT_EQ(a.columns[0], 0x0F80) << c.what;
        if (renderer.render(U'o', o)) {
            for (std::uint16_t column : o.columns)
                EXPECT_EQ(column, 0) << c.what;
        }
    }
}

}  // namespace
