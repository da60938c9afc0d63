// The desktop backend on a real X server (run under Xvfb by sdl_x11_test.sh): X protocol
// errors about windows it has destroyed are traced and ignored instead of ending the
// program, every other error still reaches the handler before ours, and menus that come and
// go while timers wake the loop leave no error behind at all; a window that closes gives the
// keyboard back; scaled windows enlarged by the server show exactly the pixels of the
// program's own enlarging, and without RENDER the program enlarges them itself.
#include "platform/platform_trace.h"
#include "platform/scaled_windows.h"
#include "platform/sdl/sdl_window.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

// After gtest: Xlib's macros (None) clash with its names.
#include "platform/sdl/x11_server_scaling.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> traced;
void record_trace(const char* line) { traced.emplace_back(line); }

// The handler SDL finds when it starts, and so the last one in the chain: it stands for
// Xlib's default, which would end the program.
std::vector<XErrorEvent> passed_on;
int record_error(Display*, XErrorEvent* error) {
    passed_on.push_back(*error);
    return 0;
}

struct nothing_handler final : platform_window_handler {
    void on_platform_event(const platform_event&) override {}
};

class sdl_x11_test : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "no X display (the test runs under Xvfb from sdl_x11_test.sh)";
        unsetenv("SDL_VIDEODRIVER");
        XSetErrorHandler(record_error);
        set_platform_trace_sink(record_trace);
        traced.clear();
        passed_on.clear();
        windows = std::make_unique<sdl_windows>();
        main = windows->create_window(window_kind::application, &handler, {10, 10, 200, 150});
        ASSERT_NE(main, 0u) << "no window on the X display";
        // The backend makes a window's X window when it is first shown.
        windows->show_window(main, true);
        display = static_cast<Display*>(windows->x11_display());
        ASSERT_NE(display, nullptr) << "SDL does not run on X11 here";
        windows->dispatch_events();
    }
    void TearDown() override {
        windows.reset();
        set_platform_trace_sink(nullptr);
    }

    // A menu-like popup of the main window, shown, then destroyed; its X window, now gone.
    unsigned long destroyed_popup() {
        platform_window popup = windows->create_window(window_kind::popup, &handler, {40, 40, 60, 80});
        windows->set_window_owner(popup, main);
        windows->show_window(popup, true);
        windows->dispatch_events();
        unsigned long x11 = windows->x11_window(popup);
        windows->destroy_window(popup);
        return x11;
    }

    // Lets the server answer everything sent so far (errors included), then lets the loop
    // hand on what the error handler noted.
    void settle() {
        XSync(display, False);
        windows->dispatch_events();
    }

    nothing_handler handler;
    std::unique_ptr<sdl_windows> windows;
    platform_window main = 0;
    Display* display = nullptr;
};

void send_message(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.format = 8;
    event.xclient.message_type = XInternAtom(display, "_SDL_WAKEUP", False);
    XSendEvent(display, window, False, NoEventMask, &event);
}

void fill(Display* display, Window window) {
    XFillRectangle(display, window, DefaultGC(display, DefaultScreen(display)), 0, 0, 4, 4);
}

TEST_F(sdl_x11_test, errors_about_destroyed_windows_are_traced_and_ignored_and_others_passed_on) {
    enum class target { destroyed_popup, live_main, never_a_window };
    struct fault {
        const char* what;
        target window;
        std::function<void(Display*, Window)> request;
        unsigned char error_code;
        bool ignored;
    };
    const fault faults[] = {
        {"a message in flight to a menu that closed", target::destroyed_popup, send_message, BadWindow, true},
        {"the focus given to a menu that closed", target::destroyed_popup,
         [](Display* d, Window w) { XSetInputFocus(d, w, RevertToNone, CurrentTime); }, BadWindow, true},
        {"a move of a menu that closed", target::destroyed_popup,
         [](Display* d, Window w) { XMoveWindow(d, w, 5, 5); }, BadWindow, true},
        {"drawing on a menu that closed", target::destroyed_popup, fill, BadDrawable, true},
        // An id that names no window the backend ever had is a fault, not a late request.
        {"a message to an id that was never a window", target::never_a_window, send_message, BadWindow, false},
        {"drawing on an id that was never a window", target::never_a_window, fill, BadDrawable, false},
        // Errors of other kinds go on whatever window they name.
        {"a bad value in a request about a live window", target::live_main,
         [](Display* d, Window w) { XSetInputFocus(d, w, 99, CurrentTime); }, BadValue, false},
    };
    for (const fault& f : faults) {
        SCOPED_TRACE(f.what);
        traced.clear();
        passed_on.clear();
        Window window = f.window == target::destroyed_popup ? destroyed_popup()
                        : f.window == target::live_main     ? windows->x11_window(main)
                                                            : windows->x11_window(main) + 0x7ffff;
        ASSERT_NE(window, 0u);
        f.request(display, window);
        settle();
        if (f.ignored) {
            EXPECT_TRUE(passed_on.empty());
            ASSERT_EQ(traced.size(), 1u);
            char id[32];
            std::snprintf(id, sizeof id, "0x%lx", window);
            EXPECT_NE(traced[0].find(f.error_code == BadWindow ? "BadWindow" : "BadDrawable"), std::string::npos)
                << traced[0];
            EXPECT_NE(traced[0].find(id), std::string::npos) << traced[0];
        } else {
            EXPECT_TRUE(traced.empty()) << (traced.empty() ? "" : traced[0]);
            ASSERT_EQ(passed_on.size(), 1u);
            EXPECT_EQ(passed_on[0].error_code, f.error_code);
        }
    }
    // The program and its window are still there.
    EXPECT_EQ(windows->window_rect(main).w, 200);
}

TEST_F(sdl_x11_test, menus_closed_right_after_a_timer_woke_the_loop_leave_no_x_error) {
    // What once ended the program now and then: each wait sent a wake-up message to the
    // newest window, the menu, which the loop then destroyed at once.
    for (int i = 0; i < 200; ++i) {
        platform_window popup = windows->create_window(window_kind::popup, &handler, {40, 40, 60, 80});
        windows->set_window_owner(popup, main);
        windows->show_window(popup, true);
        bool fired = false;
        windows->set_timer(main, 1, 1 + i % 4, [&] { fired = true; });
        while (!fired) {
            windows->dispatch_events();
            if (!fired)
                windows->wait_events(100);
        }
        windows->kill_timer(main, 1);
        windows->destroy_window(popup);
    }
    settle();
    EXPECT_TRUE(traced.empty()) << traced.size() << " ignored, the first: " << traced[0];
    EXPECT_TRUE(passed_on.empty()) << passed_on.size() << " passed on";
}

// Without a window manager the X server gives the keyboard to nobody when the focused window
// goes: the backend hands it to the window shown before, or keys reach no window at all.
TEST_F(sdl_x11_test, a_closing_window_gives_the_keyboard_back_to_the_window_before_it) {
    const auto focused = [&] {
        settle();
        Window window = 0;
        int revert = 0;
        XGetInputFocus(display, &window, &revert);
        return static_cast<unsigned long>(window);
    };
    const unsigned long main_x11 = windows->x11_window(main);
    for (bool destroy : {false, true}) {
        platform_window about = windows->create_window(window_kind::application, &handler, {30, 30, 120, 60});
        windows->show_window(about, true);
        windows->focus_window(about);
        EXPECT_EQ(focused(), windows->x11_window(about)) << "the box takes the keyboard when it shows";
        if (destroy)
            windows->destroy_window(about);
        else
            windows->show_window(about, false);
        EXPECT_EQ(focused(), main_x11) << (destroy ? "destroyed" : "hidden");
        windows->destroy_window(about);
    }
}

// A surface (bottom-up, as the toolkit presents it) whose every pixel differs from its
// neighbours, so that a pixel taken one place off shows.
std::vector<std::uint32_t> pattern_surface(int width, int height, std::uint32_t seed) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(height - 1 - y) * width + x] =
                ((static_cast<std::uint32_t>(x) * 0x3B1F + static_cast<std::uint32_t>(y) * 0x9E37 + seed) * 2654435761u) &
                0xFFFFFFu;
    return pixels;
}

// The window's pixels as the server holds them, from the top.
std::vector<std::uint32_t> read_window(Display* display, unsigned long window, int width, int height) {
    XSync(display, False);
    std::vector<std::uint32_t> shown;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                              AllPlanes, ZPixmap);
    if (!image)
        return shown;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            shown.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu);
    XDestroyImage(image);
    return shown;
}

// The first pixel where the window differs from the surface enlarged `scale` times, as text.
std::string first_difference(const std::vector<std::uint32_t>& shown, const std::vector<std::uint32_t>& surface,
                             int width, int height, int scale) {
    const int big_w = width * scale, big_h = height * scale;
    if (shown.size() != static_cast<std::size_t>(big_w) * big_h)
        return "the window could not be read back";
    for (int y = 0; y < big_h; ++y)
        for (int x = 0; x < big_w; ++x) {
            const std::uint32_t want = surface[static_cast<std::size_t>(height - 1 - y / scale) * width + x / scale];
            const std::uint32_t got = shown[static_cast<std::size_t>(y) * big_w + x];
            if (got != want) {
                char line[96];
                std::snprintf(line, sizeof line, "(%d, %d): 0x%06x, not 0x%06x", x, y, got, want);
                return line;
            }
        }
    return "";
}

TEST_F(sdl_x11_test, scaled_presents_through_the_server_show_the_programs_own_enlarging) {
    struct scaled_case {
        const char* what;
        int scale;
        bool without_render;  // a call of RENDER missing: the program enlarges itself
    };
    const scaled_case cases[] = {
        {"scale 2 on the server", 2, false},
        {"scale 3 on the server", 3, false},
        {"scale 3 without RENDER", 3, true},
    };
    for (const scaled_case& c : cases) {
        SCOPED_TRACE(c.what);
        auto owned = std::make_unique<sdl_windows>();
        sdl_windows& inner = *owned;
        scaled_windows scaled(std::move(owned), c.scale);
        int width = 41, height = 29;
        platform_window window = scaled.create_window(window_kind::application, &handler, {7, 5, width, height});
        ASSERT_NE(window, 0u);
        scaled.show_window(window, true);
        scaled.dispatch_events();
        ASSERT_NE(inner.server_scaling_calls(), nullptr);
        if (c.without_render)
            inner.server_scaling_calls()->composite = nullptr;
        Display* d = static_cast<Display*>(inner.x11_display());
        const unsigned long x11 = inner.x11_window(window);

        // The whole surface, then a part of it anew (its place in the window must match).
        std::vector<std::uint32_t> surface = pattern_surface(width, height, 1);
        scaled.present(window, surface.data(), width, height, {0, 0, width, height});
        EXPECT_EQ(inner.scales_on_server(window), !c.without_render);
        EXPECT_EQ(first_difference(read_window(d, x11, width * c.scale, height * c.scale), surface, width, height,
                                   c.scale),
                  "")
            << "the whole surface";
        const std::vector<std::uint32_t> next = pattern_surface(width, height, 77);
        const platform_rect part{5, 3, 17, 11};
        for (int y = part.y; y < part.y + part.h; ++y)
            for (int x = part.x; x < part.x + part.w; ++x) {
                const std::size_t i = static_cast<std::size_t>(height - 1 - y) * width + x;
                surface[i] = next[i];
            }
        scaled.present(window, surface.data(), width, height, part);
        EXPECT_EQ(first_difference(read_window(d, x11, width * c.scale, height * c.scale), surface, width, height,
                                   c.scale),
                  "")
            << "a part presented anew";

        // The window grows (as a Pokémon opens): a surface of the new size. X confirms the
        // new size a little later; presents before that show nothing.
        width = 53;
        height = 37;
        scaled.set_window_rect(window, {7, 5, width, height});
        surface = pattern_surface(width, height, 5);
        std::string difference = "not tried";
        for (int round = 0; round < 100 && !difference.empty(); ++round) {
            scaled.dispatch_events();
            scaled.present(window, surface.data(), width, height, {0, 0, width, height});
            difference = first_difference(read_window(d, x11, width * c.scale, height * c.scale), surface, width,
                                          height, c.scale);
            if (!difference.empty())
                scaled.wait_events(10);
        }
        EXPECT_EQ(difference, "") << "after the window grew";
        EXPECT_EQ(inner.scales_on_server(window), !c.without_render);
        scaled.destroy_window(window);
    }
    settle();
    EXPECT_TRUE(traced.empty()) << traced.size() << " ignored, the first: " << traced[0];
    EXPECT_TRUE(passed_on.empty()) << passed_on.size() << " X errors, the first: " << int{passed_on[0].error_code};
}

}  // namespace
