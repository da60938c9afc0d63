// The top-level window's event sequences on the headless backend.
#include "tests/duvi/duvi_test_support.h"

#include <memory>

namespace {

class toplevel_test : public headless_test {
protected:
    void SetUp() override {
        headless_test::SetUp();
        window = std::make_unique<tw_mainwindow>();
        window->move({100, 50, 200, 100});
        child = new recording_window(&log);
        child->move({0, 0, 200, 100});
        window->link(child);
        window->show(true);
        screen().dispatch_events();
        log.clear();
    }
    void TearDown() override {
        window.reset();
        headless_test::TearDown();
    }
    // Window coordinates to screen coordinates.
    void move_to(int x, int y) { screen().move_mouse(100 + x, 50 + y); }
    void run() { screen().dispatch_events(); }

    std::vector<std::string> log;
    std::unique_ptr<tw_mainwindow> window;
    recording_window* child = nullptr;
};

TEST_F(toplevel_test, click_in_place_gives_the_full_sequence) {
    move_to(10, 20);
    run();
    screen().press_button(0);
    run();
    screen().release_button(0);
    run();
    std::vector<std::string> expected = {"ldown 10,20",           "ldragstart 10,20 10,20", "ldrag 10,20 10,20",
                                         "ldrag 10,20 10,20",     "ldragend 10,20 10,20",   "lclick 10,20",
                                         "lup 10,20"};
    EXPECT_EQ(log, expected);
}

}  // namespace
