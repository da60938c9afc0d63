// Window outlines: shapes, the five ways of combining them, and a shaped window on the
// headless backend that a click outside its outline does not reach.
#include "tests/duvi/duvi_test_support.h"

#include "duvi/tw_region.h"

#include <memory>

namespace {

// The sum equals the number of covered pixels only while the rectangles do not overlap; an overlap
// would be counted twice. The expected areas below rely on that.
int area(const tw_region& r) {
    int total = 0;
    for (const tw_rect& t : r.rectangles())
        total += t.w * t.h;
    return total;
}

TEST(region, rectangles_combine_with_each_operation) {
    struct op_case {
        tw_region_op op;
        int area;
        bool at_overlap, at_first_only, at_second_only;
    };
    // Both squares cover 100 pixels and share the 5x5 block from (5,5) to (10,10). So unite gives
    // 100 + 100 - 25 = 175, exclusive 200 - 2 * 25 = 150 and subtract 100 - 25 = 75. Replace keeps
    // only the second square, which is why (1,1) falls outside it.
    const op_case cases[] = {
        {tw_region_op::unite, 175, true, true, true},   {tw_region_op::intersect, 25, true, false, false},
        {tw_region_op::exclusive, 150, false, true, true}, {tw_region_op::replace, 100, true, false, true},
        {tw_region_op::subtract, 75, false, true, false},
    };
    for (const auto& c : cases) {
        tw_region r = tw_region::rectangle(0, 0, 10, 10);
        r.combine(tw_region::rectangle(5, 5, 15, 15), c.op);
        EXPECT_EQ(area(r), c.area) << static_cast<int>(c.op);
        EXPECT_EQ(r.contains(7, 7), c.at_overlap);
        EXPECT_EQ(r.contains(1, 1), c.at_first_only);
        EXPECT_EQ(r.contains(13, 13), c.at_second_only);
    }
}

TEST(region, bands_merge_and_rectangles_are_disjoint) {
    tw_region r = tw_region::rectangle(0, 0, 10, 10);
    // The right and bottom edges are exclusive, so the two squares touch at y 10 without sharing a
    // row. They have the same x span, and the result must be one rectangle, not two stacked ones.
    r.combine(tw_region::rectangle(0, 10, 10, 20), tw_region_op::unite);
    EXPECT_EQ(r.rectangles(), (std::vector<tw_rect>{{0, 0, 10, 20}}));
    // The hole is 3 by 3, hence the 9 pixels missing below. It lies strictly inside, so the bounds
    // stay those of the full rectangle.
    r.combine(tw_region::rectangle(3, 5, 6, 8), tw_region_op::subtract);
    EXPECT_EQ(r.rectangles().size(), 4u);  // above, the two sides of the hole, below
    EXPECT_EQ(area(r), 200 - 9);
    EXPECT_EQ(r.bounds(), (tw_rect{0, 0, 10, 20}));
    tw_region empty;
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty.bounds(), (tw_rect{}));
    // Equal left and right edges enclose nothing, even with a height of 4.
    EXPECT_TRUE(tw_region::rectangle(5, 5, 5, 9).empty());
    r.offset(100, 50);
    EXPECT_TRUE(r.contains(100, 50));
    EXPECT_FALSE(r.contains(0, 0));
}

TEST(region, ellipses_and_rounded_rectangles_cut_their_corners) {
    tw_region e = tw_region::ellipse(0, 0, 40, 20);
    EXPECT_TRUE(e.contains(20, 10));
    EXPECT_TRUE(e.contains(1, 10));
    EXPECT_FALSE(e.contains(0, 0));
    EXPECT_FALSE(e.contains(39, 19));
    EXPECT_EQ(e.bounds(), (tw_rect{0, 0, 40, 20}));
    // An ellipse fills roughly pi/4 of its box.
    EXPECT_NEAR(area(e), 40 * 20 * 0.785, 40);

    // The last two numbers are the full width and height of the corner ellipse, not its radii: the
    // curve meets the top edge at x 10, so (10,0) is inside. With a radius of 20 it would be cut
    // off.
    tw_region rr = tw_region::rounded_rectangle(0, 0, 100, 50, 20, 20);
    EXPECT_FALSE(rr.contains(0, 0));
    EXPECT_FALSE(rr.contains(99, 49));
    EXPECT_TRUE(rr.contains(10, 0));
    EXPECT_TRUE(rr.contains(0, 25));
    EXPECT_TRUE(rr.contains(50, 0));
    EXPECT_EQ(rr.bounds(), (tw_rect{0, 0, 100, 50}));
    EXPECT_EQ(tw_region::rounded_rectangle(0, 0, 10, 10, 0, 0), tw_region::rectangle(0, 0, 10, 10));
}

// Takes the region by value, so the caller's whole shape stays intact, and turns the clip's width
// and height into the corner coordinates that rectangle() expects.
tw_region cut(tw_region r, tw_rect clip) {
    r.combine(tw_region::rectangle(clip.x, clip.y, clip.x + clip.w, clip.y + clip.h), tw_region_op::intersect);
    return r;
}

TEST(region, a_shape_cut_to_a_rectangle_is_the_whole_shape_inside_it) {
    struct shape_case {
        int kind;  // 0 rectangle, 1 ellipse, 2 rounded rectangle
        int x0, y0, x1, y1;
    };
    // The shapes reach past the clips, lie inside the largest one, or, like the ellipse at 1000,
    // miss them all, where both ways must give an empty region.
    const shape_case shapes[] = {
        {0, -50, -50, 500, 400}, {1, -200, -100, 900, 700}, {1, 37, 11, 143, 97},
        {2, -300, 20, 5000, 160}, {2, 10, -40, 90, 60}, {1, 1000, 1000, 1200, 1200},
    };
    // The last clip has no width, so nothing may remain of any shape. The third covers only
    // negative coordinates, from -20 up to but not including -10.
    const tw_rect clips[] = {{0, 0, 300, 200}, {40, 30, 50, 60}, {-20, -20, 10, 10}, {0, 0, 1, 1}, {5, 5, 0, 7}};
    for (const auto& s : shapes)
        for (const tw_rect& clip : clips) {
            tw_region whole, part;
            switch (s.kind) {
            case 0:
                whole = tw_region::rectangle(s.x0, s.y0, s.x1, s.y1);
                part = tw_region::rectangle(s.x0, s.y0, s.x1, s.y1, clip);
                break;
            case 1:
                whole = tw_region::ellipse(s.x0, s.y0, s.x1, s.y1);
                part = tw_region::ellipse(s.x0, s.y0, s.x1, s.y1, clip);
                break;
            default:
                whole = tw_region::rounded_rectangle(s.x0, s.y0, s.x1, s.y1, 60, 40);
                part = tw_region::rounded_rectangle(s.x0, s.y0, s.x1, s.y1, 60, 40, clip);
                break;
            }
            EXPECT_EQ(part, cut(whole, clip)) << "shape " << s.kind << " at " << s.x0 << "," << s.y0 << " clip "
                                              << clip.x << "," << clip.y << " " << clip.w << "x" << clip.h;
        }
}

class shaped_window_test : public headless_test {};

TEST_F(shaped_window_test, a_click_outside_the_outline_does_not_reach_the_window) {
    // Declared before the window so that it outlives the child, which keeps a pointer to it.
    std::vector<std::string> log;
    auto window = std::make_unique<tw_mainwindow>();
    window->move({200, 100, 100, 100});
    auto* child = new recording_window(&log);
    child->move({0, 0, 100, 100});
    window->link(child);
    window->show(true);
    // The outline is in the window's own coordinates, not the screen's: a circle of radius 50
    // around (50,50), which is (250,150) on the screen.
    window->set_window_region(tw_region::ellipse(0, 0, 100, 100));
    screen().dispatch_events();
    tw_rect box;
    ASSERT_TRUE(window->window_region_box(box));
    EXPECT_EQ(box, (tw_rect{0, 0, 100, 100}));

    screen().move_mouse(202, 102);  // inside the rectangle, outside the circle
    screen().press_button(0);
    screen().release_button(0);
    screen().dispatch_events();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(screen().window_at(202, 102), 0);
    // The centre of the circle. The child starts at the window's origin, so it sees 250 - 200 and
    // 150 - 100; the release is the last entry of the click's sequence.
    screen().move_mouse(250, 150);
    screen().press_button(0);
    screen().release_button(0);
    screen().dispatch_events();
    EXPECT_EQ(log.back(), "lup 50,50");
    // The screen shows the desktop outside the outline.
    platform_image shown = screen().screen();
    // Pixels are stored row by row, so the index is y * width + x, here the same point that the
    // click missed.
    EXPECT_EQ(shown.pixels[102 * shown.width + 202], 0xFF000000u | headless_windows::desktop_colour);
    // Without an outline the full rectangle counts again, so the point that found no window before
    // now finds this one.
    window->clear_window_region();
    EXPECT_FALSE(window->window_region_box(box));
    EXPECT_EQ(screen().window_at(202, 102), window->hwnd());
}

}  // namespace
