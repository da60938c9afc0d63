// Icons from animated sprites: hand-made GIFs (written with giflib) through the whole skin
// build, the frames as icon parts, the frame table, and every kind of bad sprite named with
// its file while its Pokémon keeps the drawn badge.
#include "tools/skin_compiler/sprite_icons.h"

#include "archive/bad_file_registry.h"
#include "archive/pck_reader.h"
#include "ovui/icon_part.h"
#include "ovui/sprite_table.h"
#include "tests/support/temp_folder.h"
#include "tools/skin_compiler/gif_sprite.h"
#include "tools/skin_compiler/skin_build.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

// One frame for make_gif. The area is in screen coordinates and may be smaller than the screen.
// `indexes` holds one colour map index per byte, row after row without padding, and must have
// width x height entries because make_gif copies whole rows by offset without checking the size.
// The delay is in hundredths of a second, as GIF stores it, and a `transparent` of -1 means that
// no index is transparent.
struct gif_frame_spec {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> indexes;  // width x height
    int delay = 10;
    int transparent = -1;
    int disposal = DISPOSE_DO_NOT;
};

// giflib's output callback. UserData is the string pointer that make_gif handed to EGifOpen.
// Returning the full length tells giflib that everything was written; a smaller number would count
// as a write error.
int write_to_string(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
    return length;
}

// A GIF of a `w` x `h` screen with a global colour map of `colours` (a power of two, 2..256).
std::string make_gif(int w, int h, const std::vector<std::uint32_t>& colours, const std::vector<gif_frame_spec>& frames) {
    // Must stay alive and in place until EGifCloseFile, since giflib writes through its address at
    // each step.
    std::string out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, write_to_string, &error);
    EXPECT_NE(gif, nullptr);
    std::vector<GifColorType> entries;
    for (std::uint32_t c : colours)
        entries.push_back({static_cast<GifByteType>(c >> 16), static_cast<GifByteType>(c >> 8), static_cast<GifByteType>(c)});
    // giflib returns null for a count that is not a power of two, hence the rule for `colours`.
    // The screen descriptor takes a copy of the map, so this one is still ours to free at the end.
    ColorMapObject* map = GifMakeMapObject(static_cast<int>(entries.size()), entries.data());
    // Selects GIF89a, the version that has graphics control extensions. It has to come before
    // EGifPutScreenDesc, which writes the version into the header.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, w, h, 8, 0, map);
    for (const gif_frame_spec& f : frames) {
        GraphicsControlBlock control{f.disposal, false, f.delay, f.transparent};
        GifByteType ext[4];
        EGifGCBToExtension(&control, ext);
        // A graphics control extension applies to the image that follows it, so it goes out before
        // the image descriptor.
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext);
        EGifPutImageDesc(gif, f.left, f.top, f.width, f.height, false, nullptr);
        // EGifPutLine takes a pointer to non-const pixels and the spec is const, so each row
        // passes through this copy.
        std::vector<GifPixelType> row(static_cast<std::size_t>(f.width));
        for (int y = 0; y < f.height; ++y) {
            std::memcpy(row.data(), f.indexes.data() + static_cast<std::size_t>(y) * f.width, row.size());
            EGifPutLine(gif, row.data(), f.width);
        }
    }
    // Closing writes the trailer byte, so `out` is a complete GIF only after this call.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

// Index 2, green, is the transparent one in two_frames, so green turning up in a decoded pixel
// would mean that transparency was ignored.
const std::vector<std::uint32_t> four = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};

// Two frames on a 3 x 2 screen: a full first frame with transparent index 2, then one pixel
// drawn over it; the first frame's area is left, the second restored to the background.
std::string two_frames() {
    return make_gif(3, 2, four,
                    {{0, 0, 3, 2, {1, 2, 3, 3, 0, 1}, 7, 2, DISPOSE_DO_NOT},
                     {1, 0, 1, 1, {3}, 12, 2, DISPOSE_BACKGROUND}});
}

// Follows two_frames through decoding and encoding. The first frame gives red, nothing, blue over
// blue, black, red; the second puts blue into the gap at column 1 and keeps the rest, because the
// first frame's disposal leaves its area alone. The second frame's own disposal would act only
// after it was shown, so it changes neither picture.
TEST(SpriteIcons, FramesAreCompositedOntoTheScreenWithTheirDelays) {
    gif_sprite sprite;
    std::string error;
    ASSERT_TRUE(decode_gif_sprite(two_frames(), sprite, error)) << error;
    ASSERT_EQ(sprite.frames.size(), 2u);
    EXPECT_EQ(sprite.transparent, 2);
    // The flag separates drawn black, which is `o` alone, from a pixel nothing was drawn on, which
    // is 0.
    const std::uint32_t o = sprite_opaque;
    EXPECT_EQ(sprite.frames[0].pixels, (std::vector<std::uint32_t>{o | 0xFF0000, 0, o | 0x0000FF, o | 0x0000FF, o, o | 0xFF0000}));
    EXPECT_EQ(sprite.frames[1].pixels, (std::vector<std::uint32_t>{o | 0xFF0000, o | 0x0000FF, o | 0x0000FF, o | 0x0000FF, o, o | 0xFF0000}));
    EXPECT_EQ(sprite.frames[0].delay, 7);
    EXPECT_EQ(sprite.frames[1].delay, 12);

    std::vector<std::string> parts;
    ASSERT_TRUE(encode_sprite_icons(sprite, parts, error)) << error;
    ASSERT_EQ(parts.size(), 2u);
    // Transparent index 2 became entry 0 (entry 0's black went to 2); 4 bits per pixel.
    icon_view icon;
    ASSERT_EQ(decode_icon(reinterpret_cast<const std::uint8_t*>(parts[1].data()), parts[1].size(), icon), icon_problem::none);
    EXPECT_EQ(icon.depth, 4);
    EXPECT_EQ(icon.colors, 4);
    EXPECT_EQ(icon.color(2), 0x000000u);
    // The 12 fits four colours of three bytes, and the 3 is six pixels at half a byte each. Rows
    // are not padded to whole bytes: two padded rows of three pixels would take 4.
    EXPECT_EQ(parts[1].size(), 13u + 12u + 3u);
    std::vector<int> shown;
    for (int i = 0; i < 6; ++i)
        shown.push_back(icon.index(i));
    // Red, blue, blue over blue, black, red. Black is now 2 because it changed places with the
    // transparent entry.
    EXPECT_EQ(shown, (std::vector<int>{1, 3, 3, 3, 2, 1}));
}

// The screen is wider than an icon may be, but the drawn area is exactly 100 wide and passes. Only
// index 20 is used, so the depth of 8 must come from the palette's 32 entries and not from the
// number of colours in the picture.
TEST(SpriteIcons, WideScreensAreCutToTheDrawnPixelsAndPalettesBeyond16TakeAByteAPixel) {
    std::vector<std::uint32_t> colours(32);
    // No channel carries into the next, as 31 x 7 is 217, so all 32 colours differ and a wrong
    // palette entry shows up as a wrong colour.
    for (std::size_t k = 0; k < colours.size(); ++k)
        colours[k] = static_cast<std::uint32_t>(k * 0x070503);
    // 120 x 4 screen, drawn from column 10 to 109: cut to 100 wide.
    std::vector<std::uint8_t> row(100, 20);
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < 4; ++y)
        pixels.insert(pixels.end(), row.begin(), row.end());
    gif_sprite sprite;
    std::string error;
    ASSERT_TRUE(decode_gif_sprite(make_gif(120, 4, colours, {{10, 0, 100, 4, pixels, 5, 0}}), sprite, error)) << error;
    std::vector<std::string> parts;
    ASSERT_TRUE(encode_sprite_icons(sprite, parts, error)) << error;
    icon_view icon;
    ASSERT_EQ(decode_icon(reinterpret_cast<const std::uint8_t*>(parts[0].data()), parts[0].size(), icon), icon_problem::none);
    EXPECT_EQ(icon.width, 100);
    EXPECT_EQ(icon.height, 4);
    EXPECT_EQ(icon.depth, 8);
    // Compares the colour and not the index, because the encoder may renumber the palette as it
    // does for two_frames.
    EXPECT_EQ(icon.color(icon.index(0)), colours[20]);
}

// Each 2 x 2 block of the icon becomes one card pixel, so pixel (x, y) of the card stands for
// columns 2x, 2x + 1 and rows 2y, 2y + 1. Columns 94 and 95 of rows 2 and 3 therefore end up at
// index 48 + 47 of the card.
TEST(SpriteIcons, LargeIconsGetACardStillOfHalfTheirSize) {
    // 96 x 4: colour 1 everywhere but one pixel of colour 2 and a transparent corner block.
    std::vector<std::uint8_t> indexes(96 * 4, 1);
    indexes[1] = 2;                              // one pixel of four: the block stays 1
    indexes[96 * 2 + 94] = indexes[96 * 2 + 95] = 0;
    indexes[96 * 3 + 94] = indexes[96 * 3 + 95] = 0;  // a whole block transparent
    indexes[96 * 2 + 2] = indexes[96 * 2 + 3] = indexes[96 * 3 + 2] = 0;  // three of four: transparent
    const std::vector<std::uint32_t> colours = {0, 0x112233, 0x445566};
    const std::string card = card_icon(encode_indexed_icon(96, 4, colours, indexes));
    icon_view icon;
    ASSERT_EQ(decode_icon(reinterpret_cast<const std::uint8_t*>(card.data()), card.size(), icon), icon_problem::none);
    EXPECT_EQ(icon.width, 48);
    EXPECT_EQ(icon.height, 2);
    // The palette is carried over whole: colour 2 stays although its single pixel lost its block
    // to colour 1.
    EXPECT_EQ(icon.colors, 3);
    EXPECT_EQ(icon.index(0), 1);
    EXPECT_EQ(icon.index(48 + 1), 0);
    EXPECT_EQ(icon.index(48 + 47), 0);
    EXPECT_EQ(icon.index(48 + 46), 1);
    EXPECT_EQ(icon.color(2), 0x445566u);
    // An icon that fits the card's place needs none.
    EXPECT_TRUE(card_icon(encode_indexed_icon(48, 40, colours, std::vector<std::uint8_t>(48 * 40, 1))).empty());
}

// One sprite that must be refused. Its place in the list gives its number: entry i is written as i
// + 2 with the ending .gif, and `message` has to name that same file, so moving an entry means
// renumbering the messages.
struct bad_sprite {
    const char* what;
    std::string bytes;  // empty: no file
    const char* message;
};

TEST(SpriteIcons, BadSpritesAreNamedAndLeaveTheBadge) {
    // All 256 entries are taken and none is transparent, so the icon needs one more for
    // transparency, which makes the 257 in the message.
    std::vector<std::uint32_t> many(256);
    for (std::size_t k = 0; k < many.size(); ++k)
        many[k] = static_cast<std::uint32_t>(k * 0x010101);
    std::vector<std::uint8_t> wide(101 * 2, 1);
    // Also the source of the "cut short" case: dropping its last 8 bytes removes the trailer and
    // the end of the second frame.
    const std::string good = two_frames();
    const std::vector<bad_sprite> cases = {
        {"missing", "", "2.gif: "},
        {"not a GIF", "plain text, no picture", "3.gif: not a GIF: "},
        {"cut short", good.substr(0, good.size() - 8), "4.gif: damaged GIF: "},
        {"wider than an icon", make_gif(101, 2, four, {{0, 0, 101, 2, wide, 5, 0}}),
         "5.gif: the frames draw 101x2 pixels on a 101x2 screen, more than an icon's 100x100"},
        {"256 colours and no transparent one", make_gif(2, 1, many, {{0, 0, 2, 1, {1, 255}, 5, -1}}),
         "6.gif: a palette of 257 entries, more than an icon's 255"},
        {"a screen of 4000 pixels", make_gif(4000, 1, four, {{0, 0, 1, 1, {1}, 5, 0}}),
         "7.gif: logical screen 4000x1 is outside 1..1024"},
    };
    temp_folder folder;
    folder.write("skin/manifest.txt", "pkdxicos.pck 0-7 icon\n");
    folder.write("sprites/1.gif", good);
    // One past icon_count. Were it read, the log would count 2 Pokémon from the sprites instead of
    // 1.
    folder.write("sprites/8.gif", good);
    for (std::size_t i = 0; i < cases.size(); ++i)
        if (!cases[i].bytes.empty())
            folder.write("sprites/" + std::to_string(i + 2) + ".gif", cases[i].bytes);
    skin_build_options options;
    options.source_dir = folder.path() + "/skin";
    options.out_dir = folder.path();
    options.sprite_dir = folder.path() + "/sprites";
    options.icon_count = 7;
    std::string log;
    // Bad sprites are only reported; the build still has to succeed.
    ASSERT_EQ(run_skin_build(options, log), 0) << log;
    for (const bad_sprite& c : cases)
        EXPECT_NE(log.find(c.message), std::string::npos) << c.what << "\n" << log;
    EXPECT_NE(log.find("icons: 1 Pokémon from the sprites"), std::string::npos) << log;

    // The archive opens and every part inflates; the table names Pokémon 1's two frames.
    int handle = pck_open("pkdxicos.pck", PCK_MODE_DEFLATED, 3);
    ASSERT_GE(handle, 0);
    const int count = pck_part_count(handle, 3);
    // The first frame sits in the Pokémon's own part 1, so two frames need just one extra part.
    EXPECT_EQ(count, sprite_first_extra_part + 1);
    for (int n = 0; n < count; ++n)
        ASSERT_NE(pck_load_part(handle, n, 3), nullptr) << n;
    // Checked after the loop, so it covers the opening and the loading of every part.
    EXPECT_EQ(max_bad_file_severity(), 0);
    const std::string* table = pck_load_part(handle, sprite_table_part, 3);
    std::vector<sprite_animation> entries;
    ASSERT_TRUE(decode_sprite_table(reinterpret_cast<const std::uint8_t*>(table->data()), table->size(), entries));
    ASSERT_EQ(entries.size(), 1u);
    // The delays 7 and 12 are those of two_frames.
    EXPECT_EQ(entries[0], (sprite_animation{1, 0, "", {{1, 7}, {sprite_first_extra_part, 12}}}));
    // Pokémon 1 shows its sprite, every other one its badge; 8 is past the count and unread.
    for (int n = 1; n <= 7; ++n) {
        const std::string* part = pck_load_part(handle, n, 3);
        icon_view icon;
        ASSERT_EQ(decode_icon(reinterpret_cast<const std::uint8_t*>(part->data()), part->size(), icon), icon_problem::none);
        // 3 is the width of the two_frames screen, 48 that of a drawn badge.
        EXPECT_EQ(icon.width, n == 1 ? 3 : 48) << n;
    }
}

// Works on the model that read_skin fills, without writing an archive. One plain sprite and two
// forms of the same Pokémon must give three table entries, the plain one first.
TEST(SpriteIcons, FormsFollowThePlainSpriteInTheTable) {
    temp_folder folder;
    folder.write("skin/manifest.txt", "");
    const std::string good = two_frames();
    folder.write("sprites/201.gif", good);
    folder.write("sprites/201-b.gif", good);
    folder.write("sprites/201-question.gif", good);
    skin_build_options options;
    options.source_dir = folder.path() + "/skin";
    options.out_dir = folder.path();
    options.sprite_dir = folder.path() + "/sprites";
    // Just high enough to take in Pokémon 201; a sprite past the count is not read.
    options.icon_count = 201;
    skin_model model;
    ASSERT_TRUE(read_skin(options, model));
    const part_entry* table = model.find({7, sprite_table_part});
    ASSERT_NE(table, nullptr);
    std::vector<sprite_animation> entries;
    ASSERT_TRUE(decode_sprite_table(reinterpret_cast<const std::uint8_t*>(table->bytes.data()), table->bytes.size(), entries));
    const int p = sprite_first_extra_part;
    // Only the plain sprite's first frame uses the Pokémon's own part, 201. Its second frame and
    // both frames of each form take extra parts in table order, so three sprites of two frames
    // fill p to p + 4.
    EXPECT_EQ(entries, (std::vector<sprite_animation>{{201, 0, "", {{201, 7}, {p, 12}}},
                                                      {201, 2, "b", {{p + 1, 7}, {p + 2, 12}}},
                                                      {201, 28, "question", {{p + 3, 7}, {p + 4, 12}}}}));
    // The missing letters are named, each with its file.
    std::string notes;
    for (const std::string& n : model.notes)
        notes += n + "\n";
    // A missing form is a note and no failure, since read_skin returned true above.
    EXPECT_NE(notes.find("201-a.gif"), std::string::npos) << notes;
    EXPECT_EQ(notes.find("201-b.gif"), std::string::npos) << notes;
}

TEST(SpriteIcons, WithoutSpritesTheSkinHasTheBadgesAndNoFrameTable) {
    // The offline build: the program's own skin, no sprite folder.
    temp_folder folder;
    skin_build_options options;
    options.source_dir = DUVI_SKIN_SOURCE_DIR;
    options.out_dir = folder.path();
    options.fonts = {{"bold", DUVI_SKIN_BOLD_FONT}, {"regular", DUVI_SKIN_REGULAR_FONT}};
    std::string log;
    ASSERT_EQ(run_skin_build(options, log), 0) << log;
    EXPECT_EQ(log.find("icons:"), std::string::npos) << log;
    int handle = pck_open("pkdxicos.pck", PCK_MODE_DEFLATED, 3);
    ASSERT_GE(handle, 0);
    // Parts 0 to 386 and nothing after them: a frame table or extra frames would raise the count.
    ASSERT_EQ(pck_part_count(handle, 3), 387);
    for (int n = 0; n < 387; ++n) {
        const std::string* part = pck_load_part(handle, n, 3);
        ASSERT_NE(part, nullptr) << n;
        icon_view icon;
        ASSERT_EQ(decode_icon(reinterpret_cast<const std::uint8_t*>(part->data()), part->size(), icon), icon_problem::none);
        EXPECT_EQ(icon.width, 48) << n;
    }
    EXPECT_EQ(max_bad_file_severity(), 0);
}

}  // namespace
