// Labels and text lines in a font of 10-pixel glyphs: alignment, scrolling on the test clock,
// word wrap with its height limit, captions and colours.
#include "ovui/tw_label.h"
#include "ovui/tw_text.h"
#include "tests/duvi/skin_test_support.h"

namespace {

// Fixture for labels in a host window of 300 x 200. With 10 pixels per glyph and 16 per line, the
// expected sizes can be counted by hand: six letters are 60 x 16.
class label_test : public skin_test {
protected:
    void SetUp() override {
        skin_test::SetUp();
        install_plain_font(10);
        host = make_host(300, 200);
    }
    void TearDown() override {
        // The host goes first, so that its labels are gone before the base fixture takes its own
        // setup down.
        host.reset();
        skin_test::TearDown();
    }
    // A label in the host, sized before its text arrives (so the text is laid out in a tree).
    tw_label* add_label(int style, int w, int h, const std::string& text) {
        auto* label = new tw_label(nullptr, style);
        label->move({0, 0, w, h});
        host->link(label);
        label->set_text(text);
        return label;
    }
    // The first n letters of the alphabet. substr stops at the end, so n above 26 still gives 26
    // letters.
    static std::string letters(int n) { return std::string("abcdefghijklmnopqrstuvwxyz").substr(0, static_cast<std::size_t>(n)); }
    static bool is(tw_color c, int r, int g, int b) { return c.r == r && c.g == g && c.b == b; }

    std::unique_ptr<tw_mainwindow> host;
};

TEST_F(label_test, single_lines_align_by_style) {
    // Six letters leave 40 of the 100 pixels free: 0x01 puts all of them on the left, 0x02 half of
    // them (20). With both bits set, 0x01 wins. 0x10 has no effect while the text fits.
    const std::pair<int, int> cases[] = {{0, 0}, {0x01, 40}, {0x02, 20}, {0x03, 40}, {0x10, 0}};
    for (auto [style, x] : cases) {
        tw_label* label = add_label(style, 100, 16, letters(6));
        ASSERT_NE(label->text_child(), nullptr);
        EXPECT_EQ(label->text_child()->rect(), (tw_rect{x, 0, 60, 16})) << style;
        EXPECT_EQ(label->content_w(), 60);
        EXPECT_EQ(label->content_h(), 16);
        EXPECT_FALSE(label->timer_on());
    }
    // 150 pixels centred in 100 start at (100 - 150) / 2 = -25. Without the 0x10 bit the text
    // stays there, cut at both ends.
    tw_label* wide = add_label(0x02, 100, 16, letters(15));
    EXPECT_EQ(wide->text_child()->rect().x, -25);
    EXPECT_TRUE(is(wide->text_child()->color(), 0, 0, 0));
}

TEST_F(label_test, a_text_wider_than_its_label_scrolls_back_and_forth) {
    // 0x12 is the scrolling bit 0x10 with the centring bit 0x02. The text is 50 pixels too wide,
    // which is the distance it travels.
    tw_label* label = add_label(0x12, 100, 16, letters(15));
    ASSERT_TRUE(label->timer_on());
    tw_text* text = label->text_child();
    EXPECT_TRUE(is(text->color(), 20, 20, 20));
    // (time from the start, x) along one round trip: rest, left to -50, rest, right to 0, rest.
    const std::pair<int, int> path[] = {{950, 0},    {1000, 0},   {1050, -1}, {2000, -20}, {3500, -50},
                                        {4450, -50}, {4500, -50}, {4550, -49}, {7000, 0},  {7950, 0},
                                        {8050, -1}};
    // A rest lasts 1000 ms and a step is one pixel per 50 ms. Leaving at 1000, the text reaches
    // -20 at 2000 and -50 at 3500, rests until 4500, is back at 0 by 7000 and leaves again at
    // 8000.
    int now = 0;
    for (auto [t, x] : path) {
        // The table holds absolute times but the clock takes a difference. One advance may span
        // many steps, such as 1050 to 2000, and the label has to make up all of them.
        screen().advance(static_cast<std::uint32_t>(t - now));
        now = t;
        EXPECT_EQ(text->rect().x, x) << t;
    }
    // A new layout that no longer needs scrolling stops the timer.
    label->move({0, 0, 200, 16});
    EXPECT_FALSE(label->timer_on());
    // (200 - 150) / 2. The pointer was taken before the move, so the new layout has to keep the
    // same text child.
    EXPECT_EQ(text->rect().x, 25);  // centred
    EXPECT_TRUE(is(text->color(), 0, 0, 0));
}

TEST_F(label_test, a_label_outside_a_window_cannot_scroll) {
    // This label is never linked to a host. It gets no timer, yet its text sits at 0, where
    // scrolling would begin, and not at the centred -25.
    tw_label loose(letters(15).c_str(), 0x12);
    loose.move({0, 0, 100, 16});
    EXPECT_FALSE(loose.timer_on());
    EXPECT_EQ(loose.text_child()->rect().x, 0);
}

TEST_F(label_test, the_same_text_again_changes_nothing) {
    tw_label* label = add_label(0, 100, 16, "abc");
    tw_color red{200, 0, 0};
    EXPECT_EQ(label->message(TWM_SETCOLOR, &red), 0);
    tw_text* first = label->text_child();
    // An equal text must not rebuild the child, or the colour set by message would be lost.
    label->set_text("abc");
    EXPECT_EQ(label->text_child(), first);
    EXPECT_TRUE(is(first->color(), 200, 0, 0));
    label->set_text("abd");  // a new text is laid out in black again
    EXPECT_TRUE(is(label->text_child()->color(), 0, 0, 0));
    // A label made with a null text still accepts the colour message.
    tw_label empty(nullptr, 0);
    EXPECT_EQ(empty.message(TWM_SETCOLOR, &red), 0);
}

TEST_F(label_test, multi_line_text_wraps_at_spaces_and_breaks_at_line_feeds) {
    struct wrap_case {
        const char* text;
        int w;
        int h;
        std::vector<tw_rect> pieces;
        int content_w;
        int content_h;
    };
    // A piece is a word with the space after it, so "ab " is 30 wide; a second space is a piece of
    // its own. At width 40, "cd " no longer fits beside "ab " and moves down.
    const wrap_case cases[] = {
        {"ab cd\nef", 300, 100, {{0, 0, 30, 16}, {30, 0, 20, 16}, {0, 16, 20, 16}}, 50, 32},
        {"a  b", 300, 100, {{0, 0, 20, 16}, {20, 0, 10, 16}, {30, 0, 10, 16}}, 40, 16},
        {"ab cd ef", 40, 20, {{0, 0, 30, 16}, {0, 16, 30, 16}}, 30, 48},
        {"abcdef gh", 40, 100, {{0, 16, 70, 16}, {0, 32, 20, 16}}, 70, 48},
        {"", 40, 20, {{0, 0, 0, 16}}, 0, 16},
    };
    // In the third case "ef" would start at y 32, below the height of 20, so it gets no piece, but
    // the content height still counts its line: 48. In the fourth, "abcdef " is wider than the
    // label and goes to the second line, leaving the first one empty.
    for (const auto& c : cases) {
        tw_label* label = add_label(0x20, c.w, c.h, c.text);
        std::vector<tw_rect> pieces;
        // The children are read by slot, and a slot without a window is skipped.
        for (int i = 0; i < label->children().size(); ++i)
            if (triwindow* p = label->children().get(i))
                pieces.push_back(p->rect());
        EXPECT_EQ(pieces, c.pieces) << c.text;
        EXPECT_EQ(label->content_w(), c.content_w) << c.text;
        EXPECT_EQ(label->content_h(), c.content_h) << c.text;
    }
}

TEST_F(label_test, captions_by_notification) {
    recording_array ca;
    tw_label* label = add_label(0, 100, 16, "");
    ASSERT_TRUE(label->attach(&ca, "LABL"));
    // The number after the message is a length: 3 takes "abc", and 0 takes the text up to its
    // terminator. A null text is accepted with 0 and changes nothing.
    EXPECT_EQ(ca.array2control("LABL", NOTIFY_TYPE_SETCAPTION, 3, 0, 0, const_cast<char*>("abcdef")), 0);
    EXPECT_EQ(label->text(), "abc");
    EXPECT_EQ(ca.array2control("LABL", NOTIFY_TYPE_SETCAPTION, 0, 0, 0, const_cast<char*>("whole")), 0);
    EXPECT_EQ(label->text(), "whole");
    EXPECT_EQ(ca.array2control("LABL", NOTIFY_TYPE_SETCAPTION, 0, 0, 0, nullptr), 0);
    EXPECT_EQ(label->text(), "whole");
    EXPECT_EQ(ca.array2control("LABL", NOTIFY_TYPE_HIDE, 0, 0, 0, nullptr), 0);
    EXPECT_FALSE(label->visible());
    // -2 is the answer to a notification the control does not handle. The plain text line below
    // gives it even for NOTIFY_TYPE_SHOW.
    EXPECT_EQ(ca.array2control("LABL", NOTIFY_TYPE_SETVAL, 0, 0, 0, nullptr), -2);

    tw_text text(std::string("xy"));
    EXPECT_EQ(text.rect().w, 20);
    text.move({5, 6, 999, 999});  // a text line keeps its own size
    EXPECT_EQ(text.rect(), (tw_rect{5, 6, 20, 16}));
    EXPECT_EQ(text.on_notify(NOTIFY_TYPE_SETCAPTION, 0, 0, 0, const_cast<char*>("abcd")), 0);
    EXPECT_EQ(text.rect().w, 40);
    EXPECT_EQ(text.on_notify(NOTIFY_TYPE_SHOW, 0, 0, 0, nullptr), -2);
}

TEST_F(label_test, clicks_and_moves_are_reported) {
    recording_array ca;
    tw_label* label = add_label(0, 100, 16, "abc");
    label->attach(&ca, "LABL");
    EXPECT_FALSE(label->on_lclick(3, 4));
    EXPECT_FALSE(label->on_mousemove(0, 0, 5, 6));
    // The array's answer decides the return value: with 1 the move counts as handled. The report
    // is logged in both cases, hence two equal lines at the end.
    ca.answers[NOTIFY_TYPE_MOUSEMOVE] = 1;
    EXPECT_TRUE(label->on_mousemove(0, 0, 5, 6));
    EXPECT_EQ(ca.log, (std::vector<std::string>{"LABL 1 0,3,4", "LABL 4 0,5,6", "LABL 4 0,5,6"}));
}

}  // namespace
