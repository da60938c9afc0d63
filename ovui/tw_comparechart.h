// The comparison chart: groups of bars, one group per subject and one bar per series (a
// measure), the series of equal units on one scale, in a linear or a logarithmic style that a
// right click chooses.
//
//   notification   | a, x, y                          | effect (answer 0 unless said)
//   ---------------+----------------------------------+------------------------------------------
//   SETVAL         | value, subject, series           | that value; -4 when any is out of range
//   SETPAL         | palette file, part, series       | the series' palette, when it exists
//   SETOBJECTNO    | subjects                         | every series resized (new values 0)
//   SETUNITS       | units, series                    | a != 0: the list grows to that series and
//                  |                                  | sets its units; a = 0: the list is cut
//                  |                                  | before that series
//   SETSTYLE       | style                            | 0 linear, s > 0 logarithmic with s
//   anything else  |                                  | -2
//
// Every change repaints the whole chart.
//
// So that a reader need not count pixels, each scale marks its value at the background's
// three gridlines and at the top (a quarter, half, three quarters and all of the chart's
// height, in the chart's style), and the pointer over a bar's column reports the bar to the
// array (MOUSEMOVE a = subject, x = series, y = value; a = -1 over no bar), whose owner shows
// the value in the status bar.
#pragma once

#include "duvi/control.h"
#include "duvi/tw_interactive.h"
#include "ovui/tw_menu_holder.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct chart_series {
    std::int32_t units = 0;
    std::int32_t pal_file = 0;
    std::int32_t pal_part = 0;
    std::vector<std::int32_t> values;  // always object_count long
};

// The menu kind of the style menu, and the styles it offers.
inline constexpr int chart_style_menu_kind = 13;
inline constexpr int chart_style_linear = 0;
inline constexpr int chart_style_log_mild = 7;
inline constexpr int chart_style_log_strong = 50;

class tw_comparechart : public tw_interactive, public control {
public:
    // Series, subjects and values are counted with int; these bounds keep damaged or mad
    // requests from taking unbounded memory (the window uses six series and five subjects).
    static constexpr int max_series = 64;
    static constexpr int max_objects = 1024;

    // How a value of the scale of `units` reads ("880 cm"); the tick values use it.
    using value_format = std::function<std::string(std::int32_t units, std::uint32_t value)>;
    // Gridlines of the background: ticks at these quarters of the height.
    static constexpr int tick_count = 4;

    tw_comparechart() = default;

    // The style menu at the pointer, for the array the chart is attached to.
    bool on_rclick(int x, int y) override;
    // Reports the bar under the pointer, on every move (see above).
    bool on_mousemove(int x0, int y0, int x, int y) override;
    void draw(bitmap* target, tw_rect clip, int ox, int oy) override;
    tw_result on_notify(int msg, int a, int x, int y, void* ptr) override;

    int object_count() const { return m_object_count; }
    const std::vector<chart_series>& series() const { return m_series; }
    int style() const { return m_style; }
    // The height of a bar of value v on a scale of maximum m in a chart h pixels high (at
    // least 1 for a value that is not 0; 0 for v = 0 or m = 0).
    static int bar_height(std::uint32_t v, std::uint32_t m, int h, int style);
    // The value at `quarter` (1 to tick_count) quarters of the height on a scale of maximum m:
    // the inverse of bar_height, rounded to the nearest whole value.
    static std::uint32_t tick_value(std::uint32_t m, int quarter, int style);
    // The bar whose column holds the point (x, y) of the chart: false outside every bar with
    // a value (a value of 0 has no bar).
    bool bar_at(int x, int y, int& subject, int& series) const;
    // The scales as drawn: one per units in order of their first series, with the tick values.
    struct scale_ticks {
        std::int32_t units = 0;
        std::size_t first_series = 0;
        std::array<std::uint32_t, tick_count> values{};  // the last is the maximum
    };
    std::vector<scale_ticks> ticks() const;
    void set_value_format(value_format format);

private:
    void invalidate_all() { invalidate({0, 0, m_rect.w, m_rect.h}); }
    // The layout of the bars, shared by drawing and bar_at.
    std::int64_t group_width() const;
    std::int64_t bar_width() const;
    void draw_ticks(bitmap& target, tw_rect clip, int ox, int oy) const;

    std::int32_t m_object_count = 0;
    std::vector<chart_series> m_series;
    std::int32_t m_style = chart_style_linear;
    tw_menu_holder m_menu;
    value_format m_format;
};

// Paints a bar: its columns shaded from palette entry 255 at the left toward the dark end at
// the right, then its outline in entry 5; (x, y) are in target coordinates and the bar is cut
// to `clip` and the target.
void draw_chart_bar(bitmap& target, tw_rect clip, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h,
                    const std::uint32_t* palette);
