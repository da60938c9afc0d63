// The region builder's cut to the window: shapes far larger than the window give the same
// outline inside it as uncut ones, and cost only the window's rows.
#include "duvi/region_builder.h"
#include "tests/duvi/template_bytes.h"
#include "tests/support/capture_output.h"

#include <gtest/gtest.h>

namespace {

tw_region cut(tw_region r, tw_rect clip) {
    r.combine(tw_region::rectangle(clip.x, clip.y, clip.x + clip.w, clip.y + clip.h), tw_region_op::intersect);
    return r;
}

record_fields region_shape(int tpe, int op, int x, int y, int w, int h, int lw = 0, int lh = 0) {
    return {.tpe = tpe, .bf = op, .lw = lw, .lh = lh, .x = x, .y = y, .w = w, .h = h, .id4 = "SHAP"};
}

TEST(region, region_records_are_cut_to_the_window_with_the_same_outline_inside_it) {
    capture_output quiet;
    // Shapes reaching far past a 300 x 200 window, through every operation.
    const std::string records =
        template_bytes(0, 0, {region_shape(201, 0, 0, 0, 2400, 1600), region_shape(200, 4, 250, 150, 3000, 3000),
                              region_shape(202, 2, 100, 50, 1800, 900, 300, 200), region_shape(201, 1, 0, 0, 600, 3000),
                              region_shape(200, 0, 290, 0, 2000, 10), region_shape(202, 3, 20, 20, 2500, 2500, 80, 80),
                              region_shape(201, 0, 150, 100, 4000, 4000)});
    const std::uint8_t* data = bytes_of(records);
    const int length = static_cast<int>(records.size());
    const built_region uncut = combine_region_records(data, length, 0, 0, 10000, 10000);
    for (const tw_rect window : {tw_rect{0, 0, 300, 200}, tw_rect{0, 0, 2000, 40}, tw_rect{0, 0, 1, 1}}) {
        const built_region in_window = combine_region_records(data, length, 0, 0, window.w, window.h);
        EXPECT_EQ(in_window.combined, 7);
        EXPECT_EQ(in_window.outline, cut(uncut.outline, window)) << window.w << "x" << window.h;
    }
    // A window of no size still has its one pixel.
    EXPECT_EQ(combine_region_records(data, length, 0, 0, 0, -5).outline, cut(uncut.outline, {0, 0, 1, 1}));
}

TEST(region, shapes_of_the_largest_record_size_cost_only_the_rows_of_the_window) {
    capture_output quiet;
    // The ellipse has nothing in the window's corner; the rounded rectangle covers the window
    // but for its own rounded corner, which a small one of the same corner shows as well.
    const std::string records = template_bytes(0, 0, {region_shape(201, 0, 0, 0, 65535, 65535),
                                                      region_shape(202, 0, 0, 0, 65535, 65535, 40, 40)});
    const std::uint8_t* data = bytes_of(records);
    const built_region outline = combine_region_records(data, static_cast<int>(records.size()), 0, 0, 200, 100);
    EXPECT_EQ(outline.combined, 2);
    EXPECT_EQ(outline.outline, cut(tw_region::rounded_rectangle(0, 0, 1000, 1000, 40, 40), {0, 0, 200, 100}));
    EXPECT_EQ(outline.outline.bounds(), (tw_rect{0, 0, 200, 100}));
}

}  // namespace
