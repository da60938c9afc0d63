// The start-up's window steps over the real program folder on the headless backend: the
// toolkit self-test with one Pokédex window made and destroyed, showing the window, the main
// loop's question until it is hidden, and the reload that builds it afresh.
#include "app/window_steps.h"
#include "dex_window/dexwindow.h"
#include "duvi/window_lists.h"
#include "tests/dex_window/dex_window_fixture.h"

#include <gtest/gtest.h>

namespace {

class window_steps_test : public real_window_test {
protected:
    void SetUp() override {
        real_window_test::SetUp();
        window.reset();  // the steps make their own
    }
    void TearDown() override {
        destroy_all_windows();
        real_window_test::TearDown();
    }
    dexwindow* shown_window() {
        twlist& windows = application_windows();
        for (int i = windows.size() - 1; i >= 0; --i)
            if (auto* w = dynamic_cast<dexwindow*>(windows.get(i)))
                return w;
        return nullptr;
    }
};

TEST_F(window_steps_test, the_self_test_makes_and_destroys_one_window) {
    const int before = application_windows().size();
    m_out.printed.clear();
    test_toolkit();
    EXPECT_EQ(m_out.printed.find("--OVUI: Testing OVUI\n"), 0u);
    const auto linked = m_out.printed.find("--OVUI: Test window linked\n");
    const auto destroyed = m_out.printed.find("Destroying a dexwindow.\n");
    ASSERT_NE(linked, std::string::npos);
    ASSERT_NE(destroyed, std::string::npos);
    EXPECT_LT(linked, destroyed);
    EXPECT_NE(m_out.printed.find("--OVUI: Test window destroyed\n", destroyed), std::string::npos);
    // Its slot stays in the list, empty.
    EXPECT_EQ(application_windows().size(), before + 1);
    EXPECT_EQ(application_windows().get(before), nullptr);
    EXPECT_TRUE(all_windows_finished());
}

TEST_F(window_steps_test, the_shown_window_runs_the_loop_until_it_is_closed_and_a_reload_rebuilds_it) {
    show_dex_window();
    dexwindow* first = shown_window();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->visible());
    EXPECT_FALSE(all_windows_finished());
    // Showing again keeps the same window.
    show_dex_window();
    EXPECT_EQ(shown_window(), first);
    // A reload: every window goes, a fresh one is built from the skin and shown.
    first->state().search_text = "pi";
    destroy_all_windows();
    EXPECT_TRUE(all_windows_finished());
    show_dex_window();
    dexwindow* second = shown_window();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->state().search_text.empty());
    EXPECT_EQ(second->state().pokemon_index.count(), 386);
    EXPECT_FALSE(all_windows_finished());
    // The close key hides it, which ends the loop.
    second->on_control_notify("XBTN", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);
    EXPECT_TRUE(all_windows_finished());
}

}  // namespace
