// Scrollbars: the thumb's pieces after drawing, dragging, page jumps, cancelling, and the
// value, maximum and thumb notifications.
#include "ovui/tw_scrollbar.h"
#include "tests/duvi/skin_test_support.h"

namespace {

using lines = std::vector<std::string>;

// Puts a vertical bar of 16 by 200, with thumb ends of 6, at (20, 10) in a host window and gives
// it maximum 90, thumb 10 and value 45. The tests drive it with array messages or the pointer,
// then compare its value, the rectangles of its pieces and the notifications recorded in ca.
class scrollbar_test : public skin_test {
protected:
    void SetUp() override {
        skin_test::SetUp();
        host = make_host(200, 300);
        bar = new tw_scrollbar(16, 200, 6, 6, {}, {}, scrollbar_axis::vertical);
        bar->move({20, 10, 16, 200});
        host->link(bar);
        ASSERT_TRUE(bar->attach(&ca, "SBAR"));
        // The maximum goes first: values are clamped to it, so 45 sent under a smaller maximum
        // would be cut.
        ca.array2control("SBAR", NOTIFY_TYPE_SETMAX, 90, 0, 0, nullptr);
        ca.array2control("SBAR", NOTIFY_TYPE_SETTHUMBSIZE, 10, 0, 0, nullptr);
        ca.array2control("SBAR", NOTIFY_TYPE_SETVAL, 45, 0, 0, nullptr);
        draw();
        // Drops the notifications of the setup, so that a test finds just its own in the log.
        ca.log.clear();
    }
    void TearDown() override {
        // The host window goes while the base fixture is still set up.
        host.reset();
        skin_test::TearDown();
    }
    void draw() {
        bitmap target(200, 300);
        // Drawing puts the thumb's pieces in place, so a test that changes the value draws again
        // before it reads piece().
        bar->draw(&target, {20, 10, 16, 200}, 20, 10);
    }
    // Pieces 0 and 2 are the thumb's ends and 1 its body; the rectangles are relative to the bar,
    // not to the window.
    tw_rect piece(int i) { return bar->look_normal().children().get(i)->rect(); }
    // Pointer actions in the bar's coordinates.
    void at(int x, int y) { move_to(20 + x, 10 + y); }
    void press_later() {
        screen().advance(1000);
        press();
    }

    recording_array ca;
    std::unique_ptr<tw_mainwindow> host;
    tw_scrollbar* bar = nullptr;
};

TEST_F(scrollbar_test, the_thumb_pieces_stand_where_the_value_puts_them) {
    // The track is 200 - 6 - 6 = 188 and the body 188 * 10 / (90 + 10) = 18, rounded down. That
    // leaves 170 to travel, and value 45 stands at 170 * 45 / 90 = 85.
    EXPECT_EQ(piece(0), (tw_rect{0, 85, 16, 6}));
    EXPECT_EQ(piece(1), (tw_rect{0, 91, 16, 18}));
    EXPECT_EQ(piece(2), (tw_rect{0, 109, 16, 6}));
    ca.array2control("SBAR", NOTIFY_TYPE_SETVAL, 90, 0, 0, nullptr);
    draw();
    EXPECT_EQ(piece(2).y + piece(2).h, 200);
}

TEST_F(scrollbar_test, dragging_the_thumb_follows_the_pointer) {
    at(8, 95);
    press_later();
    EXPECT_TRUE(bar->dragging());
    at(8, 112);  // 17 pixels down
    // 17 of the 170 pixels are worth 17 * 90 / 170 = 9, and 45 + 9 = 54.
    EXPECT_EQ(bar->value(), 54);
    at(8, 400);  // far below the bar, still dragged
    EXPECT_EQ(bar->value(), 90);
    // The overshoot is not added up: back at 112 the value is 54 again.
    at(8, 112);
    release();
    EXPECT_FALSE(bar->dragging());
    EXPECT_EQ(bar->value(), 54);
    EXPECT_EQ(ca.without_moves(), (lines{"SBAR 5 54,0,0", "SBAR 5 90,0,0", "SBAR 5 54,0,0"}));
    EXPECT_NE(m_log.printed.find("--OVUI: Scrollbar move started\n"), std::string::npos);
    EXPECT_NE(m_log.printed.find("--OVUI: Scrollbar move ended\n"), std::string::npos);
}

TEST_F(scrollbar_test, a_cancelled_drag_restores_the_value) {
    at(8, 95);
    press_later();
    at(8, 130);
    EXPECT_NE(bar->value(), 45);
    press(1);  // the right button cancels the left drag
    release(1);
    release(0);
    EXPECT_EQ(bar->value(), 45);
    // Going back to 45 is reported like any other change.
    EXPECT_EQ(ca.without_moves().back(), "SBAR 5 45,0,0");
    EXPECT_NE(m_log.printed.find("--OVUI: Scrollbar move cancelled\n"), std::string::npos);
}

TEST_F(scrollbar_test, presses_beside_the_thumb_jump_a_page_once) {
    at(8, 20);
    press_later();
    // Holding the button on does not repeat the jump: one thumb size, 45 - 10 = 35.
    screen().advance(1000);
    release();
    EXPECT_EQ(bar->value(), 35);
    at(8, 180);
    press_later();
    release();
    EXPECT_EQ(bar->value(), 45);
    draw();
    at(8, 190);
    press_later();
    release();
    EXPECT_EQ(bar->value(), 55);
    EXPECT_FALSE(bar->dragging());
}

TEST_F(scrollbar_test, values_are_clamped_and_only_changes_are_reported) {
    struct step {
        int msg;
        int a;
        int value;
        bool reported;
    };
    // Each row starts from the value and maximum the row before left. SETMAX -3 makes the maximum
    // 0 and pulls the value from 60 to 0; SETMAX 10 then leaves it at 0, so nothing is reported.
    const step steps[] = {
        {NOTIFY_TYPE_SETVAL, 45, 45, false},     {NOTIFY_TYPE_SETVAL, -5, 0, true},
        {NOTIFY_TYPE_CHANGEVAL, -1, 0, false},   {NOTIFY_TYPE_SETVAL, 1000, 90, true},
        {NOTIFY_TYPE_CHANGEVAL, 1, 90, false},   {NOTIFY_TYPE_SETMAX, 60, 60, true},
        {NOTIFY_TYPE_SETMAX, -3, 0, true},       {NOTIFY_TYPE_SETMAX, 10, 0, false},
        {NOTIFY_TYPE_CHANGEVAL, INT32_MAX, 10, true},
    };
    for (const auto& s : steps) {
        ca.log.clear();
        EXPECT_EQ(ca.array2control("SBAR", s.msg, s.a, 0, 0, nullptr), 0);
        EXPECT_EQ(bar->value(), s.value) << s.msg << " " << s.a;
        EXPECT_EQ(ca.log.size(), s.reported ? 1u : 0u) << s.msg << " " << s.a;
        EXPECT_EQ(ca.array2control("SBAR", NOTIFY_TYPE_GETVAL, 0, 0, 0, nullptr), s.value);
    }
    ca.array2control("SBAR", NOTIFY_TYPE_SETTHUMBSIZE, -4, 0, 0, nullptr);
    EXPECT_EQ(bar->thumb(), 0);
    EXPECT_EQ(ca.array2control("SBAR", NOTIFY_TYPE_SHOW, 0, 0, 0, nullptr), -2);
}

TEST_F(scrollbar_test, a_horizontal_bar_lays_its_pieces_along_x) {
    auto* h = new tw_scrollbar(100, 12, 4, 5, {}, {}, scrollbar_axis::horizontal);
    h->move({0, 250, 100, 12});
    host->link(h);
    // With the thumb as large as the maximum the body takes half the track: 91 * 10 / 20 = 45,
    // rounded down.
    h->set_max(10);
    h->set_thumb(10);
    h->set_value(10);
    bitmap target(200, 300);
    h->draw(&target, {0, 250, 100, 12}, 0, 250);
    // track 91, thumb 45, position 46
    EXPECT_EQ(h->look_normal().children().get(0)->rect(), (tw_rect{46, 0, 4, 12}));
    EXPECT_EQ(h->look_normal().children().get(1)->rect(), (tw_rect{50, 0, 45, 12}));
    EXPECT_EQ(h->look_normal().children().get(2)->rect(), (tw_rect{95, 0, 5, 12}));
}

}  // namespace
