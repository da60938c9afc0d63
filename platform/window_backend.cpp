// Keeps the window system of the backend in use, made by the backend itself.
#include "platform/platform.h"
#include "platform/sdl/sdl_window.h"

namespace {

struct window_backend {
    const platform* owner = nullptr;
    std::unique_ptr<window_system> windows;
};

window_backend& current() {
    static window_backend backend;
    return backend;
}

}  // namespace

std::unique_ptr<window_system> platform::make_window_system() {
    return std::make_unique<sdl_windows>();
}

window_system& the_windows() {
    platform& p = the_platform();
    window_backend& b = current();
    if (!b.windows || b.owner != &p) {
        b.windows.reset();
        b.windows = p.make_window_system();
        b.owner = &p;
    }
    return *b.windows;
}
