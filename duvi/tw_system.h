// The few system services that controls use directly: timers on a top-level window (by the
// handle that TWR_GETHWND answers), the desktop work area, the mouse position, the clock and
// the sizer's rubber band on the screen.
#pragma once

#include "duvi/tw_messages.h"
#include "duvi/tw_rect.h"

#include <cstdint>
#include <functional>

// Starts (or restarts) the timer `id` of the window `hwnd`: `callback` runs from the message
// loop every `period_ms`. False when `hwnd` is no window (for example -1 from a window that
// is not in a tree yet).
bool tw_set_timer(tw_result hwnd, std::uintptr_t id, int period_ms, std::function<void()> callback);
void tw_kill_timer(tw_result hwnd, std::uintptr_t id);

// Screen coordinates.
tw_rect tw_work_area();
void tw_cursor_position(int& x, int& y);
std::uint32_t tw_milliseconds();

// The rubber band: an outline on the screen that leaves no trace when removed.
void tw_show_outline(tw_rect screen_rect);
void tw_hide_outline();
