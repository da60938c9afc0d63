// The main loop: it ends when no window is visible, waits 100 ms a round, and in console
// mode rebuilds the Pokédex window on a key press, draining a held key for at most 10 rounds.
#include "app/main_loop.h"
#include "base/settings.h"
#include "tests/support/capture_output.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// A channel whose key check answers from a script (then false).
class scripted_keys : public capture_output {
public:
    std::deque<bool> answers;
    int checks = 0;
    bool key_pressed() override {
        ++checks;
        if (answers.empty())
            return false;
        bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

struct loop_run {
    int rounds_visible = 0;  // how often all_windows_finished answers false before true
    std::string events = {};
    std::vector<int> waits = {};

    main_loop_steps steps() {
        return {[this] { events += 'p'; },
                [this] { return rounds_visible-- <= 0; },
                [this] { events += 'd'; },
                [this] { events += 's'; },
                [this](int ms) { waits.push_back(ms); events += 'w'; }};
    }
};

TEST(main_loop, ends_when_no_window_is_visible) {
    scripted_keys keys;
    settings = {};
    loop_run run{0};
    run_main_loop(run.steps());
    EXPECT_EQ(run.events, "p");

    loop_run three{3};
    run_main_loop(three.steps());
    EXPECT_EQ(three.events, "pwpwpwp");
    EXPECT_EQ(three.waits, (std::vector<int>{100, 100, 100}));
}

TEST(main_loop, a_key_in_console_mode_reloads_once_per_drain) {
    scripted_keys keys;
    settings = {};
    settings.output_mode = OUTPUT_MODE_CONSOLE;
    // A held key: the first check reloads, the drain sees the key ten more times.
    keys.answers.assign(11, true);
    loop_run run{1};
    run_main_loop(run.steps());
    settings = {};
    EXPECT_EQ(run.events, "pdsppppppppppwp");
    EXPECT_EQ(keys.checks, 11) << "one check that reloads, then ten rounds of draining";
    EXPECT_EQ(keys.printed, "Reloading.\nReloaded.\n");
}

TEST(main_loop, other_channels_never_reload) {
    scripted_keys keys;
    settings = {};
    keys.answers.assign(5, true);
    loop_run run{2};
    run_main_loop(run.steps());
    EXPECT_EQ(run.events, "pwpwp");
    EXPECT_EQ(keys.checks, 2) << "one check a round, and no draining";
    EXPECT_EQ(keys.printed, "");
}

}  // namespace
