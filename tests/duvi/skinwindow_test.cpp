// Skinned windows: loading a skin (centring, root, caption), regions (combination order,
// anchors, following the size, unusable records) and the developer switch of regions.
#include "duvi/tw_skinroot.h"
#include "duvi/tw_skinwindow.h"
#include "tests/duvi/skin_test_support.h"
#include "tests/duvi/template_bytes.h"

#include <algorithm>

namespace {

// Tests write skin templates to archive 3 and region records to archive 4, load them into a
// tw_skinwindow, and check its rectangle, its root and the outline held by the headless backend.
// The skin is loaded before the region, so shapes are placed against the skin's size. Part 0 is
// left empty in these archives, and the templates start at part 1. The fixed work area of 1000 x
// 700 makes the centred positions predictable.
class skinwindow_test : public skin_test {
protected:
    void SetUp() override {
        skin_test::SetUp();
        screen().set_work_area({0, 0, 1000, 700});
    }
    // The window's outline as the backend holds it, or nothing.
    const std::vector<platform_rect>* outline(tw_skinwindow& w) {
        const auto* state = screen().window(w.hwnd());
        // Null covers both a window the backend doesn't know and one without a shape.
        return state && state->shape ? &*state->shape : nullptr;
    }
    // True when the window-relative point lies in the outline.
    bool in_outline(tw_skinwindow& w, int x, int y) {
        // Right and bottom edges are exclusive. A window without an outline answers false for
        // every point, just like a point outside one, so a false result alone doesn't prove that
        // an outline is set.
        const auto* o = outline(w);
        return o && std::any_of(o->begin(), o->end(), [&](const platform_rect& r) {
                   return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
               });
    }
};

// The operation travels in bf and the anchor in ali; lw and lh stay at their defaults.
record_fields shape(int tpe, int op, int x, int y, int w, int h, int anchor = 0, int opt = 0) {
    return {.tpe = tpe, .ali = anchor, .opt = opt, .bf = op, .x = x, .y = y, .w = w, .h = h, .id4 = "SHAP"};
}

TEST_F(skinwindow_test, a_skin_is_centred_on_the_work_area_with_its_root_and_caption) {
    write_ui_archive(3, {"", template_bytes(400, 300, {{.tpe = 1, .ali = 5, .w = 400, .h = 300, .id4 = "BACK"}},
                                            "Splash")});
    tw_skinwindow w;
    w.load_skin(3, 1);
    // Centring gives x = (1000 - 400) / 2 = 300 and y = (700 - 300) / 2 = 200.
    EXPECT_EQ(w.rect(), (tw_rect{300, 200, 400, 300}));
    ASSERT_NE(w.skin_root(), nullptr);
    EXPECT_STREQ(w.skin_root()->id(), "MAIN");
    EXPECT_EQ(w.skin_root()->anchor(), 5);
    EXPECT_EQ(w.skin_w(), 400);
    EXPECT_EQ(w.skin_h(), 300);
    EXPECT_EQ(screen().window(w.hwnd())->title, "Splash");
    // The root stretches with the window, and its elements follow their anchors.
    w.move({0, 0, 450, 320});
    EXPECT_EQ(w.skin_root()->rect(), (tw_rect{0, 0, 450, 320}));
    // BACK has anchor 5 and filled the 400 x 300 skin, so it takes up the whole growth of 50 by
    // 20.
    EXPECT_EQ(w.skin_root()->children().get(0)->rect(), (tw_rect{0, 0, 450, 320}));
}

TEST_F(skinwindow_test, a_skin_larger_than_the_work_area_stands_at_its_corner) {
    write_ui_archive(3, {"", template_bytes(1200, 800, {})});
    tw_skinwindow w;
    w.load_skin(3, 1);
    // Plain centring would give (-100, -50). The position is held at 0, while the size is not
    // reduced to the work area.
    EXPECT_EQ(w.rect(), (tw_rect{0, 0, 1200, 800}));
}

TEST_F(skinwindow_test, a_missing_skin_leaves_the_empty_window) {
    // Both archives exist but hold only part 0, so the requests for skin 5 and region 3 fail on
    // the part and not on the archive.
    write_ui_archive(3, {""});
    write_ui_archive(4, {""});
    tw_skinwindow w;
    w.load_skin(3, 5);
    EXPECT_NE(m_log.printed.find("Can't load from template - file unavailable!\n"), std::string::npos);
    EXPECT_EQ(w.skin_root(), nullptr);
    EXPECT_EQ(w.rect(), (tw_rect{100, 100, 100, 100}));
    w.set_region(4, 3);
    EXPECT_NE(m_log.printed.find("Can't load region - file unavailable!\n"), std::string::npos);
    EXPECT_FALSE(w.region_on());
    EXPECT_EQ(outline(w), nullptr);
}

TEST_F(skinwindow_test, shapes_combine_in_file_order) {
    write_ui_archive(3, {"", template_bytes(200, 100, {})});
    // Operation 0 adds and 4 subtracts; kind 200 is a rectangle and 201 an ellipse. The ellipse
    // lies wholly inside the cut, so (100, 50) would be outside if the subtraction were applied
    // last.
    write_ui_archive(4, {"", template_bytes(0, 0, {shape(200, 0, 0, 0, 200, 100), shape(200, 4, 50, 25, 100, 50),
                                                  shape(201, 0, 80, 40, 40, 20)})});
    tw_skinwindow w;
    w.load_skin(3, 1);
    w.set_region(4, 1);
    EXPECT_TRUE(w.region_on());
    EXPECT_TRUE(in_outline(w, 10, 10));
    EXPECT_FALSE(in_outline(w, 60, 30));   // cut out by the subtracted rectangle
    EXPECT_TRUE(in_outline(w, 100, 50));   // the ellipse comes after the cut
    EXPECT_FALSE(in_outline(w, 200, 50));  // right edge excluded
}

TEST_F(skinwindow_test, the_region_follows_the_size_by_its_anchors) {
    write_ui_archive(3, {"", template_bytes(200, 100, {})});
    // The body with anchor 2 widens with the window but keeps its height, and the corner piece
    // with anchor 9 keeps its size and moves with the bottom right corner.
    write_ui_archive(4, {"", template_bytes(0, 0, {shape(200, 0, 0, 0, 180, 100, 2), shape(200, 0, 180, 80, 20, 20, 9)})});
    tw_skinwindow w;
    w.load_skin(3, 1);
    w.set_region(4, 1);
    EXPECT_TRUE(in_outline(w, 190, 90));
    EXPECT_FALSE(in_outline(w, 190, 10));
    // At 240 x 130 the body covers x 0 to 220 and y 0 to 100, and the piece x 220 to 240 and y 110
    // to 130. The point (230, 105) falls in the gap between them.
    w.move({w.rect().x, w.rect().y, 240, 130});
    EXPECT_FALSE(in_outline(w, 230, 105));
    EXPECT_TRUE(in_outline(w, 225, 115));  // the corner piece moved by (40, 30)
    EXPECT_TRUE(in_outline(w, 215, 10));   // the body widened by 40
    EXPECT_FALSE(in_outline(w, 225, 10));
}

TEST_F(skinwindow_test, unusable_records_are_not_combined) {
    write_ui_archive(3, {"", template_bytes(100, 100, {})});
    // Part 1 is a usable region that sets an outline first. Each record of part 2 is spoiled in
    // one way: an unknown kind (199), an unknown operation (5), or an opt of 1.
    write_ui_archive(4, {"", template_bytes(0, 0, {shape(200, 0, 0, 0, 10, 10)}),
                         template_bytes(0, 0,
                                        {shape(199, 0, 0, 0, 100, 100), shape(200, 5, 0, 0, 100, 100),
                                         shape(200, 0, 0, 0, 100, 100, 0, 1)})});
    tw_skinwindow w;
    w.load_skin(3, 1);
    w.set_region(4, 1);
    ASSERT_NE(outline(w), nullptr);
    // Clearing the log lets the next check compare it whole, which proves one line per refused
    // record and nothing else.
    m_log.printed.clear();
    w.set_region(4, 2);
    EXPECT_EQ(m_log.printed, "Region: Rgn not loaded!\nRegion: Rgn not loaded!\nRegion: Rgn not loaded!\n");
    // Nothing was combined: the window keeps the outline of region 1.
    EXPECT_TRUE(in_outline(w, 5, 5));
    EXPECT_FALSE(in_outline(w, 50, 50));
    // The part number is updated even though no record was usable, so it doesn't tell which part
    // the current outline came from.
    EXPECT_EQ(w.region_part(), 2);
}

TEST_F(skinwindow_test, region_0_0_reads_the_developer_file) {
    write_ui_archive(3, {"", template_bytes(100, 100, {})});
    tw_skinwindow w;
    w.load_skin(3, 1);
    w.set_region(0, 0);
    EXPECT_EQ(m_log.infos, "---- Debug functionality in region templates:file not found! ---\n");
    // Unlike a missing archive part, a missing developer file still leaves the region switched on.
    EXPECT_TRUE(w.region_on());
    m_folder->write("develop/region.bin", template_bytes(0, 0, {shape(202, 0, 0, 0, 100, 100)}));
    m_log.infos.clear();
    // The same call now finds the file, so the earlier failure must not be remembered.
    w.set_region(0, 0);
    EXPECT_EQ(m_log.infos, "---- Debug functionality in region templates:region from raw file ---\n");
    EXPECT_TRUE(in_outline(w, 50, 50));
}

}  // namespace
