// The main loop: pump the window messages and wait for input until no window of the
// application window list is visible any more; in console mode a key press rebuilds the
// Pokédex window (a reload of the skin).
#pragma once

#include <functional>

// What the loop drives, so that it runs the same over real windows and in tests.
struct main_loop_steps {
    std::function<void()> pump_messages;
    std::function<bool()> all_windows_finished;
    std::function<void()> destroy_all_windows;
    std::function<void()> show_dex_window;
    std::function<void(int timeout_ms)> wait_for_input;
};

// How long one wait for input lasts at most, in milliseconds.
inline constexpr int main_loop_wait_ms = 100;
// How many rounds the keyboard is drained after a reload.
inline constexpr int main_loop_drain_rounds = 10;

void run_main_loop(const main_loop_steps& steps);
