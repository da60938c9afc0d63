// Chooses the window system that matches the backend in use.
#include "platform/headless/headless_platform.h"
#include "platform/headless/headless_window.h"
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

window_system& the_windows() {
    platform& p = the_platform();
    window_backend& b = current();
    if (!b.windows || b.owner != &p) {
        b.windows.reset();
        if (dynamic_cast<headless_platform*>(&p))
            b.windows = std::make_unique<headless_windows>();
        else
            b.windows = std::make_unique<sdl_windows>();
        b.owner = &p;
    }
    return *b.windows;
}
