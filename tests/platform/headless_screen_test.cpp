// The headless backend's whole screen: the desktop, then the shown windows bottom to top,
// each cut to its shape, whose rectangles may overlap, leave holes, reach past the window or
// lie outside the screen.
#include "platform/headless/headless_window.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct null_handler final : platform_window_handler {
    void on_platform_event(const platform_event&) override {}
};

// A window filled with one colour (the backend takes rows bottom-up).
platform_window painted_window(headless_windows& screen, null_handler& handler, const platform_rect& rect,
                               std::uint32_t colour) {
    platform_window window = screen.create_window(window_kind::application, &handler, rect);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(rect.w) * rect.h, colour);
    screen.present(window, pixels.data(), rect.w, rect.h, {0, 0, rect.w, rect.h});
    screen.show_window(window, true);
    return window;
}

TEST(headless_screen, windows_are_cut_to_their_shapes) {
    headless_windows screen;
    screen.set_screen_size(40, 30);
    null_handler handler;
    painted_window(screen, handler, {0, 0, 20, 20}, 0x111111);
    // On top: an L of two overlapping rectangles, one reaching past the window and one
    // outside it altogether, with the window's corner at (10, 5).
    platform_window top = painted_window(screen, handler, {10, 5, 20, 20}, 0x222222);
    screen.set_window_shape(top, {{0, 0, 5, 20}, {0, 15, 30, 5}, {2, 16, 3, 3}, {-50, -50, 10, 10}});
    const platform_image image = screen.screen();
    ASSERT_EQ(image.width, 40);
    ASSERT_EQ(image.height, 30);
    const struct {
        int x, y;
        std::uint32_t colour;
        const char* what;
    } cases[] = {
        {0, 0, 0x111111, "the lower window, outside the upper one"},
        {35, 2, headless_windows::desktop_colour, "the desktop beside both"},
        {12, 5, 0x222222, "the upper window's vertical bar"},
        {16, 6, 0x111111, "the lower window through the upper one's empty part"},
        {25, 6, headless_windows::desktop_colour, "the desktop through the upper one's empty part"},
        {25, 21, 0x222222, "the upper window's horizontal bar"},
        {13, 22, 0x222222, "where the bars and the small square overlap"},
        {35, 21, headless_windows::desktop_colour, "the bar past the window's right edge"},
        {12, 27, headless_windows::desktop_colour, "below both windows"},
    };
    for (const auto& c : cases) {
        std::uint32_t colour = image.pixels[static_cast<std::size_t>(c.y) * image.width + c.x];
        EXPECT_EQ(colour, 0xFF000000u | c.colour)
            << c.what << " at " << c.x << "," << c.y;
    }
}

TEST(headless_screen, windows_made_while_pictures_are_off_keep_none_and_show_as_the_desktop) {
    headless_windows screen;
    screen.set_screen_size(40, 30);
    null_handler handler;
    const platform_window kept = painted_window(screen, handler, {0, 0, 10, 10}, 0x111111);
    screen.keep_pictures(false);
    const platform_window bare = painted_window(screen, handler, {20, 0, 10, 10}, 0x222222);
    // Resized and presented to again, it still keeps nothing, and counts its presents.
    screen.set_window_rect(bare, {20, 0, 15, 12});
    std::vector<std::uint32_t> pixels(15 * 12, 0x333333);
    screen.present(bare, pixels.data(), 15, 12, {0, 0, 15, 12});
    EXPECT_TRUE(screen.window(bare)->picture.empty());
    EXPECT_EQ(screen.window(bare)->presents, 2);
    EXPECT_EQ(screen.frame(bare).pixels.size(), 0u);
    const platform_image image = screen.screen();
    EXPECT_EQ(image.pixels[5 * 40 + 25], 0xFF000000u | headless_windows::desktop_colour);
    // The window made before goes on keeping its picture.
    EXPECT_EQ(image.pixels[5 * 40 + 5], 0xFF111111u);
    EXPECT_EQ(screen.frame(kept).pixels[5 * 10 + 5], 0xFF111111u);
}

TEST(headless_screen, an_empty_shape_hides_the_window) {
    headless_windows screen;
    screen.set_screen_size(8, 8);
    null_handler handler;
    platform_window window = painted_window(screen, handler, {0, 0, 8, 8}, 0x333333);
    screen.set_window_shape(window, {});
    for (std::uint32_t pixel : screen.screen().pixels)
        EXPECT_EQ(pixel, 0xFF000000u | headless_windows::desktop_colour);
}

}  // namespace

namespace {

// Closing a window gives the keyboard back to the window shown before it, never to a popup
// and never to nothing while a window is left.
TEST(headless_screen, a_closing_window_gives_the_keyboard_back) {
    headless_windows screen;
    null_handler handler;
    const platform_window dex = painted_window(screen, handler, {0, 0, 50, 40}, 0x111111);
    EXPECT_EQ(screen.focus(), dex);
    const platform_window about = painted_window(screen, handler, {10, 10, 20, 10}, 0x222222);
    EXPECT_EQ(screen.focus(), about);
    const platform_window menu = screen.create_window(window_kind::popup, &handler, {5, 5, 10, 10});
    screen.set_window_owner(menu, dex);
    screen.show_window(menu, true);
    EXPECT_EQ(screen.focus(), about) << "a popup leaves the keys where they are";
    screen.show_window(about, false);
    EXPECT_EQ(screen.focus(), dex) << "hidden: to the window below, not the popup on top";
    screen.show_window(about, true);
    screen.show_window(menu, false);
    EXPECT_EQ(screen.focus(), about);
    screen.destroy_window(about);
    EXPECT_EQ(screen.focus(), dex) << "destroyed";
    // A window shown and hidden while another has the keys changes nothing.
    const platform_window other = painted_window(screen, handler, {0, 0, 5, 5}, 0x333333);
    screen.focus_window(dex);
    screen.show_window(other, false);
    EXPECT_EQ(screen.focus(), dex);
    screen.destroy_window(menu);
    screen.destroy_window(other);
    screen.destroy_window(dex);
    EXPECT_EQ(screen.focus(), 0);
}

}  // namespace
