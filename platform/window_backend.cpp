// Keeps the window system of the backend in use, made by the backend itself.
#include "platform/platform.h"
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
    // Only compared by address, never dereferenced, to tell which platform object the windows were
    // made by.
    const platform* owner = nullptr;
    std::unique_ptr<window_system> windows;
    std::string scale_warning;
};

// Built on the first call, so no other static's initialisation order matters.
window_backend& current() {
    static window_backend backend;
    return backend;
}

}  // namespace

std::unique_ptr<window_system> platform::make_window_system() {
    return std::make_unique<desktop_windows>();
}

window_system& the_windows() {
    platform& p = the_platform();
    window_backend& b = current();
    if (!b.windows || b.owner != &p) {
        // The old system is destroyed before its successor is made, so the two never overlap;
        // references returned earlier dangle from here.
        b.windows.reset();
        std::unique_ptr<window_system> windows = p.make_window_system();
        const window_scale_choice scale = choose_window_scale(std::getenv("DUVI_SCALE"), windows->screen_dpi());
        b.scale_warning = scale.warning;
        // At a scale of 1 the backend is used directly, with no wrapper.
        if (scale.scale > 1)
            windows = std::make_unique<scaled_windows>(std::move(windows), scale.scale);
        b.windows = std::move(windows);
        b.owner = &p;
    }
    return *b.windows;
}

// Empty until the_windows() has first run, since the scale is chosen there.
const std::string& window_scale_warning() { return current().scale_warning; }
