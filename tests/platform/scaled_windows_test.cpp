// The whole-window scale over the test backend: rectangles, outlines and cursors enlarged on
// the way out, surfaces enlarged by whole pixels, and pointer positions and paint areas
// brought back to the toolkit's coordinates; and the choice of the scale.
#include "platform/headless/headless_window.h"
#include "platform/scaled_windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct recorder final : platform_window_handler {
    void on_platform_event(const platform_event& e) override { events.push_back(e); }
    // The last event of a type (the backend also sends paints after the input).
    const platform_event& last(platform_event_type type) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->type == type)
                return *it;
        static const platform_event none{};
        ADD_FAILURE() << "no such event";
        return none;
    }
    std::vector<platform_event> events;
};

bool same(const platform_rect& a, const platform_rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

class scaled_windows_test : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        auto inner = std::make_unique<headless_windows>();
        screen = inner.get();
        windows = std::make_unique<scaled_windows>(std::move(inner), GetParam());
        s = GetParam();
        id = windows->create_window(window_kind::application, &handler, {10, 20, 100, 50});
        windows->show_window(id, true);
    }
    headless_windows* screen = nullptr;
    std::unique_ptr<scaled_windows> windows;
    recorder handler;
    platform_window id = 0;
    int s = 1;
};

TEST_P(scaled_windows_test, windows_and_their_outline_are_enlarged) {
    EXPECT_TRUE(same(screen->window(id)->rect, {10 * s, 20 * s, 100 * s, 50 * s}));
    EXPECT_TRUE(same(windows->window_rect(id), {10, 20, 100, 50}));
    windows->set_window_rect(id, {5, 6, 40, 30});
    EXPECT_TRUE(same(screen->window(id)->rect, {5 * s, 6 * s, 40 * s, 30 * s}));

    windows->set_window_shape(id, {{0, 0, 40, 10}, {4, 10, 32, 20}});
    const auto& shape = *screen->window(id)->shape;
    ASSERT_EQ(shape.size(), 2u);
    EXPECT_TRUE(same(shape[1], {4 * s, 10 * s, 32 * s, 20 * s}));
    // A point just inside the narrower row span is the window's, one pixel left of it is not.
    EXPECT_EQ(screen->window_at((5 + 4) * s, (6 + 15) * s), id);
    EXPECT_EQ(screen->window_at((5 + 4) * s - 1, (6 + 15) * s), 0);
    platform_rect box;
    ASSERT_TRUE(windows->window_shape_box(id, box));
    EXPECT_TRUE(same(box, {0, 0, 40, 30}));
}

TEST_P(scaled_windows_test, surfaces_are_enlarged_by_whole_pixels) {
    windows->set_window_rect(id, {0, 0, 2, 2});
    // A bottom-up 2 x 2 surface: the first row stored is the bottom one.
    const std::uint32_t pixels[] = {0x000003, 0x000004, 0x000001, 0x000002};
    windows->present(id, pixels, 2, 2, {0, 0, 2, 2});
    const platform_image frame = screen->frame(id);
    ASSERT_EQ(frame.width, 2 * s);
    ASSERT_EQ(frame.height, 2 * s);
    for (int y = 0; y < 2 * s; ++y)
        for (int x = 0; x < 2 * s; ++x)
            EXPECT_EQ(frame.pixels[static_cast<std::size_t>(y) * frame.width + x] & 0xFFFFFFu,
                      static_cast<std::uint32_t>(1 + x / s + 2 * (y / s)))
                << x << "," << y;
}

// Rows of every length around the four-pixel rounds, with the words on both sides left alone.
TEST(widen_row, repeats_each_pixel_scale_times_for_any_count) {
    for (int scale = 1; scale <= window_scale_max; ++scale)
        for (int count = 0; count <= 13; ++count) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << ", " << count << " pixels");
            std::vector<std::uint32_t> from(static_cast<std::size_t>(count));
            for (int x = 0; x < count; ++x)
                from[static_cast<std::size_t>(x)] = 0x010101u * static_cast<std::uint32_t>(x + 1);
            std::vector<std::uint32_t> to(static_cast<std::size_t>(count * scale + 2), 0xDEADu);
            widen_row(from.data(), to.data() + 1, count, scale);
            EXPECT_EQ(to.front(), 0xDEADu);
            EXPECT_EQ(to.back(), 0xDEADu);
            for (int x = 0; x < count * scale; ++x)
                EXPECT_EQ(to[static_cast<std::size_t>(x) + 1], from[static_cast<std::size_t>(x / scale)]) << x;
        }
}

TEST_P(scaled_windows_test, pointer_positions_come_back_in_toolkit_coordinates) {
    // A press in the middle of the screen pixels that show toolkit pixel (7, 3).
    screen->move_mouse((10 + 7) * s + s / 2, (20 + 3) * s + s - 1);
    screen->press_button(0);
    screen->dispatch_events();
    const platform_event& press = handler.last(platform_event_type::button_down);
    EXPECT_EQ(press.x, 7);
    EXPECT_EQ(press.y, 3);
    EXPECT_EQ(press.screen_x, 17);
    EXPECT_EQ(press.screen_y, 23);
    EXPECT_EQ(windows->cursor_position().x, 17);

    // Captured, a point left of the window maps below zero, not onto pixel 0.
    windows->set_capture(id);
    screen->move_mouse(10 * s - 1, 20 * s);
    screen->dispatch_events();
    EXPECT_EQ(handler.last(platform_event_type::mouse_move).x, -1);

    // A posted event arrives as it was posted.
    platform_event posted;
    posted.type = platform_event_type::mouse_move;
    posted.window = id;
    posted.x = 5;
    posted.y = -2;
    windows->post_event(posted);
    screen->dispatch_events();
    EXPECT_EQ(handler.last(platform_event_type::mouse_move).x, 5);
    EXPECT_EQ(handler.last(platform_event_type::mouse_move).y, -2);
}

TEST_P(scaled_windows_test, paint_areas_and_cursors) {
    handler.events.clear();
    screen->uncover(id, {3, 3, 2 * s, 1});
    screen->dispatch_events();
    const platform_rect area = handler.last(platform_event_type::paint).area;
    // The uncovered screen pixels lie within the toolkit pixels asked for.
    EXPECT_LE(area.x * s, 3);
    EXPECT_GE((area.x + area.w) * s, 3 + 2 * s);

    platform_image arrow;
    arrow.width = arrow.height = 4;
    arrow.pixels.assign(16, 0xFF000000u);
    const platform_cursor c = windows->create_cursor(arrow, 1, 2);
    ASSERT_NE(c, 0);
    EXPECT_EQ(screen->cursor_image(c)->width, 4 * s);
    EXPECT_EQ(screen->cursor_hot_spot(c).x, 1 * s);
    EXPECT_EQ(screen->cursor_hot_spot(c).y, 2 * s);
}

INSTANTIATE_TEST_SUITE_P(scales, scaled_windows_test, ::testing::Values(1, 2, 3));

TEST(window_scale, chosen_by_the_variable_or_the_density) {
    struct case_ {
        const char* variable;
        int dpi;
        int scale;
        bool warns;
    };
    const case_ cases[] = {
        {nullptr, 96, 1, false}, {nullptr, 144, 2, false}, {nullptr, 300, 3, false}, {"2", 96, 2, false},
        {"3", 300, 3, false},    {"1", 300, 1, false},     {"0", 96, 1, true},      {"4", 144, 2, true},
        {"2x", 96, 1, true},     {"-2", 96, 1, true},      {"", 144, 2, false},     {"99999999999999999999", 96, 1, true},
    };
    for (const case_& c : cases) {
        const window_scale_choice choice = choose_window_scale(c.variable, c.dpi);
        EXPECT_EQ(choice.scale, c.scale) << (c.variable ? c.variable : "(unset)") << " " << c.dpi;
        EXPECT_EQ(!choice.warning.empty(), c.warns) << (c.variable ? c.variable : "(unset)");
    }
}

TEST(window_scale, the_density_chooses_the_largest_factor_that_fits_and_the_variable_is_kept) {
    // The Pokédex window is 830 x 540 at scale 1.
    struct case_ {
        const char* variable;
        int dpi;
        platform_rect work;
        int scale;
        bool warns;
    };
    const case_ cases[] = {
        {nullptr, 300, {0, 0, 3840, 2160}, 3, false},
        {nullptr, 300, {0, 0, 2560, 1600}, 2, false},  // 2490 x 1620 is too tall
        {nullptr, 144, {0, 0, 1600, 1200}, 1, false},  // 1660 x 1080 is too wide
        {nullptr, 144, {0, 0, 1660, 1080}, 2, false},  // exactly
        {nullptr, 96, {0, 0, 640, 480}, 1, false},     // 1 stays, whatever the screen
        {"2", 96, {0, 0, 1600, 1200}, 2, true},        // asked for: kept, and said
        {"3", 96, {0, 0, 3840, 2160}, 3, false},
        {"7", 300, {0, 0, 2560, 1600}, 2, true},       // not a scale: the density, fitted
    };
    for (const case_& c : cases) {
        const window_scale_choice choice = choose_window_scale(c.variable, c.dpi, {830, 540, c.work});
        EXPECT_EQ(choice.scale, c.scale) << (c.variable ? c.variable : "(unset)") << " " << c.work.w;
        EXPECT_EQ(!choice.warning.empty(), c.warns) << (c.variable ? c.variable : "(unset)") << " " << c.work.w;
    }
    EXPECT_EQ(choose_window_scale("2", 96, {830, 540, {0, 0, 1600, 1200}}).warning,
              "--DUVI: At DUVI_SCALE 2 the 1660 x 1080 window is larger than the 1600 x 1200 work area; it is "
              "placed so that its close key is on the screen.\n");
    // Without a window to fit, the density alone decides.
    EXPECT_EQ(choose_window_scale(nullptr, 300, {0, 0, {0, 0, 100, 100}}).scale, 3);
}

}  // namespace

namespace {

TEST(clipboard, takes_a_text_unless_the_window_system_refuses) {
    auto inner = std::make_unique<headless_windows>();
    headless_windows* screen = inner.get();
    scaled_windows windows(std::move(inner), 2);
    EXPECT_TRUE(windows.set_clipboard_text("PIKACHU #25"));
    EXPECT_EQ(screen->clipboard(), "PIKACHU #25");
    screen->refuse_clipboard(true);
    EXPECT_FALSE(windows.set_clipboard_text("other"));
    EXPECT_EQ(screen->clipboard(), "PIKACHU #25");
}

}  // namespace
