// Starting and stopping SDL once for both halves of the desktop backend, and the watch on
// the X connection.
#include "platform/sdl/sdl_video.h"

#include "platform/platform_trace.h"
#include "platform/sdl/sdl_library.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <string>
#include <vector>

namespace {

// The class of every window (WM_CLASS): the name of the program's desktop entry.
constexpr const char* window_class_name = "duvi-dex";

bool start_failed = false;
int holders = 0;
std::atomic<bool> lost{false};

using io_error_handler = int (*)(Display*);
using set_io_error_handler_fn = io_error_handler (*)(io_error_handler);
using error_handler = int (*)(Display*, XErrorEvent*);
using set_error_handler_fn = error_handler (*)(error_handler);
using display_string_fn = char* (*)(Display*);
display_string_fn display_string = nullptr;
std::atomic<error_handler> previous_error_handler{nullptr};

// The X windows destroyed last, as a ring: the error handler may run on another thread than
// the one that destroys windows (SDL reads its second connection wherever it sends on it).
constexpr std::size_t destroyed_windows_kept = 256;
std::array<std::atomic<unsigned long>, destroyed_windows_kept> destroyed_windows{};
std::atomic<std::size_t> next_destroyed{0};

bool was_destroyed(unsigned long x11_window) {
    if (x11_window == 0)
        return false;
    for (const auto& w : destroyed_windows)
        if (w.load(std::memory_order_relaxed) == x11_window)
            return true;
    return false;
}

// Lines about ignored errors, waiting for the window loop; bounded, since a fault that
// repeats on every request must not grow them without end.
constexpr std::size_t ignored_lines_kept = 32;
std::mutex ignored_mutex;
std::vector<std::string> ignored_lines;
unsigned long ignored_dropped = 0;

void queue_ignored(const char* line) {
    std::lock_guard<std::mutex> lock(ignored_mutex);
    if (ignored_lines.size() < ignored_lines_kept)
        ignored_lines.emplace_back(line);
    else
        ++ignored_dropped;
}

// Xlib calls this for every protocol error of every connection of the process. It must not
// make requests itself, so it neither asks the server about the window nor prints through
// anything that might.
int on_x_error(Display* display, XErrorEvent* error) {
    constexpr unsigned char bad_window = 3, bad_drawable = 9;
    const bool about_window = error->error_code == bad_window || error->error_code == bad_drawable;
    if (about_window && was_destroyed(error->resourceid)) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "X error ignored: %s for the destroyed window 0x%lx (request %u.%u, serial %lu)",
                      error->error_code == bad_window ? "BadWindow" : "BadDrawable", error->resourceid,
                      static_cast<unsigned>(error->request_code), static_cast<unsigned>(error->minor_code),
                      error->serial);
        queue_ignored(line);
        return 0;
    }
    error_handler previous = previous_error_handler.load();
    return previous ? previous(display, error) : 0;
}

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
// Called after SDL started its video, which installs an error handler of its own (and puts
// back the one it found when it shuts down): ours goes in front of it at every start.
void watch_the_display() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0)
        return;
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY);
    if (!x11)
        return;
    auto set_io_handler = reinterpret_cast<set_io_error_handler_fn>(dlsym(x11, "XSetIOErrorHandler"));
    auto set_handler = reinterpret_cast<set_error_handler_fn>(dlsym(x11, "XSetErrorHandler"));
    display_string = reinterpret_cast<display_string_fn>(dlsym(x11, "XDisplayString"));
    if (set_io_handler)
        set_io_handler(on_display_lost);
    if (set_handler) {
        error_handler previous = set_handler(on_x_error);
        // Never our own as the one before: a second start must not make it call itself.
        if (previous != on_x_error)
            previous_error_handler = previous;
    }
}

}  // namespace

bool sdl_video::display_lost() { return lost; }

void sdl_video::note_destroyed_window(unsigned long x11_window) {
    if (x11_window == 0 || was_destroyed(x11_window))
        return;
    std::size_t slot = next_destroyed.fetch_add(1, std::memory_order_relaxed) % destroyed_windows_kept;
    destroyed_windows[slot].store(x11_window, std::memory_order_relaxed);
}

void sdl_video::trace_ignored_errors() {
    std::vector<std::string> lines;
    unsigned long dropped = 0;
    {
        std::lock_guard<std::mutex> lock(ignored_mutex);
        if (ignored_lines.empty() && ignored_dropped == 0)
            return;
        lines.swap(ignored_lines);
        dropped = ignored_dropped;
        ignored_dropped = 0;
    }
    // The sink prints, and printing may call into the window system: outside the lock.
    for (const std::string& line : lines)
        platform_trace("%s", line.c_str());
    if (dropped)
        platform_trace("X errors ignored: %lu more of the same kind", dropped);
}

bool sdl_video::start() {
    if (m_started)
        return !display_lost();
    if (start_failed || display_lost())
        return false;
    std::string reason;
    if (!load_sdl_library(reason)) {
        start_failed = true;
        return false;
    }
    if (holders == 0) {
        // Without this hint the first window surface re-creates the X window (new id, shape
        // and position lost).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // A click-to-focus window manager would otherwise swallow the first click.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // The program decides when it ends: hiding its last window is not quitting.
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // The windows' WM_CLASS, by which docks and task bars match them to the desktop
        // entry (its StartupWMClass): the program's installed name, not the executable's
        // ("start"). SDL 2 reads it from the environment only; one set by the user stays.
        setenv("SDL_VIDEO_X11_WMCLASS", window_class_name, 0);
    }
    // Video only: the program's timers are its own (the backend's clock is SDL_GetTicks, its
    // waits SDL_WaitEventTimeout), so SDL's timer thread would be one more thread at every
    // start, and with it running X's input-method set-up reads its Compose file through
    // locked stream calls, one per character.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        start_failed = true;
        return false;
    }
    // Without a display SDL falls back to a driver that draws nowhere; the program would run
    // unseen and end as a success. Only a driver asked for by name (SDL_VIDEODRIVER, as the
    // backend's own tests do) may be one of those.
    const char* driver = SDL_GetCurrentVideoDriver();
    bool nowhere = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (nowhere && !std::getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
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
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (holders == 0)
        SDL_Quit();
}
