// Keeps the window system of the backend in use: the desktop's or the in-process one, as the
// backend asks.
#include "platform/platform.h"
#include "platform/headless/headless_window.h"
#include "platform/scaled_windows.h"
#ifdef _WIN32
#include "platform/win32/win32_window.h"
using desktop_windows = win32_windows;
#else
#include "platform/sdl/sdl_window.h"
using desktop_windows = sdl_windows;
#endif

#include <cstdlib>

namespace {

struct window_backend {
    const platform* owner = nullptr;
    std::unique_ptr<window_system> windows;
    std::string scale_warning;
    window_scale_fit fit;  // the program's largest window, which the scale should fit
    // A box asked for after the end of main() finds no window system, not a destroyed one.
    ~window_backend() { set_window_message_box(nullptr); }
};

// Built on the first call, so no other static's initialisation order matters.
window_backend& current() {
    static window_backend backend;
    return backend;
}

bool show_box(const std::string& text, const std::string& caption, message_box_icon icon) {
    window_backend& b = current();
    return b.windows && b.windows->show_message_box(text, caption, icon);
}

}  // namespace

window_system& the_windows() {
    platform& p = the_platform();
    window_backend& b = current();
    if (!b.windows || b.owner != &p) {
        b.windows.reset();
        std::unique_ptr<window_system> windows;
        if (p.window_backend() == window_backend_kind::in_process)
            windows = std::make_unique<headless_windows>();
        else
            windows = std::make_unique<desktop_windows>();
        window_scale_fit fit = b.fit;
        if (fit.width > 0 && fit.height > 0)
            fit.work_area = windows->work_area();
        const window_scale_choice scale = choose_window_scale(std::getenv("DUVI_SCALE"), windows->screen_dpi(), fit);
        b.scale_warning = scale.warning;
        if (scale.scale > 1)
            windows = std::make_unique<scaled_windows>(std::move(windows), scale.scale);
        b.windows = std::move(windows);
        b.owner = &p;
        set_window_message_box(show_box);
    }
    return *b.windows;
}

// Empty until the_windows() has first run, since the scale is chosen there.
const std::string& window_scale_warning() { return current().scale_warning; }

void set_window_scale_fit(int width, int height) {
    current().fit.width = width;
    current().fit.height = height;
}
