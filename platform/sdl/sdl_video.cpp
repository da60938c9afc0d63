// Starting and stopping SDL once for both halves of the desktop backend, and the watch on
// the X connection.
#include "platform/sdl/sdl_video.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace {

bool start_failed = false;
int holders = 0;
std::atomic<bool> lost{false};

using io_error_handler = int (*)(Display*);
using set_io_error_handler_fn = io_error_handler (*)(io_error_handler);
using display_string_fn = char* (*)(Display*);
display_string_fn display_string = nullptr;

// Xlib ends the program when this returns; ending it here keeps the clean-up that exit()
// runs away from the dead connection (the backend checks display_lost() first).
int on_display_lost(Display* display) {
    lost = true;
    const char* name = display && display_string ? display_string(display) : std::getenv("DISPLAY");
    std::fprintf(stderr, "The connection to the display %s was lost: the program ends.\n", name ? name : "");
    std::fflush(stderr);
    std::exit(1);
}

// On X11 only; the library is the one SDL already loaded, so the program links nothing more.
void watch_the_display() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0)
        return;
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY);
    if (!x11)
        return;
    auto set_handler = reinterpret_cast<set_io_error_handler_fn>(dlsym(x11, "XSetIOErrorHandler"));
    display_string = reinterpret_cast<display_string_fn>(dlsym(x11, "XDisplayString"));
    if (set_handler)
        set_handler(on_display_lost);
}

}  // namespace

bool sdl_video::display_lost() { return lost; }

bool sdl_video::start() {
    if (m_started)
        return !display_lost();
    if (start_failed || display_lost())
        return false;
    if (holders == 0) {
        // Without this hint the first window surface re-creates the X window (new id, shape
        // and position lost).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // A click-to-focus window manager would otherwise swallow the first click.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // The program decides when it ends: hiding its last window is not quitting.
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        start_failed = true;
        return false;
    }
    // Without a display SDL falls back to a driver that draws nowhere; the program would run
    // unseen and end as a success. Only a driver asked for by name (SDL_VIDEODRIVER, as the
    // backend's own tests do) may be one of those.
    const char* driver = SDL_GetCurrentVideoDriver();
    bool nowhere = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (nowhere && !std::getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER);
        const char* display = std::getenv("DISPLAY");
        SDL_SetError("no display could be opened (DISPLAY %s%s)", display ? "is " : "is not set", display ? display : "");
        start_failed = true;
        return false;
    }
    if (holders++ == 0)
        watch_the_display();
    m_started = true;
    return true;
}

sdl_video::~sdl_video() {
    if (!m_started)
        return;
    --holders;
    // With the display gone, shutting SDL down would wait on the dead connection.
    if (display_lost())
        return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER);
    if (holders == 0)
        SDL_Quit();
}
