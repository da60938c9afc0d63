// The plain arithmetic of the controls: thumb geometry and drags, sizer edges and limits,
// mask blending, and the word pieces of multi-line labels.
#include "ovui/label_tokens.h"
#include "ovui/picture_blend.h"
#include "ovui/scrollbar_geometry.h"
#include "ovui/sizer_geometry.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(scrollbar_geometry, thumb_of_a_16_by_200_bar) {
    // The caps leave 200 - 6 - 6 = 188 for the track. The thumb takes 188 * 10 / (90 + 10) = 18.8,
    // cut to 18, which leaves 170 of free travel, and value 45 of 90 puts it at 85.
    scrollbar_metrics m{.length = 200, .cap_first = 6, .cap_last = 6, .max = 90, .value = 45, .thumb = 10};
    EXPECT_EQ(scrollbar_track(m), 188);
    EXPECT_EQ(scrollbar_thumb_length(m), 18);
    EXPECT_EQ(scrollbar_thumb_position(m), 85);
    m.value = 90;  // at the maximum the last cap ends exactly at the bar's end
    EXPECT_EQ(scrollbar_thumb_position(m) + 6 + scrollbar_thumb_length(m) + 6, 200);
    std::int64_t v = 0;
    m.value = 45;
    // A drag is measured from the value at its start, passed in separately. 17 pixels of the 170
    // free ones are worth 17 * 90 / 170 = 9, giving 54 one way and 36 the other.
    ASSERT_TRUE(scrollbar_drag_value(m, 17, 45, v));
    EXPECT_EQ(v, 54);
    ASSERT_TRUE(scrollbar_drag_value(m, -17, 45, v));
    EXPECT_EQ(v, 36);  // truncation toward zero
}

TEST(scrollbar_geometry, degenerate_ranges) {
    // With a maximum of 0 there is nothing to scroll: the thumb fills the whole track of 90, and a
    // drag is refused with false instead of dividing by zero.
    scrollbar_metrics empty{.length = 100, .cap_first = 5, .cap_last = 5, .max = 0, .value = 0, .thumb = 25};
    EXPECT_EQ(scrollbar_thumb_length(empty), 90);
    EXPECT_EQ(scrollbar_thumb_position(empty), 0);
    std::int64_t v = -1;
    EXPECT_FALSE(scrollbar_drag_value(empty, 30, 0, v));

    // The two caps use up the full length, so the track is 0 and there is no travel to divide by,
    // although the range itself is valid.
    scrollbar_metrics full{.length = 20, .cap_first = 10, .cap_last = 10, .max = 5, .value = 3, .thumb = 5};
    ASSERT_TRUE(scrollbar_drag_value(full, 30, 3, v));
    EXPECT_EQ(v, 0);  // no free travel: any drag lands on 0

    // Maximum plus thumb is 4294967294, too large for an int, so the sums have to be done in 64
    // bits. The thumb gets half of the 1000 pixels and the other half is its travel.
    scrollbar_metrics huge{.length = 1000, .cap_first = 0, .cap_last = 0, .max = INT_MAX, .value = INT_MAX,
                           .thumb = INT_MAX};
    EXPECT_EQ(scrollbar_thumb_length(huge), 500);
    EXPECT_EQ(scrollbar_thumb_position(huge), 500);
}

TEST(sizer_geometry, edges_and_cursors_of_the_nine_anchors) {
    struct anchor_case {
        int anchor;
        sizer_edge h;
        sizer_edge v;
        int cursor;
    };
    using e = sizer_edge;
    // Anchors run row by row from 1 at the top left to 9 at the bottom right; low means the left
    // or top edge, high the right or bottom one. Opposite anchors share a cursor. Numbers outside
    // 1 to 9 behave like the middle anchor, with no edges and cursor -1.
    const anchor_case cases[] = {
        {1, e::low, e::low, 9},   {2, e::none, e::low, 8},   {3, e::high, e::low, 10},
        {4, e::low, e::none, 7},  {5, e::none, e::none, -1}, {6, e::high, e::none, 7},
        {7, e::low, e::high, 10}, {8, e::none, e::high, 8},  {9, e::high, e::high, 9},
        {0, e::none, e::none, -1}, {10, e::none, e::none, -1},
    };
    for (const auto& c : cases) {
        sizer_edges got = sizer_edges_of(c.anchor);
        EXPECT_EQ(got.horizontal, c.h) << c.anchor;
        EXPECT_EQ(got.vertical, c.v) << c.anchor;
        EXPECT_EQ(sizer_cursor(c.anchor), c.cursor) << c.anchor;
    }
}

TEST(sizer_geometry, drags_and_minimum_sizes) {
    struct resize_case {
        const char* what;
        int anchor;
        int dx;
        int dy;
        int min_w;
        int min_h;
        sizer_rect expected;
    };
    const sizer_rect start{100, 50, 600, 400};
    // When a left or top edge is dragged, the opposite side must stay put even if the limit steps
    // in. Moving the left edge by 300 would leave a width of 300; the minimum raises it to 400,
    // and x becomes 700 - 400 = 300. Without a minimum one pixel remains, so x stops at 699.
    const resize_case cases[] = {
        {"bottom-right grows", 9, 30, 20, 0, 0, {100, 50, 630, 420}},
        {"bottom-right stops at the minimum", 9, -500, -500, 400, 300, {100, 50, 400, 300}},
        {"left edge moves the left side", 4, 50, 99, 0, 0, {150, 50, 550, 400}},
        {"left edge past the minimum keeps the right side", 4, 300, 0, 400, 0, {300, 50, 400, 400}},
        {"top-left corner", 1, -10, -20, 0, 0, {90, 30, 610, 420}},
        {"top edge ignores dx", 2, 40, 10, 0, 0, {100, 60, 600, 390}},
        {"middle anchor changes nothing", 5, 40, 40, 0, 0, start},
        {"no limit still keeps one pixel", 6, -900, 0, 0, 0, {100, 50, 1, 400}},
        {"no limit on the left keeps the right side", 4, 900, 0, 0, 0, {699, 50, 1, 400}},
        {"a negative minimum is no limit", 8, 0, -100, 0, -5, {100, 50, 600, 300}},
    };
    for (const auto& c : cases) {
        sizer_rect r = sizer_resize(start, c.anchor, c.dx, c.dy, c.min_w, c.min_h);
        EXPECT_EQ(r.x, c.expected.x) << c.what;
        EXPECT_EQ(r.y, c.expected.y) << c.what;
        EXPECT_EQ(r.w, c.expected.w) << c.what;
        EXPECT_EQ(r.h, c.expected.h) << c.what;
    }
}

TEST(picture_blend, mask_values) {
    // Each share is cut to a whole number before they are added: 255 * 128 / 256 gives 127 and 1 *
    // 128 / 256 gives 0. Adding first and cutting afterwards would give 128.
    EXPECT_EQ(blend_pixel(0xFFFFFF, 0x010101, 128), 0x7F7F7Fu);
    EXPECT_EQ(blend_pixel(0xC80000, 0x640000, 64), 0x7D0000u);  // 200 over 100 at 64: 125
    // The ends of the mask must return a colour exactly. Scaling by 255 / 256 would turn 0x12 into
    // 0x11, so full opacity cannot go through the same sum.
    EXPECT_EQ(blend_pixel(0x123456, 0xABCDEF, 255), 0x123456u);
    EXPECT_EQ(blend_pixel(0x123456, 0xABCDEF, 0), 0xABCDEFu);
    // Each channel is halved by itself. Shifting the whole number would carry the lowest bit of
    // 0xFF into the next channel and give 0x7FC000.
    EXPECT_EQ(halve_pixel(0xFF8001), 0x7F4000u);
}

TEST(label_tokens, words_spaces_and_line_feeds) {
    struct token_case {
        const char* text;
        std::vector<std::pair<std::string, bool>> tokens;
    };
    // A word keeps one space after it, and a further space is a piece of its own. A line feed
    // yields the text before it, even if empty, and then an empty piece marked as a break. A line
    // feed at the very end is not split off but stays in the last word, and an empty text still
    // gives one empty piece.
    const token_case cases[] = {
        {"", {{"", false}}},
        {"ab cd\nef", {{"ab ", false}, {"cd", false}, {"", true}, {"ef", false}}},
        {"a  b", {{"a ", false}, {" ", false}, {"b", false}}},
        {"end ", {{"end ", false}}},
        {"\n\nx", {{"", false}, {"", true}, {"", false}, {"", true}, {"x", false}}},
        {"x\n", {{"x\n", false}}},
    };
    for (const auto& c : cases) {
        auto got = label_tokens(c.text);
        // The count must match before the loop, which indexes the expected pieces by the position
        // in the actual ones.
        ASSERT_EQ(got.size(), c.tokens.size()) << c.text;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, c.tokens[i].first) << c.text << " #" << i;
            EXPECT_EQ(got[i].line_break, c.tokens[i].second) << c.text << " #" << i;
        }
    }
}

}  // namespace
