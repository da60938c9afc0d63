// Icon parts: the header checks in their order, the choice of 8 or 4 bits per pixel, and
// the pixel indexes.
#include "ovui/icon_part.h"

#include "tests/ovui/icon_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An icon part header with `colors` palette entries (entry k is (k, k, k)), then `pixels`.
std::string icon(std::int32_t w, std::int32_t h, int colors, const std::string& pixels) {
    return icon_part_bytes(w, h, colors, pixels);
}

icon_problem decode(const std::string& part, icon_view& view) {
    return decode_icon(reinterpret_cast<const std::uint8_t*>(part.data()), part.size(), view);
}

TEST(icon_part, checks_in_order) {
    struct check_case {
        const char* what;
        std::string part;
        icon_problem expected;
    };
    const check_case cases[] = {
        {"12 bytes", icon(1, 1, 1, "").substr(0, 12), icon_problem::no_header},
        {"wrong magic", "\xA5ICP" + icon(1, 1, 1, "x").substr(4), icon_problem::no_header},
        {"width 0", icon(0, 1, 1, "x"), icon_problem::width},
        {"width 101", icon(101, 1, 1, "x"), icon_problem::width},
        {"negative width", icon(-1, 1, 1, "x"), icon_problem::width},
        {"height 101 before the palette", icon(1, 101, 0, ""), icon_problem::height},
        {"no colours", icon(1, 1, 0, "x"), icon_problem::no_palette},
        {"palette cut short", icon(2, 2, 5, "").substr(0, 20), icon_problem::not_enough_data},
        {"100 x 100, 8 bits", icon(100, 100, 1, std::string(10000, '\0')), icon_problem::none},
    };
    for (const auto& c : cases) {
        icon_view view;
        EXPECT_EQ(decode(c.part, view), c.expected) << c.what;
    }
}

TEST(icon_part, depth_from_the_length_of_a_3_by_3_icon) {
    // Header 13 + palette 6 = 19 bytes; 8 bits need 9 more, 4 bits 4 more.
    struct depth_case {
        std::size_t pixel_bytes;
        icon_problem problem;
        int depth;
        int ninth_pixel;
    };
    const depth_case cases[] = {
        {9, icon_problem::none, 8, 0x45},
        {8, icon_problem::none, 4, 0x4},  // byte 4 is 0x45: the high half
        {4, icon_problem::none, 4, 0},    // the ninth pixel's byte is missing
        {3, icon_problem::not_enough_data, 0, 0},
    };
    const std::string pixels("\x01\x10\x11\x01\x45\x00\x01\x01\x45", 9);
    for (const auto& c : cases) {
        icon_view view;
        std::string part = icon(3, 3, 2, pixels.substr(0, c.pixel_bytes));
        ASSERT_EQ(decode(part, view), c.problem) << c.pixel_bytes;
        if (c.problem != icon_problem::none)
            continue;
        EXPECT_EQ(view.depth, c.depth) << c.pixel_bytes;
        EXPECT_EQ(view.index(8), c.ninth_pixel) << c.pixel_bytes;
    }
}

TEST(icon_part, four_bit_pixels_take_the_high_half_first) {
    icon_view view;
    const std::string part = icon(4, 1, 16, "\x12\x3F");  // the view points into it
    ASSERT_EQ(decode(part, view), icon_problem::none);
    EXPECT_EQ(view.depth, 4);
    EXPECT_EQ(view.index(0), 1);
    EXPECT_EQ(view.index(1), 2);
    EXPECT_EQ(view.index(2), 3);
    EXPECT_EQ(view.index(3), 15);
    EXPECT_EQ(view.color(15), 0x0F0F0Fu);
}

}  // namespace
