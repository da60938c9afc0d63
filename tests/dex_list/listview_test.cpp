// The list view on the headless backend: its notifications, the questions it asks while
// drawing, selection, caption clicks, column sizing and moving, and the list text drawing.
#include "ovui/listview.h"

#include "duvi/template_elements.h"

#include "duvi/font.h"
#include "duvi/palette.h"
#include "duvi/tw_mainwindow.h"
#include "ovui/list_text.h"
#include "ovui/tw_label.h"
#include "tests/dex_list/list_owner.h"
#include "tests/duvi/skin_test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using strings = std::vector<std::string>;

constexpr int header = 16;
constexpr int spacing = 4;

// Builds the line that list_owner logs for this notification. The tests pass the virtual width
// minus the width of the view, which is negative while all columns fit.
std::string resize_line(int a) { return std::to_string(NOTIFY_TYPE_RESIZEHBAR) + " " + std::to_string(a) + ",0,0"; }

class listview_test : public skin_test {
protected:
    void SetUp() override {
        skin_test::SetUp();
        // The caption height and the gap come from the two constants above, so the sums in the
        // tests follow them. Moving to 200 by 100 fixes the view size used in those sums.
        list = std::make_unique<listview>(header, spacing, 1, 0, 0, 0);
        list->attach(&owner, "LIST");
        list->move({0, 0, 200, 100});
    }
    void TearDown() override {
        // The list goes before the skin support is torn down, while what it may still use exists.
        list.reset();
        skin_test::TearDown();
    }
    tw_result send(int msg, int a = 0, int x = 0, int y = 0, void* ptr = nullptr) {
        return list->on_notify(msg, a, x, y, ptr);
    }
    // Columns: "#" (22), then the given (id, width) pairs, all left-aligned.
    void columns(std::initializer_list<std::pair<int, int>> more) {
        for (const auto& [id, width] : more)
            send(NOTIFY_TYPE_ADDCAPTION, id, width, 0);
        // Adding columns sends resize notifications; they are dropped so that a test sees just
        // what its own steps cause.
        owner.log.clear();
    }
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const auto& c : list->columns())
            out.push_back(c.id);
        return out;
    }

    list_owner owner;
    std::unique_ptr<listview> list;
};

TEST_F(listview_test, starts_with_the_numbering_column_and_a_hidden_search_label) {
    ASSERT_EQ(list->columns().size(), 1u);
    const listview_column& c = list->columns()[0];
    EXPECT_EQ(c.width, 22);
    EXPECT_EQ(c.align, 2);
    EXPECT_EQ(c.caption, "#");
    EXPECT_EQ(c.id, 0);
    EXPECT_TRUE(c.visible);
    // 16 + 4 + 22 = 42: each visible column adds its width and one gap to a fixed 16.
    EXPECT_EQ(list->virtual_width(), 16 + spacing + 22);
    ASSERT_NE(list->search_label(), nullptr);
    EXPECT_FALSE(list->search_label()->visible());
    EXPECT_EQ(list->search_label()->style(), 0x22);
    EXPECT_EQ(list->children().get(0), list->search_label());
}

TEST_F(listview_test, a_template_element_of_type_8_makes_a_list_view) {
    skin_record r;
    r.tpe = ELEMENT_LISTVIEW;
    // The element is built through a record as a template would hold it: lh becomes the caption
    // height and lw the gap between columns.
    r.opt = element_option_attach;
    r.lh = 20;
    r.lw = 4;
    r.pf = 2;
    r.pp = 120;
    r.mf = 2;
    r.mp = 121;
    // Exactly the four characters of the id, without a terminating zero.
    std::memcpy(r.id4, "LstX", 4);
    element_builder build = template_element_builder(ELEMENT_LISTVIEW);
    ASSERT_NE(build, nullptr);
    list_owner other;
    std::unique_ptr<triwindow> made = build(r, {0, &other});
    auto* view = dynamic_cast<listview*>(made.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->header_h(), 20);
    EXPECT_EQ(view->spacing(), 4);
    EXPECT_TRUE(view->attached());
    EXPECT_EQ(std::string(view->id4()), "LstX");
    // With a height of 0 the division gives -20 / 16 = -1, as C++ cuts toward zero.
    EXPECT_EQ(other.array2control("LstX", NOTIFY_TYPE_GETVISIBLE, 0, 0, 0, nullptr), (0 - 20) / 16)
        << "reached through the array under its id; not sized yet";
}

TEST_F(listview_test, notifications_from_the_owner) {
    EXPECT_EQ(send(NOTIFY_TYPE_GETVISIBLE), 5) << "(100 - 16) / 16 rows fit";
    EXPECT_EQ(send(NOTIFY_TYPE_ADDCAPTION, 5, 0, 1), 0);
    EXPECT_EQ(send(NOTIFY_TYPE_ADDCAPTION, 6, 70, 2), 0);
    ASSERT_EQ(list->columns().size(), 3u);
    EXPECT_EQ(list->columns()[1].width, 50) << "width 0 asks for the default";
    EXPECT_EQ(list->columns()[1].caption, "?");
    EXPECT_EQ(list->columns()[2].align, 2);
    EXPECT_EQ(send(NOTIFY_TYPE_GETVIRTUALW), 16 + 3 * spacing + 22 + 50 + 70);
    // One line per added column: 96 - 200 = -104 after the first and 170 - 200 = -30 after the
    // second.
    EXPECT_EQ(owner.log, (strings{resize_line(16 + 2 * spacing + 22 + 50 - 200),
                                  resize_line(16 + 3 * spacing + 22 + 50 + 70 - 200)}));

    owner.log.clear();
    // Deleting hides the column and keeps its entry, which is why adding id 5 again below brings
    // back its old width 50 and alignment 1 and ignores the 99 and 2 passed.
    EXPECT_EQ(send(NOTIFY_TYPE_DELCAPTION, 5), 0);
    EXPECT_EQ(send(NOTIFY_TYPE_CAPTIONISON, 5), 0);
    EXPECT_EQ(send(NOTIFY_TYPE_CAPTIONISON, 6), 1);
    EXPECT_EQ(send(NOTIFY_TYPE_DELCAPTION, 77), 0) << "nothing to hide";
    // A single line, 116 - 200 = -84: the unknown id 77 answers 0 as well but sends nothing.
    EXPECT_EQ(owner.log, (strings{resize_line(16 + 2 * spacing + 22 + 70 - 200)}));
    EXPECT_EQ(send(NOTIFY_TYPE_ADDCAPTION, 5, 99, 2), 0);
    ASSERT_EQ(list->columns().size(), 3u) << "a known id shows its column again";
    EXPECT_EQ(list->columns()[1].width, 50);
    EXPECT_EQ(list->columns()[1].align, 1);
    EXPECT_TRUE(list->columns()[1].visible);

    // x is the column's position and a its new id. The low part of 0x102 is alignment 2; the 0x100
    // bit does not disturb it, and the caption gets an arrow in front.
    EXPECT_EQ(send(NOTIFY_TYPE_SETCAPTION, 9, 0, 0x102), 0);
    EXPECT_EQ(list->columns()[0].id, 9);
    EXPECT_EQ(list->columns()[0].align, 2);
    EXPECT_EQ(list->columns()[0].caption, "->?");
    // Positions 0 to 2 exist, so 3 is just past the end; it and -1 are refused with -4.
    EXPECT_EQ(send(NOTIFY_TYPE_SETCAPTION, 9, 3, 0), -4);
    EXPECT_EQ(send(NOTIFY_TYPE_SETCAPTION, 9, -1, 0), -4);

    EXPECT_EQ(send(NOTIFY_TYPE_SETVAL, 10), 0);
    EXPECT_EQ(list->first_row(), 10);
    EXPECT_EQ(send(NOTIFY_TYPE_SETXOFFSET, 30), 0);
    EXPECT_EQ(list->x_offset(), 30);
    EXPECT_EQ(send(NOTIFY_TYPE_GETW), 200);
    EXPECT_EQ(send(NOTIFY_TYPE_REDRAW), 0);
    // Messages of the same family that the list does not handle answer -3.
    EXPECT_EQ(send(NOTIFY_TYPE_PRESSED), -3);
    EXPECT_EQ(send(NOTIFY_TYPE_GETVAL), -3);
}

TEST_F(listview_test, the_search_text_shows_over_the_rows) {
    // An array instead of a literal, because the notification takes a pointer to non-const data.
    char text[] = "bu";
    EXPECT_EQ(send(NOTIFY_TYPE_SETTEXT, 0, 0, 0, text), 0);
    EXPECT_TRUE(list->search_label()->visible());
    EXPECT_EQ(list->search_label()->text(), "bu");
    bitmap target(200, 100);
    // The label gets its place while the list is drawn, so its rectangle is read after this call.
    // Its width leaves 8 pixels on each side: 200 - 16 = 184.
    list->draw(&target, {0, 0, 200, 100}, 0, 0);
    EXPECT_EQ(list->search_label()->rect(), (tw_rect{8, header + 4, 184, 92}));
    char empty[] = "";
    send(NOTIFY_TYPE_SETTEXT, 0, 0, 0, empty);
    EXPECT_FALSE(list->search_label()->visible());
    // Shown again first, so that the null pointer is seen to hide the label and does not merely
    // find it hidden.
    send(NOTIFY_TYPE_SETTEXT, 0, 0, 0, text);
    send(NOTIFY_TYPE_SETTEXT, 0, 0, 0, nullptr);
    EXPECT_FALSE(list->search_label()->visible());
    EXPECT_EQ(list->message(TWM_SETCOLOR, nullptr), 1) << "messages stop at the list";
}

TEST_F(listview_test, pointer_moves_report_the_row_under_the_pointer) {
    send(NOTIFY_TYPE_SETVAL, 10);
    owner.log.clear();
    // y 40 lies 24 pixels below the captions, in the second visible row, so row 10 + 1 is
    // reported. y 16 still belongs to the captions and gives -1; y 17 is the first row.
    list->on_mousemove(0, 0, 30, 40);
    list->on_mousemove(0, 0, 30, header);
    list->on_mousemove(0, 0, 30, header + 1);
    EXPECT_EQ(owner.log, (strings{"4 11,30,40", "4 -1,30,16", "4 10,30,17"}));
}

TEST_F(listview_test, caption_clicks) {
    // Drawing layout: "#" 0..22, gap, id 5 at 26..76, gap, id 6 at 80..150.
    columns({{5, 50}, {6, 70}});
    struct click_case {
        int x, y, button;
        bool answer;
        strings sent;
    };
    // Right edges and the lower edge of the caption row count as inside: x 76 is 26 + 50, and y 16
    // still hits. A click on a gap is handled without a notification, while one past the last
    // caption names the last column but answers false.
    const click_case cases[] = {
        {30, 5, 1, true, {"22 5,1,0"}},
        {76, 5, 0, true, {"22 5,0,0"}},
        {10, header, 0, true, {"22 0,0,0"}},
        {24, 5, 0, true, {}},   // on the gap
        {160, 5, 1, false, {"22 6,1,0"}},  // past the last caption
        {30, header + 1, 0, false, {}},
    };
    for (const auto& c : cases) {
        owner.log.clear();
        const bool answer = c.button ? list->on_rclick(c.x, c.y) : list->on_lclick(c.x, c.y);
        EXPECT_EQ(answer, c.answer) << "x " << c.x;
        EXPECT_EQ(owner.log, c.sent) << "x " << c.x;
    }
    // With every column hidden the search for a caption finds none and falls back to the entry at
    // index 0, even though it is hidden.
    send(NOTIFY_TYPE_DELCAPTION, 6);
    send(NOTIFY_TYPE_DELCAPTION, 5);
    send(NOTIFY_TYPE_DELCAPTION, 0);
    owner.log.clear();
    EXPECT_FALSE(list->on_lclick(5, 5));
    EXPECT_EQ(owner.log, (strings{"22 0,0,0"})) << "nothing visible: column 0";
}

TEST_F(listview_test, dragging_a_caption_edge_sizes_the_column) {
    // Hit-test layout from x = 2: "#" inside to 20, edge to 28; column 1 inside to 124, edge
    // to 132; column 2 inside to 198, edge to 206.
    columns({{5, 100}, {6, 70}});
    // In this layout a column's inside is its width less 4 and the edge takes the next 8 pixels:
    // 28 + 100 - 4 = 124, then up to 132. x 200 lies in the edge of column 2, from 198 to 206.
    EXPECT_TRUE(list->on_ldragstart(200, 5, 200, 5));
    EXPECT_TRUE(list->sizing());
    EXPECT_EQ(list->drag_index(), 2);
    // The pointer went 30 pixels to the right, so the width becomes 70 + 30 = 100.
    EXPECT_TRUE(list->on_ldrag(200, 5, 230, 5));
    EXPECT_EQ(list->columns()[2].width, 100);
    EXPECT_EQ(owner.log, (strings{resize_line(16 + 3 * spacing + 22 + 100 + 100 - 200)}));
    // The pointer is now 150 left of the start, which would make the width 70 - 150 = -80.
    list->on_ldrag(230, 5, 50, 5);
    EXPECT_EQ(list->columns()[2].width, 100) << "a width of 0 or less is ignored";
    EXPECT_TRUE(list->on_ldragend(200, 5, 50, 5));
    EXPECT_FALSE(list->sizing());

    // A cancelled sizing gives the column its width back.
    list->on_ldragstart(0, 0, 130, 5);
    ASSERT_TRUE(list->sizing());
    // x 130 lies in the edge between 124 and 132, so column 1 is the one being sized.
    EXPECT_EQ(list->drag_index(), 1);
    list->on_ldrag(0, 0, 150, 5);
    EXPECT_EQ(list->columns()[1].width, 120);
    owner.log.clear();
    // The old width returns, and the owner is told of the total again so that its scroll bar
    // matches: 250 - 200 = 50.
    EXPECT_TRUE(list->on_ldragcancel(-1, -1));
    EXPECT_EQ(list->columns()[1].width, 100);
    EXPECT_EQ(owner.log, (strings{resize_line(16 + 3 * spacing + 22 + 100 + 100 - 200)}));

    // Past every caption the last column is sized from its left edge; column 0 never is.
    list->on_ldragstart(0, 0, 260, 5);
    EXPECT_TRUE(list->sizing());
    // Here the pointer sets the right edge directly: 300 - 132 = 168. Adding the travel of 40 to
    // the old width would give 140.
    list->on_ldrag(0, 0, 300, 5);
    EXPECT_EQ(list->columns()[2].width, 300 - 132);
    list->on_ldragend(0, 0, 300, 5);
    // One point inside the numbering column and one on its edge: the drag is accepted but starts
    // neither a sizing nor a move.
    for (int x : {10, 25}) {
        EXPECT_TRUE(list->on_ldragstart(0, 0, x, 5));
        EXPECT_FALSE(list->sizing() || list->moving()) << "x " << x;
    }
    // Unlike a click, a drag does not start on y 16, the line just below the caption pixels.
    EXPECT_FALSE(list->on_ldragstart(0, 0, 50, header)) << "the rows are not the caption row";
}

TEST_F(listview_test, dragging_a_caption_moves_the_column) {
    columns({{1, 40}, {2, 40}, {3, 40}});  // drawing: 26..66, 70..110, 114..154
    EXPECT_TRUE(list->on_ldragstart(0, 0, 130, 5));
    EXPECT_TRUE(list->moving());
    EXPECT_EQ(list->drag_index(), 3);
    list->on_ldrag(0, 0, 60, 5);
    // While dragging, just the target index changes; the columns are reordered on release. x 60
    // lies over the caption at 26 to 66, index 1.
    EXPECT_EQ(list->move_target(), 1);
    list->on_ldragend(0, 0, 60, 5);
    EXPECT_EQ(ids(), (std::vector<int>{0, 3, 1, 2}));

    list->on_ldragstart(0, 0, 80, 5);  // column at index 2 (id 1)
    list->on_ldrag(0, 0, 90, 5);
    EXPECT_EQ(list->move_target(), 2);
    list->on_ldragend(0, 0, 90, 5);
    EXPECT_EQ(ids(), (std::vector<int>{0, 3, 1, 2})) << "released on itself";

    list->on_ldragstart(0, 0, 30, 5);  // id 3 at index 1, to the far right
    // Far beyond the captions the target is the last index, so the column can be moved to the end.
    list->on_ldrag(0, 0, 199, 5);
    EXPECT_EQ(list->move_target(), 3);
    list->on_ldragcancel(-1, -1);
    EXPECT_FALSE(list->moving());
    EXPECT_EQ(ids(), (std::vector<int>{0, 3, 1, 2})) << "a cancelled move changes nothing";
    // The same drag again, this time released instead of cancelled, so that the two endings can be
    // compared.
    list->on_ldragstart(0, 0, 30, 5);
    list->on_ldrag(0, 0, 199, 5);
    list->on_ldragend(0, 0, 199, 5);
    EXPECT_EQ(ids(), (std::vector<int>{0, 1, 2, 3}));
}

// [SECTION] Through a real top-level window: presses, drags, clicks and the cursor.

class listview_window_test : public listview_test {
protected:
    void SetUp() override {
        listview_test::SetUp();
        window = make_host(200, 100);
        // The list now hangs in the window, and owned is just a pointer for the tests to reach it.
        // It must not be used once the window is gone.
        owned = list.release();
        window->link(owned);
        run();
    }
    void TearDown() override {
        // The window goes first, while the skin support still exists. The base fixture's list
        // pointer is already empty after the release, so its teardown is passed over.
        window.reset();
        skin_test::TearDown();
    }
    strings sent(int msg) const {
        strings out;
        // The space after the number keeps message 2 from matching lines of message 22.
        const std::string prefix = std::to_string(msg) + " ";
        for (const auto& line : owner.log)
            if (line.rfind(prefix, 0) == 0)
                out.push_back(line.substr(prefix.size()));
        return out;
    }

    std::unique_ptr<tw_mainwindow> window;
    listview* owned = nullptr;
};

TEST_F(listview_window_test, a_press_and_a_drag_over_the_rows_select_continuously) {
    owned->on_notify(NOTIFY_TYPE_SETVAL, 3, 0, 0, nullptr);
    move_to(50, 40);
    press(0);
    move_to(50, 60);
    move_to(50, 90);
    release(0);
    // With first row 3, y 40 is the second visible row, 4; y 60 gives 5 and y 90 gives 7. Row 7 is
    // reported twice.
    EXPECT_EQ(sent(NOTIFY_TYPE_SETSELECTED), (strings{"4,0,0", "5,0,0", "7,0,0", "7,0,0"}));
    EXPECT_TRUE(sent(NOTIFY_TYPE_CAPTIONCLICK).empty());
}

TEST_F(listview_window_test, a_right_press_on_a_row_asks_for_the_rows_menu) {
    // Rows start 2 pixels below the 20-pixel captions, 16 pixels each (first row 0).
    move_to(50, 20 + 2 + 16 * 3 + 5);
    press(1);
    release(1);
    ASSERT_EQ(sent(NOTIFY_TYPE_ROWMENU).size(), 1u);
    // Just the row in front of the first comma is compared; the rest of the line is left open.
    EXPECT_EQ(sent(NOTIFY_TYPE_ROWMENU)[0].substr(0, 2), "3,");
    EXPECT_TRUE(sent(NOTIFY_TYPE_CAPTIONCLICK).empty()) << "no caption was pressed";
}

TEST_F(listview_window_test, clicks_in_place_on_captions_and_edge_drags) {
    // Hit tests: "#" inside to 20, edge to 28; id 5 inside to 74, edge to 82; id 6 inside
    // to 148, edge to 156.
    owned->on_notify(NOTIFY_TYPE_ADDCAPTION, 5, 50, 0, nullptr);
    owned->on_notify(NOTIFY_TYPE_ADDCAPTION, 6, 70, 0, nullptr);
    owner.log.clear();
    move_to(60, 5);
    press(1);
    // Checked before the button is released: a right press needs no release to count. A left press
    // could still become a drag, so its click is checked after the release.
    EXPECT_EQ(sent(NOTIFY_TYPE_CAPTIONCLICK), (strings{"5,1,0"})) << "a right press is a click at once";
    release(1);
    move_to(62, 5);
    press(0);
    release(0);
    EXPECT_EQ(sent(NOTIFY_TYPE_CAPTIONCLICK), (strings{"5,1,0", "5,0,0"}));

    struct cursor_case {
        int x;
        int cursor;
    };
    // x 78 is on the edge of id 5. x 24 is on the edge of the numbering column, which cannot be
    // sized, and x 152, on the last column's edge, shows the normal cursor although a drag from
    // there does size it.
    const cursor_case cursors[] = {{78, listview_sizing_cursor}, {100, 0}, {24, 0}, {152, 0}};
    for (const auto& c : cursors) {
        move_to(c.x, 5);
        EXPECT_EQ(window->cursor_no(), c.cursor) << "x " << c.x;
    }
    move_to(150, 40);
    EXPECT_EQ(window->cursor_no(), 0) << "over the rows";

    move_to(150, 5);
    press(0);
    // The width is counted from the press at 150, not from this first move: 70 + (180 - 150) =
    // 100.
    move_to(165, 5);
    move_to(180, 5);
    EXPECT_EQ(window->cursor_no(), listview_sizing_cursor) << "kept while sizing";
    release(0);
    EXPECT_EQ(owned->columns()[2].width, 100);
    EXPECT_EQ(sent(NOTIFY_TYPE_CAPTIONCLICK).size(), 2u) << "a drag is no click";
    // The columns now fill the view exactly: 16 + 12 + 22 + 50 + 100 = 200, so the difference is
    // 0.
    EXPECT_EQ(sent(NOTIFY_TYPE_RESIZEHBAR).back(), std::to_string(16 + 3 * spacing + 22 + 50 + 100 - 200) + ",0,0");
}

// [SECTION] Drawing

class listview_draw_test : public listview_test {
protected:
    void SetUp() override {
        listview_test::SetUp();
        install_plain_font(2);
        // The separator picture: 4 x 16 palette indexes of the grey ramp.
        std::string separator(spacing * header, '\0');
        // Each of the 64 pixels gets its own index, 40 to 103, so a test can tell which pixel of
        // the picture was drawn where.
        for (int i = 0; i < spacing * header; ++i)
            separator[static_cast<std::size_t>(i)] = static_cast<char>(40 + i);
        write_ui_archive(1, {separator});
        font_get(0);
    }
    void draw() {
        target.resize(200, 100);
        list->draw(&target, {0, 0, 200, 100}, 0, 0);
    }
    std::uint32_t at(int x, int y) const { return target.pixel(x, y); }

    bitmap target{200, 100};
};

TEST_F(listview_draw_test, every_visible_cell_is_asked_for_and_only_the_selected_row_is_highlighted) {
    // The numbering column starts with alignment 2; left-aligned, its text begins at a known x
    // whatever its length.
    send(NOTIFY_TYPE_SETCAPTION, 0, 0, 0);  // left-aligned
    send(NOTIFY_TYPE_SETVAL, 10);
    owner.selected = 12;
    owner.hilited = 1;
    draw();
    strings expected;
    // Below the captions and 2 pixels of space 82 pixels remain: five rows of 16 and a strip of a
    // sixth, so rows 10 to 15 are asked for.
    for (int r = 10; r <= 15; ++r)
        expected.push_back("0,0," + std::to_string(r));
    EXPECT_EQ(owner.items_asked, expected) << "five full rows and one partial";
    EXPECT_EQ(owner.hilite_rows_asked, (std::vector<int>{12}));
    // Row 12 lies at y = 16 + 2 + 32; its text "0:12" is drawn from the cell's padding on.
    const int y = header + 2 + 32;
    constexpr int x = listview_cell_padding;
    // "0:12" takes 8 pixels with glyphs of 2, so x 100 lies far past the text and shows the plain
    // selection bar.
    EXPECT_EQ(at(100, y + 3), tw_pixel(listview_selection_colour));
    EXPECT_EQ(at(x - 1, y), tw_pixel(listview_selection_colour)) << "the padding stays clear";
    // A highlight count of 1 colours one glyph, the two pixels from x on; the glyph at x + 2 is
    // back in the colour of selected text.
    EXPECT_EQ(at(x, y), tw_pixel(listview_hilite_colour)) << "the first character";
    EXPECT_EQ(at(x + 2, y), tw_pixel(listview_selected_text_colour));
    EXPECT_EQ(at(x, y - 16), 0u) << "row 11 in black";

    owner.selected = 15;  // the partial row
    owner.hilite_rows_asked.clear();
    draw();
    EXPECT_EQ(owner.hilite_rows_asked, (std::vector<int>{15}));
    owner.selected = 16;
    owner.hilite_rows_asked.clear();
    draw();
    EXPECT_TRUE(owner.hilite_rows_asked.empty()) << "a selected row below the list";
    EXPECT_EQ(at(100, header + 2 + 3), 0u);
}

TEST_F(listview_draw_test, mad_answers_and_values_stay_bounded) {
    // A highlight count far past the text pads it only as far as the visible box reaches,
    // even in a column a billion pixels wide.
    send(NOTIFY_TYPE_ADDCAPTION, 7, 1 << 30, 0);
    owner.selected = 0;
    owner.hilited = INT32_MAX;
    draw();
    EXPECT_EQ(owner.hilite_rows_asked.size(), 2u) << "one question per visible column of the selected row";
    // With the largest int as first row, adding the row offset under the pointer would overflow;
    // the sum has to stop at 2147483647.
    send(NOTIFY_TYPE_SETVAL, INT32_MAX);
    owner.log.clear();
    list->on_mousemove(0, 0, 30, 90);
    EXPECT_EQ(owner.log, (strings{"4 2147483647,30,90"})) << "the row number saturates";
    owner.items_asked.clear();
    draw();
    // Without a question asked, the loop below would check nothing.
    ASSERT_FALSE(owner.items_asked.empty());
    for (const std::string& asked : owner.items_asked)
        EXPECT_EQ(asked.substr(asked.rfind(',') + 1), "2147483647") << "rows past the last saturate: " << asked;
}

TEST_F(listview_draw_test, colour_codes_work_in_normal_rows_only) {
    owner.selected = 1;
    // The string is written in two pieces because a and b are hexadecimal digits and would
    // otherwise be read as part of the \xC8 escape. Byte 1 sets red, and C8 is its value 200.
    owner.cell = [](int, int) { return std::string("\x01\xC8") + "ab"; };
    send(NOTIFY_TYPE_SETCAPTION, 0, 0, 0);  // left-aligned
    draw();
    constexpr int x = listview_cell_padding;
    EXPECT_EQ(at(x, header + 2), tw_pixel({200, 0, 0}));
    // The last pixel of the second glyph in its lowest line, so the colour holds for the whole
    // text.
    EXPECT_EQ(at(x + 3, header + 2 + 15), tw_pixel({200, 0, 0}));
    EXPECT_EQ(at(x + 4, header + 2), 0u) << "two glyphs of 2 pixels; the code draws nothing";
    EXPECT_EQ(at(x, header + 2 + 16), tw_pixel(listview_selected_text_colour));
}

TEST_F(listview_draw_test, captions_separators_and_the_widened_last_column) {
    // With a single row of text, the pixels at y 50 lie in an empty row and show the gap without
    // text over it.
    owner.rows = 1;
    owner.captions[5] = "abc";
    columns({{5, 30}});  // "#" 0..22, separator 22..26, id 5 from 26 widened to 200
    draw();
    EXPECT_EQ(list->columns()[1].caption, "abc");
    // The caption "abc" (6 pixels) is centred in 26..200: from 26 + 84 = 110.
    EXPECT_EQ(at(110, 4), 0u);
    const std::uint32_t* grey = palette_get(0, 0);
    // The first and the last pixel of the separator picture, indexes 40 and 103, prove that it is
    // placed at x 22 and drawn in full.
    EXPECT_EQ(at(22, 0), grey[40]);
    EXPECT_EQ(at(25, 15), grey[40 + 63]);
    EXPECT_EQ(at(23, 50), 0x808080u) << "the gap in the rows is lightened";
    // The gap covers 22 to 25, but its outermost pixel stays dark; the light stripe lies inside.
    EXPECT_EQ(at(22, 50), 0u);
    EXPECT_EQ(at(200 - 2, 50), 0u) << "no separator after the last column";

    // The moving marker inverts the separator before the target.
    columns({{6, 30}});
    list->on_ldragstart(0, 0, 70, 5);  // id 6 at index 2
    list->on_ldrag(0, 0, 40, 5);
    ASSERT_EQ(list->move_target(), 1);
    draw();
    EXPECT_EQ(at(22, 0), 0xFFFFFFu - grey[40]);

    // With the search text shown the gaps stay dark.
    list->on_ldragcancel(-1, -1);
    char text[] = "x";
    send(NOTIFY_TYPE_SETTEXT, 0, 0, 0, text);
    draw();
    EXPECT_EQ(at(23, 50), 0u);
}

TEST_F(listview_draw_test, a_text_that_needs_the_padding_gets_the_whole_column) {
    send(NOTIFY_TYPE_SETCAPTION, 0, 0, 0);  // the 22-pixel first column, left-aligned
    // The last column is widened to the view, so a second one is needed to keep the first at its
    // 22 pixels.
    send(NOTIFY_TYPE_ADDCAPTION, 5, 50, 0);
    owner.selected = 0;
    const int y = header + 2;
    owner.cell = [](int, int) { return std::string(9, 'a'); };  // 18 pixels: room for both
    draw();
    EXPECT_EQ(at(listview_cell_padding - 1, y), tw_pixel(listview_selection_colour));
    EXPECT_EQ(at(listview_cell_padding, y), tw_pixel(listview_selected_text_colour));
    owner.cell = [](int, int) { return std::string(10, 'a'); };  // 20 pixels: the whole column
    draw();
    // The text of 20 pixels now starts at the column's left edge, so its tenth glyph takes 18 and
    // 19.
    EXPECT_EQ(at(0, y), tw_pixel(listview_selected_text_colour));
    EXPECT_EQ(at(19, y), tw_pixel(listview_selected_text_colour)) << "its last glyph is not cut";
}

TEST_F(listview_draw_test, the_horizontal_offset_moves_every_column) {
    send(NOTIFY_TYPE_SETCAPTION, 0, 0, 0);
    owner.cell = [](int, int) { return std::string("ab"); };
    owner.selected = 0;
    send(NOTIFY_TYPE_SETXOFFSET, 2 + listview_cell_padding);
    draw();
    // "ab" starts at -2 (its padding scrolled away too): only its second glyph shows, at 0..1.
    EXPECT_EQ(at(0, header + 2), tw_pixel(listview_selected_text_colour));
    EXPECT_EQ(at(1, header + 2), tw_pixel(listview_selected_text_colour));
    // The first pixel after the text is the selection bar again, which shows that the text moved
    // left and was not stretched.
    EXPECT_EQ(at(2, header + 2), tw_pixel(listview_selection_colour));
}

// [SECTION] List text

class list_text_test : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string image = plain_font_image(2), kerns = zero_kerning();
        font.load(&image, &kerns);
    }
    // The columns of row 0 with ink, as a picture: '#' ink, '.' none.
    std::string row_of(const bitmap& b) const {
        std::string out;
        for (int x = 0; x < b.width(); ++x)
            out += b.pixel(x, 0) ? '#' : '.';
        return out;
    }
    std::string draw(int box_x, int box_w, int align, std::string_view text, tw_rect clip = {0, 0, 20, 16}) {
        // A new bitmap for each call and a white pen, so any non-zero pixel in row 0 is ink of
        // this one text.
        bitmap b(20, 16);
        draw_list_text(b, clip, box_x, 0, box_w, align, text, {255, 255, 255}, font);
        return row_of(b);
    }

    capture_output out;
    font_set font;
};

TEST_F(list_text_test, alignment_and_cutting) {
    struct text_case {
        int box_x, box_w, align;
        const char* text;
        const char* expected;
    };
    // Right alignment starts at the box's end less the text's width, 2 + 10 - 4 = 8. A text wider
    // than its box starts at the left edge whatever the alignment and is cut at 2 + 3 = 5. In the
    // coded text 01 takes the next byte as its value and 04 stands alone, which leaves two glyphs,
    // from 20 - 4 = 16.
    const text_case cases[] = {
        {2, 10, 0, "ab", "..####.............."},
        {2, 10, 1, "ab", ".....####..........."},  // (10 - 4) / 2 = 3
        {2, 9, 1, "ab", "....####............"},   // 5 / 2 rounds toward zero
        {2, 10, 2, "ab", "........####........"},
        {2, 3, 2, "abc", "..###..............."},   // too wide: from the left edge, cut at 5
        {2, 3, 1, "ab", "..###..............."},
        {0, 20, 2, "\x01\x05" "ab\x04", "................####"},  // codes are not measured
        {15, 10, 0, "abcd", "...............#####"},  // the target's edge
    };
    for (const auto& c : cases)
        EXPECT_EQ(draw(c.box_x, c.box_w, c.align, c.text), c.expected) << c.text << " align " << c.align;
    // The clip covers x 3 and 4, so two pixels remain of a text that would fill 0 to 7.
    EXPECT_EQ(draw(0, 20, 0, "abcd", {3, 0, 2, 16}), "...##..............." ) << "the clip";
    EXPECT_EQ(list_text_width(font, "\x02\x10" "ab\x04" "c"), 6);
}

TEST_F(list_text_test, colour_codes_change_the_pen_only_for_black_text) {
    bitmap b(20, 16);
    // Code 1 sets red and code 2 green, each leaving the other part as it was, hence 200, 16, 0
    // for the second glyph. The text ends on a code 3 without a value byte, which must not be read
    // past the end.
    draw_list_text(b, {0, 0, 20, 16}, 0, 0, 20, 0, "\x01\xC8" "a\x02\x10" "b\x04" "c\x03", {0, 0, 0}, font);
    EXPECT_EQ(b.pixel(0, 0), tw_pixel({200, 0, 0}));
    EXPECT_EQ(b.pixel(2, 0), tw_pixel({200, 16, 0}));
    EXPECT_EQ(b.pixel(4, 0), 0u) << "byte 4 restores black";
    // Drawn over the first result: the same code now leaves the pen green, because the text's own
    // colour is not black.
    draw_list_text(b, {0, 0, 20, 16}, 0, 0, 20, 0, "\x01\xC8" "a", {0, 255, 0}, font);
    EXPECT_EQ(b.pixel(0, 0), tw_pixel({0, 255, 0}));
}

}  // namespace
