// Picture scripts: what the drawing commands put into pixels, and the image, mask and
// palette parts made of them.
#include "tools/skin_compiler/picture_script.h"

#include "tools/skin_compiler/palette_builder.h"

#include <gtest/gtest.h>

namespace {

// Follows picture scripts from text through canvases to palette, image and mask bytes. This helper
// reads a script on construction and encodes its pictures if the reading succeeded, leaving
// pixels, parts and errors in one model for the test to inspect. Its ok flag reports the reading
// step alone, so an encoding error shows up in model.errors while ok stays true. The last two
// tests skip scripts and call the palette and image functions directly.
struct scripted {
    skin_model model;
    text_renderer fonts;
    bool ok = false;
    explicit scripted(const std::string& text) {
        ok = read_picture_script("p.pic", text, model, fonts);
        if (ok)
            encode_pictures(model);
    }
};

TEST(PictureScript, ShapesCoverPixelsWithSoftEdges) {
    scripted s("colour red #ff0000\n"
               "picture a 8 8\n"
               "  rect 2 2 4 4 red\n"
               "  ellipse 0 0 8 8 #00ff0080 mode=over\n"
               "end\n");
    ASSERT_TRUE(s.ok) << s.model.errors[0].text();
    const canvas& c = s.model.pictures.at("a").pixels;
    EXPECT_EQ(c.pixel(0, 0).a, 0);               // outside both shapes
    EXPECT_GT(c.pixel(6, 0).a, 0);               // on the ellipse's edge: partly covered
    // The rectangle covers x and y from 2 to 5, so only the ellipse touches this pixel. Its own
    // alpha is 0x80, or 128, and partial coverage must bring that lower.
    EXPECT_LT(c.pixel(6, 0).a, 128);
    rgba centre = c.pixel(3, 3);
    EXPECT_EQ(centre.a, 255);
    // Green at alpha 128 over opaque red leaves about 127 of red and 128 of green, so both pass
    // 100 while the alpha stays 255.
    EXPECT_GT(centre.r, 100);                    // red under half-transparent green
    EXPECT_GT(centre.g, 100);
}

TEST(PictureScript, ImagesMasksAndPalettesHaveTheirFormats) {
    scripted s("archive ovuiwpal.pck\n"
               "picture dot 2 2\n"
               "  fill #102030\n"
               "  pixel 1 1 #ffffff80\n"
               "end\n"
               "picture grey 2 1 ramp\n"
               "  pixel 0 0 #808080\n"
               "  pixel 1 0 #ffffff\n"
               "end\n"
               "palette 5 dot\n"
               "image 6 dot palette=5 mask=7\n"
               "mask 7 dot\n"
               "image 8 grey ramp=13\n");
    ASSERT_TRUE(s.ok) << s.model.errors[0].text();
    // The script names the archive by file name and the model files it under number 2; other
    // scripts here write "archive 2" for the same one.
    const auto& parts = s.model.archives[2];
    const std::string& palette = parts.at(5).bytes;
    // 256 entries of three bytes, whatever number of colours the picture uses.
    ASSERT_EQ(palette.size(), 768u);
    const std::string& image = parts.at(6).bytes;
    // One index byte for each of the 2 x 2 pixels, with no header.
    ASSERT_EQ(image.size(), 4u);
    // Entry of the first pixel holds its colour exactly (at most 256 colours are kept as they are).
    std::size_t entry = static_cast<unsigned char>(image[0]);
    EXPECT_EQ(palette.substr(3 * entry, 3), std::string("\x10\x20\x30", 3));
    // The mask holds one alpha byte per pixel in row order. The last is 0x80 because the pixel
    // command replaces what the fill put there; blending over the opaque fill would have given
    // 255.
    EXPECT_EQ(parts.at(7).bytes, std::string("\xff\xff\xff\x80", 4));
    // A ramp picture stores grey levels as palette indexes.
    EXPECT_EQ(parts.at(8).bytes, std::string("\x80\xff", 2));
    // A built-in ramp is recorded as archive 0 with the ramp's number, which sets it apart from a
    // palette part in a real archive.
    EXPECT_EQ(parts.at(8).palette, (part_ref{0, 13}));
    EXPECT_EQ(s.model.images.at("dot"), (part_ref{2, 6}));
}

TEST(PictureScript, RefusesBadScriptsNamingFileLineAndField) {
    struct row {
        // A std::string, because the last source contains a NUL byte and a plain C string would
        // end there.
        std::string source;
        const char* error;
    };
    // Byte positions in the messages count from zero within the line: "picture a 380" fills bytes
    // 0 to 12, so the NUL after it is byte 13. That source needs its explicit length of 31, or the
    // literal would be cut at the NUL. The bytes C1 81 are an overlong form, which UTF-8 forbids
    // even though the bit pattern looks like a two-byte character.
    const row rows[] = {
        {"picture a 2 2\n  blur 3\nend\n", "p.pic:2: blur: unknown drawing command"},
        {"picture a 2 2\n  rect 0 0 x 2 #000000\nend\n", "p.pic:2: rect: 'x' is not a number"},
        {"picture a 2 2\n  rect 0 0 2 2 purplish\nend\n", "p.pic:2: rect: 'purplish' is not a colour or gradient"},
        {"picture a 2 2\n  use b 0 0\nend\n", "p.pic:2: use: no picture 'b' is defined before this line"},
        {"picture a 2 2\n", "p.pic:1: picture: picture 'a' has no 'end'"},
        {"image 3 a palette=1\n", "p.pic:1: image: no 'archive' line names the archive"},
        {"archive 5\n", "p.pic:1: archive: needs a skin archive"},
        {"archive 2\npicture a 2 2\nend\nimage 3 a\n", "p.pic:4: palette: give exactly one of palette=PART and ramp=N"},
        {"archive 2\npicture a 2 2\nend\nimage 3 a ramp=4\n", "p.pic:4: ramp: picture 'a' is not drawn as a ramp picture"},
        {"archive 2\npicture a 2 2\nend\nmask 3 a\nmask 3 a\n", "p.pic:5: mask: ovuiwpal.pck part 3 is already defined at p.pic:4"},
        {"archive 2\npicture a 4000 1\nend\npicture a 1 1\nend\n", "p.pic:4: picture: picture 'a' is already defined"},
        {"colour ink #000000\ncolour ink #ffffff\n", "p.pic:2: colour: 'ink' is defined twice"},
        {"picture a 40 20\n  text 0 0 9 #000000 \"\xff\xfe\"\nend\n", "p.pic:2: not UTF-8 text at byte 22"},
        {"picture a 40 20\n  text 0 0 9 #000000 \"A\xC1\x81\"\nend\n", "p.pic:2: not UTF-8 text at byte 23"},
        {std::string("archive 2\npicture a 380\0 1\nend\n", 31), "p.pic:2: a NUL byte at byte 13"},
    };
    for (const row& r : rows) {
        scripted s(r.source);
        // Looks at the error list and not at ok, which stays true when only the encoding fails. It
        // must be fatal, since the next line reads the first error.
        ASSERT_FALSE(s.model.errors.empty()) << r.source;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and the message may go on after the expected text.
        EXPECT_EQ(s.model.errors[0].text().rfind(r.error, 0), 0u) << s.model.errors[0].text();
    }
}

TEST(PictureScript, EveryBadCommandIsReportedWhateverCameBefore) {
    scripted s("picture a 2 2\n  blur 3\n  use b\n  png c.png 0\nend\n");
    std::vector<std::string> errors;
    for (const source_error& e : s.model.errors)
        errors.push_back(e.text());
    // Comparing whole lists also proves the order and that no extra error follows from an earlier
    // one.
    EXPECT_EQ(errors, (std::vector<std::string>{"p.pic:2: blur: unknown drawing command",
                                                "p.pic:3: use: needs a picture name and x y",
                                                "p.pic:4: png: needs a file name and x y"}));
}

TEST(PictureScript, TransparentPicturesNeedAMask) {
    scripted s("archive 2\npicture a 2 2\n  pixel 0 0 #ff0000\nend\npalette 1 a\nimage 2 a palette=1\n");
    // Reading succeeds here; the missing mask is found while encoding. One pixel of four is set,
    // so the other three are still transparent.
    ASSERT_TRUE(s.ok);
    ASSERT_EQ(s.model.errors.size(), 1u);
    EXPECT_EQ(s.model.errors[0].text(), "p.pic:6: image: picture 'a' has transparent pixels but no mask");
}

TEST(PictureScript, MedianCutKeepsAtMost256Colours) {
    canvas c(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            c.set_pixel(x, y, {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 90, 255});
    palette_table table = build_palette({&c});
    picture pic{"p", "", c, false};
    std::string indexes = encode_image(pic, &table);
    // Nearest entries stay close to the source colours.
    for (int i : {0, 777, 4095}) {
        // The index goes through unsigned char so that entries above 127 do not become negative
        // positions. Pixel 777, for example, is x = 9, y = 12, with source colour 36, 48, 90.
        std::uint32_t entry = table[static_cast<unsigned char>(indexes[static_cast<std::size_t>(i)])];
        rgba p = c.pixel(i % 64, i / 64);
        // Table entries are packed as 0xRRGGBB. A distance of 24 equals six steps of the gradient.
        EXPECT_NEAR(static_cast<int>(entry >> 16 & 255), p.r, 24);
        EXPECT_NEAR(static_cast<int>(entry >> 8 & 255), p.g, 24);
    }
}

TEST(PictureScript, BuiltInRampsMatchTheToolkitsFormula) {
    palette_table grey = builtin_ramp(0), red = builtin_ramp(3), dim = builtin_ramp(15);
    EXPECT_EQ(grey[0], 0u);
    // The grey ramp maps an index to the same level, while the red one already reaches full red at
    // 128 and the dim one starts at 0x58 for index 1.
    EXPECT_EQ(grey[128], 0x808080u);
    EXPECT_EQ(red[128], 0xff0000u);
    EXPECT_EQ(dim[1], 0x585858u);
}

}  // namespace
