// The type axis: its glyphs' places and the type it reports under the pointer.
#include "ovui/tw_typeaxis.h"
#include "ovui/tw_text.h"
#include "tests/duvi/skin_test_support.h"

#include <cstdio>

namespace {

// Exercises tw_typeaxis on its own, without a dex window. One test builds the strip in both
// orientations and compares each glyph's character and position; the other attaches it to a
// recording_array and feeds it pointer moves. Both rest on 16-pixel cells, with types counted from
// 1 while the child glyphs are indexed from 0.
class type_axis_test : public skin_test {};

TEST_F(type_axis_test, glyphs_are_centred_in_their_cells) {
    install_plain_font(11);
    for (auto along : {tw_typeaxis::orientation::horizontal, tw_typeaxis::orientation::vertical}) {
        tw_typeaxis axis(along);
        ASSERT_EQ(axis.children().size(), 17);
        for (int i = 0; i < 17; ++i) {
            const auto* glyph = dynamic_cast<const tw_text*>(axis.children().get(i));
            ASSERT_NE(glyph, nullptr);
            // The characters run on from 0xE1, so child 0 stands for type 1 and child 16, with
            // 0xF1, for type 17.
            EXPECT_EQ(glyph->text(), std::string(1, static_cast<char>(0xE1 + i)));
            const tw_rect r = glyph->rect();
            if (along == tw_typeaxis::orientation::horizontal) {
                EXPECT_EQ(r.x, 16 * i + 3);
                EXPECT_EQ(r.y, 0);
            } else {
                EXPECT_EQ(r.x, 3);
                EXPECT_EQ(r.y, 16 * i);
            }
        }
    }
}

TEST_F(type_axis_test, the_pointer_reports_the_type_under_it) {
    struct pointer_case {
        tw_typeaxis::orientation along;
        int x, y;
        int type;
    };
    // Only the coordinate along the strip picks the type, divided by 16 plus one: 40 gives 2 + 1 =
    // 3, and 271, the last pixel of 17 cells, gives 16 + 1 = 17.
    const pointer_case cases[] = {
        {tw_typeaxis::orientation::vertical, 5, 40, 3},   {tw_typeaxis::orientation::horizontal, 40, 5, 3},
        {tw_typeaxis::orientation::horizontal, 10, 5, 1}, {tw_typeaxis::orientation::vertical, 15, 271, 17},
        {tw_typeaxis::orientation::horizontal, 271, 15, 17},
    };
    for (const pointer_case& c : cases) {
        for (tw_result owner_answer : {tw_result{1}, tw_result{-2}, tw_result{0}}) {
            recording_array owner;
            owner.answers[NOTIFY_TYPE_MOUSEMOVE] = owner_answer;
            tw_typeaxis axis(c.along);
            ASSERT_TRUE(axis.attach(&owner, "TpCl"));
            // Only an answer of 1 counts as handled; -2 and 0 both give false, yet the owner must
            // be notified exactly once each time.
            EXPECT_EQ(axis.on_mousemove(-1, -1, c.x, c.y), owner_answer == 1) << c.x << "," << c.y;
            char expected[32];
            std::snprintf(expected, sizeof expected, "TpCl %d %d,%d,%d", NOTIFY_TYPE_MOUSEMOVE, c.type, c.x, c.y);
            EXPECT_EQ(owner.log, std::vector<std::string>{expected});
            axis.detach();
        }
    }
}

}  // namespace
