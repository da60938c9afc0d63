// Pokémon icons: the icon part format and the species readers.
#include "tools/skin_compiler/icon_maker.h"

#include "base/byte_reader.h"
#include "tools/skin_compiler/preview.h"

#include <gtest/gtest.h>

namespace {

// Checks that a drawn species badge survives encoding into an icon part and decoding again, and
// that two text readers turn table rows into species facts. The first test goes from facts to
// canvas to bytes, checks the bytes by offset, then renders them and compares the result with the
// canvas. The second passes one model to its three reader calls, so an error left by one call
// stays in the list for the next. This helper reads a 32-bit header number at a byte offset.
std::int32_t be32(const std::string& s, std::size_t at) { return byte_reader(s).s32_or(at); }

TEST(IconMaker, IconPartsHaveTheIconFormat) {
    text_renderer fonts;
    species_facts facts{25, "Pikachu", 4, 0, 10};
    canvas drawn = draw_icon(facts, fonts);
    std::string part = encode_icon(drawn);
    ASSERT_GE(part.size(), 13u);
    EXPECT_EQ(part.substr(0, 4), "\xA5ICO");
    EXPECT_EQ(be32(part, 4), icon_size);
    EXPECT_EQ(be32(part, 8), icon_size);
    // Byte 12 follows the 4-byte signature and two 4-byte sizes. The cast keeps a count above 127
    // from turning negative where char is signed.
    int n = static_cast<unsigned char>(part[12]);
    // Index 0 is the transparent one, so a visible badge needs at least one more colour.
    ASSERT_GE(n, 2);
    // Eight bits per pixel: the part holds the whole pixel array after the palette.
    ASSERT_EQ(part.size(), 13u + 3u * n + icon_size * icon_size);
    std::size_t pixels = 13 + 3 * static_cast<std::size_t>(n);
    EXPECT_EQ(part[pixels], 0) << "the corner lies outside the round badge: colour 0, never drawn";
    for (std::size_t i = pixels; i < part.size(); ++i)
        ASSERT_LT(static_cast<unsigned char>(part[i]), n);
    // What the toolkit draws of it is the drawn badge, opaque where the badge is.
    canvas shown = render_icon(part);
    ASSERT_EQ(shown.width(), icon_size);
    EXPECT_EQ(shown.pixel(0, 0).a, 0);
    EXPECT_EQ(shown.pixel(icon_size / 2, icon_size / 2).a, 255);
    rgba centre = drawn.pixel(icon_size / 2, icon_size / 2);
    // The part stores palette entries, so the red channel may differ a little from the drawn one.
    EXPECT_NEAR(shown.pixel(icon_size / 2, icon_size / 2).r, centre.r, 16);
}

TEST(IconMaker, ReadsSpeciesFromTheFactsFileAndTheDexIntermediate) {
    skin_model model;
    std::vector<species_facts> facts;
    EXPECT_TRUE(read_species("s.tsv", "# number name types colour\n1\tBulbasaur\tgrass\tpoison\tgreen\n"
                                      "6\tCharizard\t2\t10\tred\n",
                             facts, model));
    ASSERT_EQ(facts.size(), 2u);
    // The first row gives type names and the second gives numbers; names must end up as numbers
    // too, grass as 5 and poison as 8.
    EXPECT_EQ(facts[0].type1, 5);
    EXPECT_EQ(facts[0].type2, 8);
    EXPECT_EQ(facts[1].colour, 8);

    EXPECT_FALSE(read_species("s.tsv", "7\tSquirtle\tsteam\t\tblue\n", facts, model));
    ASSERT_EQ(model.errors.size(), 1u);
    EXPECT_EQ(model.errors[0].text(), "s.tsv:1: type1: 'steam' is not a type");

    std::vector<species_facts> dex;
    EXPECT_TRUE(read_dex_species("dex.tsv",
                                 "# Dex intermediate\nint\t0\t25\t4\t4\nint\t0\t25\t5\t0\nint\t0\t25\t12\t2\n"
                                 "str\t0\t25\t256\tPikachu\nint\t1\t5\t4\t9\n",
                                 dex, model));
    // The four rows for 25 merge into one species, and the row whose second cell is 1 adds none.
    ASSERT_EQ(dex.size(), 1u);
    EXPECT_EQ(dex[0].number, 25);
    EXPECT_EQ(dex[0].name, "Pikachu");
    EXPECT_EQ(dex[0].type1, 4);
    EXPECT_EQ(dex[0].colour, 10);  // the Dex's Yellow (2) is the icons' yellow
}

}  // namespace
