// Buttons driven through a real top-level window on the test backend: clicks, holds with the
// repeat on the test clock, moving out and back, releases outside, toggles, radio groups,
// sticky buttons, setting from outside and presses on transparent pixels.
#include "ovui/tw_button.h"
#include "ovui/tw_ovback.h"
#include "tests/duvi/skin_test_support.h"

namespace {

using lines = std::vector<std::string>;

// Drives buttons with pointer moves, presses and a test clock, then compares the notifications
// gathered in `ca` with the expected lines. Pointer positions are given in the host's coordinates,
// while reports carry the button's own. A line holds the id, a code and three numbers: 3 is a
// press or a repeat, 1 a completed click or a latch, 2 a button let up. Time passes when a test
// advances the screen's clock, so repeats are exact.
class button_test : public skin_test {
protected:
    void SetUp() override {
        skin_test::SetUp();
        host = make_host(200, 100);
    }
    void TearDown() override {
        // The window goes first, while the base fixture's screen and the recorder are still there
        // for the buttons in it.
        host.reset();
        skin_test::TearDown();
    }
    // A button linked into the host at (x, y), 40 x 20, registered as `id`.
    tw_button* add_button(const char* id, int x, int y, std::uint32_t style = 0, tw_container* parent = nullptr) {
        auto* b = new tw_button();
        b->set_style(style);
        b->move({x, y, 40, 20});
        (parent ? parent : host.get())->link(b);
        EXPECT_TRUE(b->attach(&ca, id));
        return b;
    }
    // Far apart in time, so that no two presses make a double click.
    void click_at(int x, int y) {
        move_to(x, y);
        // `press_later` moves the clock on by 1000 ms before pressing; the pointer must already be
        // in place, since a press takes no position.
        press_later();
        release();
    }
    void press_later() {
        screen().advance(1000);
        press();
    }
    // The clock at each notification other than a pointer move.
    std::vector<std::uint32_t> report_times() const {
        std::vector<std::uint32_t> out;
        for (std::size_t i = 0; i < ca.log.size(); ++i)
            if (ca.log[i].compare(5, 2, "4 ") != 0)
                out.push_back(ca.times[i]);
        return out;
    }

    recording_array ca;
    std::unique_ptr<tw_mainwindow> host;
};

TEST_F(button_test, a_click_in_place_reports_the_press_and_the_release) {
    tw_button* b = add_button("BUTN", 10, 10);
    click_at(15, 17);
    // Host point (15, 17) less the button's corner (10, 10) gives 5,7. The press puts the position
    // in the first two numbers, the release in the last two.
    EXPECT_EQ(ca.without_moves(), (lines{"BUTN 3 5,7,0", "BUTN 1 0,5,7"}));
    EXPECT_EQ(b->state(), BUTTON_STATE_UP);
    EXPECT_FALSE(b->timer_running());
}

TEST_F(button_test, a_held_button_repeats_after_500_ms_every_50_ms) {
    tw_button* b = add_button("BUTN", 10, 10);
    move_to(20, 20);
    press();
    EXPECT_TRUE(b->held_inside());
    screen().advance(1200);
    // The press reports at 0 ms, then the repeats come at 500, 550 and so on up to 1200 ms: 1 +
    // (1200 - 500) / 50 + 1 = 16 lines.
    lines expected(16, "BUTN 3 10,10,0");
    EXPECT_EQ(ca.without_moves(), expected);
    const std::vector<std::uint32_t> t = report_times();
    ASSERT_EQ(t.size(), 16u);
    EXPECT_EQ(t[1] - t[0], 500u);
    // `t[0]` is the press and `t[1]` the first repeat, so the 50 ms steps count from index 2,
    // expected at 550 ms.
    for (std::size_t i = 2; i < t.size(); ++i)
        EXPECT_EQ(t[i] - t[0], 500u + 50u * (i - 1)) << i;
    release();
    EXPECT_FALSE(b->timer_running());
}

TEST_F(button_test, moving_out_pauses_the_repeat_and_moving_back_resumes_it) {
    add_button("BUTN", 10, 10);
    move_to(20, 20);
    press();
    move_to(100, 80);  // outside, still held
    screen().advance(700);
    // Only the press is there. Held inside for the same 700 ms, the button would have added five
    // repeats, at 500 to 700 ms.
    EXPECT_EQ(ca.without_moves().size(), 1u);
    move_to(21, 20);
    screen().advance(100);
    // Back inside: the running 50 ms timer reports again at once, without a new 500 ms delay.
    EXPECT_EQ(ca.without_moves().size(), 3u);
}

TEST_F(button_test, releasing_outside_or_on_the_left_column_sends_nothing) {
    // The toggle style makes a wrongly accepted release visible in the state as well as in the
    // log.
    tw_button* b = add_button("BUTN", 10, 10, BUTTON_STYLE_TOGGLE);
    move_to(20, 20);
    press();
    move_to(100, 80);
    EXPECT_FALSE(b->held_inside());
    release();
    move_to(20, 20);
    press_later();
    move_to(10, 20);  // x = 0 in the button
    release();
    // Both presses are reported but neither release is, and the toggle stays up. The position 0 in
    // the button counts as outside here.
    EXPECT_EQ(ca.without_moves(), (lines{"BUTN 3 10,10,0", "BUTN 3 10,10,0"}));
    EXPECT_EQ(b->state(), BUTTON_STATE_UP);
    EXPECT_FALSE(b->held_inside());
}

TEST_F(button_test, toggles_latch_and_unlatch_unless_sticky) {
    tw_button* t = add_button("TOGL", 10, 10, BUTTON_STYLE_TOGGLE);
    tw_button* s = add_button("STCK", 60, 10, BUTTON_STYLE_TOGGLE | BUTTON_STYLE_STICKY);
    click_at(15, 15);
    EXPECT_EQ(t->state(), BUTTON_STATE_DOWN);
    click_at(15, 15);
    EXPECT_EQ(t->state(), BUTTON_STATE_UP);
    // Latches the sticky toggle; the log is then cleared so that only the second click is
    // compared.
    click_at(65, 15);
    ca.log.clear();
    move_to(65, 15);
    press_later();
    // A latched sticky toggle keeps its down look while held.
    EXPECT_FALSE(s->held_inside());
    release();
    // The press is still reported, but the release neither unlatches the button nor sends
    // anything.
    EXPECT_EQ(ca.without_moves(), (lines{"STCK 3 5,5,0"}));
    EXPECT_EQ(s->state(), BUTTON_STATE_DOWN);
}

TEST_F(button_test, a_radio_group_releases_every_member_before_the_new_one_latches) {
    const std::uint32_t radio = BUTTON_STYLE_TOGGLE | BUTTON_STYLE_RADIO;
    tw_button* a = add_button("RADA", 0, 10, radio);
    tw_button* b = add_button("RADB", 50, 10, radio);
    tw_button* c = add_button("RADC", 100, 10, radio);
    // RADA starts latched, so the click on RADC has a member to release.
    ca.array2control("RADA", NOTIFY_TYPE_SETVAL, 1, 0, 0, nullptr);
    ca.log.clear();
    click_at(110, 15);
    // After the press, code 2 goes to all three members in the order they were linked, including
    // RADB, which was already up, and RADC itself. Only then does RADC report its latch with the
    // click's position; -1,-1 stands where a change has no pointer position.
    EXPECT_EQ(ca.without_moves(),
              (lines{"RADC 3 10,5,0", "RADA 2 0,-1,-1", "RADB 2 0,-1,-1", "RADC 2 0,-1,-1", "RADC 1 0,10,5"}));
    EXPECT_EQ(a->state(), BUTTON_STATE_UP);
    EXPECT_EQ(b->state(), BUTTON_STATE_UP);
    EXPECT_EQ(c->state(), BUTTON_STATE_DOWN);
}

TEST_F(button_test, a_latched_sticky_radio_button_ignores_clicks) {
    tw_button* r = add_button("RADS", 10, 10, BUTTON_STYLE_TOGGLE | BUTTON_STYLE_RADIO | BUTTON_STYLE_STICKY);
    click_at(15, 15);
    ca.log.clear();
    click_at(15, 15);
    // The second click yields its press alone: no member is released and no latch is reported
    // again.
    EXPECT_EQ(ca.without_moves(), (lines{"RADS 3 5,5,0"}));
    EXPECT_EQ(r->state(), BUTTON_STATE_DOWN);
}

TEST_F(button_test, setting_from_outside_reports_before_any_change) {
    tw_button* b = add_button("BUTN", 10, 10);
    EXPECT_EQ(ca.array2control("BUTN", NOTIFY_TYPE_GETVAL, 0, 0, 0, nullptr), 0);
    ca.array2control("BUTN", NOTIFY_TYPE_SETVAL, 1, 0, 0, nullptr);
    ca.array2control("BUTN", NOTIFY_TYPE_SETVAL, 1, 0, 0, nullptr);
    EXPECT_EQ(ca.array2control("BUTN", NOTIFY_TYPE_GETVAL, 0, 0, 0, nullptr), 1);
    ca.array2control("BUTN", NOTIFY_TYPE_SETVAL, 0, 0, 0, nullptr);
    // Setting 1 twice gives two reports, so a set is reported even when the button is already
    // down.
    EXPECT_EQ(ca.log, (lines{"BUTN 1 0,-1,-1", "BUTN 1 0,-1,-1", "BUTN 2 0,-1,-1"}));
    EXPECT_EQ(b->state(), BUTTON_STATE_UP);
    // The hover state also reads as 1 through GETVAL, not just the down state.
    b->set_state(BUTTON_STATE_HOVER);
    EXPECT_EQ(ca.array2control("BUTN", NOTIFY_TYPE_GETVAL, 0, 0, 0, nullptr), 1);
    // A number that is no button state leaves the current state as it was.
    b->set_state(7);
    EXPECT_EQ(b->state(), BUTTON_STATE_HOVER);
}

TEST_F(button_test, a_press_on_a_transparent_pixel_goes_to_the_window_beneath) {
    // The up look's mask: the left half of the button is transparent.
    std::string mask(40 * 20, '\xFF');
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            mask[static_cast<std::size_t>(y * 40 + x)] = '\0';
    write_ui_archive(1, {std::string(800, '\x10'), mask});
    // Linked before BUTN and covering the whole host, this button lies beneath it and catches the
    // presses that BUTN lets through.
    auto* under = new tw_button();
    under->move({0, 0, 200, 100});
    host->link(under);
    under->attach(&ca, "UNDR");
    tw_button* b = add_button("BUTN", 10, 10);
    auto* picture = new tw_ovback(40, 20, 1, 0, 0, 0, 1, 1);
    b->look_up().link(picture);
    picture->move({0, 0, 40, 20});
    click_at(15, 15);  // transparent
    click_at(45, 15);  // opaque
    // Host x 15 is column 5 of BUTN, within the transparent columns 0 to 19, so UNDR gets the
    // click at its own 15,15. Host x 45 is column 35, which is opaque, so BUTN keeps it.
    EXPECT_EQ(ca.without_moves(), (lines{"UNDR 3 15,15,0", "UNDR 1 0,15,15", "BUTN 3 35,5,0", "BUTN 1 0,35,5"}));
}

TEST_F(button_test, a_button_destroyed_while_held_leaves_no_timer_behind) {
    tw_button* b = add_button("BUTN", 10, 10);
    move_to(20, 20);
    press();
    // Without a running timer the rest of the test would prove nothing, so it stops here.
    ASSERT_TRUE(b->timer_running());
    host->children().remove(host->children().index_of(b));
    // `b` no longer points to a live button; its address serves only as the timer's id and must
    // not be dereferenced.
    EXPECT_FALSE(screen().has_timer(host->hwnd(), reinterpret_cast<std::uintptr_t>(b)));
    screen().advance(1000);
    release();
    // The one line is the press before the removal; neither the later second nor the release adds
    // any.
    EXPECT_EQ(ca.without_moves().size(), 1u);
}

TEST_F(button_test, without_a_system_window_there_is_no_repeat) {
    tw_container loose;
    tw_button* b = add_button("LOOS", 0, 0, 0, &loose);
    // No host window passes pointer events to this container, so the drag start is called
    // directly.
    EXPECT_TRUE(b->on_ldragstart(5, 5, 5, 5));
    EXPECT_FALSE(b->timer_running());
    screen().advance(1000);
    EXPECT_EQ(ca.log, (lines{"LOOS 3 5,5,0"}));
}

}  // namespace
