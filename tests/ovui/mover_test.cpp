// Movers and sizers on a real top-level window: live moves, cancelled moves, the rubber band
// and the minimum size of sizing, the edges and the cursors.
#include "duvi/tw_region.h"
#include "ovui/tw_mover.h"
#include "tests/duvi/skin_test_support.h"

namespace {

// Fixture for movers in a host of 200 x 100 whose corner is at (100, 50) on the screen. The screen
// point (110, 60) is thus (10, 10) in the window.
class mover_test : public skin_test {
protected:
    void SetUp() override {
        skin_test::SetUp();
        host = make_host(200, 100);
    }
    void TearDown() override {
        // The movers in the host are attached to ca, which as a member outlives them when the host
        // is destroyed here.
        host.reset();
        skin_test::TearDown();
    }
    // Builds a mover that is placed before it is linked and then attached as "MOVR", so tests can
    // script the array's answers.
    tw_mover* add_mover(mover_mode mode, tw_rect r, int anchor) {
        auto* m = new tw_mover(mode);
        m->set_anchor(anchor);
        m->move(r);
        host->link(m);
        EXPECT_TRUE(m->attach(&ca, "MOVR"));
        return m;
    }
    // Pointer actions on the screen.
    void screen_to(int x, int y) {
        // Takes screen coordinates. During a move the window travels under the pointer, so window
        // coordinates would not describe the path.
        screen().move_mouse(x, y);
        run();
    }

    recording_array ca;
    std::unique_ptr<tw_mainwindow> host;
};

TEST_F(mover_test, a_move_drag_moves_the_window_by_exactly_the_pointer_offset) {
    add_mover(mover_mode::move, {0, 0, 200, 20}, 2);
    screen_to(110, 60);
    press();
    screen_to(125, 55);
    screen_to(140, 50);
    // The offset from the press is (30, -10), which takes (100, 50) to (130, 40). It is counted
    // from the press and not added up per step.
    EXPECT_EQ(host->rect(), (tw_rect{130, 40, 200, 100}));
    release();
    // The release ends the drag without another step.
    EXPECT_EQ(host->rect(), (tw_rect{130, 40, 200, 100}));
    EXPECT_EQ(screen().window(host->hwnd())->rect.x, 130);
    EXPECT_NE(m_log.printed.find("Mover says: Mouse drag started\n"), std::string::npos);
    EXPECT_NE(m_log.printed.find("Mover says: Mouse drag ended\n"), std::string::npos);
}

TEST_F(mover_test, a_cancelled_move_puts_the_window_back) {
    add_mover(mover_mode::move, {0, 0, 200, 20}, 2);
    screen_to(110, 60);
    press();
    screen_to(160, 90);
    EXPECT_EQ(host->rect().x, 150);
    // Pressing the right button while the left is held cancels the drag. Both are then released,
    // and neither release may move the window again.
    press(1);
    release(1);
    release(0);
    EXPECT_EQ(host->rect(), (tw_rect{100, 50, 200, 100}));
    EXPECT_NE(m_log.printed.find("Mover says: Mouse drag cancelled\n"), std::string::npos);
}

TEST_F(mover_test, a_sizer_shows_a_band_within_the_minimum_and_resizes_at_the_release) {
    // The outline ends 10 pixels before the right edge and 5 above the bottom.
    host->set_window_region(tw_region::rectangle(0, 0, 190, 95));
    // The sizer sits inside the outline's bottom right corner. The anchors are laid out like a
    // number pad with 7, 8, 9 at the bottom, so 9 pulls the right and bottom edges.
    tw_mover* sizer = add_mover(mover_mode::size, {180, 80, 10, 10}, 9);
    ca.answers[NOTIFY_TYPE_GETMINWIDTH] = 150;
    ca.answers[NOTIFY_TYPE_GETMINHEIGHT] = 80;
    screen_to(285, 135);
    EXPECT_EQ(host->cursor_no(), 9);
    press();
    ASSERT_TRUE(screen().outline());
    // The band follows the region's outline, so it starts 190 wide although the window is 200.
    EXPECT_EQ(screen().outline()->w, 190);
    screen_to(300, 150);
    // The pointer moved 15 both ways: 190 + 15 = 205 and 95 + 15 = 110.
    EXPECT_EQ(sizer->band_rect(), (tw_rect{100, 50, 205, 110}));
    screen_to(-215, -365);  // far up and left: stops at the minimum less the margins
    // The minimum of 150 x 80 is for the window, so the band stops at 150 - 10 = 140 and 80 - 5 =
    // 75. The release adds the margins back.
    EXPECT_EQ(sizer->band_rect(), (tw_rect{100, 50, 140, 75}));
    EXPECT_EQ(host->rect().w, 200);  // nothing changes before the release
    release();
    EXPECT_FALSE(screen().outline());
    EXPECT_EQ(host->rect(), (tw_rect{100, 50, 150, 80}));
    EXPECT_NE(m_log.printed.find("Mover (sizer) says: Mouse drag ended\n"), std::string::npos);
}

TEST_F(mover_test, a_left_edge_sizer_past_the_minimum_keeps_the_right_edge) {
    add_mover(mover_mode::size, {0, 10, 5, 80}, 4);
    ca.answers[NOTIFY_TYPE_GETMINWIDTH] = 120;
    screen_to(102, 60);
    press();
    screen_to(250, 70);
    release();
    // Pulling the left edge by 148 would leave 52, so the width stops at 120. The right edge stays
    // at 300, which puts x at 180. The pointer's move down is ignored by this anchor.
    EXPECT_EQ(host->rect(), (tw_rect{180, 50, 120, 100}));
}

TEST_F(mover_test, a_cancelled_size_removes_the_band_and_keeps_the_size) {
    add_mover(mover_mode::size, {190, 90, 10, 10}, 9);
    screen_to(295, 145);
    press();
    screen_to(320, 170);
    ASSERT_TRUE(screen().outline());
    press(1);
    // The band goes at the cancelling press, before a button is released.
    EXPECT_FALSE(screen().outline());
    release(1);
    release(0);
    EXPECT_EQ(host->rect(), (tw_rect{100, 50, 200, 100}));
    EXPECT_NE(m_log.printed.find("Mover (sizer) says: Mouse drag cancelled\n"), std::string::npos);
}

TEST_F(mover_test, pointer_moves_report_and_choose_the_edge_cursor) {
    // Opposite edges and corners share a cursor: 1 with 9, 2 with 8, 3 with 7 and 4 with 6.
    const std::pair<int, int> anchors[] = {{1, 9}, {2, 8}, {3, 10}, {4, 7}, {6, 7}, {7, 10}, {8, 8}, {9, 9}};
    for (auto [anchor, cursor] : anchors) {
        auto* m = new tw_mover(mover_mode::size);
        m->set_anchor(anchor);
        m->move({0, 0, 200, 100});
        int index = host->link(m);
        // The anchor is added to y so that the pointer really moves for each mover.
        screen_to(150, 80 + anchor);
        EXPECT_EQ(host->cursor_no(), cursor) << anchor;
        // Each mover covers the whole window, so it is removed to let the next one get the
        // pointer.
        host->children().remove(index);
    }
    tw_mover* mover = add_mover(mover_mode::move, {0, 0, 200, 100}, 0);
    screen_to(120, 70);
    EXPECT_EQ(host->cursor_no(), 0);
    // The report is in window coordinates: (120, 70) less the corner (100, 50).
    EXPECT_EQ(ca.log.back(), "MOVR 4 0,20,20");
    ca.answers[NOTIFY_TYPE_MOUSEMOVE] = 1;
    EXPECT_TRUE(mover->on_mousemove(0, 0, 3, 4));
}

}  // namespace
