// Timers, the double-click rule and rectangle helpers shared by the window backends.
#include "platform/window_support.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

// Rectangle edges are summed in 64 bits, and a rectangle whose width or height is not positive
// counts as empty. Timers live in a map keyed by window and id: set stores a due time and a fresh
// serial, run_due fires what has come due and moves its due time on, and time_to_next turns the
// earliest due time into a wait. Times are 32-bit millisecond counts that may wrap, so they are
// compared by the sign of their difference. The click tracker holds one earlier press and forgets
// it once a pair is complete.
platform_rect platform_intersect(const platform_rect& a, const platform_rect& b) {
    if (platform_rect_empty(a) || platform_rect_empty(b))
        return {};
    std::int64_t left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    // Far edges are exclusive. For {0, 0, 10, 10} and {6, 4, 10, 10} both come out as 10, so the
    // result is {6, 4, 4, 6}.
    std::int64_t right = std::min<std::int64_t>(std::int64_t{a.x} + a.w, std::int64_t{b.x} + b.w);
    std::int64_t bottom = std::min<std::int64_t>(std::int64_t{a.y} + a.h, std::int64_t{b.y} + b.h);
    if (right <= left || bottom <= top)
        return {};
    return {static_cast<std::int32_t>(left), static_cast<std::int32_t>(top), static_cast<std::int32_t>(right - left),
            static_cast<std::int32_t>(bottom - top)};
}

platform_rect platform_union(const platform_rect& a, const platform_rect& b) {
    // Without this an empty rectangle would still stretch the result to its own position.
    if (platform_rect_empty(b))
        return a;
    if (platform_rect_empty(a))
        return b;
    std::int64_t left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    std::int64_t right = std::max<std::int64_t>(std::int64_t{a.x} + a.w, std::int64_t{b.x} + b.w);
    std::int64_t bottom = std::max<std::int64_t>(std::int64_t{a.y} + a.h, std::int64_t{b.y} + b.h);
    return {static_cast<std::int32_t>(left), static_cast<std::int32_t>(top), static_cast<std::int32_t>(right - left),
            static_cast<std::int32_t>(bottom - top)};
}

bool platform_rect_empty(const platform_rect& r) { return r.w <= 0 || r.h <= 0; }

bool platform_rect_contains(const platform_rect& r, int x, int y) {
    return x >= r.x && y >= r.y && std::int64_t{x} - r.x < r.w && std::int64_t{y} - r.y < r.h;
}

bool platform_outline_contains(const std::vector<platform_rect>& outline, int x, int y) {
    return std::any_of(outline.begin(), outline.end(), [&](const platform_rect& r) { return platform_rect_contains(r, x, y); });
}

platform_rect platform_outline_box(const std::vector<platform_rect>& outline) {
    platform_rect box;
    for (const auto& r : outline)
        box = platform_union(box, r);
    return box;
}

bool platform_image_complete(const platform_image& image) {
    // The sign checks come first, since a negative size would turn into a huge one in the cast.
    return image.width >= 1 && image.height >= 1 &&
           image.pixels.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
}

std::uint32_t platform_button_flag_of(int button) {
    switch (button) {
    case 0: return PLATFORM_BUTTON_LEFT;
    case 1: return PLATFORM_BUTTON_RIGHT;
    default: return PLATFORM_BUTTON_MIDDLE;
    }
}

void timer_table::set(platform_window window, std::uintptr_t id, int period_ms, std::function<void()> callback,
                      std::uint32_t now) {
    timer& t = m_timers[{window, id}];
    t.period = std::max(period_ms, minimum_timer_period_ms);
    t.due = now + static_cast<std::uint32_t>(t.period);
    // A fresh timer looks as if it ran in round 0, so run_due needs another round number for it to
    // fire.
    t.last_round = 0;
    t.serial = ++m_serial;
    t.callback = std::move(callback);
}

void timer_table::kill(platform_window window, std::uintptr_t id) { m_timers.erase({window, id}); }

void timer_table::kill_window(platform_window window) {
    for (auto it = m_timers.begin(); it != m_timers.end();)
        it = it->first.first == window ? m_timers.erase(it) : std::next(it);
}

bool timer_table::run_due(std::uint32_t now, std::uint64_t round) {
    // Callbacks may change the table: walk a snapshot of the keys and look each one up again.
    struct due_timer {
        key k;
        std::uint64_t serial;
        std::uint32_t due;
    };
    std::vector<due_timer> due;
    // With now = 5 and due = 0xFFFFFFFB the difference is 10, so a due time from before the wrap
    // still counts as past.
    for (const auto& [k, t] : m_timers)
        if (static_cast<std::int32_t>(now - t.due) >= 0 && t.last_round != round)
            due.push_back({k, t.serial, t.due});
    std::sort(due.begin(), due.end(),
              [](const due_timer& a, const due_timer& b) { return static_cast<std::int32_t>(a.due - b.due) < 0; });
    bool ran = false;
    for (const due_timer& timer : due) {
        auto it = m_timers.find(timer.k);
        if (it == m_timers.end() || it->second.serial != timer.serial)
            continue;  // killed or replaced by an earlier callback of this round
        // The entry is updated before the callback runs, because the callback may erase it and
        // leave the iterator dangling. Missed periods are not made up: with period 100, due 1000
        // and now 1250, the timer runs once and is next due at 1350.
        it->second.last_round = round;
        it->second.due = now + static_cast<std::uint32_t>(it->second.period);
        // A copy, because the callback may kill its own timer.
        std::function<void()> callback = it->second.callback;
        ran = true;
        if (callback)
            callback();
    }
    return ran;
}

bool timer_table::next_due(std::uint32_t& due) const {
    bool found = false;
    for (const auto& [k, t] : m_timers) {
        if (!found || static_cast<std::int32_t>(t.due - due) < 0)
            due = t.due;
        found = true;
    }
    return found;
}

int timer_table::time_to_next(std::uint32_t now) const {
    std::uint32_t due = 0;
    if (!next_due(due))
        return -1;
    auto left = static_cast<std::int32_t>(due - now);
    return left < 0 ? 0 : left;
}

bool click_tracker::is_double(platform_window window, int button, int screen_x, int screen_y, std::uint32_t now) {
    // The distance counts per axis, so a move of 2 both ways still passes.
    bool twice = window == m_window && button == m_button && now - m_time <= double_click_time_ms &&
                 std::abs(screen_x - m_x) <= double_click_distance && std::abs(screen_y - m_y) <= double_click_distance;
    if (twice) {
        // Clearing the window keeps a third quick press from pairing with the second; it is stored
        // as a first press instead.
        m_window = 0;
        return true;
    }
    m_window = window;
    m_button = button;
    m_x = screen_x;
    m_y = screen_y;
    m_time = now;
    return false;
}
