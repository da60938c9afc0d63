// Bitmap layout, colour conversion and the checked primitives.
#include "duvi/bitmap.h"
#include "tests/support/capture_output.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Checks the pixel surface the toolkit draws on: its size limits, when its memory is taken, the
// bottom-up order of its rows, the colour format, and the line and rectangle primitives. A bitmap
// reads as black until it is painted, and a resize brings it back to that state. A primitive
// paints its whole shape or, if part of it would fall outside, paints nothing and writes an error
// line; it does not clip.
TEST(bitmap, sizes_below_one_become_one_and_resize_clears) {
    bitmap b(0, -5);
    EXPECT_EQ(b.width(), 1);
    EXPECT_EQ(b.height(), 1);
    EXPECT_EQ(b.pixel(0, 0), 0u);
    bitmap c(3, 3);
    c.setpixel(1, 1, 0x123456);
    // The size is unchanged, yet the painted pixel must go, so resize may not return early when
    // the dimensions already match.
    c.resize(3, 3);
    EXPECT_EQ(c.pixel(1, 1), 0u);
}

TEST(bitmap, pixels_take_memory_from_their_first_use_only) {
    const std::size_t full = std::size_t{4000} * 3000 * 4;
    bitmap b(4000, 3000);
    EXPECT_EQ(b.width(), 4000);
    EXPECT_EQ(b.height(), 3000);
    EXPECT_EQ(b.pixel(3999, 2999), 0u);  // reading a pixel makes none
    EXPECT_EQ(b.allocated_bytes(), 0u);
    EXPECT_TRUE(b.setrect(0, 0, 0, 5, {255, 0, 0}));  // nor does painting nothing
    EXPECT_TRUE(b.setvline(1, 1, -3, {255, 0, 0}));
    EXPECT_EQ(b.allocated_bytes(), 0u);
    b.setpixel(10, 20, 0x123456);
    EXPECT_EQ(b.allocated_bytes(), full);
    EXPECT_EQ(b.pixel(10, 20), 0x123456u);
    EXPECT_EQ(b.pixel(11, 20), 0u);
    b.resize(4000, 3000);
    EXPECT_EQ(b.allocated_bytes(), 0u);
    EXPECT_EQ(b.pixel(10, 20), 0u);
    // Through the pointer, a fresh surface is black everywhere.
    const bitmap& fresh = b;
    // The pointer needs real memory behind it, so this read allocates the whole surface, unlike
    // pixel() above. The resize had released it, and the next check sees the full size again.
    EXPECT_EQ(std::count(fresh.pixels(), fresh.pixels() + 4000 * 3000, 0u), 4000 * 3000);
    EXPECT_EQ(b.allocated_bytes(), full);
}

TEST(bitmap, rows_are_stored_bottom_up) {
    bitmap b(4, 3);
    // The position is (height - 1 - y) * width + x: (0, 0) gives 2 * 4 + 0 = 8, and the bottom
    // row, y = 2, starts at 0.
    EXPECT_EQ(b.index(0, 0), 8);
    EXPECT_EQ(b.index(0, 2), 0);
    EXPECT_EQ(b.index(3, 0), 11);
    b.setpixel(0, 0, 7);
    EXPECT_EQ(b.pixels()[8], 7u);
}

TEST(bitmap, colours_become_0x00rrggbb) {
    EXPECT_EQ(tw_pixel({255, 0, 0}), 0xff0000u);
    EXPECT_EQ(tw_pixel({1, 2, 3}), 0x010203u);
    EXPECT_TRUE(colour_equal({1, 2, 3}, tw_color_of_pixel(0x010203)));
    EXPECT_FALSE(colour_equal({1, 2, 3}, {1, 2, 4}));
}

struct primitive_case {
    const char* what;
    char kind;  // v, h or r
    // For lines, a is the length and b is not used; for rectangles they are the width and the
    // height.
    int x, y, a, b;
    bool accepted;
};

TEST(bitmap, primitives_paint_inside_and_refuse_outside_with_their_error_line) {
    // A shape fits while start plus length stays within 10: a column from y = 0 with length 10
    // ends on row 9, and from y = 1 it would need row 10. Emptiness goes before the bounds, so a
    // zero length is accepted even at 50, 50.
    const primitive_case cases[] = {
        {"rightmost column", 'v', 9, 0, 10, 0, true},
        {"column one too long", 'v', 9, 1, 10, 0, false},
        {"column left of the bitmap", 'v', -1, 0, 1, 0, false},
        {"zero length anywhere", 'v', 50, 50, 0, 0, true},
        {"bottom row", 'h', 0, 9, 10, 0, true},
        {"row one too long", 'h', 1, 9, 10, 0, false},
        {"row below", 'h', 0, 10, 1, 0, false},
        {"whole bitmap", 'r', 0, 0, 10, 10, true},
        {"rectangle too wide", 'r', 5, 5, 6, 1, false},
        {"rectangle too tall", 'r', 0, 5, 1, 6, false},
        {"rectangle above", 'r', 0, -1, 1, 1, false},
        {"empty rectangle", 'r', 3, 3, 0, 4, true},
    };
    for (const auto& c : cases) {
        capture_output out;
        bitmap b(10, 10);
        bool done = c.kind == 'v'   ? b.setvline(c.x, c.y, c.a, {255, 0, 0})
                    : c.kind == 'h' ? b.sethline(c.x, c.y, c.a, {255, 0, 0})
                                    : b.setrect(c.x, c.y, c.a, c.b, {255, 0, 0});
        EXPECT_EQ(done, c.accepted) << c.what;
        auto painted = std::count(b.pixels(), b.pixels() + 100, 0xff0000u);
        if (!c.accepted) {
            EXPECT_EQ(painted, 0) << c.what;
            const char* text = c.kind == 'v'   ? "--DUVI [error!!]: Error: bitmap::setvline - x, y or len out of bounds [!!]\n"
                               : c.kind == 'h' ? "--DUVI [error!!]: Error: bitmap::sethline - x, y or len out of bounds [!!]\n"
                                               : "--DUVI [error!!]: Error: bitmap::setrect - x, y or size out of bounds [!!]\n";
            EXPECT_EQ(out.errors, text) << c.what;
        } else {
            EXPECT_EQ(out.errors, "") << c.what;
            int expected = c.kind == 'r' ? c.a * c.b : c.a;
            EXPECT_EQ(painted, expected) << c.what;
        }
    }
}

TEST(bitmap, vertical_line_and_rectangle_land_where_they_should) {
    bitmap b(10, 10);
    b.setvline(9, 0, 10, {0, 0, 255});
    for (int y = 0; y < 10; ++y)
        EXPECT_EQ(b.pixel(9, y), 0xffu);
    // Two wide and one high: (3, 3) painted and (2, 4) still black show that width and height are
    // not swapped.
    b.setrect(2, 3, 2, 1, {0, 255, 0});
    EXPECT_EQ(b.pixel(2, 3), 0xff00u);
    EXPECT_EQ(b.pixel(3, 3), 0xff00u);
    EXPECT_EQ(b.pixel(2, 4), 0u);
    b.setrect(0, 0, 10, 10, {0, 0, 0});
    EXPECT_EQ(std::count(b.pixels(), b.pixels() + 100, 0u), 100);
}

// Every pixel after bands of whole rows and part rows, in a colour and in black: inside its
// rectangle the colour, outside what was there.
TEST(bitmap, rectangles_of_whole_and_part_rows_fill_exactly_their_pixels) {
    struct fill {
        int x, y, w, h;
        tw_color colour;
    };
    const fill fills[] = {{0, 2, 7, 3, {255, 0, 0}}, {0, 3, 7, 1, {0, 0, 0}}, {2, 0, 3, 6, {0, 255, 0}},
                          {1, 5, 5, 1, {0, 0, 0}},   {0, 0, 7, 1, {1, 2, 3}}, {6, 0, 1, 6, {9, 9, 9}}};
    bitmap b(7, 6);
    std::uint32_t expected[6][7];
    // Each pixel starts with its own non-zero value, from 1 at (0, 0) to 0x507 at (6, 5), so a
    // stray write shows up even when it is black.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 7; ++x)
            b.setpixel(x, y, expected[y][x] = static_cast<std::uint32_t>(0x100 * y + x + 1));
    for (const fill& f : fills) {
        ASSERT_TRUE(b.setrect(f.x, f.y, f.w, f.h, f.colour));
        for (int y = f.y; y < f.y + f.h; ++y)
            for (int x = f.x; x < f.x + f.w; ++x)
                expected[y][x] = tw_pixel(f.colour);
        // Compares the whole bitmap after each fill, not just the rectangle; the expected pixels
        // carry over, since later fills overlap earlier ones.
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 7; ++x)
                EXPECT_EQ(b.pixel(x, y), expected[y][x]) << "after the fill at " << f.x << "," << f.y << ": " << x << "," << y;
    }
}

TEST(bitmap, absurd_sizes_are_bounded) {
    bitmap b(1 << 30, 1 << 30);
    // Widened before multiplying, because the product of two large int sizes could overflow.
    EXPECT_LE(static_cast<std::int64_t>(b.width()) * b.height(), bitmap::max_pixels);
    EXPECT_GE(b.width(), 1);
}

}  // namespace
