// The window tree: routing, anchors, invalidation, painting order, lists and the
// construction trace.
#include "tests/duvi/duvi_test_support.h"

#include "base/settings.h"
#include "duvi/tw_background.h"
#include "duvi/twlist.h"
#include "tests/support/capture_output.h"

#include <memory>

namespace {

using lines = std::vector<std::string>;

// Three children overlap at the click point, so the log shows both the order in which they are
// tried and how coordinates change. The hidden child is linked last and covers the whole root, so
// it would be the first entry in the log if visibility were ignored.
TEST(window_tree, overlapping_children_get_a_click_topmost_first_and_hidden_ones_never) {
    lines log;
    tw_container root;
    root.move({0, 0, 100, 100});
    auto* below = new recording_window(&log, "below");
    auto* above = new recording_window(&log, "above", false);  // declines
    auto* hidden = new recording_window(&log, "hidden");
    below->move({10, 10, 50, 50});
    above->move({30, 30, 50, 50});
    hidden->move({0, 0, 100, 100});
    root.link(below);
    root.link(above);
    root.link(hidden);
    hidden->show(false);
    EXPECT_TRUE(root.on_lclick(40, 45));
    // The last linked child is tried first and, when it declines, the click passes to the one
    // beneath. Each sees the point relative to its own corner: (40,45) is (10,15) in a child at
    // (30,30) and (30,35) in one at (10,10).
    EXPECT_EQ(log, (lines{"above:lclick 10,15", "below:lclick 30,35"}));
    log.clear();
    // Four-argument operations route by the second point; both points move into the child.
    EXPECT_TRUE(root.on_ldrag(0, 0, 15, 15));
    // Only the second point (15,15) has to lie in the child. The first, (0,0), lies outside it and
    // becomes (-10,-10), so a handler must accept negative coordinates.
    EXPECT_EQ(log, (lines{"below:ldrag -10,-10 5,5"}));
    log.clear();
    EXPECT_FALSE(root.on_rdown(95, 5));  // nobody there
    // The edge belongs to the child only on its left and top side.
    EXPECT_FALSE(root.on_rdown(60, 20));
    EXPECT_TRUE(root.on_rdown(10, 10));
}

struct anchor_case {
    int anchor;
    tw_rect after;  // for a child at (10, 20, 30, 40) when the parent grows by (10, 5)
};

TEST(window_tree, children_follow_their_anchor_when_the_parent_is_resized) {
    // Anchors 1 to 9 read as a 3 by 3 table: (anchor-1)%3 keeps, stretches or shifts horizontally,
    // and (anchor-1)/3 does the same vertically. Anchor 8 gives 1 and 2, so the width grows by 10
    // and y moves by 5. Values outside 1 to 9 leave the child as it was.
    const anchor_case cases[] = {
        {0, {10, 20, 30, 40}}, {1, {10, 20, 30, 40}}, {2, {10, 20, 40, 40}}, {3, {20, 20, 30, 40}},
        {4, {10, 20, 30, 45}}, {5, {10, 20, 40, 45}}, {6, {20, 20, 30, 45}}, {7, {10, 25, 30, 40}},
        {8, {10, 25, 40, 40}}, {9, {20, 25, 30, 40}}, {10, {10, 20, 30, 40}}, {-3, {10, 20, 30, 40}},
    };
    for (const auto& c : cases) {
        tw_container parent;
        // The parent gets its starting size before the child is linked, so the only growth the
        // child sees is the later (10, 5).
        parent.set_rect({0, 0, 100, 100});
        auto* child = new triwindow;
        child->set_rect({10, 20, 30, 40});
        child->set_anchor(c.anchor);
        parent.link(child);
        parent.set_rect({0, 0, 110, 105});
        EXPECT_EQ(child->rect(), c.after) << "anchor " << c.anchor;
        // The drawing surface has to follow the new width, not just the rectangle.
        EXPECT_EQ(child->surface().width(), c.after.w);
        parent.set_rect({5, 5, 110, 105});  // moving without resizing moves no child
        EXPECT_EQ(child->rect(), c.after) << "anchor " << c.anchor;
    }
}

TEST(window_tree, invalidation_is_clipped_ignored_when_hidden_and_travels_up) {
    // Linking makes the child's whole area dirty in its new parent.
    tw_container root;
    root.set_rect({0, 0, 200, 200});
    auto* middle = new tw_container;
    middle->set_rect({50, 60, 100, 100});
    auto* leaf = new triwindow;
    leaf->set_rect({10, 10, 20, 20});
    middle->link(leaf);
    root.link(middle);
    // The leaf was linked while its parent had no parent itself, so the root's dirty area comes
    // from linking the middle container: its full 100x100 at (50,60).
    EXPECT_EQ(root.dirty(), (tw_rect{50, 60, 100, 100}));

    tw_container top;
    top.set_rect({0, 0, 200, 200});
    auto* box = new triwindow;
    box->set_rect({100, 100, 50, 50});
    box->set_parent(&top);  // linked by hand, so nothing is dirty yet
    top.children().add(box);
    box->invalidate({40, -10, 30, 30});  // partly outside the box
    // The request spans x 40 to 70 and y -10 to 20. Cut to the 50x50 box, that leaves x 40 to 50
    // and y 0 to 20, and the parent receives the cut area shifted by the box's corner (100,100).
    EXPECT_EQ(box->dirty(), (tw_rect{40, 0, 10, 20}));
    EXPECT_EQ(top.dirty(), (tw_rect{140, 100, 10, 20}));
    box->show(false);
    // Taken after hiding, so that whatever hiding itself marks dirty does not disturb the
    // comparison.
    tw_rect before = top.dirty();
    box->invalidate({0, 0, 5, 5});
    EXPECT_EQ(top.dirty(), before);
    box->show(true);
    EXPECT_EQ(top.dirty(), tw_union(before, {100, 100, 50, 50}));
}

// Writes its name into a log when drawn, to see the painting order and the clip.
struct drawn : triwindow {
    lines* log;
    std::string name;
    drawn(lines* l, std::string n) : log(l), name(std::move(n)) {}
    void draw(bitmap*, tw_rect clip, int ox, int oy) override {
        if (!visible())
            return;
        log->push_back(name + " " + std::to_string(clip.x) + "," + std::to_string(clip.y) + " " +
                       std::to_string(clip.w) + "x" + std::to_string(clip.h) + " at " + std::to_string(ox) + "," +
                       std::to_string(oy));
    }
};

TEST(window_tree, containers_paint_children_in_link_order_through_the_clip_skipping_misses) {
    lines log;
    bitmap target(100, 100);
    tw_container root;
    root.set_rect({0, 0, 100, 100});
    auto* inner = new tw_container;
    inner->set_rect({20, 20, 50, 50});
    root.link(inner);
    auto* a = new drawn(&log, "a");
    a->set_rect({0, 0, 30, 30});
    auto* b = new drawn(&log, "b");
    b->set_rect({10, 10, 30, 30});
    auto* far = new drawn(&log, "far");
    far->set_rect({45, 45, 5, 5});
    inner->link(a);
    inner->link(b);
    inner->link(far);
    root.draw(&target, {25, 25, 20, 20}, 0, 0);
    // The clip covers 25 to 45 on both axes and stays in target coordinates, while the origin adds
    // up the corners of the nested windows. The second child starts at 20+10=30, which leaves
    // 15x15 of the clip. The third starts at 65 and is not drawn at all.
    EXPECT_EQ(log, (lines{"a 25,25 20x20 at 20,20", "b 30,30 15x15 at 30,30"}));
    log.clear();
    root.draw(&target, {25, 25, 0, 20}, 0, 0);
    EXPECT_TRUE(log.empty());
    // The children stay visible themselves, so an empty log shows that a hidden container stops
    // painting for its whole subtree.
    inner->show(false);
    root.draw(&target, {0, 0, 100, 100}, 0, 0);
    EXPECT_TRUE(log.empty());
}

TEST(window_tree, messages_go_down_and_requests_up) {
    tw_container root;
    auto* a = new tw_container;
    auto* b = new triwindow;
    root.link(a);
    root.link(b);
    // The child index travels in the pointer argument itself and is never dereferenced. An index
    // past the end or below zero yields 0.
    EXPECT_EQ(root.message(TWM_GETCHILD, reinterpret_cast<void*>(1)), reinterpret_cast<tw_result>(b));
    EXPECT_EQ(root.message(TWM_GETCHILD, reinterpret_cast<void*>(2)), 0);
    EXPECT_EQ(root.message(TWM_GETCHILD, reinterpret_cast<void*>(-1)), 0);
    EXPECT_EQ(root.message(TWM_ISVISIBLE, nullptr), 0);
    EXPECT_EQ(a->request(TWR_GETHWND, nullptr), -1);  // no ancestor answers
    EXPECT_EQ(b->request(TWR_GETHWND, nullptr), 0);   // a plain window answers nothing
    EXPECT_EQ(root.link(nullptr), -1);
    EXPECT_EQ(root.children().size(), 2);
    EXPECT_EQ(b->root(), &root);
    // Removal destroys the child but keeps its slot, so the second child keeps index 1 and the
    // size stays 2. The first child's pointer must not be used after this.
    root.children().remove(0);
    EXPECT_EQ(root.message(TWM_GETCHILD, nullptr), 0);
    EXPECT_EQ(root.children().size(), 2);
}

// Counts its destruction and the messages it receives.
struct counted : triwindow {
    lines* log;
    std::string name;
    counted(lines* l, std::string n) : log(l), name(std::move(n)) {}
    // The destructor writes to the log, so the log must be declared before, and so outlive,
    // whatever owns these windows.
    ~counted() override { log->push_back("~" + name); }
    tw_result message(int code, void*) override {
        log->push_back(name + " " + std::to_string(code));
        return 0;
    }
};

TEST(window_tree, twlist_keeps_indexes_broadcasts_backwards_and_destroys_last_first) {
    lines log;
    capture_output out;
    twlist list;
    for (const char* name : {"a", "b", "c", "d"})
        list.add(new counted(&log, name));
    list.remove(1);
    EXPECT_EQ(list.get(1), nullptr);
    EXPECT_EQ(list.size(), 4);
    EXPECT_EQ(list.get(4), nullptr);
    // The last argument is an index to leave out. Going down from 3, the list reaches "d", skips
    // "c", finds slot 1 empty and ends at "a".
    list.broadcast(9, nullptr, 2);
    EXPECT_EQ(log, (lines{"~b", "d 9", "a 9"}));
    log.clear();
    list.destroy_all();
    EXPECT_EQ(log, (lines{"~d", "~c", "~a"}));
    EXPECT_EQ(list.size(), 0);
    EXPECT_EQ(out.printed, "--DUVI: Destroying all items in a twlist {\n--DUVI: } All items of a twlist deleted.\n");
}

TEST(window_tree, children_built_or_adopted_into_a_container_are_linked_and_die_with_it) {
    lines log;
    {
        tw_container root;
        counted& built = root.add<counted>(&log, "built");
        auto prepared = std::make_unique<counted>(&log, "prepared");
        prepared->move({1, 2, 3, 4});
        counted* raw = prepared.get();
        counted& adopted = root.adopt(std::move(prepared));
        EXPECT_EQ(&adopted, raw);
        EXPECT_EQ(root.children().get(0), &built);
        EXPECT_EQ(root.children().get(1), &adopted);
        EXPECT_EQ(built.parent(), &root);
        EXPECT_EQ(adopted.parent(), &root);
        EXPECT_EQ(adopted.rect(), (tw_rect{1, 2, 3, 4}));
        EXPECT_TRUE(log.empty());
    }
    // The children die in reverse link order, so the adopted one, linked second, goes first.
    EXPECT_EQ(log, (lines{"~prepared", "~built"}));
}

TEST(window_tree, constructors_and_destructors_trace_their_classes_with_verbose_logging) {
    run_settings saved = settings;
    settings.verbose = true;
    capture_output out;
    {
        // The inner scopes make the destructors run while verbose logging and the capture are
        // still on.
        tw_background background;
    }
    {
        tw_container container;
        container.set_id("LIST");
    }
    settings = saved;
    EXPECT_EQ(out.printed,
              "--DUVI [new/del]: *triwindow\n--DUVI [new/del]: *tw_background\n"
              "--DUVI [new/del]: ~tw_background\n--DUVI [new/del]: ~triwindow\n"
              "--DUVI [new/del]: *triwindow\n--DUVI [new/del]: *tw_container\n"
              "--DUVI: Destroying container with ID LIST...\n--DUVI [new/del]: ~tw_container\n"
              "--DUVI [new/del]: ~triwindow\n");
}

TEST(window_tree, default_ids_and_visibility) {
    triwindow t;
    tw_background b;
    tw_container c;
    tw_interactive i;
    EXPECT_STREQ(t.id(), "[tw]");
    EXPECT_STREQ(b.id(), "[bk]");
    EXPECT_STREQ(c.id(), "[cn]");
    EXPECT_STREQ(i.id(), "[ia]");
    EXPECT_TRUE(t.visible());
    EXPECT_EQ(t.rect(), (tw_rect{}));
    // An empty rectangle still gets a surface at least one pixel wide.
    EXPECT_EQ(t.surface().width(), 1);
    t.set_id("ABCDEFG");
    EXPECT_STREQ(t.id(), "ABCD");
}

// GoogleTest wants one fixture class per suite, so the tests that need the headless fixture cannot
// share the suite of the plain ones.
class toplevel_tree_test : public headless_test {};

TEST_F(toplevel_tree_test, top_level_windows_start_hidden_with_their_ids_and_trace) {
    run_settings saved = settings;
    settings.verbose = true;
    capture_output out;
    {
        tw_mainwindow w;
        EXPECT_STREQ(w.id(), "{mw}");
        EXPECT_FALSE(w.visible());
        EXPECT_EQ(w.rect(), (tw_rect{100, 100, 100, 100}));
        EXPECT_EQ(w.surface().width(), 100);
    }
    settings = saved;
    std::string expected_start =
        "--DUVI [new/del]: *triwindow\n--DUVI [new/del]: *tw_container\n--DUVI [new/del]: *tw_interactive\n"
        "--DUVI [new/del]: *tw_toplevel\n";
    // Only the start is compared exactly, because more output may follow before the last
    // constructor's line. If the output is too short, substr returns less and the check fails
    // without throwing.
    EXPECT_EQ(out.printed.substr(0, expected_start.size()), expected_start);
    EXPECT_NE(out.printed.find("--DUVI [new/del]: *tw_mainwindow\n"), std::string::npos);
    EXPECT_NE(out.printed.find("--DUVI [new/del]: ~tw_mainwindow\n--DUVI [new/del]: ~tw_toplevel\n"),
              std::string::npos);
}

TEST(rect_operations, intersection_and_union_follow_the_rules) {
    EXPECT_EQ(tw_intersect({0, 0, 10, 10}, {5, 5, 10, 10}), (tw_rect{5, 5, 5, 5}));
    EXPECT_EQ(tw_intersect({0, 0, 0, 10}, {0, 0, 10, 10}), (tw_rect{}));
    // Rectangles that miss each other give a zero size at the larger of the two corners, never a
    // negative size.
    EXPECT_EQ(tw_intersect({0, 0, 10, 10}, {20, 20, 5, 5}), (tw_rect{20, 20, 0, 0}));
    EXPECT_EQ(tw_union({}, {3, 4, 5, 6}), (tw_rect{3, 4, 5, 6}));
    // A rectangle with no width counts as empty despite its height of 9, so it does not pull the
    // union towards (0,0).
    EXPECT_EQ(tw_union({3, 4, 5, 6}, {0, 0, 0, 9}), (tw_rect{3, 4, 5, 6}));
    EXPECT_EQ(tw_union({0, 0, 2, 2}, {8, 8, 2, 2}), (tw_rect{0, 0, 10, 10}));
    // The first right edge, INT32_MAX - 1 + 100, does not fit in 32 bits. Clipped correctly at
    // INT32_MAX, it leaves a width of 1.
    EXPECT_EQ(tw_intersect({INT32_MAX - 1, 0, 100, 10}, {0, 0, INT32_MAX, 10}).w, 1);
}

}  // namespace
