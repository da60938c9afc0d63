// Pictures, fills, shades and icons drawn into bitmaps from hand-made parts: tiling, masks,
// short and missing parts, hit tests, palettes, icon depth and zoom, and the notifications.
#include "duvi/palette.h"
#include "ovui/tw_fill.h"
#include "ovui/picture_blend.h"
#include "ovui/tw_ovback.h"
#include "ovui/tw_ovico.h"
#include "ovui/tw_shade.h"
#include "tests/ovui/icon_bytes.h"
#include "tests/duvi/skin_test_support.h"

namespace {

// An icon part whose palette entry k is (k, 2k, 3k).
std::string icon(std::int32_t w, std::int32_t h, int colors, const std::string& pixels) {
    // The three factors make the palette: index 1 is 0x010203 and index 2 is 0x020406, the values
    // the icon tests look for.
    return icon_part_bytes(w, h, colors, pixels, {1, 2, 3});
}

class picture_test : public skin_test {
protected:
    // Draws `w` into a fresh target of its size filled with `background`.
    bitmap paint(triwindow& w, std::uint32_t background = 0x010101) {
        // The target is as large as the window and the clip covers all of it. The background is
        // not black, so a pixel left alone differs from one drawn black.
        bitmap target(w.rect().w, w.rect().h);
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x)
                target.setpixel(x, y, background);
        w.draw(&target, {0, 0, w.rect().w, w.rect().h}, 0, 0);
        return target;
    }
    // Entry c of palette 0, 0, which is the one most pictures here are built with.
    static std::uint32_t grey(int c) { return palette_get(0, 0)[c]; }
};

TEST_F(picture_test, a_small_picture_is_tiled_across_its_window) {
    write_ui_archive(1, {std::string("\x0A\x14\x1E\x28", 4)});
    tw_ovback picture(2, 2, 1, 0, 0, 0, 1, 9);  // no mask part: opaque
    picture.move({0, 0, 5, 3});
    bitmap b = paint(picture);
    // The picture repeats every two pixels: (4, 2) is its pixel (0, 0), and (3, 1) is its pixel
    // (1, 1) with the value 0x28.
    EXPECT_EQ(b.pixel(4, 2), grey(0x0A));
    EXPECT_EQ(b.pixel(3, 1), grey(0x28));
    EXPECT_EQ(b.pixel(1, 0), grey(0x14));
    tw_rect point{3, 1, 1, 1};
    // Without a mask the picture is opaque to hit tests as well.
    EXPECT_EQ(picture.message(TWM_ISTRANSPARENT, &point), 0);
}

TEST_F(picture_test, mask_values_blend_and_cut) {
    // One row of four white pixels over (1, 1, 1) with masks 0, 128, 64 and 255.
    write_ui_archive(1, {std::string(4, '\xFF'), std::string("\x00\x80\x40\xFF", 4)});
    // The arguments are the size, then file and part of the image, of the palette and of the mask.
    tw_ovback picture(4, 1, 1, 0, 0, 0, 1, 1);
    picture.move({0, 0, 4, 1});
    bitmap b = paint(picture);
    const std::uint32_t white = grey(255);
    EXPECT_EQ(b.pixel(0, 0), 0x010101u);
    // Mask 128 takes half of each side, shifted before adding. The background's 1 becomes 0, so
    // only half the white is left.
    EXPECT_EQ(b.pixel(1, 0), ((white >> 1) & 0x7F7F7F) + 0);  // (s >> 1) + (d >> 1), d >> 1 = 0
    EXPECT_EQ(b.pixel(3, 0), white);
    // Mask 64 over a channel of 255: (255 * 64 + 1 * 192) / 256 = 64. The factor 0x010101 repeats
    // that byte in the three channels.
    const std::uint32_t expected64 = ((white & 0xFF) * 64 + 1 * 192) / 256 * 0x010101;
    EXPECT_EQ(b.pixel(2, 0), expected64);
}

// The tiled drawing against the picture's definition pixel by pixel: target pixel (x, y) of
// the clip takes picture pixel ((x - ox) mod w, (y - oy) mod h) through its mask. Tiles wider
// and narrower than the clip, one-pixel pictures, origins left of, inside and right of the
// clip, with and without a mask; the target holds a pattern, so what a mask keeps shows.
TEST(tiled_picture, every_pixel_is_the_picture_pixel_it_covers) {
    struct tiling {
        const char* what;
        int pic_w, pic_h;
        tw_rect clip;
        int ox, oy;
        bool masked;
    };
    const tiling cases[] = {
        {"one tile, exactly the clip", 7, 5, {0, 0, 7, 5}, 0, 0, false},
        {"one tile, masked", 7, 5, {0, 0, 7, 5}, 0, 0, true},
        {"a part of one tile", 9, 8, {2, 3, 4, 3}, 0, 0, false},
        {"a part of one tile, masked", 9, 8, {2, 3, 4, 3}, 0, 0, true},
        {"many tiles across and down", 3, 2, {1, 1, 30, 9}, 0, 0, false},
        {"many tiles, masked", 3, 2, {1, 1, 30, 9}, 0, 0, true},
        {"a one-pixel picture", 1, 1, {0, 0, 17, 4}, 0, 0, false},
        {"a column a pixel wide", 1, 6, {3, 0, 21, 13}, 0, 0, false},
        {"a row a pixel high", 5, 1, {0, 2, 23, 11}, 0, 0, false},
        {"origin right of and below the clip", 4, 3, {0, 0, 19, 10}, 6, 5, false},
        {"origin left of and above the clip", 4, 3, {5, 4, 19, 10}, -7, -2, true},
        {"a tile wider than the clip", 40, 3, {2, 0, 25, 7}, 11, 1, false},
    };
    // The lowest byte of entry c is 3c modulo 256, which differs for each c. A wrong palette index
    // therefore shows as a wrong colour.
    std::uint32_t palette[256];
    for (int c = 0; c < 256; ++c)
        palette[c] = 0x10203u * static_cast<std::uint32_t>(c) ^ 0x5A0000u;
    // The two ends, the half, and values between them, repeated over the pixels of the picture.
    const int masks[] = {255, 0, 128, 64, 255, 200};
    for (const tiling& t : cases) {
        SCOPED_TRACE(t.what);
        std::string image, mask;
        for (int i = 0; i < t.pic_w * t.pic_h; ++i) {
            // 37 is odd, so the bytes do not repeat within 256 pixels, and the largest picture
            // here has 120. A pixel taken from the wrong place cannot match by chance.
            image += static_cast<char>(i * 37 + 11);
            if (t.masked)
                mask += static_cast<char>(masks[i % 6]);
        }
        const auto beneath = [](int x, int y) { return static_cast<std::uint32_t>(x * 0x10101 + y * 0x30507); };
        // Larger than any clip in the table, so drawing outside the clip is caught too.
        bitmap target(40, 20);
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x)
                target.setpixel(x, y, beneath(x, y));
        draw_tiled_picture(target, t.clip, t.ox, t.oy, t.pic_w, t.pic_h, image, mask, palette);
        int wrong = 0;
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x) {
                std::uint32_t expected = beneath(x, y);
                if (x >= t.clip.x && x < t.clip.x + t.clip.w && y >= t.clip.y && y < t.clip.y + t.clip.h) {
                    // In C++ the remainder of a negative number is negative, so the width is added
                    // and the remainder taken again. With origin 6, width 4 and x 0: -6 % 4 is -2,
                    // and -2 + 4 gives column 2.
                    const int px = ((x - t.ox) % t.pic_w + t.pic_w) % t.pic_w;
                    const int py = ((y - t.oy) % t.pic_h + t.pic_h) % t.pic_h;
                    const auto i = static_cast<std::size_t>(py * t.pic_w + px);
                    const int m = t.masked ? static_cast<std::uint8_t>(mask[i]) : 255;
                    // The expected value uses the library's own blend_pixel, so this test is about
                    // places and clipping; the blending numbers are checked in the test before it.
                    expected = blend_pixel(palette[static_cast<std::uint8_t>(image[i])], expected, m);
                }
                // Counts each wrong pixel but prints the first five, so that a shifted tile does
                // not flood the output.
                if (target.pixel(x, y) != expected && wrong++ < 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << target.pixel(x, y) << " not "
                                  << expected;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(picture_test, a_short_image_shows_noise_and_a_short_mask_is_opaque) {
    // Three of four image bytes and one of four mask bytes: the two run out at different pixels.
    write_ui_archive(1, {std::string("\x05\x06\x07", 3), std::string("\x00", 1)});
    tw_ovback picture(2, 2, 1, 0, 0, 0, 1, 1);
    picture.move({0, 0, 2, 2});
    bitmap b = paint(picture);
    EXPECT_EQ(b.pixel(0, 0), 0x010101u);  // mask 0
    EXPECT_EQ(b.pixel(1, 0), grey(6));    // beyond the mask: opaque
    EXPECT_EQ(b.pixel(0, 1), grey(7));
    const std::uint32_t noise = b.pixel(1, 1);  // beyond the image: some entry of the palette
    bool from_palette = false;
    // The value of the missing pixel cannot be predicted, so the test asks only that it comes from
    // the picture's palette.
    for (int c = 0; c < 256; ++c)
        from_palette |= grey(c) == noise;
    EXPECT_TRUE(from_palette);
}

TEST_F(picture_test, hit_tests_read_the_mask_without_tiling) {
    std::string mask(30, '\xFF');
    // In rows of 10, index 13 is the point (3, 1) and index 14 is (4, 1). The two values lie on
    // either side of the limit: 0x7F counts as transparent, 0x80 as opaque.
    mask[13] = '\x7F';
    mask[14] = '\x80';
    write_ui_archive(1, {std::string(30, '\x01'), mask});
    tw_ovback picture(10, 3, 1, 0, 0, 0, 1, 1);
    struct hit {
        int x;
        int y;
        tw_result transparent;
    };
    // The last three points lie outside the picture and are answered as not transparent.
    const hit hits[] = {{3, 1, 1}, {4, 1, 0}, {0, 0, 0}, {0, 3, 0}, {-1, 0, 0}, {100, 100, 0}};
    for (const auto& h : hits) {
        tw_rect point{h.x, h.y, 1, 1};
        EXPECT_EQ(picture.message(TWM_ISTRANSPARENT, &point), h.transparent) << h.x << "," << h.y;
    }
}

TEST_F(picture_test, a_missing_image_hides_the_picture_until_shown_again) {
    write_ui_archive(1, {"x"});
    // The archive has a single part, so part 5 does not exist. The first paint draws nothing,
    // hides the window and logs its id, file and part.
    tw_ovback picture(2, 2, 1, 5, 0, 0, 0, 0);
    picture.set_id("PICT");
    picture.move({0, 0, 2, 2});
    bitmap b = paint(picture);
    EXPECT_EQ(b.pixel(0, 0), 0x010101u);
    EXPECT_FALSE(picture.visible());
    EXPECT_NE(m_log.infos.find("--OVUI: Nebyl nalezen obrazek pro vykresleni obrazku v [tw_ovback] "
                               "(ID='PICT',file=1,part=5)!!\n"
                               "                => Vypinam zobrazeni tohoto obrazku\n"),
              std::string::npos);
    // A missing archive gives the stand-in data, which is treated the same way.
    tw_ovback other(2, 2, 6, 0, 0, 0, 0, 0);
    other.move({0, 0, 2, 2});
    paint(other);
    EXPECT_FALSE(other.visible());
}

TEST_F(picture_test, palettes_change_by_message_and_notification) {
    write_ui_archive(1, {std::string(4, '\x80')});
    tw_ovback picture(2, 2, 1, 0, 0, 0, 0, 0);
    picture.move({0, 0, 2, 2});
    // The message carries the part number in the pointer itself, so nothing is read through it.
    picture.message(TWM_SETPALPART, reinterpret_cast<void*>(std::intptr_t{3}));
    EXPECT_EQ(paint(picture).pixel(0, 0), 0xFF0000u);  // ramp 3 is pure red in the middle
    // The notification takes the part in x, and the next paint uses the new palette.
    EXPECT_EQ(picture.on_notify(NOTIFY_TYPE_SETPAL, 0, 5, 0, nullptr), 0);
    EXPECT_EQ(picture.pal_part(), 5);
    EXPECT_EQ(paint(picture).pixel(0, 0), palette_get(0, 5)[128]);
}

TEST_F(picture_test, fills_use_their_shade_and_shades_halve) {
    // The signed shade is shifted by 128 to give a palette entry: -128 is entry 0 and 127 is entry
    // 255.
    const std::pair<int, int> shades[] = {{-128, 0}, {0, 128}, {127, 255}};
    for (auto [shade, entry] : shades) {
        tw_fill fill(0, 3, static_cast<std::int8_t>(shade));
        fill.move({0, 0, 3, 2});
        EXPECT_EQ(paint(fill).pixel(2, 1), palette_get(0, 3)[entry]) << shade;
    }
    tw_shade shade;
    shade.move({0, 0, 2, 2});
    // Each channel is halved by itself: FF to 7F, 80 to 40, 03 to 01. Shifting the whole value
    // without a mask would carry a bit over and give 0x7FC001.
    EXPECT_EQ(paint(shade, 0xFF8003).pixel(1, 1), 0x7F4001u);
    tw_fill fill(0, 0, 0);
    // Shade 0 stays at entry 128; only the palette changes, from part 0 to part 3.
    EXPECT_EQ(fill.on_notify(NOTIFY_TYPE_SETPAL, 0, 3, 0, nullptr), 0);
    fill.move({0, 0, 1, 1});
    EXPECT_EQ(paint(fill).pixel(0, 0), 0xFF0000u);
}

TEST_F(picture_test, icons_are_magnified_and_centred) {
    std::string pixels(100, '\x01');
    pixels[0] = '\x02';
    pixels[99] = '\0';  // index 0 is never drawn
    write_ui_archive(7, {"", icon(10, 10, 3, pixels)});
    // At zoom 3 the icon is 30 wide and is centred in 40 at (40 - 30) / 2 = 5. Its first pixel
    // covers 5 to 7, its last 32 to 34.
    tw_ovico ico(7, 1, 3);
    ico.move({0, 0, 40, 40});
    bitmap b = paint(ico);
    EXPECT_EQ(b.pixel(4, 4), 0x010101u);
    EXPECT_EQ(b.pixel(5, 5), 0x020406u);
    EXPECT_EQ(b.pixel(7, 7), 0x020406u);
    EXPECT_EQ(b.pixel(8, 8), 0x010203u);
    EXPECT_EQ(b.pixel(31, 31), 0x010203u);
    EXPECT_EQ(b.pixel(33, 33), 0x010101u);  // the last icon pixel has index 0
    // (30 - 5) / 3 = 8 and (34 - 5) / 3 = 9: the ninth pixel of the last row, just left of the
    // undrawn one.
    EXPECT_EQ(b.pixel(30, 34), 0x010203u);
    EXPECT_EQ(b.pixel(35, 35), 0x010101u);
    tw_ovico big(7, 1, 5);  // 50 x 50 in 40 x 40: cut at the right and bottom
    big.move({0, 0, 40, 40});
    // An icon larger than its window starts at 0 and not at the centred -5, so its first pixel is
    // still visible.
    EXPECT_EQ(paint(big).pixel(0, 0), 0x020406u);
    EXPECT_EQ(m_log.infos, "");
}

TEST_F(picture_test, damaged_icons_print_their_message_on_every_repaint) {
    struct damage_case {
        std::string part;
        const char* message;
    };
    const damage_case cases[] = {
        {"\xA5IC", "neni cely header"},
        {icon(0, 5, 1, "x"), "width reality check"},
        {icon(5, 101, 1, "x"), "height reality check"},
        {icon(5, 5, 0, "x"), "neni paleta"},
        {icon(3, 3, 2, "xxx"), "neni dost dat"},
    };
    // Part 0 is left empty, so case i is stored as part i + 1.
    std::vector<std::string> parts{""};
    for (const auto& c : cases)
        parts.push_back(c.part);
    write_ui_archive(7, parts);
    for (int i = 0; i < 5; ++i) {
        tw_ovico ico(7, i + 1, 1);
        ico.set_id("ICON");
        ico.move({0, 0, 8, 8});
        // Cleared for each icon, so the log holds the lines of the two paints below and no others.
        m_log.infos.clear();
        paint(ico);
        paint(ico);
        std::string line = std::string("--OVUI: Spatny obrazek pro vykresleni ikonky v [tw_ovico] - ") + cases[i].message +
                           " (ID='ICON',file=7,part=" + std::to_string(i + 1) + ")!!\n";
        EXPECT_EQ(m_log.infos, line + line);
        // A damaged icon stays visible, which is why it reports again on the next paint. A missing
        // picture above hid itself.
        EXPECT_TRUE(ico.visible());
    }
    tw_ovico missing(7, 40, 1);
    missing.move({0, 0, 8, 8});
    m_log.infos.clear();
    paint(missing);
    EXPECT_NE(m_log.infos.find("Nebyl nalezen obrazek pro vykresleni ikonky"), std::string::npos);
}

TEST_F(picture_test, four_bit_icons_from_a_short_part) {
    // 3 x 3 with 2 colours: 23 to 27 bytes are read as 4 bits per pixel.
    write_ui_archive(7, {"", icon(3, 3, 2, std::string("\x10\x01\x11\x10", 4))});
    // The high half of a byte comes first: 0x10 is index 1 at (0, 0) and index 0 at (1, 0). Nine
    // pixels need five bytes and four are given.
    tw_ovico ico(7, 1, 1);
    ico.move({0, 0, 3, 3});
    bitmap b = paint(ico, 0x555555);
    EXPECT_EQ(b.pixel(0, 0), 0x010203u);
    EXPECT_EQ(b.pixel(1, 0), 0x555555u);
    EXPECT_EQ(b.pixel(2, 2), 0x555555u);  // the ninth pixel's byte is missing: index 0
}

TEST_F(picture_test, notifications_of_picture_windows) {
    recording_array ca;
    tw_container parent;
    auto* ico = new tw_ovico(7, 3, 0);
    // A zoom of 0 is raised to 1.
    EXPECT_EQ(ico->zoom(), 1);
    ico->attach(&ca, "ePIC");
    tw_shade refused;
    // Covering needs a parent to put the cover into. The refused cover is not taken over, so it
    // can live on the stack.
    EXPECT_EQ(ca.array2control("ePIC", NOTIFY_TYPE_COVERWITH, 0, 0, 0, &refused), -4);  // never linked
    parent.link(ico);
    ico->move({10, 20, 30, 40});
    // File 0 keeps the current file 7, x is the new part, and the zoom of 0 ends as 1.
    EXPECT_EQ(ca.array2control("ePIC", NOTIFY_TYPE_SWITCHFILE, 0, 25, 0, nullptr), 0);
    EXPECT_EQ(ico->file(), 7);
    EXPECT_EQ(ico->part(), 25);
    EXPECT_EQ(ico->zoom(), 1);
    // An icon brings its own palette and does not handle this notification.
    EXPECT_EQ(ca.array2control("ePIC", NOTIFY_TYPE_SETPAL, 1, 1, 0, nullptr), -2);
    EXPECT_EQ(ca.array2control("ePIC", NOTIFY_TYPE_MOVE, 0, 5, 6, nullptr), 0);
    EXPECT_EQ(ico->rect(), (tw_rect{5, 6, 30, 40}));
    auto* cover = new tw_shade();
    // The answer is the cover's index in the parent: the icon has 0, the cover gets 1. The cover
    // also takes the icon's current rectangle.
    EXPECT_EQ(ca.array2control("ePIC", NOTIFY_TYPE_COVERWITH, 0, 0, 0, cover), 1);
    EXPECT_EQ(parent.children().get(1), cover);
    EXPECT_EQ(cover->rect(), (tw_rect{5, 6, 30, 40}));
    // A null cover gets the same -4 as an icon without a parent.
    EXPECT_EQ(ca.array2control("ePIC", NOTIFY_TYPE_COVERWITH, 0, 0, 0, nullptr), -4);
    EXPECT_EQ(ca.array2control("ePIC", NOTIFY_TYPE_HIDE, 0, 0, 0, nullptr), 0);
    EXPECT_FALSE(ico->visible());
}

}  // namespace
