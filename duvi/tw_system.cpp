// Thin wrappers over the platform's window services.
#include "duvi/tw_system.h"

#include "platform/platform.h"

namespace {

// Calls are passed on to the platform's windows object, with rectangles and points copied into the
// type the other side uses. The timer calls check the handle first, since it arrives as a
// pointer-wide request answer and is narrowed to the platform's handle type; zero, negative
// answers such as -1 and values above INT32_MAX are turned away.
bool valid_handle(tw_result hwnd) { return hwnd > 0 && hwnd <= INT32_MAX; }

}  // namespace

bool tw_set_timer(tw_result hwnd, std::uintptr_t id, int period_ms, std::function<void()> callback) {
    if (!valid_handle(hwnd))
        return false;
    the_windows().set_timer(static_cast<platform_window>(hwnd), id, period_ms, std::move(callback));
    return true;
}

void tw_kill_timer(tw_result hwnd, std::uintptr_t id) {
    // An unusable handle is ignored silently.
    if (valid_handle(hwnd))
        the_windows().kill_timer(static_cast<platform_window>(hwnd), id);
}

tw_rect tw_work_area() {
    platform_rect r = the_windows().work_area();
    return {r.x, r.y, r.w, r.h};
}

void tw_cursor_position(int& x, int& y) {
    platform_point p = the_windows().cursor_position();
    x = p.x;
    y = p.y;
}

std::uint32_t tw_milliseconds() { return the_windows().milliseconds(); }

void tw_show_outline(tw_rect r) { the_windows().show_outline({r.x, r.y, r.w, r.h}); }

void tw_hide_outline() { the_windows().hide_outline(); }
