// The headless backend's wait: it moves the test clock and passes as much real time, so that
// a program idling on it does not spin; a scripted run (with a close time) moves the clock
// alone. The real time is recorded instead of slept.
#include "platform/headless/headless_window.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

struct null_handler final : platform_window_handler {
    void on_platform_event(const platform_event&) override {}
};

struct recorded_waits {
    headless_windows screen;
    std::vector<int> slept;
    recorded_waits() {
        screen.set_sleeper([this](int milliseconds) { slept.push_back(milliseconds); });
    }
};

TEST(headless_wait, one_wait_sleeps_as_long_as_it_moves_the_clock) {
    const struct {
        const char* what;
        int timer_period;  // 0: none
        bool input_waiting;
        int close_after;   // -1: none
        std::vector<int> slept;
        std::uint32_t clock;
    } cases[] = {
        {"idle: the whole timeout", 0, false, -1, {100}, 100},
        {"a timer ends the wait when it falls due", 30, false, -1, {30}, 30},
        {"waiting input ends it at once", 0, true, -1, {}, 0},
        {"a scripted run moves the clock alone", 0, false, 1000, {}, 100},
    };
    for (const auto& c : cases) {
        recorded_waits waits;
        null_handler handler;
        platform_window window = waits.screen.create_window(window_kind::application, &handler, {0, 0, 10, 10});
        if (c.timer_period)
            waits.screen.set_timer(window, 1, c.timer_period, [] {});
        if (c.input_waiting)
            waits.screen.press_key(0x41);
        if (c.close_after >= 0)
            waits.screen.close_windows_after(c.close_after);
        waits.screen.wait_events(100);
        EXPECT_EQ(waits.slept, c.slept) << c.what;
        EXPECT_EQ(waits.screen.now(), c.clock) << c.what;
    }
}

// The main loop's shape, idle for ten seconds of the clock: ten wake-ups a second, each after
// its whole wait, and the ten seconds passed in real time too.
TEST(headless_wait, an_idle_loop_wakes_ten_times_a_second) {
    recorded_waits waits;
    null_handler handler;
    waits.screen.show_window(waits.screen.create_window(window_kind::application, &handler, {0, 0, 10, 10}), true);
    int rounds = 0;
    waits.screen.dispatch_events();
    while (waits.screen.now() < 10000) {
        waits.screen.wait_events(100);
        waits.screen.dispatch_events();
        ++rounds;
    }
    EXPECT_EQ(rounds, 100);
    EXPECT_EQ(std::accumulate(waits.slept.begin(), waits.slept.end(), 0), 10000);
}

}  // namespace
