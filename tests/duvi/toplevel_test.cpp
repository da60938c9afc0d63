// The top-level window's event sequences on the headless backend: clicks, drags, capture,
// the posted moves and releases, wheel, keys, characters, cursors, busy state and painting.
#include "tests/duvi/duvi_test_support.h"

#include "base/app_resources.h"
#include "duvi/tw_region.h"
#include "duvi/window_lists.h"
#include "tests/support/capture_output.h"

#include <memory>

namespace {

// Feeds mouse, key and window events into the headless screen and compares what the windows under
// test receive with an exact, ordered list of lines. The fixture's `child` covers the whole main
// window and writes its calls to `log`, so the list shows both the order of events and the
// coordinates they arrived with. Input takes effect only when run() dispatches it, so whether a
// test calls run() between a press and a release is part of what it checks. SetUp clears the log
// last, which leaves only the events of the test itself.
class toplevel_test : public headless_test {
protected:
    void SetUp() override {
        headless_test::SetUp();
        window = std::make_unique<tw_mainwindow>();
        window->move({100, 50, 200, 100});
        // The window owns the child once it is linked. The plain pointer kept in the fixture is
        // only for access and dangles as soon as the window is destroyed.
        child = new recording_window(&log);
        child->move({0, 0, 200, 100});
        window->link(child);
        window->show(true);
        run();
        log.clear();
    }
    void TearDown() override {
        // The window goes first, while the headless screen it was created on is still there. The
        // cursor table is global and is emptied so that the next test does not inherit it.
        window.reset();
        app_resources.cursors.clear();
        headless_test::TearDown();
    }
    // Window coordinates to screen coordinates.
    void move_to(int x, int y) { screen().move_mouse(100 + x, 50 + y); }
    void press(int b) { screen().press_button(b); }
    void release(int b) { screen().release_button(b); }
    void run() { screen().dispatch_events(); }
    // Presses and releases are far enough apart in time not to make double clicks.
    void pause() { screen().advance(1000); }

    // Declared before the window, because the recording windows write through a pointer to it and
    // it must outlive them.
    std::vector<std::string> log;
    std::unique_ptr<tw_mainwindow> window;
    recording_window* child = nullptr;
};

using lines = std::vector<std::string>;

TEST_F(toplevel_test, click_in_place_gives_down_dragstart_two_steps_end_click_up) {
    move_to(10, 20);
    press(0);
    release(0);
    run();
    // The press accounts for the first three lines and the release for the other four. The two
    // numbers of a drag step are the previous point and the current one, those of the drag end are
    // the start and the end, and here they coincide because the mouse did not move.
    EXPECT_EQ(log, (lines{"ldown 10,20", "ldragstart 10,20 10,20", "ldrag 10,20 10,20", "ldrag 10,20 10,20",
                          "ldragend 10,20 10,20", "lclick 10,20", "lup 10,20"}));
    // The window captures the mouse at the press and has to give it back once the last button is
    // up.
    EXPECT_EQ(screen().capture(), 0);
}

TEST_F(toplevel_test, one_pixel_move_between_press_and_release_ends_the_drag_without_a_click) {
    move_to(10, 20);
    press(0);
    run();
    move_to(11, 20);
    release(0);
    run();
    // The real move gives the step from 10,20 to 11,20, and the release adds one more from 11,20
    // to itself. The drag then ends with its original start, 10,20, and since that differs from
    // the end point no click follows. The up is sent regardless.
    EXPECT_EQ(log, (lines{"ldown 10,20", "ldragstart 10,20 10,20", "ldrag 10,20 10,20", "ldrag 10,20 11,20",
                          "ldrag 11,20 11,20", "ldragend 10,20 11,20", "lup 11,20"}));
}

TEST_F(toplevel_test, right_click_completes_at_once_and_the_real_release_is_a_second_up) {
    move_to(30, 40);
    press(1);
    run();
    // Unlike the left button, the right one runs through the whole sequence on the press alone,
    // with the button still down.
    EXPECT_EQ(log, (lines{"rdown 30,40", "rdragstart 30,40 30,40", "rdrag 30,40 30,40", "rdrag 30,40 30,40",
                          "rdragend 30,40 30,40", "rclick 30,40", "rup 30,40"}));
    log.clear();
    release(1);
    run();
    EXPECT_EQ(log, (lines{"rup 30,40"}));
}

TEST_F(toplevel_test, release_outside_the_window_still_reaches_it_through_the_capture) {
    move_to(10, 10);
    press(0);
    run();
    EXPECT_EQ(screen().capture(), window->hwnd());
    // In window coordinates this is (-80, -30), so without the capture the release would not be
    // delivered to this window.
    screen().move_mouse(20, 20);  // far left of and above the window
    release(0);
    run();
    // Routing needs the point inside a child, so the drag steps outside reach nobody; the
    // window itself still ends the drag and releases the capture.
    EXPECT_EQ(log, (lines{"ldown 10,10", "ldragstart 10,10 10,10", "ldrag 10,10 10,10"}));
    EXPECT_FALSE(window->dragging());
    EXPECT_EQ(screen().capture(), 0);
}

// The inner window lies at 55,35 within the main window: 50,30 of its parent plus its own 5,5. The
// press at 57,37 is therefore its 2,2, and the release at 150,90 becomes 95,55, far outside its 10
// x 10 area.
TEST_F(toplevel_test, a_receiver_that_took_the_drag_gets_it_outside_its_rectangle_in_its_own_space) {
    auto* taker = new tw_interactive;  // routes to its children, handles nothing itself
    taker->move({50, 30, 20, 20});
    window->link(taker);
    struct taking : recording_window {
        using recording_window::recording_window;
        // Logs through the base class first and then asks for the drag. Only a receiver that has
        // taken it keeps getting the steps once the mouse has left its rectangle.
        bool on_ldragstart(int x0, int y0, int x, int y) override {
            recording_window::on_ldragstart(x0, y0, x, y);
            return request(TWR_TAKELDRAG, this) == 1;
        }
    };
    auto* inner = new taking(&log, "inner");
    inner->move({5, 5, 10, 10});
    taker->link(inner);
    move_to(57, 37);  // inner's (2, 2)
    press(0);
    run();
    move_to(150, 90);
    release(0);
    run();
    // The last line has no "inner:" prefix. Taking the drag redirects only the drag events; the up
    // is routed by its point again, and 150,90 lies in the fixture's child.
    EXPECT_EQ(log, (lines{"inner:ldown 2,2", "inner:ldragstart 2,2 2,2", "inner:ldrag 2,2 2,2",
                          "inner:ldrag 2,2 95,55", "inner:ldrag 95,55 95,55", "inner:ldragend 2,2 95,55",
                          "lup 150,90"}));
    EXPECT_EQ(window->ldrag_receiver(), nullptr);
}

TEST_F(toplevel_test, right_press_during_a_left_drag_cancels_the_left_drag_at_the_right_press) {
    move_to(10, 10);
    press(0);
    run();
    move_to(15, 12);
    run();
    log.clear();
    press(1);
    run();
    // The press steps: the down first, then the cancel. With the left button still held the
    // posted move no longer matches the right press, so it starts no drag either.
    EXPECT_EQ(log, (lines{"rdown 15,12", "ldragcancel 15,12", "rup 15,12"}));
    EXPECT_FALSE(window->dragging());
}

TEST_F(toplevel_test, a_move_with_the_button_no_longer_held_cancels_the_drag) {
    move_to(10, 10);
    press(0);
    run();
    log.clear();
    // The release was lost somewhere: the next move arrives with no button held.
    platform_event e;
    // Built by hand because the screen's own mouse calls keep track of the held buttons. The
    // coordinates are relative to the window, which is why the cancel reports them unchanged.
    e.type = platform_event_type::mouse_move;
    e.window = window->hwnd();
    e.x = 12, e.y = 10;
    screen().post_event(e);
    run();
    EXPECT_EQ(log, (lines{"ldragcancel 12,10"}));
    EXPECT_FALSE(window->dragging());
    EXPECT_FALSE(window->pressed());
}

TEST_F(toplevel_test, second_press_of_a_double_click_is_no_toolkit_event_but_its_release_is) {
    move_to(10, 10);
    press(0);
    release(0);
    run();
    log.clear();
    // No time has passed since the first click, so this press counts as the second half of a
    // double click. It gives no down and starts no drag, and all that remains is the up from the
    // release.
    press(0);  // within the double-click time and distance
    release(0);
    run();
    EXPECT_EQ(log, (lines{"lup 10,10"}));
    // Moves the clock on by 1000, beyond the double-click time, so the next press is an ordinary
    // one again.
    pause();
    log.clear();
    press(0);
    release(0);
    run();
    EXPECT_EQ(log.front(), "ldown 10,10");
}

struct wheel_case {
    std::vector<int> deltas;
    std::vector<int> steps;  // TWM_WHEEL values sent
};

TEST_F(toplevel_test, wheel_deltas_accumulate_into_whole_steps) {
    // A step is 120 units and the rest is carried over with its sign: 119 + 1 makes one step, -60
    // + 180 makes one, and 30 + 30 + 30 = 90 is not enough for any.
    const wheel_case cases[] = {
        {{60, 60}, {1}},
        {{-240}, {-2}},
        {{119, 1, -120}, {1, -1}},
        {{30, 30, 30}, {}},
        {{-60, 180}, {1}},
    };
    // The cases call SetUp and TearDown themselves. This call undoes the SetUp that the framework
    // has already made, and the SetUp after the loop gives the framework's final TearDown
    // something to take down.
    TearDown();
    for (const auto& c : cases) {
        SetUp();  // a fresh window: the rest is per window
        // Has to be set again in each round, because SetUp has just made a new child.
        child->log_messages = true;
        move_to(5, 5);
        run();
        log.clear();
        for (int d : c.deltas)
            screen().turn_wheel(d);
        run();
        std::vector<int> sent;
        // Message lines read "msg", the code and the value. The prefix "msg 14 " is seven
        // characters long, so the number starts at index 7.
        for (const auto& line : log)
            if (line.rfind("msg 14 ", 0) == 0)
                sent.push_back(std::stoi(line.substr(7)));
        EXPECT_EQ(sent, c.steps) << "deltas starting " << c.deltas.front();
        TearDown();
    }
    SetUp();
}

TEST_F(toplevel_test, held_key_gives_one_press_and_a_keydown_per_repeat_and_chars_by_alt_and_extended) {
    child->log_messages = true;
    screen().press_key(0x41);
    screen().press_key(0x41, true);
    screen().press_key(0x41, true);
    screen().release_key(0x41);
    screen().type_character('a');
    screen().type_character('x', true);
    screen().type_character('\r', false, true);
    screen().type_character(U'\u010D');  // c-caron: a moved letter of the character set
    screen().type_character(U'\u4E00');  // not in the character set: not typed
    run();
    // One 9 for the first press, then a 10 for that press and for each of the two repeats, and an
    // 11 for the release, with 65 being key 0x41. Characters come as 12, or as 13 when typed with
    // Alt. Only three of the five typed characters arrive.
    EXPECT_EQ(log, (lines{"msg 9 65", "msg 10 65", "msg 10 65", "msg 10 65", "msg 11 65", "msg 12 97", "msg 13 120",
                          "msg 12 131"}));
}

TEST_F(toplevel_test, closing_hides_the_window_and_the_main_window_answers_no_visibility_itself) {
    ASSERT_TRUE(window->visible());
    // The window is shown, as the line above checks, but asking it by message still gives 0.
    EXPECT_EQ(window->message(TWM_ISVISIBLE, nullptr), 0);
    // A close request only hides the window. The object and its system window both remain, so the
    // two checks below may still use them.
    screen().request_close(window->hwnd());
    run();
    EXPECT_FALSE(window->visible());
    EXPECT_FALSE(screen().window(window->hwnd())->shown);
}

TEST_F(toplevel_test, cursor_is_chosen_per_move_and_falls_back_to_the_arrow) {
    // The child's cursor number is an index into this table, so 2 selects 13 and 0 selects 11.
    app_resources.cursors = {11, 12, 13};
    child->cursor = 2;
    move_to(5, 5);
    run();
    EXPECT_EQ(screen().cursor(), 13);
    child->cursor = -1;  // the next move asks for nothing: number 0
    // The choice is made while a move is handled, so each new number needs a move to a different
    // point before it can show.
    move_to(6, 5);
    run();
    EXPECT_EQ(screen().cursor(), 11);
    child->cursor = 40;  // outside the table: the system arrow
    move_to(7, 5);
    run();
    EXPECT_EQ(screen().cursor(), 0);
}

TEST_F(toplevel_test, busy_shows_the_wait_cursor_on_every_move_until_idle) {
    app_resources.cursors = {11};
    child->log_messages = true;
    EXPECT_EQ(child->request(TWR_BUSY, nullptr), 0);
    // The wait cursor appears with the request itself, before any mouse move.
    EXPECT_EQ(screen().cursor(), platform_cursor_wait);
    move_to(5, 5);
    run();
    EXPECT_EQ(screen().cursor(), platform_cursor_wait);
    EXPECT_EQ(child->request(TWR_IDLE, nullptr), 0);
    // The check comes after a move, since that is when the ordinary cursor is chosen again.
    move_to(6, 5);
    run();
    EXPECT_EQ(screen().cursor(), 11);
    // Being busy and becoming idle are each announced to the tree once, however many moves come in
    // between.
    EXPECT_EQ(log, (lines{"msg 19 0", "msg 20 0"}));
}

TEST_F(toplevel_test, requests_answer_for_the_tree) {
    // The child has no system window of its own. The request climbs to the top-level window, which
    // answers for it.
    EXPECT_EQ(child->request(TWR_GETHWND, nullptr), window->hwnd());
    EXPECT_EQ(child->request(TWM_GETCHILD, nullptr), reinterpret_cast<tw_result>(child));
    EXPECT_EQ(child->request(TWR_TAKERDRAG, child), 1);
    EXPECT_EQ(window->rdrag_receiver(), child);
    // A second taker cancels the first one's drag.
    auto* other = new recording_window(&log, "other");
    window->link(other);
    child->request(TWR_TAKERDRAG, other);
    // The drag is taken away by a request and not by a mouse event, so there is no point to report
    // and both coordinates are -1.
    EXPECT_EQ(log, (lines{"rdragcancel -1,-1"}));
    EXPECT_EQ(window->rdrag_receiver(), other);
    // A receiver that is destroyed is forgotten.
    window->children().remove(window->children().index_of(other));
    EXPECT_EQ(window->rdrag_receiver(), nullptr);
}

TEST_F(toplevel_test, other_top_level_windows_hear_of_presses_and_moves_but_the_main_window_ignores_them) {
    struct listening : tw_toplevel {
        std::vector<int>* heard;
        explicit listening(std::vector<int>* h) : heard(h) {}
        tw_result message(int code, void* data) override {
            if (code == TWM_OTHERPRESS || code == TWM_OTHERMOVE)
                heard->push_back(code);
            return tw_toplevel::message(code, data);
        }
    };
    // Declared before the window that writes to it, so that it is destroyed after it.
    std::vector<int> heard;
    auto other = std::make_unique<listening>(&heard);
    child->log_messages = true;
    move_to(5, 5);
    press(0);
    release(0);
    run();
    // The mouse is moved only once in this test. The second TWM_OTHERMOVE follows the press
    // without any further movement of the mouse.
    EXPECT_EQ(heard, (std::vector<int>{TWM_OTHERMOVE, TWM_OTHERPRESS, TWM_OTHERMOVE}));
    for (const auto& line : log)
        EXPECT_NE(line.rfind("msg 17", 0), 0u) << "the main window passed TWM_OTHERPRESS on";
}

TEST_F(toplevel_test, a_window_destroyed_by_its_own_click_handler_stops_cleanly) {
    struct self_destroying : recording_window {
        std::unique_ptr<tw_mainwindow>* owner;
        self_destroying(std::vector<std::string>* l, std::unique_ptr<tw_mainwindow>* o) : recording_window(l), owner(o) {}
        // Resetting the owner destroys the whole tree, including the object this method runs on.
        // After that line no member may be touched; returning a constant is still fine, and the
        // log survives because it belongs to the fixture.
        bool on_lclick(int x, int y) override {
            recording_window::on_lclick(x, y);
            owner->reset();
            return true;
        }
    };
    auto* killer = new self_destroying(&log, &window);
    killer->move({0, 0, 200, 100});
    window->link(killer);
    move_to(3, 3);
    press(0);
    release(0);
    run();
    EXPECT_EQ(window, nullptr);
    // The up that normally follows a click is missing: once the window is gone, the rest of the
    // sequence is dropped. The capture still has to be released.
    EXPECT_EQ(log.back(), "lclick 3,3");
    EXPECT_EQ(screen().capture(), 0);
}

TEST_F(toplevel_test, weak_handles_read_null_from_the_start_of_the_windows_destruction) {
    // A child's destructor runs after the window's own: by then every handle reads null.
    struct watcher : triwindow {
        const tw_weak<tw_toplevel>* handle;
        bool* null_then;
        watcher(const tw_weak<tw_toplevel>* h, bool* n) : handle(h), null_then(n) {}
        // Runs while the main window is being torn down and notes what the handle reads at that
        // moment. The result goes to a variable of the test, because the watcher itself is about
        // to disappear.
        ~watcher() override { *null_then = handle->get() == nullptr; }
    };
    tw_weak<tw_toplevel> handle(window.get());
    // A copy follows the same window as the handle it was made from, so it has to turn null as
    // well.
    const tw_weak<tw_toplevel> copy = handle;
    bool null_in_teardown = false;
    window->add<watcher>(&handle, &null_in_teardown);
    EXPECT_EQ(handle.get(), window.get());
    EXPECT_TRUE(copy);
    window.reset();
    EXPECT_TRUE(null_in_teardown);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_FALSE(copy);
    EXPECT_EQ(tw_weak<tw_toplevel>().get(), nullptr);
    EXPECT_EQ(tw_weak<tw_toplevel>(nullptr).get(), nullptr);
}

TEST_F(toplevel_test, a_null_instance_at_the_first_window_gives_a_window_without_system_window) {
    capture_output out;
    // The fixture has already created a window, so the class registration is dropped here to make
    // the next window count as the first one again.
    tw_toplevel::forget_window_class();
    void* instance = app_resources.instance;
    app_resources.instance = nullptr;
    auto orphan = std::make_unique<tw_mainwindow>();
    // Restored before the first check, so that neither the later windows nor other tests run with
    // a null instance.
    app_resources.instance = instance;
    EXPECT_EQ(orphan->hwnd(), 0);
    // A window without a system window is not entered in the list of top-level windows. The
    // fixture's own window keeps its place there, as the last check shows.
    EXPECT_EQ(orphan->list_index(), -1);
    EXPECT_EQ(out.errors, "--DUVI [error!!]: --DUVI: The window could not be created. [!!]\n"
                          "--DUVI [error!!]: --DUVI: Set the hinstance before creating windows! [!!]\n");
    // It still works as a tree, and showing or moving it touches no system window.
    orphan->move({0, 0, 10, 10});
    orphan->show(true);
    EXPECT_EQ(orphan->request(TWR_GETHWND, nullptr), 0);
    // With an instance the next window registers the class and gets its system window.
    auto next = std::make_unique<tw_mainwindow>();
    EXPECT_NE(next->hwnd(), 0);
    EXPECT_EQ(toplevel_list().get(window->list_index()), window.get());
}

TEST_F(toplevel_test, an_owned_popup_shown_above_its_owner_leaves_the_keys_with_the_owner) {
    child->log_messages = true;
    auto popup = std::make_unique<tw_mainwindow>();
    popup->set_owner(window.get());
    popup->move({120, 60, 50, 50});
    popup->show(true);
    run();
    // The end of the order is the top: the popup stands above its owner although the focus has not
    // moved to it.
    EXPECT_EQ(screen().z_order().back(), popup->hwnd());
    EXPECT_EQ(screen().focus(), window->hwnd());
    screen().press_key(0x41);
    run();
    EXPECT_EQ(log.front(), "msg 9 65");
    // A press on the popup reaches the popup, not the owner below it.
    log.clear();
    // In screen coordinates this point lies in both windows, since the popup covers 120 to 170 by
    // 60 to 110 and the owner starts at 100,50. Only the order decides who gets the press.
    screen().move_mouse(130, 70);
    screen().press_button(0);
    screen().release_button(0);
    run();
    EXPECT_TRUE(log.empty());
}

class painting_test : public toplevel_test {};

// Paints its rectangle in one colour and counts how often it is drawn.
struct painted : triwindow {
    tw_color colour;
    int draws = 0;
    explicit painted(tw_color c) : colour(c) {}
    // Fills just the clip it is given, so the pixels outside the dirty area stay as they were. A
    // hidden window neither paints nor counts.
    void draw(bitmap* target, tw_rect clip, int, int) override {
        if (!visible())
            return;
        ++draws;
        target->setrect(clip.x, clip.y, clip.w, clip.h, colour);
    }
};

TEST_F(painting_test, only_the_dirty_area_is_repainted_and_an_uncovered_area_comes_from_the_kept_copy) {
    auto* red = new painted({255, 0, 0});
    red->move({10, 10, 20, 20});
    window->link(red);
    run();
    platform_image frame = screen().frame(window->hwnd());
    // The frame is 200 pixels wide, so a pixel is at y * 200 + x. 15,15 lies inside the red child
    // and 5,5 outside it, where the window is black.
    EXPECT_EQ(frame.pixels[15 * 200 + 15], 0xFFFF0000u);
    EXPECT_EQ(frame.pixels[5 * 200 + 5], 0xFF000000u);
    int draws = red->draws;
    // Something covered the window and went away: no toolkit change, no drawing.
    screen().uncover(window->hwnd(), {0, 0, 200, 100});
    run();
    EXPECT_EQ(red->draws, draws);
    EXPECT_EQ(screen().frame(window->hwnd()).pixels[15 * 200 + 15], 0xFFFF0000u);
    // A hidden child leaves black behind after the repaint.
    red->show(false);
    run();
    EXPECT_EQ(screen().frame(window->hwnd()).pixels[15 * 200 + 15], 0xFF000000u);
}

TEST_F(painting_test, only_the_top_level_surface_takes_memory_however_large_its_children) {
    std::vector<painted*> children;
    for (int i = 0; i < 50; ++i) {
        auto* huge = new painted({static_cast<std::uint8_t>(i), 0, 0});
        huge->move({i, 0, 4000, 4000});
        window->link(huge);
        children.push_back(huge);
    }
    run();
    std::size_t children_bytes = 0;
    for (painted* c : children) {
        EXPECT_EQ(c->surface().width(), 4000);
        children_bytes += c->surface().allocated_bytes();
    }
    EXPECT_EQ(children_bytes, 0u);
    // Four bytes for each pixel of the 200 x 100 window. Surfaces for the fifty children would
    // need 4000 x 4000 x 4 bytes, or 64 MB, each.
    EXPECT_EQ(window->surface().allocated_bytes(), std::size_t{200} * 100 * 4);
    // What is shown is unchanged: the last child covers the window from x 49 on.
    platform_image frame = screen().frame(window->hwnd());
    EXPECT_EQ(frame.pixels[10 * 200 + 60], 0xFF000000u | tw_pixel({49, 0, 0}));
    // Child i starts at x = i and later ones lie on top, so at x 5 the children from 6 on do not
    // reach the pixel and child 5 is the topmost there.
    EXPECT_EQ(frame.pixels[10 * 200 + 5], 0xFF000000u | tw_pixel({5, 0, 0}));
}

TEST_F(painting_test, the_surface_reaches_as_far_as_the_outline_and_is_painted_whole_when_that_changes) {
    auto* red = new painted({255, 0, 0});
    red->move({0, 0, 200, 100});
    window->link(red);
    run();
    struct step {
        const char* what;
        bool outline;
        tw_region region;
        int surface_w, surface_h;
    };
    // The surface starts at the window's corner and runs to the right and lower edge of the
    // outline, cut to the window and at least 1 x 1. The outline from 50,20 to 150,90 thus needs
    // 150 x 90, not 100 x 70, and the one of 300 x 300 is cut to 200 x 100.
    const step steps[] = {
        {"a narrow outline", true, tw_region::rectangle(0, 0, 120, 60), 120, 60},
        {"one off the corner", true, tw_region::rectangle(50, 20, 150, 90), 150, 90},
        {"one larger than the window", true, tw_region::rectangle(0, 0, 300, 300), 200, 100},
        {"no outline", false, tw_region(), 200, 100},
        {"an empty one", true, tw_region::rectangle(10, 10, 10, 10), 1, 1},
        {"the narrow one again", true, tw_region::rectangle(0, 0, 120, 60), 120, 60},
    };
    for (const step& s : steps) {
        if (s.outline)
            window->set_window_region(s.region);
        else
            window->clear_window_region();
        run();
        EXPECT_EQ(window->surface().width(), s.surface_w) << s.what;
        EXPECT_EQ(window->surface().height(), s.surface_h) << s.what;
        // Every shown pixel of the window is painted, from the new surface.
        const platform_image shown = screen().screen_area({100, 50, 200, 100});
        // Only the part inside the outline is shown, so only that is compared. The loops stop at
        // the window's edge for the oversized outline and do not run at all for the empty one.
        const tw_rect box = s.outline ? s.region.bounds() : tw_rect{0, 0, 200, 100};
        for (int y = box.y; y < std::min(box.y + box.h, 100); ++y)
            for (int x = box.x; x < std::min(box.x + box.w, 200); ++x)
                ASSERT_EQ(shown.pixels[static_cast<std::size_t>(y) * 200 + x], 0xFFFF0000u)
                    << s.what << " at " << x << "," << y;
    }
}

TEST_F(painting_test, resizing_to_nothing_keeps_a_one_pixel_surface) {
    // Zero and negative sizes are both raised to 1, separately for each side: -10 x 3 gives a
    // surface of 1 x 3.
    const tw_rect sizes[] = {{0, 0, 0, 0}, {5, 5, -10, 3}, {1, 1, 1, -1}};
    for (const tw_rect& r : sizes) {
        window->move(r);
        run();
        EXPECT_EQ(window->surface().width(), std::max(r.w, 1));
        EXPECT_EQ(window->surface().height(), std::max(r.h, 1));
    }
}

}  // namespace
