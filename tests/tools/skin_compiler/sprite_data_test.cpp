// The icon archive of the program folder against the sprites it was built from: the icon
// parts of a few Pokémon and forms, decoded by the toolkit's own icon decoder, equal pixel for
// pixel the GIF frames as giflib decodes them (composited here on their own), with the GIF's
// delays in the frame table. Skipped when the build had no sprites.
#include "archive/bad_file_registry.h"
#include "archive/pck_reader.h"
#include "duvi/ui_data.h"
#include "ovui/icon_part.h"
#include "ovui/sprite_table.h"
#include "tests/support/program_folder.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Every frame of `path` as 0xAARRGGBB pixels (alpha 0 or 255), composited with the GIF
// disposal rules, the background shown as transparent.
std::vector<std::vector<std::uint32_t>> reference_frames(const std::string& path, int& w, int& h,
                                                         std::vector<int>& delays) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    // Not an ASSERT, because those cannot be used in a function that returns a value; the empty
    // list returned below then fails the caller's comparison of frame counts.
    EXPECT_NE(gif, nullptr) << path;
    if (!gif)
        return {};
    // Opening reads just the header; this call loads the images and their extension blocks, which
    // the loop below needs.
    EXPECT_EQ(DGifSlurp(gif), GIF_OK) << path;
    w = gif->SWidth;
    h = gif->SHeight;
    std::vector<std::uint32_t> screen(static_cast<std::size_t>(w) * h, 0);
    std::vector<std::vector<std::uint32_t>> frames;
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        // An image's own colour table takes precedence over the one for the whole file.
        const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        // These values apply to an image without a graphics control block: no transparent colour,
        // no delay, and the picture left in place. NO_TRANSPARENT_COLOR is negative, so it matches
        // no pixel index.
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
        DGifSavedExtensionToGCB(gif, i, &control);
        // Copied before drawing, since the "previous" disposal has to bring back the screen as it
        // was without this frame.
        const auto before = screen;
        const GifImageDesc& d = image.ImageDesc;
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x) {
                // The raster has rows of the image's own width, which can be smaller than the
                // screen's, so the two positions are computed separately.
                int k = image.RasterBits[y * d.Width + x];
                // A transparent pixel leaves the earlier frames visible, and whatever lies beyond
                // the screen is clipped.
                if (k == control.TransparentColor || d.Left + x >= w || d.Top + y >= h)
                    continue;
                const GifColorType& c = map->Colors[k];
                screen[static_cast<std::size_t>(d.Top + y) * w + d.Left + x] =
                    0xFF000000u | std::uint32_t{c.Red} << 16 | std::uint32_t{c.Green} << 8 | c.Blue;
            }
        // Stored before the disposal below, which describes what happens to the screen after the
        // frame has been shown.
        frames.push_back(screen);
        delays.push_back(control.DelayTime);
        // Clears the frame's own rectangle, clipped to the screen, and leaves the rest as it is.
        if (control.DisposalMode == DISPOSE_BACKGROUND)
            for (int y = d.Top; y < std::min(h, d.Top + d.Height); ++y)
                for (int x = d.Left; x < std::min(w, d.Left + d.Width); ++x)
                    screen[static_cast<std::size_t>(y) * w + x] = 0;
        else if (control.DisposalMode == DISPOSE_PREVIOUS)
            screen = before;
    }
    DGifCloseFile(gif, &error);
    return frames;
}

// Opens the icon archive and decodes its sprite table before a test, so the tests can go from
// species and form to frames, and from a frame to its icon part. Skipping or failing in SetUp
// keeps the test body from running with an empty table.
class SpriteData : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::string(DUVI_SPRITES_DIR).empty())
            GTEST_SKIP() << "the build has the drawn badges, not the sprites";
        const char* folder = std::getenv("DUVI_PROGRAM_DIR");
        ASSERT_NE(folder, nullptr) << "DUVI_PROGRAM_DIR names the built program folder";
        use_program_folder(folder);
        m_handle = pck_open("pkdxicos.pck", PCK_MODE_DEFLATED, 3);
        ASSERT_GE(m_handle, 0);
        // Parts count from 0, so the total has to be greater than the table's number for that part
        // to exist.
        ASSERT_GT(pck_part_count(m_handle, 3), sprite_table_part);
        const std::string* table = pck_load_part(m_handle, sprite_table_part, 3);
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(decode_sprite_table(reinterpret_cast<const std::uint8_t*>(table->data()), table->size(), m_table));
    }
    void TearDown() override { leave_program_folder(); }

    // Returns the first match, or null when the table has no such sprite. The pointer refers into
    // m_table, so it is valid only while that vector stays unchanged.
    const sprite_animation* entry(int species, int form) const {
        for (const sprite_animation& e : m_table)
            if (e.species == species && e.form == form)
                return &e;
        return nullptr;
    }

    int m_handle = -1;
    std::vector<sprite_animation> m_table;
};

struct sprite_case {
    int species;
    int form;
    const char* file;
};

TEST_F(SpriteData, IconPartsEqualTheGifFramesPixelForPixel) {
    const sprite_case cases[] = {
        {1, 0, "1.gif"},     {6, 0, "6.gif"},           {25, 0, "25.gif"},         {133, 0, "133.gif"},
        {292, 0, "292.gif"}, {201, 1, "201-a.gif"},     {201, 28, "201-question.gif"}, {351, 2, "351-rainy.gif"},
        {386, 0, "386.gif"}, {386, 1, "386-attack.gif"}, {386, 3, "386-speed.gif"},
    };
    for (const sprite_case& c : cases) {
        SCOPED_TRACE(c.file);
        const sprite_animation* e = entry(c.species, c.form);
        ASSERT_NE(e, nullptr);
        int w = 0, h = 0;
        std::vector<int> delays;
        const auto frames = reference_frames(std::string(DUVI_SPRITES_DIR) + "/" + c.file, w, h, delays);
        // Must be fatal: the loop below uses one index for both lists and for the delays.
        ASSERT_EQ(e->frames.size(), frames.size());
        if (c.form == 0) {
            // Code that looks up an icon by species number alone therefore still finds the right
            // picture.
            EXPECT_EQ(e->frames[0].part, c.species) << "the first frame keeps the Pokémon's own part";
        }
        for (std::size_t f = 0; f < frames.size(); ++f) {
            EXPECT_EQ(e->frames[f].delay, delays[f]) << "frame " << f + 1;
            const std::string* part = pck_load_part(m_handle, e->frames[f].part, 3);
            ASSERT_NE(part, nullptr);
            icon_view icon;
            ASSERT_EQ(decode_icon(reinterpret_cast<const std::uint8_t*>(part->data()), part->size(), icon),
                      icon_problem::none);
            ASSERT_EQ(icon.width, w);
            ASSERT_EQ(icon.height, h);
            // Up to 16 colours fit in four bits per pixel; more need eight.
            EXPECT_EQ(icon.depth, icon.colors <= 16 ? 4 : 8);
            int differ = 0;
            for (int i = 0; i < w * h; ++i) {
                const int k = icon.index(i);
                // Index 0 and indexes beyond the palette count as transparent and become 0, the
                // value the reference uses for them. Other colours carry no alpha, so full opacity
                // is added before comparing.
                const std::uint32_t shown = k != 0 && k < icon.colors ? 0xFF000000u | icon.color(k) : 0;
                // Differences are counted so that a bad frame gives one message instead of one per
                // pixel.
                differ += shown != frames[f][static_cast<std::size_t>(i)];
            }
            EXPECT_EQ(differ, 0) << "frame " << f + 1;
        }
    }
    EXPECT_EQ(max_bad_file_severity(), 0);
}

TEST_F(SpriteData, EveryTablePartIsADrawableIconAndTooLargeSpritesKeepTheBadge) {
    for (const sprite_animation& e : m_table) {
        for (const sprite_frame_ref& f : e.frames) {
            const std::string* part = pck_load_part(m_handle, f.part, 3);
            ASSERT_NE(part, nullptr) << e.species << " part " << f.part;
            icon_view icon;
            ASSERT_EQ(decode_icon(reinterpret_cast<const std::uint8_t*>(part->data()), part->size(), icon),
                      icon_problem::none)
                << e.species << " part " << f.part;
        }
    }
    // The evolution view's cards: Venusaur's 86 x 71 sprite at half its size, Bulbasaur's
    // small one as it is.
    bool venusaur_card = false, bulbasaur_card = false;
    for (const sprite_animation& e : m_table)
        if (e.form == sprite_card_form) {
            // Cards are extra table entries under a special form number, made only for sprites
            // that are too large. Venusaur must therefore have one, and Bulbasaur must not.
            venusaur_card |= e.species == 3;
            bulbasaur_card |= e.species == 1;
            const std::string* part = pck_load_part(m_handle, e.frames[0].part, 3);
            ASSERT_NE(part, nullptr);
            icon_view icon;
            ASSERT_EQ(decode_icon(reinterpret_cast<const std::uint8_t*>(part->data()), part->size(), icon),
                      icon_problem::none);
            // The longer side decides: 86 x 71 at half size is about 43 x 36.
            EXPECT_LE(std::max(icon.width, icon.height), sprite_card_side) << e.species;
        }
    EXPECT_TRUE(venusaur_card);
    EXPECT_FALSE(bulbasaur_card) << "37 x 38 fits as it is";
    // Lugia's sprite is 153 pixels wide: more than an icon can be, so it keeps the badge.
    EXPECT_EQ(entry(249, 0), nullptr);
    // Without a table entry, the icon is still found at the part numbered like the species.
    const std::string* lugia = pck_load_part(m_handle, 249, 3);
    ASSERT_NE(lugia, nullptr);
    icon_view icon;
    ASSERT_EQ(decode_icon(reinterpret_cast<const std::uint8_t*>(lugia->data()), lugia->size(), icon), icon_problem::none);
    // The drawn badge is 48 pixels wide, which tells it from the 153-pixel sprite.
    EXPECT_EQ(icon.width, 48);
    EXPECT_EQ(max_bad_file_severity(), 0);
}

}  // namespace
