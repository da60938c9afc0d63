// The detail page's animated picture: the frames it plays for a Pokémon (hand-made tables),
// its zoom and delays, and the real window on the headless backend, whose clock moves the
// picture on while nothing else of the window changes.
#include "dex_window/picture_animation.h"

#include "ovui/tw_ovico.h"
#include "tests/dex_window/dex_window_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(PictureAnimation, ZoomDelayAndDeoxysForme) {
    struct zoom_case {
        int w, h, zoom;
    };
    for (const zoom_case& c : {zoom_case{48, 48, 3}, {40, 60, 2}, {87, 89, 1}, {144, 10, 1}, {145, 20, 1},
                               {16, 16, 9}, {0, 0, 1}}) {
        EXPECT_EQ(fitting_zoom(144, 144, c.w, c.h), c.zoom) << c.w << "x" << c.h;
    }
    EXPECT_EQ(frame_delay_ms(0), 100);
    EXPECT_EQ(frame_delay_ms(1), 100);
    EXPECT_EQ(frame_delay_ms(2), 20);
    EXPECT_EQ(frame_delay_ms(12), 120);
    // FireRed attack, LeafGreen defense, Emerald speed, the others normal.
    EXPECT_EQ(deoxys_form_of_version(17), 1);
    EXPECT_EQ(deoxys_form_of_version(18), 2);
    EXPECT_EQ(deoxys_form_of_version(15), 3);
    for (int row : {0, 12, 13, 14, 16, 19, 22, 23})
        EXPECT_EQ(deoxys_form_of_version(row), 0) << row;
}

TEST(PictureAnimation, FramesOfPlainSpritesUnownsLettersAndDeoxysFormes) {
    const std::vector<sprite_animation> table = {
        {25, 0, "", {{25, 10}, {401, 12}}},
        {201, 0, "", {{201, 5}, {402, 5}}},
        {201, 1, "a", {{403, 5}}},
        {201, 2, "b", {{404, 6}, {405, 7}}},
        {386, 0, "", {{386, 6}}},
        {386, 1, "attack", {{406, 8}}},
        {386, 3, "speed", {{407, 9}}},
    };
    using frames = std::vector<sprite_frame_ref>;
    EXPECT_EQ(picture_frames(table, 25, 0), (frames{{25, 10}, {401, 12}}));
    EXPECT_EQ(picture_frames(table, 201, 0), (frames{{403, 5}, {404, 6}, {405, 7}}));
    EXPECT_EQ(picture_frames(table, 386, 17), (frames{{406, 8}}));
    EXPECT_EQ(picture_frames(table, 386, 15), (frames{{407, 9}}));
    EXPECT_EQ(picture_frames(table, 386, 18), (frames{{386, 6}})) << "no defense forme: the plain sprite";
    EXPECT_EQ(picture_frames(table, 386, 12), (frames{{386, 6}}));
    EXPECT_EQ(picture_frames(table, 6, 0), (frames{{6, 0}})) << "without frames: the Pokémon's own part";
    EXPECT_EQ(picture_frames({}, 201, 0), (frames{{201, 0}}));
}

using picture_window = real_window_test;

// The rows of a presented frame that differ from another's, and the columns, as a box.
struct change {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    bool any() const { return x1 >= 0; }
};
change changed(const platform_image& a, const platform_image& b) {
    change c;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.pixels[static_cast<std::size_t>(y) * a.width + x] != b.pixels[static_cast<std::size_t>(y) * b.width + x]) {
                c.x0 = std::min(c.x0, x);
                c.y0 = std::min(c.y0, y);
                c.x1 = std::max(c.x1, x);
                c.y1 = std::max(c.y1, y);
            }
    return c;
}

TEST_F(picture_window, the_picture_moves_on_with_the_clock_and_only_the_picture_changes) {
    select(row_of(25));
    run();
    picture_animation& picture = window->picture();
    if (picture.frame_count() < 2)
        GTEST_SKIP() << "the build has the drawn badges, not the sprites";
    ASSERT_EQ(window->state().current_tab, 0);
    EXPECT_TRUE(picture.running());
    EXPECT_EQ(picture.part(), 25);
    EXPECT_EQ(picture.zoom(), 2);
    auto* icon = dynamic_cast<tw_ovico*>(find_control(window.get(), "dPIC"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->part(), 25);
    EXPECT_EQ(icon->zoom(), 2);

    const platform_image before = screen().frame(window->hwnd());
    // Pikachu's first frame stays 200 ms: not yet, then the second.
    screen().advance(190);
    run();
    EXPECT_EQ(picture.frame(), 0);
    screen().advance(20);
    run();
    EXPECT_EQ(picture.frame(), 1);
    EXPECT_EQ(icon->part(), picture.part());
    EXPECT_GT(icon->part(), sprite_table_part);
    // Neighbouring frames may look alike: a second of frames shows the change.
    change c;
    for (int step = 0; step < 10 && !c.any(); ++step) {
        screen().advance(100);
        run();
        c = changed(before, screen().frame(window->hwnd()));
    }
    ASSERT_TRUE(c.any());
    // The picture's frame: "dPIC" at (379, 93), 144 x 144, in the wide window.
    EXPECT_GE(c.x0, 379);
    EXPECT_GE(c.y0, 93);
    EXPECT_LT(c.x1, 379 + 144);
    EXPECT_LT(c.y1, 93 + 144);

    // Another tab stops it; back on the basic data it plays on.
    window->on_control_notify("DXR1", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);
    run();
    EXPECT_FALSE(picture.running());
    const int part = icon->part();
    screen().advance(1000);
    run();
    EXPECT_EQ(icon->part(), part);
    window->on_control_notify("DXR0", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);
    run();
    EXPECT_TRUE(picture.running());

    // Turned off (as the picture's menu does): the first frame, still.
    picture.set_enabled(false);
    EXPECT_FALSE(picture.running());
    EXPECT_EQ(icon->part(), 25);
    const platform_image still = screen().frame(window->hwnd());
    screen().advance(1000);
    run();
    EXPECT_FALSE(changed(still, screen().frame(window->hwnd())).any());
    picture.set_enabled(true);
    EXPECT_TRUE(picture.running());
}

TEST_F(picture_window, unown_plays_its_letters_and_large_sprites_get_zoom_1) {
    select(row_of(201));
    run();
    picture_animation& picture = window->picture();
    if (picture.frame_count() < 2)
        GTEST_SKIP() << "the build has the drawn badges, not the sprites";
    // Twenty-eight letters of about ninety-six frames each.
    EXPECT_GT(picture.frame_count(), 28 * 80);
    EXPECT_NE(picture.part(), 201) << "the first letter, not the plain sprite";
    select(row_of(6));
    run();
    EXPECT_EQ(picture.zoom(), 1);
    EXPECT_EQ(picture.part(), 6);
}

}  // namespace
