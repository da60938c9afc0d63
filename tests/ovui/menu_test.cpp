// Popup menus on the headless backend: measurement, building, the pointer, choosing, the
// hover timer and submenus, closing on outside presses, placement, and the message window.
#include "duvi/tw_mainwindow.h"
#include "ovui/menu_frame.h"
#include "ovui/menu_layout.h"
#include "ovui/tw_button.h"
#include "ovui/tw_label.h"
#include "ovui/tw_menu_holder.h"
#include "ovui/tw_msgwindow.h"
#include "ovui/tw_popupmenu.h"
#include "tests/duvi/skin_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

using strings = std::vector<std::string>;

// Sets the three fields most cases need. The submenu fields keep their defaults, and tests that
// need them set them afterwards.
menu_item item(int id, const std::string& text, std::uint32_t flags = 0) {
    menu_item i;
    i.item_id = id;
    i.text = text;
    i.item_flags = flags;
    return i;
}

// Two pixels per character, no spacing: the plain font of the tests.
int plain_width(std::string_view text) { return 2 * static_cast<int>(text.size()); }

TEST(menu_layout, columns_rows_and_separators) {
    struct layout_case {
        const char* name;
        menu_items items;
        std::uint32_t flags;
        int width, height;
        std::vector<int> column_widths;
    };
    // A column is as wide as its widest item plus 16, and the menu adds 16 to the height of its
    // tallest column. Rows are 16 high and separators 8. A TAB adds 5 between the two parts: 8 + 5
    // + 12 = 25. A mark and a submenu arrow add 16 each, so "ab" with both needs 4 + 32 = 36. A
    // title takes 6 off the height, because its row starts at 2 and not at 8.
    const layout_case cases[] = {
        {"a separator", {item(1, "A"), item(0, "-"), item(2, "B")}, 0, 2 + 16, 16 + 8 + 16 + 16, {2}},
        {"a right part", {item(1, "Open\tCtrl+O"), item(2, "Quit")}, 0, 8 + 12 + 5 + 16, 32 + 16, {25}},
        {"a title", {item(1, "Title"), item(2, "a"), item(3, "b")}, MENU_TITLE, 10 + 16, -6 + 48 + 16, {10}},
        {"two columns", {item(1, "a"), item(0, "|"), item(2, "bbb"), item(3, "c")}, 0, 18 + 22, 32 + 16, {2, 6}},
        {"a mark and an arrow", {item(1, "ab", MENU_ITEM_SUBMENU | MENU_ITEM_CHECK)}, 0, 36 + 16, 32, {36}},
        {"a radio mark", {item(1, "ab", MENU_ITEM_RADIO), item(2, "abcdef")}, 0, 20 + 16, 48, {20}},
        {"no items", {}, 0, 16, 16, {0}},
        {"only a break", {item(0, "|")}, 0, 32, 16, {0, 0}},
        {"a break by flag", {item(1, "a"), item(0, "x", MENU_ITEM_COLUMN_BREAK), item(2, "b")}, 0, 36, 32, {2, 2}},
    };
    // Each case is copied because measure_menu writes flags into the items it is given, and the
    // table is const.
    for (auto c : cases) {
        const menu_layout layout = measure_menu(c.items, c.flags, plain_width);
        EXPECT_EQ(layout.width, c.width) << c.name;
        EXPECT_EQ(layout.height, c.height) << c.name;
        std::vector<int> widths;
        for (const auto& column : layout.columns)
            widths.push_back(column.width);
        EXPECT_EQ(widths, c.column_widths) << c.name;
    }
}

TEST(menu_layout, item_places_and_builder_flags) {
    menu_items items = {item(1, "T"), item(2, "a"), item(0, "-"), item(3, "b"), item(0, "|"), item(4, "c")};
    const menu_layout layout = measure_menu(items, MENU_TITLE, plain_width);
    // The title starts at 2, and the rows follow at steps of 16, or 8 after the separator: 2, 18,
    // 34, 42. The second column has no title and starts at the usual 8. The break itself has no
    // place: its column is -1 and its y is not checked.
    const int ys[] = {2, 18, 34, 42, 0, 8};
    const int columns[] = {0, 0, 0, 0, -1, 1};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(layout.places[static_cast<std::size_t>(i)].column, columns[i]) << "item " << i;
        if (columns[i] >= 0) {
            EXPECT_EQ(layout.places[static_cast<std::size_t>(i)].y, ys[i]) << "item " << i;
        }
    }
    // The texts "-" and "|" have become flags in the caller's own items, which later steps can
    // test without looking at the text.
    EXPECT_EQ(items[2].item_flags, MENU_ITEM_SEPARATOR);
    EXPECT_EQ(items[4].item_flags, MENU_ITEM_COLUMN_BREAK);
    // The second column starts after the first one's text width of 2 and its 16 pixels of margin.
    EXPECT_EQ(layout.columns[1].x, 2 + 16);
}

// The owner of the menus: writes down every notification, and fills submenus on demand.
class menu_owner : public controlarray {
public:
    // Each notification becomes one line such as "MENU 40 7,2,0": sender, message, then a, x and
    // y. In these tests 40 is a choice, 41 a highlighted row and 42 a request to fill a submenu.
    // The precision of 4 means the sender's id needs no terminator.
    tw_result on_control_notify(const char* from, int msg, int a, int x, int y, void* ptr) override {
        char line[96];
        std::snprintf(line, sizeof line, "%.4s %d %d,%d,%d", from, msg, a, x, y);
        log.emplace_back(line);
        // Kept for comparing addresses. The menu it points to may be destroyed later, so it must
        // not be followed.
        last_ptr = ptr;
        // For a fill request ptr is the submenu's item list, and what is appended here becomes its
        // content.
        if (msg == NOTIFY_TYPE_MENU_FILLSUBMENU && ptr)
            for (const menu_item& i : fill_with)
                static_cast<menu_items*>(ptr)->push_back(i);
        // Destroys the menu from inside its own notification, while its code is still on the call
        // stack.
        if (msg == NOTIFY_TYPE_MENU && close_on_choice)
            holder.close();
        return 0;
    }
    // Hands over the lines since the last call and leaves the log empty, so that a test can drop
    // the noise of its setup and check one step alone.
    strings take() {
        strings out;
        out.swap(log);
        return out;
    }

    strings log;
    void* last_ptr = nullptr;
    // Empty by default: a submenu is then asked for but stays without items.
    menu_items fill_with;
    bool close_on_choice = false;
    // Declared last and so destroyed first: the log is still there if closing a menu reports
    // something.
    tw_menu_holder holder;
};

class menu_test : public skin_test {
protected:
    void SetUp() override {
        skin_test::SetUp();
        // Plain stand-ins for the menu pieces of UI file 1, so that no picture hides itself.
        write_ui_archive(1, std::vector<std::string>(124, std::string(16 * 17, '\x80')));
        // The same 2 pixels per character as plain_width, so sizes on the screen agree with those
        // of the layout tests.
        install_plain_font(2);
        window = std::make_unique<tw_mainwindow>();
        // The window covers x 100 to 500 and y 50 to 350. The point (150, 100) used below is
        // therefore inside it but outside a menu opened at the default (300, 200).
        window->move({100, 50, 400, 300});
        window->show(true);
        run();
    }
    void TearDown() override {
        // The menu's window is owned by the main window, so it is closed before its owner goes.
        owner.holder.close();
        window.reset();
        skin_test::TearDown();
    }
    // Opens a menu with tag 7, the first number in the log lines of a top menu. The holder keeps
    // the menu, and the returned pointer is dead once it is closed; tests that go that far watch
    // it through tw_weak.
    tw_popupmenu* open(const menu_items& items, std::uint32_t flags = 0, int x = 300, int y = 200) {
        tw_popupmenu* menu = owner.holder.open(items, flags, 7, &owner, window.get(), x, y);
        run();
        return menu;
    }
    void at(int x, int y) {
        screen().move_mouse(x, y);
        run();
    }
    // A click; the clock moves on first, so that two clicks never make a double click.
    void click(int button = 0) {
        screen().advance(1000);
        run();
        screen().press_button(button);
        run();
        screen().release_button(button);
        run();
    }
    // The screen point of the middle of item `index`'s row.
    void at_item(const tw_popupmenu* menu, int index) {
        // The index is a position in the list, not an item id. The item must have a row, so a
        // separator cannot be used here.
        const tw_rect row = menu->items()[static_cast<std::size_t>(index)].row->rect();
        // The menu's rectangle is in screen coordinates and the row's is relative to the menu, so
        // the two are added.
        at(menu->rect().x + row.x + row.w / 2, menu->rect().y + row.y + row.h / 2);
    }

    menu_owner owner;
    std::unique_ptr<tw_mainwindow> window;
};

TEST_F(menu_test, building_puts_rows_on_their_layers) {
    menu_items items = {item(1, "Title"), item(2, "Open\tF3"), item(0, "-"), item(3, "Gone", MENU_ITEM_DISABLED),
                        item(4, "Check", MENU_ITEM_CHECK | MENU_ITEM_CHECKED), item(5, "Radio", MENU_ITEM_RADIO)};
    tw_popupmenu* menu = open(items, MENU_TITLE);
    EXPECT_TRUE(menu->visible());
    EXPECT_TRUE(menu->attached());
    EXPECT_EQ(std::string(menu->id4()), "MENU");
    EXPECT_EQ(menu->message(TWM_ISMENU, nullptr), 1);
    EXPECT_EQ(menu->rect().w, menu->layout().width);
    // Enabled rows live on layer 1, the title and disabled rows on layer 2. A row's layer thus
    // decides whether the pointer can highlight it.
    EXPECT_EQ(menu->layer(1)->children().size(), 3) << "Open, Check, Radio";
    EXPECT_EQ(menu->layer(2)->children().size(), 2) << "the title and the disabled item";
    EXPECT_EQ(menu->items()[2].row, nullptr) << "a separator has no row";
    auto* open_row = dynamic_cast<tw_container*>(menu->items()[1].row);
    ASSERT_NE(open_row, nullptr);
    EXPECT_EQ(open_row->children().size(), 2) << "a text with a TAB shows two labels";
    // Child 0 is the part before the TAB, child 1 the part after it, aligned to the right edge of
    // the row.
    EXPECT_EQ(static_cast<tw_label*>(open_row->children().get(1))->style(), LABEL_RIGHT);
    // One pixel more than the step of 16 between rows, so neighbouring rows overlap by a pixel.
    EXPECT_EQ(open_row->rect().h, 17);
    EXPECT_EQ(open_row->rect().w, menu->layout().columns[0].width + 16);

    EXPECT_EQ(menu->find_item(2), 1);
    EXPECT_EQ(menu->find_item(1), 0) << "the title has a row";
    EXPECT_EQ(menu->find_item(0), -1) << "separators are never found";
    EXPECT_EQ(menu->find_item(99), -1);
    EXPECT_EQ(menu->item_flags_at(3), MENU_ITEM_DISABLED);
    // An index outside the list gives no flags. The valid ones here are 0 to 5.
    EXPECT_EQ(menu->item_flags_at(-1), 0u);
    EXPECT_EQ(menu->item_flags_at(6), 0u);

    // A check or radio item gets its mark picture even when unchecked; the CHECKED flag decides
    // whether it is shown.
    ASSERT_NE(menu->items()[4].mark, nullptr);
    EXPECT_TRUE(menu->items()[4].mark->visible());
    EXPECT_FALSE(menu->items()[5].mark->visible());
    // Marks are addressed by index. Further down, set_mark(1) therefore reaches "Open" at index 1
    // and not the title, whose id is 1.
    menu->set_mark(5);
    EXPECT_TRUE(menu->items()[5].mark->visible());
    EXPECT_EQ(menu->item_flags_at(5), MENU_ITEM_RADIO | MENU_ITEM_CHECKED);
    menu->clear_mark(4);
    EXPECT_FALSE(menu->items()[4].mark->visible());
    EXPECT_EQ(menu->item_flags_at(4), MENU_ITEM_CHECK);
    menu->set_mark(1);  // an item without a mark: only the flag
    // Indexes outside the list are ignored, both past the end and below zero.
    menu->set_mark(40);
    menu->clear_mark(-3);
    EXPECT_EQ(menu->item_flags_at(1), MENU_ITEM_CHECKED);
    EXPECT_TRUE(owner.take().empty()) << "building sends nothing";
}

TEST_F(menu_test, the_pointer_highlights_enabled_rows_only) {
    tw_popupmenu* menu = open({item(1, "One"), item(2, "Two", MENU_ITEM_DISABLED), item(3, "Three")});
    at_item(menu, 0);
    EXPECT_TRUE(menu->highlight_bar()->visible());
    EXPECT_EQ(menu->highlight_bar()->rect(), menu_bar_place(menu->items()[0].row->rect()));
    // Entering an enabled row sends 41 with the menu's tag and the item's id.
    EXPECT_EQ(owner.take(), (strings{"MENU 41 7,1,0"}));
    at_item(menu, 1);
    EXPECT_FALSE(menu->highlight_bar()->visible()) << "a disabled row";
    EXPECT_TRUE(owner.take().empty());
    at_item(menu, 2);
    EXPECT_EQ(owner.take(), (strings{"MENU 41 7,3,0"}));
    // Rows start 8 pixels in, so (2, 2) lies on the frame.
    at(menu->rect().x + 2, menu->rect().y + 2);
    EXPECT_FALSE(menu->highlight_bar()->visible()) << "the frame";
    at(150, 100);  // over the owner window
    EXPECT_FALSE(menu->highlight_bar()->visible());
}

TEST_F(menu_test, choosing_an_item_reports_it_and_hides_the_menu) {
    tw_popupmenu* menu = open({item(1, "One"), item(2, "Two")});
    at_item(menu, 1);
    // Drops the line sent when the pointer entered the row, leaving those of the click.
    owner.take();
    click();
    EXPECT_EQ(owner.take().back(), "MENU 40 7,2,0");
    EXPECT_EQ(owner.last_ptr, menu);
    // A choice does not destroy the menu. Its pointer stays valid here until the owner closes the
    // holder, which the checks below rely on.
    ASSERT_EQ(owner.holder.get(), menu) << "the owner destroys it; until then it is hidden";
    EXPECT_FALSE(menu->visible());
    tw_rect box;
    ASSERT_TRUE(menu->window_region_box(box));
    EXPECT_EQ(box, menu->items()[1].row->rect()) << "the region shrinks to the chosen row";
    // The window's title tells the states apart: "<Menu>" after a choice, "[Menu]" while the menu
    // is open.
    EXPECT_EQ(screen().window(menu->hwnd())->title, "<Menu>");
}

TEST_F(menu_test, a_release_over_another_item_or_the_frame_chooses_nothing) {
    tw_popupmenu* menu = open({item(1, "One"), item(2, "Two")});
    at_item(menu, 0);
    // Press and release are separate here because click() would do both over one row. A choice
    // needs both on the same item.
    screen().press_button(0);
    run();
    at_item(menu, 1);
    screen().release_button(0);
    run();
    // A whole click on the frame is inside the menu, so it neither chooses nor closes.
    at(menu->rect().x + 3, menu->rect().y + 3);
    click();
    for (const auto& line : owner.take())
        EXPECT_EQ(line.find("MENU 40 "), std::string::npos) << line;
    EXPECT_TRUE(menu->visible());
}

TEST_F(menu_test, check_items_toggle_and_menus_that_stay_open_stay) {
    tw_popupmenu* menu = open({item(1, "Column", MENU_ITEM_CHECK)}, MENU_STAYS_OPEN);
    at_item(menu, 0);
    // Two choices in a row work because MENU_STAYS_OPEN keeps the menu up. The last number is the
    // new check state, 1 and then 0, so the mark ends hidden.
    click();
    click();
    strings chosen;
    // rfind with position 0 tests whether the line starts with the prefix. Lines for highlighting
    // are left out.
    for (const auto& line : owner.take())
        if (line.rfind("MENU 40 ", 0) == 0)
            chosen.push_back(line);
    EXPECT_EQ(chosen, (strings{"MENU 40 7,1,1", "MENU 40 7,1,0"}));
    EXPECT_TRUE(menu->visible());
    EXPECT_FALSE(menu->items()[0].mark->visible());
}

TEST_F(menu_test, a_right_click_on_an_item_chooses_it) {
    open({item(1, "One")});
    at_item(owner.holder.get(), 0);
    owner.take();
    click(1);
    EXPECT_EQ(owner.take().back(), "MENU 40 7,1,0");
}

TEST_F(menu_test, an_outside_press_destroys_the_menu_without_a_notification) {
    tw_popupmenu* menu = open({item(1, "One")});
    // A weak pointer turns null when its menu is destroyed, so the test can ask about it without
    // touching freed memory.
    tw_weak<tw_popupmenu> alive(menu);
    owner.take();
    at(150, 100);
    click();
    EXPECT_EQ(alive.get(), nullptr);
    // The menu destroyed itself, and the holder must notice, or its next close would work on a
    // dead pointer.
    EXPECT_EQ(owner.holder.get(), nullptr);
    for (const auto& line : owner.take())
        EXPECT_EQ(line.find("MENU 40"), std::string::npos) << line;
    owner.holder.close();  // safe after the menu closed itself
}

TEST_F(menu_test, the_owner_may_destroy_the_menu_while_it_handles_the_choice) {
    // The choice notification returns to a menu that no longer exists, so the code after that call
    // must not use its members.
    owner.close_on_choice = true;
    tw_popupmenu* menu = open({item(1, "One")});
    tw_weak<tw_popupmenu> alive(menu);
    at_item(menu, 0);
    click();
    EXPECT_EQ(alive.get(), nullptr);
}

TEST_F(menu_test, resting_on_a_submenu_item_opens_it_once_after_half_a_second) {
    // The item has no submenu content of its own, so the menu has to ask its owner for it.
    menu_item more = item(5, "More", MENU_ITEM_SUBMENU);
    more.submenu_flags = MENU_STAYS_OPEN;
    owner.fill_with = {item(51, "Inner"), item(52, "Other")};
    tw_popupmenu* menu = open({item(1, "One"), more});
    at_item(menu, 1);
    // Together with the single millisecond below this pins the delay: nothing at 499 ms, open at
    // 500.
    screen().advance(499);
    run();
    EXPECT_EQ(menu->submenu_open(), nullptr);
    at(screen().window(menu->hwnd())->rect.x + menu->items()[1].row->rect().x + 20,
       screen().window(menu->hwnd())->rect.y + menu->items()[1].row->rect().y + 8);  // same row
    screen().advance(1);
    run();
    tw_popupmenu* sub = menu->submenu_open();
    ASSERT_NE(sub, nullptr) << "moving within the row does not restart the timer";
    EXPECT_EQ(sub->parent_menu(), menu);
    // A submenu's tag is the id of the parent item that opened it.
    EXPECT_EQ(sub->tag(), 5);
    EXPECT_EQ(sub->items().size(), 2u);
    // The submenu overlaps its parent by 16 pixels. The parent is 40 wide at x 300, so the submenu
    // starts at 324.
    EXPECT_EQ(sub->rect().x, menu->rect().x + menu->rect().w - 16);
    EXPECT_EQ(sub->rect().y, menu->rect().y + 4);
    screen().advance(2000);
    run();
    EXPECT_EQ(menu->submenu_open(), sub) << "opened once";
    strings fills;
    for (const auto& line : owner.take())
        if (line.rfind("MENU 42 ", 0) == 0)
            fills.push_back(line);
    // One request in spite of the long rest: 7 is the parent's tag and 5 the item to fill.
    EXPECT_EQ(fills, (strings{"MENU 42 7,5,0"}));

    // Into the submenu: a press there does not close its parent; a choice reports the
    // parent item's id as `a`.
    at_item(sub, 1);
    // This press is outside the parent's rectangle where the submenu sticks out, yet it must not
    // count as an outside press.
    click();
    ASSERT_EQ(owner.holder.get(), menu);
    ASSERT_EQ(menu->submenu_open(), sub);
    // The submenu reports with its own tag, so the owner sees 5 for the parent item and 52 for the
    // chosen one.
    EXPECT_EQ(owner.take().back(), "MENU 40 5,52,0");
    // This comes from submenu_flags set at the top; the parent was opened without that flag.
    EXPECT_TRUE(sub->visible()) << "the submenu stays open";

    // Resting on another row closes the submenu.
    tw_weak<tw_popupmenu> sub_alive(sub);
    at_item(menu, 0);
    // Closing a submenu waits for the same half second on another row as opening one.
    screen().advance(500);
    run();
    EXPECT_EQ(sub_alive.get(), nullptr);
    EXPECT_EQ(menu->submenu_open(), nullptr);
}

TEST_F(menu_test, choosing_in_a_submenu_hides_the_whole_chain_and_destroying_the_top_takes_all) {
    menu_item more = item(5, "More", MENU_ITEM_SUBMENU);
    // With content given in advance the owner is not asked, so no line with 42 may appear.
    more.submenu = {item(51, "Inner")};
    tw_popupmenu* menu = open({more});
    at_item(menu, 0);
    screen().advance(500);
    run();
    tw_popupmenu* sub = menu->submenu_open();
    ASSERT_NE(sub, nullptr);
    for (const auto& line : owner.take())
        EXPECT_EQ(line.rfind("MENU 42 ", 0), std::string::npos) << "a filled submenu is not asked for";
    tw_weak<tw_popupmenu> sub_alive(sub);
    at_item(sub, 0);
    click();
    // Neither menu has MENU_STAYS_OPEN, so the choice hides the submenu and its parent. Both still
    // exist until the holder is closed.
    EXPECT_FALSE(sub->visible());
    EXPECT_FALSE(menu->visible());
    owner.holder.close();
    // The holder knows the top menu alone; destroying that one takes the submenu along.
    EXPECT_EQ(sub_alive.get(), nullptr);
}

TEST_F(menu_test, escape_closes_the_innermost_menu_first) {
    menu_item more = item(5, "More", MENU_ITEM_SUBMENU);
    more.submenu = {item(51, "Inner")};
    tw_popupmenu* menu = open({more});
    at_item(menu, 0);
    screen().advance(500);
    run();
    tw_popupmenu* sub = menu->submenu_open();
    ASSERT_NE(sub, nullptr);
    tw_weak<tw_popupmenu> alive(menu), sub_alive(sub);

    // A static call: it finds the innermost open menu itself, closes one per call and returns
    // whether there was one.
    EXPECT_TRUE(tw_popupmenu::close_innermost());
    EXPECT_EQ(sub_alive.get(), nullptr) << "the submenu first";
    EXPECT_EQ(alive.get(), menu);
    EXPECT_EQ(menu->submenu_open(), nullptr);
    EXPECT_TRUE(tw_popupmenu::close_innermost());
    EXPECT_EQ(alive.get(), nullptr) << "then the menu";
    EXPECT_EQ(owner.holder.get(), nullptr);
    EXPECT_FALSE(tw_popupmenu::close_innermost()) << "no menu is open";
    owner.holder.close();

    // A menu hidden after a choice is no longer open for Escape.
    tw_popupmenu* chosen = open({item(1, "One")});
    at_item(chosen, 0);
    click();
    ASSERT_FALSE(chosen->visible());
    // The holder still has this menu, but a hidden menu does not count as open, so nothing is
    // closed.
    EXPECT_FALSE(tw_popupmenu::close_innermost());
}

TEST_F(menu_test, empty_menus_and_empty_submenus_open_safely) {
    // Without items the frame alone remains, 8 pixels on each side.
    tw_popupmenu* empty = open({});
    EXPECT_EQ(empty->rect().w, 16);
    EXPECT_EQ(empty->rect().h, 16);
    at(empty->rect().x + 8, empty->rect().y + 8);
    click();
    // As the first item of a menu with MENU_TITLE this becomes the title, and its submenu flag has
    // no effect.
    tw_popupmenu* menu = open({item(5, "Nothing", MENU_ITEM_SUBMENU)}, MENU_TITLE);
    at_item(menu, 0);
    screen().advance(500);
    run();
    EXPECT_EQ(menu->submenu_open(), nullptr) << "the title row is no row to hover";
    menu = open({item(0, "Title"), item(5, "Nothing", MENU_ITEM_SUBMENU)}, MENU_TITLE);
    at_item(menu, 1);
    screen().advance(500);
    run();
    // The owner adds nothing because fill_with is empty, and the submenu still opens with no
    // items.
    ASSERT_NE(menu->submenu_open(), nullptr);
    EXPECT_TRUE(menu->submenu_open()->items().empty());
}

TEST_F(menu_test, placement_keeps_the_menu_inside_the_work_area) {
    screen().set_work_area({0, 0, 1024, 740});
    const menu_items items = {item(1, "abcdefghij"), item(2, "b")};
    // The point asked for and the corner expected. Each axis is decided on its own: at (1000, 100)
    // 36 more pixels would pass 1024, so x becomes 964 while y stays. At (20, 735) y becomes 735 -
    // 48 = 687. Negative coordinates end at 0.
    struct place_case {
        int x, y;
        int expected_x, expected_y;
    };
    // The menu is 36 x 48.
    const place_case cases[] = {
        {300, 200, 300, 200},
        {1000, 730, 1000 - 36, 730 - 48},  // near the bottom-right corner: up and to the left
        {1000, 100, 964, 100},
        {1010, 20, 974, 20},
        {20, 735, 20, 687},
        {-50, -60, 0, 0},
    };
    for (const auto& c : cases) {
        tw_popupmenu* menu = open(items, 0, c.x, c.y);
        EXPECT_EQ(menu->rect(), (tw_rect{c.expected_x, c.expected_y, 36, 48})) << c.x << "," << c.y;
        EXPECT_EQ(screen().window(menu->hwnd())->rect.x, c.expected_x);
    }
    at(500, 400);
    // The pair -1, -1 is a request for the cursor's place, unlike the -50, -60 above, which is
    // moved to the edge.
    tw_popupmenu* menu = open(items, 0, -1, -1);
    EXPECT_EQ(menu->rect().x, 500) << "-1 takes the mouse cursor's position";
    EXPECT_EQ(menu->rect().y, 400);
    EXPECT_EQ(screen().window(menu->hwnd())->title, "[Menu]");
    tw_rect box;
    ASSERT_TRUE(menu->window_region_box(box));
    // While the menu is open its region is the full rectangle, in the menu's own coordinates.
    // After a choice it is a single row.
    EXPECT_EQ(box, (tw_rect{0, 0, 36, 48}));
    EXPECT_EQ(screen().window(menu->hwnd())->owner, window->hwnd());
}

// [SECTION] The message window

class msgwindow_test : public menu_test {};

TEST_F(msgwindow_test, sizes_itself_from_its_texts_and_hides_on_quit) {
    auto box = std::make_unique<tw_msgwindow>("two words", "Title");
    EXPECT_TRUE(box->visible());
    EXPECT_EQ(box->message(TWM_ISVISIBLE, nullptr), 1);
    // The body is 18 pixels wide, the title 10: the title decides (10 + 150).
    EXPECT_EQ(box->rect().w, 160);
    EXPECT_EQ(box->rect().h, 16 + 54);
    EXPECT_EQ(box->body()->rect().x, 16);
    EXPECT_EQ(box->body()->rect().y, 38);
    EXPECT_EQ(box->title_label()->rect(), (tw_rect{4, 4, 20, 16}));
    // From the quit button another message is refused with -3 and leaves the box open.
    EXPECT_EQ(box->on_control_notify("QUIT", NOTIFY_TYPE_MOUSEMOVE, 0, 0, 0, nullptr), -3);
    // Sends the button's press notification directly, without the pointer. The box receives it as
    // the button's array and hides.
    EXPECT_EQ(box->quit_button()->control2array(NOTIFY_TYPE_PRESSED, 0, 1, 1, nullptr), 0);
    EXPECT_FALSE(box->visible());
    EXPECT_EQ(box->message(TWM_ISVISIBLE, nullptr), 0);

    auto wide = std::make_unique<tw_msgwindow>(std::string(400, 'x'), "");
    // 400 characters would need 800 pixels, so the limit decides the width.
    EXPECT_EQ(wide->rect().w, 600) << "at most 600 wide";
    // The character message takes the address of a 32-bit code, not the code itself.
    std::uint32_t escape = 27;
    wide->message(TWM_CHAR, &escape);
    EXPECT_FALSE(wide->visible());
}

TEST_F(msgwindow_test, the_quit_key_and_outside_presses_hide_it) {
    auto box = std::make_unique<tw_msgwindow>("Hello there", "About");
    run();
    // The button's rectangle is relative to the box, so the box's position is added to get a
    // screen point.
    const tw_rect key = box->quit_button()->rect();
    at(box->rect().x + key.x + key.w / 2, box->rect().y + key.y + key.h / 2);
    click();
    EXPECT_FALSE(box->visible());
    // The same object is shown again, so hiding must leave it usable. The unique_ptr still owns
    // it, and a box that destroyed itself would be deleted twice.
    box->show(true);
    run();
    at(150, 100);
    click();
    EXPECT_FALSE(box->visible()) << "hidden, not destroyed";
}

}  // namespace
