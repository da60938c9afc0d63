// The desktop backend without a display: SDL's dummy video driver runs its windows, which is
// enough to see what a quit request (SIGTERM, through SDL's own handler) turns into.
#include "platform/sdl/sdl_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

struct recording_handler final : platform_window_handler {
    std::vector<platform_event_type> events;
    void on_platform_event(const platform_event& event) override { events.push_back(event.type); }
    long closes() const { return std::count(events.begin(), events.end(), platform_event_type::close); }
};

class sdl_windows_test : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        windows = std::make_unique<sdl_windows>();
    }
    void TearDown() override { windows.reset(); }

    std::unique_ptr<sdl_windows> windows;
};

TEST_F(sdl_windows_test, sigterm_closes_every_shown_top_level_window_and_each_one_shown_later) {
    recording_handler main_handler, popup_handler, hidden_handler, later_handler;
    const platform_window main = windows->create_window(window_kind::application, &main_handler, {0, 0, 100, 80});
    if (!main)
        GTEST_SKIP() << "SDL's dummy video driver is not available";
    const platform_window popup = windows->create_window(window_kind::popup, &popup_handler, {10, 10, 20, 20});
    const platform_window hidden = windows->create_window(window_kind::application, &hidden_handler, {0, 0, 50, 50});
    const platform_window later = windows->create_window(window_kind::application, &later_handler, {0, 0, 50, 50});
    ASSERT_TRUE(popup && hidden && later);
    windows->set_window_owner(popup, main);
    windows->show_window(main, true);
    windows->show_window(popup, true);
    windows->dispatch_events();
    EXPECT_EQ(main_handler.closes(), 0);

    struct sigaction current {};
    sigaction(SIGTERM, nullptr, &current);
    if (current.sa_handler == SIG_DFL || current.sa_handler == SIG_IGN)
        GTEST_SKIP() << "SDL did not take SIGTERM over in this process";
    std::raise(SIGTERM);
    windows->dispatch_events();
    EXPECT_EQ(main_handler.closes(), 1);
    // The popup goes with its owner; a hidden window has nothing to close.
    EXPECT_EQ(popup_handler.closes(), 0);
    EXPECT_EQ(hidden_handler.closes(), 0);
    // A window shown after the request (a program still starting) is asked to close as well.
    windows->show_window(later, true);
    windows->dispatch_events();
    EXPECT_EQ(later_handler.closes(), 1);
    EXPECT_EQ(main_handler.closes(), 1);
}

}  // namespace
