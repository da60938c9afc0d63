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
#pragma once

#include "duvi/control.h"
#include "duvi/tw_interactive.h"
#include "ovui/tw_menu_holder.h"

#include <cstdint>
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

    tw_comparechart() = default;

    // The style menu at the pointer, for the array the chart is attached to.
    bool on_rclick(int x, int y) override;
    void draw(bitmap* target, tw_rect clip, int ox, int oy) override;
    tw_result on_notify(int msg, int a, int x, int y, void* ptr) override;

    int object_count() const { return m_object_count; }
    const std::vector<chart_series>& series() const { return m_series; }
    int style() const { return m_style; }
    // The height of a bar of value v on a scale of maximum m in a chart h pixels high (at
    // least 1 for a value that is not 0; 0 for v = 0 or m = 0).
    static int bar_height(std::uint32_t v, std::uint32_t m, int h, int style);

private:
    void invalidate_all() { invalidate({0, 0, m_rect.w, m_rect.h}); }

    std::int32_t m_object_count = 0;
    std::vector<chart_series> m_series;
    std::int32_t m_style = chart_style_linear;
    tw_menu_holder m_menu;
};

// Paints a bar: its columns shaded from palette entry 255 at the left toward the dark end at
// the right, then its outline in entry 5; (x, y) are in target coordinates and the bar is cut
// to `clip` and the target.
void draw_chart_bar(bitmap& target, tw_rect clip, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h,
                    const std::uint32_t* palette);
