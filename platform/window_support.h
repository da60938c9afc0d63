// Window bookkeeping that every backend shares: timers computed in the loop, the
// double-click rule and rectangle helpers.
#pragma once

#include "platform/platform.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

// Intersection of two rectangles; empty (all zero) when they do not overlap.
platform_rect platform_intersect(const platform_rect& a, const platform_rect& b);
// The smallest rectangle holding both; an empty rectangle adds nothing.
platform_rect platform_union(const platform_rect& a, const platform_rect& b);
bool platform_rect_empty(const platform_rect& r);
bool platform_rect_contains(const platform_rect& r, int x, int y);
// An outline as the backends keep it: rectangles in window coordinates.
bool platform_outline_contains(const std::vector<platform_rect>& outline, int x, int y);
platform_rect platform_outline_box(const std::vector<platform_rect>& outline);

// True when the image has a size and one pixel for each of its points.
bool platform_image_complete(const platform_image& image);
// The held-button flag of a button number: 0 left, 1 right, any other middle.
std::uint32_t platform_button_flag_of(int button);

// Timers as the original platform keeps them: each falls due `period` milliseconds after it
// last ran, runs at most once per round of the loop, and is rescheduled from the time it ran.
class timer_table {
public:
    void set(platform_window window, std::uintptr_t id, int period_ms, std::function<void()> callback,
             std::uint32_t now);
    void kill(platform_window window, std::uintptr_t id);
    void kill_window(platform_window window);
    bool contains(platform_window window, std::uintptr_t id) const { return m_timers.count({window, id}) != 0; }

    // Runs every timer that is due at `now` and has not run in this round yet; a callback may
    // set or kill timers, its own included. True when one ran.
    bool run_due(std::uint32_t now, std::uint64_t round);
    // Milliseconds from `now` until the earliest timer falls due (0 when one is overdue);
    // -1 without timers.
    int time_to_next(std::uint32_t now) const;
    // The due time of the earliest timer; false without timers.
    bool next_due(std::uint32_t& due) const;

private:
    struct timer {
        int period = 10;
        std::uint32_t due = 0;
        std::uint64_t last_round = 0;
        std::uint64_t serial = 0;
        std::function<void()> callback;
    };
    using key = std::pair<platform_window, std::uintptr_t>;
    std::map<key, timer> m_timers;
    std::uint64_t m_serial = 0;
};

// The double-click rule of the original platform: a second press of the same button in the
// same window within 500 ms and within 2 pixels of the first press. The press after a
// double click starts afresh.
class click_tracker {
public:
    bool is_double(platform_window window, int button, int screen_x, int screen_y, std::uint32_t now);

private:
    platform_window m_window = 0;
    int m_button = -1;
    int m_x = 0;
    int m_y = 0;
    std::uint32_t m_time = 0;
};

inline constexpr std::uint32_t double_click_time_ms = 500;
inline constexpr int double_click_distance = 2;
inline constexpr int minimum_timer_period_ms = 10;
