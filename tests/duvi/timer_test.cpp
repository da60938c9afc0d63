// Timers on the test clock: periods, the minimum period, replacing, killing (also from the
// callback itself), and timers ending with their window.
#include "tests/duvi/duvi_test_support.h"

#include "duvi/tw_system.h"

#include <memory>

namespace {

class timer_test : public headless_test {
protected:
    // The base set-up runs before the window is created, and TearDown mirrors this by destroying
    // the window before the base tear-down.
    void SetUp() override {
        headless_test::SetUp();
        window = std::make_unique<tw_mainwindow>();
        hwnd = window->request(TWR_GETHWND, nullptr);
    }
    void TearDown() override {
        window.reset();
        headless_test::TearDown();
    }
    std::unique_ptr<tw_mainwindow> window;
    tw_result hwnd = 0;
    // Holds either the clock time of a run or a marker telling which callback ran, depending on
    // the test.
    std::vector<std::uint32_t> fired;
};

TEST_F(timer_test, a_timer_runs_every_period_from_the_loop_until_killed) {
    ASSERT_TRUE(tw_set_timer(hwnd, 1, 50, [&] { fired.push_back(screen().now()); }));
    screen().advance(49);
    EXPECT_TRUE(fired.empty());
    // The clock goes from 49 to 160, so one call has to run three due periods, each at its own
    // time; the next would be at 200.
    screen().advance(111);
    EXPECT_EQ(fired, (std::vector<std::uint32_t>{50, 100, 150}));
    tw_kill_timer(hwnd, 1);
    screen().advance(500);
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(timer_test, setting_the_same_id_again_replaces_the_timer_and_periods_have_a_floor) {
    tw_set_timer(hwnd, 7, 500, [&] { fired.push_back(1); });
    screen().advance(300);
    // At 300 the first timer still has 200 ms to go, so no 1 is recorded. With the floor of 10 ms,
    // the next 30 ms hold three runs instead of thirty.
    tw_set_timer(hwnd, 7, 1, [&] { fired.push_back(2); });  // becomes 10 ms
    screen().advance(30);
    EXPECT_EQ(fired, (std::vector<std::uint32_t>{2, 2, 2}));
}

TEST_F(timer_test, a_callback_may_kill_its_own_timer_and_start_another) {
    // The button's repeat: 500 ms once, then every 50 ms.
    tw_set_timer(hwnd, 3, 500, [&] {
        fired.push_back(screen().now());
        // Replaces the timer while its own callback is running. The inner callback uses only
        // members of the fixture, so it does not depend on the outer one staying alive.
        tw_set_timer(hwnd, 3, 50, [&] { fired.push_back(screen().now()); });
    });
    screen().advance(600);
    EXPECT_EQ(fired, (std::vector<std::uint32_t>{500, 550, 600}));
    tw_set_timer(hwnd, 4, 20, [&] {
        fired.push_back(0);
        tw_kill_timer(hwnd, 4);
    });
    tw_kill_timer(hwnd, 3);
    fired.clear();
    // Five periods of 20 ms fit in here, but the timer kills itself in the first.
    screen().advance(100);
    EXPECT_EQ(fired, (std::vector<std::uint32_t>{0}));
}

TEST_F(timer_test, timers_end_with_their_window_and_need_a_window) {
    tw_set_timer(hwnd, 1, 10, [&] { fired.push_back(1); });
    // The window goes before the first period is over, so the callback must not run at all.
    window.reset();
    screen().advance(100);
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(tw_set_timer(-1, 1, 10, [] {}));  // a window outside any tree
    EXPECT_FALSE(tw_set_timer(0, 1, 10, [] {}));
    tw_kill_timer(-1, 1);
}

TEST_F(timer_test, waiting_moves_the_test_clock_to_the_next_timer_at_most) {
    tw_set_timer(hwnd, 1, 30, [&] { fired.push_back(screen().now()); });
    std::uint32_t start = tw_milliseconds();
    // The wait ends at the timer due after 30 ms, not after the full 100.
    screen().wait_events(100);
    EXPECT_EQ(tw_milliseconds() - start, 30u);
    screen().dispatch_events();
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(timer_test, a_run_without_a_display_can_have_its_windows_closed_after_a_time) {
    window->show(true);
    screen().close_windows_after(250);
    // Two waits bring the clock to 200, short of 250; the third reaches the limit and the window
    // is hidden.
    for (int round = 0; round < 2; ++round) {
        screen().wait_events(100);
        screen().dispatch_events();
    }
    EXPECT_TRUE(window->visible());
    screen().wait_events(100);
    screen().dispatch_events();
    EXPECT_FALSE(window->visible());
}

}  // namespace
