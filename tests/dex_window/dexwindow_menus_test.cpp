// The Pokédex window's own menus over the real data: the system menu, the caption menus of
// the Pokémon list with their sort entries and filter submenus, the column menu and its
// marks, and what their choices do.
#include "dex/dex_table.h"
#include "dex_window/can_breed.h"
#include "dex_window/system_menu.h"
#include "ovui/tw_popupmenu.h"
#include "lang/lang_wrappers.h"
#include "lang/text_ids.h"
#include "dex_list/column_kinds.h"
#include "tests/dex_window/dex_window_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using menus_test = real_window_test;

constexpr int electric = 4;  // the type number

// The three parts of a menu item that these tests compare. The defaulted equality goes member by
// member, so two lists of entries are equal only if ids, flags, texts and order all agree.
struct entry {
    int id;
    std::uint32_t flags;
    std::string text;
    bool operator==(const entry&) const = default;
};

// Copies the items into plain entries, in order, so that a whole menu can be compared with one
// EXPECT_EQ.
std::vector<entry> entries(const menu_items& items) {
    std::vector<entry> out;
    for (const menu_item& i : items)
        out.push_back({i.item_id, i.item_flags, i.text});
    return out;
}

TEST_F(menus_test, the_system_menu_offers_move_minimise_and_close) {
    window->on_control_notify("ICON", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);
    tw_popupmenu* menu = window->menus().get();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->tag(), DEX_MENU_SYSTEM);
    using text_ids::system_command;
    const std::vector<entry> expected = {
        {dex_system_title_id, 0, lang_get_text(text_ids::system_menu_title)},
        {0, MENU_ITEM_SEPARATOR, "-"},
        {SYSTEM_COMMAND_RESTORE, MENU_ITEM_DISABLED, lang_get_text(system_command.nth(0))},
        {SYSTEM_COMMAND_MOVE, 0, lang_get_text(system_command.nth(1))},
        {SYSTEM_COMMAND_SIZE, MENU_ITEM_DISABLED, lang_get_text(system_command.nth(2))},
        {SYSTEM_COMMAND_MINIMISE, 0, lang_get_text(system_command.nth(3))},
        {SYSTEM_COMMAND_MAXIMISE, MENU_ITEM_DISABLED, lang_get_text(system_command.nth(4))},
        {0, MENU_ITEM_SEPARATOR, "-"},
        {SYSTEM_COMMAND_CLOSE, 0, lang_get_text(system_command.nth(5))},
    };
    // The menu the icon key opened, as it holds its entries (not the list it was built from).
    EXPECT_EQ(entries(menu->items()), expected);
    for (int i = 0; i < static_cast<int>(expected.size()); ++i)
        EXPECT_EQ(menu->item_flags_at(i), expected[static_cast<std::size_t>(i)].flags) << i;
    for (const entry& e : expected)
        EXPECT_FALSE(e.text.empty()) << e.id;
}

TEST_F(menus_test, system_menu_choices_move_minimise_close_and_the_about_box) {
    probe bar;
    bar.attach(window.get(), "SBAR");
    // Three entries are hovered but two hints are expected below: Size is disabled and sends
    // nothing to the status bar, not even an empty text.
    window->on_control_notify("MENU", NOTIFY_TYPE_MENU_MOUSEOVER, DEX_MENU_SYSTEM, SYSTEM_COMMAND_MOVE, 0, nullptr);
    window->on_control_notify("MENU", NOTIFY_TYPE_MENU_MOUSEOVER, DEX_MENU_SYSTEM, SYSTEM_COMMAND_CLOSE, 0, nullptr);
    window->on_control_notify("MENU", NOTIFY_TYPE_MENU_MOUSEOVER, DEX_MENU_SYSTEM, SYSTEM_COMMAND_SIZE, 0, nullptr);
    EXPECT_EQ(bar.texts(), (std::vector<std::string>{lang_get_text(text_ids::hint_move_window),
                                                     lang_get_text(text_ids::hint_close_window)}));

    // The title entry is not disabled, and choosing it opens the message window.
    window->on_control_notify("MENU", NOTIFY_TYPE_MENU, DEX_MENU_SYSTEM, dex_system_title_id, 0, nullptr);
    ASSERT_NE(window->message_window(), nullptr);

    // Move: the window follows the pointer until a press.
    const tw_rect before = window->rect();
    // The pointer has to be in place before Move is chosen, because the window keeps its distance
    // from the pointer as it was at that moment: here 50 pixels right of and below the window's
    // corner.
    screen().move_mouse(before.x + 50, before.y + 50);
    run();
    window->on_control_notify("MENU", NOTIFY_TYPE_MENU, DEX_MENU_SYSTEM, SYSTEM_COMMAND_MOVE, 0, nullptr);
    EXPECT_TRUE(window->moving());
    screen().move_mouse(before.x + 80, before.y + 70);
    run();
    // The pointer went from +50 to +80 across and from +50 to +70 down, so the window moved by 30
    // and 20.
    EXPECT_EQ(window->rect().x, before.x + 30);
    EXPECT_EQ(window->rect().y, before.y + 20);
    // The press ends the move. The pointer then travels on to +200, and the window's x has to stay
    // at +30.
    screen().press_button(0);
    screen().release_button(0);
    run();
    EXPECT_FALSE(window->moving());
    screen().move_mouse(before.x + 200, before.y + 200);
    run();
    EXPECT_EQ(window->rect().x, before.x + 30);

    window->on_control_notify("MENU", NOTIFY_TYPE_MENU, DEX_MENU_SYSTEM, SYSTEM_COMMAND_MINIMISE, 0, nullptr);
    // The minimised state is read from the headless screen's own record of the window, so the
    // request must have reached the platform layer.
    EXPECT_TRUE(screen().window(window->hwnd())->minimized);
    // "MINI" minimises too, and answers "not handled" as the key expects.
    EXPECT_EQ(window->on_control_notify("MINI", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr), NOTIFY_REJECTED);
    // Disabled commands do nothing; close hides the window.
    window->on_control_notify("MENU", NOTIFY_TYPE_MENU, DEX_MENU_SYSTEM, SYSTEM_COMMAND_MAXIMISE, 0, nullptr);
    // A minimised window still counts as visible; the answer changes to 0 only after Close below.
    EXPECT_EQ(window->message(TWM_ISVISIBLE, nullptr), 1);
    window->on_control_notify("MENU", NOTIFY_TYPE_MENU, DEX_MENU_SYSTEM, SYSTEM_COMMAND_CLOSE, 0, nullptr);
    EXPECT_EQ(window->message(TWM_ISVISIBLE, nullptr), 0);
}

TEST_F(menus_test, a_caption_menu_has_its_sort_range_and_filter_submenu) {
    // Kind 6: the types, sorted by their badges and filtered by a type.
    constexpr int types = 6;
    window->on_control_notify("LIST", NOTIFY_TYPE_CAPTIONCLICK, types, 0, 0, nullptr);
    EXPECT_EQ(window->menus().get(), nullptr);  // a left click opens nothing
    window->on_control_notify("LIST", NOTIFY_TYPE_CAPTIONCLICK, types, 1, 0, nullptr);
    tw_popupmenu* menu = window->menus().get();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->tag(), DEX_MENU_CAPTION_LIST);
    EXPECT_EQ(menu->menu_flags(), MENU_TITLE);
    const int low = kind_sort_low(types), high = kind_sort_high(types);
    ASSERT_TRUE(low && high);
    const std::vector<entry> expected = {
        {types, MENU_ITEM_DISABLED, column_caption(types)},
        {0, MENU_ITEM_SEPARATOR, "-"},
        {types + dex_sort_ascending, 0, lang_get_text(text_ids::menu_sort, {.p1 = low, .p2 = high})},
        {types + dex_sort_descending, 0, lang_get_text(text_ids::menu_sort, {.p1 = high, .p2 = low})},
        {0, MENU_ITEM_SEPARATOR, "-"},
        {types + DEX_MENU_FILTER, MENU_ITEM_SUBMENU, lang_get_text(text_ids::menu_filter_value)},
        {0, MENU_ITEM_SEPARATOR, "-"},
        {DEX_MENU_LEARNS, MENU_ITEM_SUBMENU, lang_get_text(text_ids::menu_learns_move)},
        {DEX_MENU_FOUND_IN, MENU_ITEM_SUBMENU, lang_get_text(text_ids::menu_found_in)},
    };
    EXPECT_EQ(entries(menu->items()), expected);

    menu_items values;
    window->on_control_notify("MENU", NOTIFY_TYPE_MENU_FILLSUBMENU, DEX_MENU_CAPTION_LIST, types + DEX_MENU_FILTER,
                              0, &values);
    ASSERT_GE(values.size(), 17u);
    EXPECT_TRUE(std::any_of(values.begin(), values.end(), [](const menu_item& i) {
        return i.item_id == electric && i.text.rfind(lang_get_type(electric), 0) == 0;
    }));
    // A kind without values has no filter entry; a column without a sort range none either
    // (the learns-a-move and found-in entries end every caption menu).
    window->on_control_notify("LIST", NOTIFY_TYPE_CAPTIONCLICK, 3, 1, 0, nullptr);
    EXPECT_EQ(window->menus().get()->items().size(), 7u);

    // The hints of the sort entries.
    probe bar;
    bar.attach(window.get(), "SBAR");
    window->on_control_notify("MENU", NOTIFY_TYPE_MENU_MOUSEOVER, DEX_MENU_CAPTION_LIST, types + dex_sort_ascending, 0,
                              menu);
    window->on_control_notify("MENU", NOTIFY_TYPE_MENU_MOUSEOVER, DEX_MENU_CAPTION_LIST, types + dex_sort_descending, 0,
                              menu);
    EXPECT_EQ(bar.texts(), (std::vector<std::string>{lang_get_text(text_ids::hint_sort_ascending),
                                                     lang_get_text(text_ids::hint_sort_descending)}));
}

TEST_F(menus_test, escape_closes_the_open_menu_before_it_empties_the_search) {
    window->state().search_text = "pi";
    window->on_control_notify("LIST", NOTIFY_TYPE_CAPTIONCLICK, 6, 1, 0, nullptr);
    ASSERT_NE(window->menus().get(), nullptr);
    std::int32_t escape = 27;
    window->message(TWM_CHAR, &escape);
    EXPECT_EQ(window->menus().get(), nullptr);
    EXPECT_EQ(window->state().search_text, "pi") << "the Escape went to the menu";
    window->message(TWM_CHAR, &escape);
    EXPECT_EQ(window->state().search_text, "");
}

TEST_F(menus_test, sorting_and_filtering_keep_the_selected_pokemon) {
    // A reference to the live state, so each check below sees what the latest menu choice did.
    dex_window_state& s = window->state();
    window->show_pokemon(25, true);
    // Sort by record number, both ways.
    window->on_control_notify("MENU", NOTIFY_TYPE_MENU, DEX_MENU_CAPTION_LIST, 3 + dex_sort_descending, 0, nullptr);
    // Each of the 386 records has one row, so descending order puts record 386 in row 0 and record
    // 25 in row 361.
    EXPECT_EQ(s.pokemon_index.item(0), 386);
    // selected_row is a position, not a record, so it has to be worked out again after each sort.
    // Looking up the record in that row shows that it still points at Pikachu: row 361 before, row
    // 24 once the order is ascending.
    EXPECT_EQ(s.pokemon_index.item(s.selected_row), 25);
    window->on_control_notify("MENU", NOTIFY_TYPE_MENU, DEX_MENU_CAPTION_LIST, 3 + dex_sort_ascending, 0, nullptr);
    EXPECT_EQ(s.pokemon_index.item(0), 1);
    EXPECT_EQ(s.pokemon_index.item(s.selected_row), 25);
    // The title entry does nothing.
    window->on_control_notify("MENU", NOTIFY_TYPE_MENU, DEX_MENU_CAPTION_LIST, 3, 0, nullptr);
    // The title's id is the bare kind 3 without a sort offset, so the order stays ascending.
    EXPECT_EQ(s.pokemon_index.item(0), 1);
    // Filter by Electric: Pikachu stays selected; the reset key appears.
    window->on_control_notify("MENU", NOTIFY_TYPE_MENU, DEX_MENU_FILTER + 6, electric, 0, nullptr);
    // The filter's message carries the column kind in the menu number (DEX_MENU_FILTER + 6) and
    // the chosen value in the id. Fields 4 and 5 hold the two types, and a match in either keeps
    // the row.
    const int electric_rows = s.pokemon_index.count();
    // The two bounds show that the filter took rows away without emptying the list.
    EXPECT_GT(electric_rows, 10);
    EXPECT_LT(electric_rows, 386);
    for (int r = 0; r < electric_rows; ++r)
        ASSERT_TRUE(s.pokemon_index.row_int(r, 4) == electric || s.pokemon_index.row_int(r, 5) == electric) << r;
    EXPECT_EQ(s.pokemon_index.item(s.selected_row), 25);
    EXPECT_TRUE(shown("LSTX"));
    // A filter that keeps nobody the selection leaves nothing selected.
    window->on_control_notify("MENU", NOTIFY_TYPE_MENU, DEX_MENU_FILTER + 6, 10, 0, nullptr);
    // The reset key brings back all 386 rows and then hides itself, as there is no filter left to
    // undo.
    window->on_control_notify("LSTX", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);
    EXPECT_EQ(s.pokemon_index.count(), 386);
    EXPECT_FALSE(shown("LSTX"));
    // Unknown kinds and values are safe.
    window->on_control_notify("MENU", NOTIFY_TYPE_MENU, DEX_MENU_FILTER + 999, 1, 0, nullptr);
    // Kind 999 is tried both as a filter and as a sort, then a right click comes from caption kind
    // -5. The list must still have its 386 rows afterwards.
    window->on_control_notify("MENU", NOTIFY_TYPE_MENU, DEX_MENU_CAPTION_LIST, 999 + dex_sort_ascending, 0, nullptr);
    window->on_control_notify("LIST", NOTIFY_TYPE_CAPTIONCLICK, -5, 1, 0, nullptr);
    EXPECT_EQ(s.pokemon_index.count(), 386);
}

TEST_F(menus_test, the_column_menu_marks_shown_columns_and_keeps_one_first_column) {
    // A row has to be selected first, because the entries show that row's values next to the
    // column names.
    window->show_pokemon(25, true);
    window->on_control_notify("LST~", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);
    tw_popupmenu* menu = window->menus().get();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->tag(), DEX_MENU_ADDREMOVE_LIST);
    // The menu stays open after a choice, which is why its marks can be read again below through
    // the same pointer.
    EXPECT_EQ(menu->menu_flags(), MENU_STAYS_OPEN);
    // Goes from the kind to the item's position and reads the flags there at each call, so it sees
    // marks that a choice has just changed.
    auto flags_of = [&](int kind) { return menu->item_flags_at(menu->find_item(kind)); };
    // Kind 0 is the first column (a radio entry, marked); 5 and 6 are shown (check marks);
    // 7 is not shown.
    EXPECT_EQ(flags_of(0), MENU_ITEM_RADIO | MENU_ITEM_CHECKED);
    // Kind 1 belongs to the same radio entries but is not the chosen one. The mask leaves other
    // flags of the item out of the comparison.
    EXPECT_EQ(flags_of(1) & (MENU_ITEM_RADIO | MENU_ITEM_CHECKED), MENU_ITEM_RADIO);
    EXPECT_EQ(flags_of(5) & (MENU_ITEM_CHECK | MENU_ITEM_CHECKED), MENU_ITEM_CHECK | MENU_ITEM_CHECKED);
    EXPECT_EQ(flags_of(7) & (MENU_ITEM_CHECK | MENU_ITEM_CHECKED), MENU_ITEM_CHECK);
    // The entries show the selected row's value.
    const auto& items = menu->items();
    const auto weight = items[static_cast<std::size_t>(menu->find_item(7))].text;
    // The value follows the column's name after a tab, in brackets. It is compared with the list's
    // own text for the same kind and row.
    EXPECT_NE(weight.find("\t(" + cell_text(window->state().pokemon_index, 7, window->state().selected_row) + ")"),
              std::string::npos);

    // Choosing kind 2 as the first column: its mark, the others' cleared, the search column.
    window->on_control_notify("MENU", NOTIFY_TYPE_MENU, DEX_MENU_ADDREMOVE_LIST, 2, 0, menu);
    // The first column is also the one that typed numbers are looked up in, so the choice changes
    // both.
    EXPECT_EQ(window->state().search_column, 2);
    // Of the radio entries in group 1 that the menu contains, kind 2 alone may be marked. Kinds
    // without an entry are passed over, since their flags cannot be read.
    for (int k = 0; k < kind_count(); ++k) {
        if (kind_radio_group(k) == 1 && menu->find_item(k) >= 0) {
            EXPECT_EQ((flags_of(k) & MENU_ITEM_CHECKED) != 0, k == 2) << k;
        }
    }
    EXPECT_EQ(window->array2control("LIST", NOTIFY_TYPE_CAPTIONISON, 2, 0, 0, nullptr), 1);
    // A check entry adds and removes its column.
    window->on_control_notify("MENU", NOTIFY_TYPE_MENU, DEX_MENU_ADDREMOVE_LIST, 7, 0, menu);
    // The same choice works as a switch: column 7 was unmarked above, so the first choice adds it
    // and the second takes it away.
    EXPECT_EQ(window->array2control("LIST", NOTIFY_TYPE_CAPTIONISON, 7, 0, 0, nullptr), 1);
    window->on_control_notify("MENU", NOTIFY_TYPE_MENU, DEX_MENU_ADDREMOVE_LIST, 7, 0, menu);
    // A present column answers 1; the test accepts whatever other answer the list gives for an
    // absent one.
    EXPECT_NE(window->array2control("LIST", NOTIFY_TYPE_CAPTIONISON, 7, 0, 0, nullptr), 1);
    // The hint of an entry is the column's description.
    probe bar;
    bar.attach(window.get(), "SBAR");
    window->on_control_notify("MENU", NOTIFY_TYPE_MENU_MOUSEOVER, DEX_MENU_ADDREMOVE_LIST, 7, 0, menu);
    ASSERT_EQ(bar.texts().size(), 1u);
    EXPECT_FALSE(bar.texts()[0].empty());
}

TEST_F(menus_test, the_parent_search_keeps_the_partners_in_their_order) {
    // Pikachu's partners, by the breeding rule over the whole list in its order: the search
    // must keep exactly these, so a search that filtered nothing (or everything) fails.
    const index_list& list = window->state().pokemon_index;
    ASSERT_EQ(list.count(), 386);
    std::vector<std::int32_t> partners;
    for (std::int32_t r : list.items())
        if (can_breed(pokemon_table, r, 25))
            partners.push_back(r);
    ASSERT_GT(partners.size(), 1u);
    ASSERT_LT(partners.size(), 386u);
    window->show_pokemon(25, true);
    window->on_control_notify("BRDS", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);
    EXPECT_EQ(list.items(), partners);
    for (int r = 1; r < list.count(); ++r)
        ASSERT_LE(list.row_int(r - 1, 3), list.row_int(r, 3));
    // Ditto breeds with anything that can breed; a Pokémon of another egg group is gone.
    EXPECT_NE(list.index_of(132), -1) << "Ditto";
    EXPECT_NE(list.index_of(25), -1) << "Pikachu itself";
    EXPECT_EQ(list.index_of(1), -1) << "Bulbasaur shares no egg group with Pikachu";
    EXPECT_EQ(list.index_of(172), -1) << "Pichu cannot breed";
    EXPECT_EQ(window->state().current_pokemon, 25);
}

}  // namespace
