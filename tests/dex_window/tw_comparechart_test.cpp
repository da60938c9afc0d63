// The comparison chart control: its notifications, its shared scales in the linear and the
// logarithmic styles, the shading and outline of its bars, and clipping.
#include "duvi/palette.h"
#include "ovui/tw_comparechart.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

constexpr int chart_w = 410, chart_h = 262;
constexpr std::uint32_t paper = 0x123456;

class comparechart_test : public ::testing::Test {
protected:
    void SetUp() override { chart.move({0, 0, chart_w, chart_h}); }

    // Series i with units u and ramp i, five subjects.
    void series(int i, int units) {
        ASSERT_EQ(chart.on_notify(NOTIFY_TYPE_SETUNITS, units, i, 0, nullptr), 0);
        ASSERT_EQ(chart.on_notify(NOTIFY_TYPE_SETPAL, 0, i, i, nullptr), 0);
    }
    void value(int series_index, int subject, int v) {
        ASSERT_EQ(chart.on_notify(NOTIFY_TYPE_SETVAL, v, subject, series_index, nullptr), 0);
    }
    bitmap paint(tw_rect clip = {0, 0, chart_w, chart_h}, int ox = 0, int oy = 0) {
        bitmap b(chart_w, chart_h);
        b.setrect(0, 0, chart_w, chart_h, tw_color_of_pixel(paper));
        chart.draw(&b, clip, ox, oy);
        return b;
    }
    // Height of the painted column at x: rows from the bottom that are not paper.
    static int column_height(const bitmap& b, int x) {
        int h = 0;
        while (h < b.height() && b.pixel(x, b.height() - 1 - h) != paper)
            ++h;
        return h;
    }

    tw_comparechart chart;
};

TEST_F(comparechart_test, notifications_change_series_values_and_style) {
    EXPECT_EQ(chart.object_count(), 0);
    EXPECT_TRUE(chart.series().empty());
    EXPECT_EQ(chart.on_notify(NOTIFY_TYPE_SETOBJECTNO, 5, 0, 0, nullptr), 0);
    series(0, 1);
    series(2, 3);  // grows through series 1
    ASSERT_EQ(chart.series().size(), 3u);
    EXPECT_EQ(chart.series()[1].units, 0);
    EXPECT_EQ(chart.series()[1].values.size(), 5u);
    EXPECT_EQ(chart.series()[2].pal_part, 2);
    value(2, 4, 77);
    EXPECT_EQ(chart.series()[2].values[4], 77);

    struct rejected {
        int a, x, y;
    };
    for (const rejected& r : {rejected{-1, 0, 0}, {1, -1, 0}, {1, 0, -1}, {1, 5, 0}, {1, 0, 3}, {1, INT_MAX, INT_MIN}})
        EXPECT_EQ(chart.on_notify(NOTIFY_TYPE_SETVAL, r.a, r.x, r.y, nullptr), -4) << r.a << r.x << r.y;
    EXPECT_EQ(chart.on_notify(NOTIFY_TYPE_SETPAL, 0, 9, 7, nullptr), 0);  // no series 7: nothing
    EXPECT_EQ(chart.on_notify(NOTIFY_TYPE_SETOBJECTNO, 7, 0, 0, nullptr), 0);
    EXPECT_EQ(chart.series()[2].values, (std::vector<std::int32_t>{0, 0, 0, 0, 77, 0, 0}));
    EXPECT_EQ(chart.on_notify(NOTIFY_TYPE_SETUNITS, 0, 1, 0, nullptr), 0);  // cut before series 1
    EXPECT_EQ(chart.series().size(), 1u);
    EXPECT_EQ(chart.on_notify(NOTIFY_TYPE_SETSTYLE, 50, 0, 0, nullptr), 0);
    EXPECT_EQ(chart.style(), 50);
    EXPECT_EQ(chart.on_notify(NOTIFY_TYPE_GETVAL, 0, 0, 0, nullptr), NOTIFY_NOT_HANDLED);

    // Mad sizes are bounded instead of taking memory without end.
    EXPECT_EQ(chart.on_notify(NOTIFY_TYPE_SETOBJECTNO, INT_MAX, 0, 0, nullptr), 0);
    EXPECT_EQ(chart.object_count(), tw_comparechart::max_objects);
    EXPECT_EQ(chart.on_notify(NOTIFY_TYPE_SETUNITS, 1, INT_MAX, 0, nullptr), 0);
    EXPECT_EQ(chart.on_notify(NOTIFY_TYPE_SETUNITS, 1, -1, 0, nullptr), 0);
    EXPECT_EQ(chart.series().size(), 1u);
    EXPECT_EQ(chart.on_notify(NOTIFY_TYPE_SETOBJECTNO, -3, 0, 0, nullptr), 0);
    EXPECT_EQ(chart.object_count(), 0);
}

TEST_F(comparechart_test, measures_of_equal_units_share_one_linear_scale) {
    chart.on_notify(NOTIFY_TYPE_SETOBJECTNO, 5, 0, 0, nullptr);
    series(0, 3);  // Attack
    series(1, 1);  // height
    series(2, 3);  // another base stat, whose maximum sets the Attack scale
    value(0, 2, 100);
    value(2, 4, 200);
    value(1, 0, 7);
    value(1, 2, 14);
    const bitmap b = paint();
    // group = (410 + 8) / 5 = 83, bar = (83 - 10) / 3 + 1 = 25.
    EXPECT_EQ(column_height(b, 2 * 83 + 0 * 25 + 12), chart_h / 2);  // 100 of 200
    EXPECT_EQ(column_height(b, 4 * 83 + 2 * 25 + 12), chart_h);      // 200 of 200
    EXPECT_EQ(column_height(b, 2 * 83 + 1 * 25 + 12), chart_h);      // the largest height
    EXPECT_EQ(column_height(b, 0 * 83 + 1 * 25 + 12), chart_h / 2);
    EXPECT_EQ(column_height(b, 1 * 83 + 12), 0);  // no value, no bar
}

TEST_F(comparechart_test, logarithmic_heights_and_the_one_pixel_least_bar) {
    struct height_case {
        std::uint32_t v, m;
        int style, expected;
    };
    const int log7 = static_cast<int>(chart_h * std::log(4.5) / std::log(8.0));
    EXPECT_EQ(log7, 189);  // about 0.72 of the height
    const height_case cases[] = {
        {100, 200, 0, 131},
        {100, 200, chart_style_log_mild, log7},
        {200, 200, chart_style_log_strong, chart_h},
        {1, 1000000, 0, 1},
        {0, 200, 0, 0},
        {5, 0, 0, 0},
        {0xFFFFFFFFu, 0xFFFFFFFFu, 0, chart_h},  // -1 as unsigned: the largest value
        {0x7FFFFFFFu, 0xFFFFFFFFu, 0, chart_h / 2 - 1},
        {300, 200, 0, chart_h},
        {100, 200, -1, 131},  // a style below 0 scales linearly
    };
    for (const height_case& c : cases)
        EXPECT_EQ(tw_comparechart::bar_height(c.v, c.m, chart_h, c.style), c.expected) << c.v << " " << c.style;
}

TEST_F(comparechart_test, bars_are_shaded_left_to_right_and_outlined) {
    chart.on_notify(NOTIFY_TYPE_SETOBJECTNO, 5, 0, 0, nullptr);
    series(0, 3);
    value(0, 1, 50);
    const std::uint32_t* ramp = palette_get(0, 0);
    const bitmap b = paint();
    // One series: bar = 74 pixels from x = 83, full height.
    const int x0 = 83, w = 74;
    EXPECT_EQ(b.pixel(x0 - 1, chart_h - 10), paper);
    EXPECT_EQ(b.pixel(x0 + w, chart_h - 10), paper);
    EXPECT_EQ(b.pixel(x0, chart_h - 10), ramp[5]);
    EXPECT_EQ(b.pixel(x0 + w - 1, chart_h - 10), ramp[5]);
    EXPECT_EQ(b.pixel(x0 + 10, 0), ramp[5]);
    EXPECT_EQ(b.pixel(x0 + 10, chart_h - 1), ramp[5]);
    for (int c : {1, 37, 72})
        EXPECT_EQ(b.pixel(x0 + c, 100), ramp[255 - 255 * c / w]) << c;
}

TEST_F(comparechart_test, drawing_is_cut_to_the_clip_and_the_target) {
    chart.on_notify(NOTIFY_TYPE_SETOBJECTNO, 5, 0, 0, nullptr);
    series(0, 3);
    for (int s = 0; s < 5; ++s)
        value(0, s, INT_MAX);
    const std::uint32_t* ramp = palette_get(0, 0);
    // Only the clip is painted; the cut edges of a bar get no outline.
    const bitmap clipped = paint({100, 50, 20, 20});
    for (int y = 0; y < chart_h; ++y)
        for (int x = 0; x < chart_w; ++x) {
            const bool inside = x >= 100 && x < 120 && y >= 50 && y < 70;
            if (!inside) {
                ASSERT_EQ(clipped.pixel(x, y), paper) << x << "," << y;
            }
        }
    EXPECT_EQ(clipped.pixel(110, 50), ramp[255 - 255 * (110 - 83) / 74]);
    // Far outside the target in any direction: nothing painted, no fault.
    for (auto [ox, oy] : {std::pair{-100000, 0}, {100000, 0}, {0, INT_MAX / 2}, {INT_MIN / 2, INT_MIN / 2}}) {
        const bitmap b = paint({0, 0, chart_w, chart_h}, ox, oy);
        EXPECT_EQ(b.pixel(chart_w / 2, chart_h / 2), paper);
    }
    // A chart narrower than five ten-pixel groups still draws one-pixel bars.
    chart.move({0, 0, 20, chart_h});
    const bitmap narrow = paint();
    EXPECT_EQ(column_height(narrow, 0), chart_h);
    EXPECT_EQ(column_height(narrow, 1), 0);
    EXPECT_EQ(column_height(narrow, 5), chart_h);
}

TEST_F(comparechart_test, a_mad_palette_number_draws_in_the_missing_palette_look) {
    chart.on_notify(NOTIFY_TYPE_SETOBJECTNO, 5, 0, 0, nullptr);
    series(0, 3);
    value(0, 0, 9);
    for (auto [file, part] : {std::pair{1, INT_MAX - 1}, {0, INT_MAX}, {8, -1}, {INT_MIN, 3}}) {
        ASSERT_EQ(chart.on_notify(NOTIFY_TYPE_SETPAL, file, part, 0, nullptr), 0);
        const bitmap b = paint();
        EXPECT_EQ(column_height(b, 40), chart_h);
        EXPECT_EQ(b.pixel(40, 100), bad_palette()[255 - 255 * 40 / 74]) << file << " " << part;
    }
}

TEST_F(comparechart_test, no_subjects_or_no_values_draw_nothing) {
    series(0, 1);
    EXPECT_EQ(chart.on_notify(NOTIFY_TYPE_SETVAL, 5, 0, 0, nullptr), -4);  // no subjects yet
    const bitmap empty = paint();
    for (int x = 0; x < chart_w; x += 7)
        ASSERT_EQ(column_height(empty, x), 0);
    chart.on_notify(NOTIFY_TYPE_SETOBJECTNO, 5, 0, 0, nullptr);
    const bitmap zeros = paint();
    for (int x = 0; x < chart_w; x += 7)
        ASSERT_EQ(column_height(zeros, x), 0);
}


TEST_F(comparechart_test, ticks_mark_the_quarters_of_the_height_in_every_style) {
    // The tick at a quarter of the height is the value whose bar reaches that high (but for
    // the rounding to a whole value, which small scales feel more).
    for (int style : {chart_style_linear, chart_style_log_mild, chart_style_log_strong})
        for (std::uint32_t m : {255u, 1450u, 9500000u})
            for (int q = 1; q <= tw_comparechart::tick_count; ++q) {
                const std::uint32_t v = tw_comparechart::tick_value(m, q, style);
                EXPECT_LE(v, m);
                EXPECT_NEAR(tw_comparechart::bar_height(v, m, chart_h, style), chart_h * q / 4, 2)
                    << "style " << style << " max " << m << " quarter " << q;
            }
    struct tick_case {
        std::uint32_t m;
        int quarter, style;
        std::uint32_t expected;
    };
    const tick_case cases[] = {
        {1450, 1, 0, 363}, {1450, 2, 0, 725}, {1450, 4, 0, 1450}, {255, 3, 0, 191},
        {7, 2, chart_style_log_mild, 2},  // (sqrt(8) - 1) / 7 of 7, rounded
        {0, 2, 0, 0},                     // no scale, no ticks
        {0xFFFFFFFFu, 4, 0, 0xFFFFFFFFu},
    };
    for (const tick_case& c : cases)
        EXPECT_EQ(tw_comparechart::tick_value(c.m, c.quarter, c.style), c.expected) << c.m << " " << c.quarter;

    // One scale per units, in the order of its first series, from the shared maximum.
    chart.on_notify(NOTIFY_TYPE_SETOBJECTNO, 5, 0, 0, nullptr);
    series(0, 1);
    series(1, 3);
    series(2, 3);
    value(0, 2, 880);
    value(1, 0, 50);
    value(2, 4, 200);
    const std::vector<tw_comparechart::scale_ticks> ticks = chart.ticks();
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_EQ(ticks[0].units, 1);
    EXPECT_EQ(ticks[0].values, (std::array<std::uint32_t, 4>{220, 440, 660, 880}));
    EXPECT_EQ(ticks[1].units, 3);
    EXPECT_EQ(ticks[1].first_series, 1u);
    EXPECT_EQ(ticks[1].values, (std::array<std::uint32_t, 4>{50, 100, 150, 200}));
}

TEST_F(comparechart_test, the_bar_under_the_pointer_is_found_by_its_column) {
    chart.on_notify(NOTIFY_TYPE_SETOBJECTNO, 5, 0, 0, nullptr);
    series(0, 1);
    series(1, 2);
    value(0, 2, 880);
    value(1, 2, 1);  // one pixel high, still found anywhere in its column
    value(0, 4, 1450);
    // Groups of (410 + 8) / 5 = 83 pixels, bars of (83 - 10) / 2 + 1 = 37.
    struct point_case {
        int x, y;
        bool found;
        int subject, series;
    };
    const point_case cases[] = {
        {2 * 83, 5, true, 2, 0},       {2 * 83 + 36, chart_h - 1, true, 2, 0}, {2 * 83 + 37, 0, true, 2, 1},
        {4 * 83 + 10, 100, true, 4, 0}, {4 * 83 + 40, 100, false, 0, 0},       // a value of 0 has no bar
        {2 * 83 + 80, 100, false, 0, 0},                                        // the gap after the bars
        {0, 100, false, 0, 0},         {-1, 5, false, 0, 0},                   {5, chart_h, false, 0, 0},
    };
    for (const point_case& c : cases) {
        int subject = -1, series_index = -1;
        EXPECT_EQ(chart.bar_at(c.x, c.y, subject, series_index), c.found) << c.x << "," << c.y;
        if (c.found) {
            EXPECT_EQ(std::pair(subject, series_index), std::pair(c.subject, c.series)) << c.x << "," << c.y;
        }
    }
}

TEST_F(comparechart_test, a_small_value_beside_a_large_one_is_painted_one_pixel_high) {
    chart.on_notify(NOTIFY_TYPE_SETOBJECTNO, 5, 0, 0, nullptr);
    series(0, 1);
    value(0, 0, 20);  // Diglett's 20 cm
    value(0, 2, 1);
    value(0, 4, 1450000);
    const bitmap b = paint();
    EXPECT_EQ(column_height(b, 2 * 83 + 5), 1);
    EXPECT_EQ(column_height(b, 5), 1);
    EXPECT_EQ(column_height(b, 4 * 83 + 5), chart_h);
    EXPECT_EQ(column_height(b, 83 + 5), 0) << "no value, no bar";
}

}  // namespace
