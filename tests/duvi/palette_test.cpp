// UI archive access and palettes: ranges, the stand-in for missing archives, the built-in
// ramps, palette parts and the fallback palette.
#include "tests/duvi/duvi_test_support.h"

#include "archive/bad_file_registry.h"
#include "duvi/palette.h"
#include "duvi/ui_data.h"
#include "tests/support/temp_folder.h"

namespace {

class ui_data_test : public headless_test {
protected:
    temp_folder folder;
};

std::uint32_t rgb(int r, int g, int b) { return static_cast<std::uint32_t>(r << 16 | g << 8 | b); }

TEST_F(ui_data_test, out_of_range_files_and_parts_answer_null_without_touching_archives) {
    EXPECT_EQ(ui_data_part(0, 0), nullptr);
    EXPECT_EQ(ui_data_part(9, 0), nullptr);
    EXPECT_EQ(ui_data_part(3, -1), nullptr);
    EXPECT_EQ(palette_get(9, 0), bad_palette());
    EXPECT_EQ(palette_get(-1, 0), bad_palette());
    EXPECT_TRUE(bad_files().records().empty());
}

TEST_F(ui_data_test, a_missing_archive_gives_the_stand_in_and_is_reported_on_every_try) {
    const std::string* part = ui_data_part(1, 0);
    ASSERT_EQ(part, bad_part_data());
    EXPECT_EQ(part->size(), 54u);
    EXPECT_EQ(part->substr(0, 18), "!!!!!!!BAD STRING!");
    EXPECT_EQ(part->substr(18, 4), std::string("\xFF\x01\xFF\x01", 4));
    ASSERT_EQ(bad_files().records().count("ovuinpal.pck"), 1u);
    EXPECT_EQ(bad_files().records().at("ovuinpal.pck").severity, 3);
    // Read as a palette, the stand-in gives '!' triplets and then orange.
    const std::uint32_t* p = palette_get(1, 0);
    EXPECT_EQ(p[0], rgb(0x21, 0x21, 0x21));
    EXPECT_EQ(p[17], rgb(0x01, 0xFF, 0x01));  // bytes 51 to 53, inside the last marks
    for (int i = 18; i < 256; ++i)
        ASSERT_EQ(p[i], rgb(255, 122, 9)) << i;
    // The archive appears later: the next open succeeds.
    folder.write_archive("ovuiwpal.pck", {std::string(768, '\x10')});
    EXPECT_EQ(ui_data_part(2, 0)->size(), 768u);
}

TEST_F(ui_data_test, palette_parts_are_read_as_triplets_with_orange_beyond_the_end) {
    std::string short_part;
    for (int i = 0; i < 100; ++i)
        short_part += {static_cast<char>(i), static_cast<char>(i + 1), static_cast<char>(i + 2)};
    std::string long_part(900, '\x40');
    folder.write_archive("ovuiwpal.pck", {short_part, long_part});
    const std::uint32_t* p = palette_get(2, 0);
    EXPECT_EQ(p[0], rgb(0, 1, 2));
    EXPECT_EQ(p[99], rgb(99, 100, 101));
    EXPECT_EQ(p[100], rgb(255, 122, 9));
    EXPECT_EQ(p[255], rgb(255, 122, 9));
    EXPECT_EQ(palette_get(2, 1)[255], rgb(0x40, 0x40, 0x40));
    // A part the archive lacks gives the fallback and is tried again later.
    EXPECT_EQ(palette_get(2, 7), bad_palette());
    EXPECT_EQ(palette_get(2, 0), p);  // cached
}

TEST(palette, built_in_ramps_have_their_known_values) {
    EXPECT_EQ(palette_get(0, 3)[128], rgb(255, 0, 0));
    EXPECT_EQ(palette_get(0, 0)[128], rgb(128, 128, 128));
    EXPECT_EQ(palette_get(0, 0)[255], rgb(255, 255, 255));
    EXPECT_EQ(palette_get(0, 15)[1], rgb(88, 88, 88));
    for (int part = 0; part < builtin_ramp_count; ++part)
        EXPECT_EQ(palette_get(0, part)[0], 0u) << part;
    EXPECT_EQ(palette_get(0, 16), bad_palette());
    EXPECT_FALSE(load_palette(0, 16).loaded);
    EXPECT_TRUE(load_palette(0, 15).loaded);
}

TEST(palette, the_fallback_reads_as_its_text) {
    const std::uint32_t* bad = bad_palette();
    EXPECT_EQ(bad[0], rgb('T', 'h', 'i'));
    EXPECT_EQ(bad[1], rgb('s', ' ', 'i'));
    // The damaged sentence of the first block starts at byte 23: "This i", 0xFF, 0xFF, " a ",
    // 0xFF, "ad palette. ".
    EXPECT_EQ(bad[9], rgb(' ', 'i', 0xFF));
    EXPECT_EQ(bad[10], rgb(0xFF, ' ', 'a'));
    EXPECT_EQ(bad[11], rgb(' ', 0xFF, 'a'));
    // The last entry lies in the last of the three plain sentences that end the text.
    EXPECT_EQ(bad[255], rgb('t', 'e', '.'));
}

}  // namespace
