// Where to find, over the real data: the "more" tab's list for the shown Pokémon with its
// version columns, sorts, version filter, add/remove menu, keyboard and Ctrl+C; the row menu's
// "who else is found here" and the caption menus' "found in" submenus, which filter the Pokémon
// list as any filter does (hint, reset key, other filters on top).
#include "dex/dex_encounter_query.h"
#include "dex/dex_table.h"
#include "dex_list/where_to_find.h"
#include "dex_window/dex_menu_kinds.h"
#include "dex_window/where_to_find_list.h"
#include "dex_window/version_table.h"
#include "dex_window/where_versions.h"
#include "duvi/notify_types.h"
#include "lang/lang_wrappers.h"
#include "ovui/tw_popupmenu.h"
#include "tests/dex_window/dex_window_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Versions count from 0 here, while the add/remove menu and the "found in" submenu reserve 0 and
// use 1 + version, so Yellow is 3 there.
constexpr int red = 0, yellow = 2;
constexpr int pikachu = 25, snorlax = 143;
// Column numbers of the list, a different numbering from the versions above: Yellow is version 2
// but column 4, and Red and Blue share column 3.
constexpr int row_rb = 3, row_y = 4;
// A caption menu choice is a column number plus one of these flags, so sorting column 3 downwards
// is 0x20000003 and filtering by column 4 is 0x1000004.
constexpr int sort_ascending = 0x10000000, sort_descending = 0x20000000, filter = 0x1000000;

class where_test : public real_window_test {
protected:
    // A skip in the base SetUp only returns from that function, so IsSkipped has to be asked
    // before the encounter table is touched. Skipping here also keeps the test body from running.
    void SetUp() override {
        real_window_test::SetUp();
        if (IsSkipped())
            return;
        if (encounter_table.empty())
            GTEST_SKIP() << "the Dex has no encounter part";
    }
    // Selects the Pokémon before pressing the tab key, then lets the window work through what is
    // pending. Tests that read "LstW" call this first.
    void open(int number) {
        select(row_of(number));
        window->on_control_notify("DXR8", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);
        run();
    }
    where_to_find_list& where() { return window->where(); }
    // The notification takes the column before the row, the reverse of this helper's parameters.
    // The answer is a text pointer carried in an integer; it is copied at once, and a null answer
    // becomes an empty string.
    std::string cell(int row, int column) {
        const auto text = window->on_control_notify("LstW", NOTIFY_TYPE_GETITEM, 0, column, row, nullptr);
        return text ? reinterpret_cast<const char*>(text) : "";
    }
    bool column_on(int column) { return window->array2control("LstW", NOTIFY_TYPE_CAPTIONISON, column, 0, 0, nullptr) == 1; }
    // Sends the choice straight to the window, so no popup has to be open, and a test can send ids
    // that no menu offers.
    void menu(int kind, int id) { window->on_control_notify("MENU", NOTIFY_TYPE_MENU, kind, id, 0, nullptr); }
    // A set, so comparisons look at which Pokémon are listed and not at their order.
    std::set<int> rows() const {
        const auto& items = window->state().pokemon_index.items();
        return {items.begin(), items.end()};
    }
    // Matches only a place without an area: "Viridian Forest" is found, but a location that exists
    // only with areas gives -1. Callers get the index into the encounter table, which is also the
    // item id of a place in the menus.
    static int place_named(const std::string& location) {
        for (int p = 0; p < encounter_table.place_count(); ++p)
            if (encounter_table.place(p).location == location && encounter_table.place(p).area.empty())
                return p;
        return -1;
    }
    // Asks the query directly, without going through a menu, to get the set the filtered list must
    // equal. Pokémon numbers start at 1, so bit 0 is never read.
    static std::set<int> found(int version, int place, int method) {
        const dex_species_set set = encounter_query().species_found(version, place, method);
        std::set<int> out;
        for (int n = 1; n < dex_encounter_species_end; ++n)
            if (set.test(static_cast<std::size_t>(n)))
                out.insert(n);
        return out;
    }
};

TEST_F(where_test, the_more_tab_lists_where_pikachu_is_found_by_version_group) {
    open(pikachu);
    EXPECT_EQ(where().pokemon(), pikachu);
    EXPECT_EQ(label_text("cWHR"), lang_get_text(text_ids::where_caption));
    // Red and Blue share a column, Yellow has its own; no column stands for one version alone
    // where its group agrees.
    EXPECT_TRUE(column_on(row_rb));
    EXPECT_TRUE(column_on(row_y));
    EXPECT_FALSE(column_on(1));
    EXPECT_FALSE(column_on(version_root));
    EXPECT_EQ(where().version_columns().size(), 6u);
    // The first row (by place name): Celadon City's Prize Corner in Crystal.
    EXPECT_EQ(cell(0, where_column_place), "Celadon City, Prize Corner");
    EXPECT_EQ(cell(0, where_column_levels), "25");
    // The expected text is built from the language module, so the check holds no wording of its
    // own.
    EXPECT_EQ(cell(0, 9), lang_get_text(text_ids::where_chance, {.p1 = 100}));
    EXPECT_EQ(cell(0, row_rb), "");
    EXPECT_FALSE(shown("LsWX"));
}

TEST_F(where_test, sorts_the_version_filter_and_the_add_remove_menu) {
    open(pikachu);
    // Taken before any filter is set, to compare with the count after the reset.
    const int all = where().row_count();
    // The chance in Red and Blue, highest first: the Power Plant (25 %) before the forest (5 %),
    // rows Red and Blue lack after them.
    menu(DEX_MENU_CAPTION_WHERE, row_rb + sort_descending);
    EXPECT_EQ(cell(0, where_column_place), "Kanto Power Plant");
    EXPECT_EQ(cell(1, where_column_place), "Viridian Forest");
    EXPECT_EQ(cell(2, row_rb), "");
    menu(DEX_MENU_CAPTION_WHERE, where_column_levels + sort_ascending);
    // \x96 is the en dash in Windows-1252. The literal is split because a hex escape takes in
    // every hex digit that follows, and would swallow the 5.
    EXPECT_EQ(cell(0, where_column_levels), "3\x96" "5");
    // Only Yellow's rows; the reset key brings every row back.
    window->on_control_notify("LstW", NOTIFY_TYPE_CAPTIONCLICK, row_y, 1, 0, nullptr);
    ASSERT_NE(window->menus().get(), nullptr);
    EXPECT_EQ(window->menus().get()->tag(), DEX_MENU_CAPTION_WHERE);
    menu(DEX_MENU_CAPTION_WHERE, row_y + filter);
    EXPECT_EQ(where().row_count(), 1);
    EXPECT_EQ(cell(0, where_column_place), "Pallet Town");
    EXPECT_TRUE(shown("LsWX"));
    window->on_control_notify("LsWX", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);
    EXPECT_EQ(where().row_count(), all);
    // Unchecking Yellow in the add/remove menu removes its column; the method column goes too.
    window->on_control_notify("LsW~", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);
    ASSERT_NE(window->menus().get(), nullptr);
    // The id is 3, which as a column number would mean Red and Blue; the two checks below tell the
    // readings apart.
    menu(DEX_MENU_ADDREMOVE_WHERE, 1 + yellow);
    EXPECT_FALSE(column_on(row_y));
    EXPECT_TRUE(column_on(row_rb));
    menu(DEX_MENU_ADDREMOVE_WHERE, where_column_method);
    EXPECT_FALSE(column_on(where_column_method));
    // The same choice toggles, so sending it again brings the column back.
    menu(DEX_MENU_ADDREMOVE_WHERE, 1 + yellow);
    EXPECT_TRUE(column_on(row_y));
}

TEST_F(where_test, keys_and_ctrl_c_take_the_selected_row) {
    open(snorlax);
    window->on_control_notify("LstW", NOTIFY_TYPE_SETSELECTED, 0, 0, 0, nullptr);
    key(TW_VK_DOWN);
    EXPECT_EQ(where().selected(), 1);
    EXPECT_EQ(window->state().current_pokemon, snorlax) << "the Pokémon list kept its row";
    // Character 3 is the control code that Ctrl+C types. The clipboard is read only after run()
    // has handled it.
    screen().type_character(3);
    run();
    const std::string& text = screen().clipboard();
    EXPECT_NE(text.find("Route 16"), std::string::npos) << text;
    EXPECT_EQ(text.find("Route 12"), std::string::npos) << "one row: " << text;
}

TEST_F(where_test, who_else_is_found_here_filters_the_pokemon_list) {
    open(pikachu);
    // Looked up by its text, so the test doesn't depend on where the current sort puts the row.
    int forest = -1;
    for (int r = 0; r < where().row_count(); ++r)
        if (cell(r, where_column_place) == "Viridian Forest")
            forest = r;
    ASSERT_GE(forest, 0);
    window->on_control_notify("LstW", NOTIFY_TYPE_ROWMENU, forest, 10, 10, nullptr);
    tw_popupmenu* open_menu = window->menus().get();
    ASSERT_NE(open_menu, nullptr);
    EXPECT_EQ(open_menu->tag(), DEX_MENU_WHERE_ROW);
    // Red, Blue, FireRed and LeafGreen have the row.
    ASSERT_EQ(open_menu->items().size(), 4u);
    const std::string red_name = lang_get_text(text_ids::version_name.id(version_row_of(red)));
    EXPECT_EQ(open_menu->items()[0].text, lang_get_text(text_ids::menu_who_else, {.p5 = red_name.c_str()}));
    // Choices count from 1 although items() counts from 0: id 1 is the entry for Red.
    menu(DEX_MENU_WHERE_ROW, 1);
    run();
    const std::set<int> expected = found(red, place_named("Viridian Forest"), 0);
    EXPECT_EQ(rows(), expected);
    // Keeps the comparison above from passing with two empty sets.
    EXPECT_TRUE(expected.count(pikachu));
    EXPECT_TRUE(shown("LSTX"));
    window->on_control_notify("LSTX", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);
    EXPECT_EQ(window->state().pokemon_index.count(), 386);
}

TEST_F(where_test, the_caption_menu_finds_who_is_found_in_a_version_place_or_method) {
    window->on_control_notify("LIST", NOTIFY_TYPE_CAPTIONCLICK, 6, 1, 0, nullptr);
    ASSERT_NE(window->menus().get(), nullptr);
    ASSERT_GE(window->menus().get()->find_item(DEX_MENU_FOUND_IN), 0);
    menu_items versions;
    // Submenus are filled on request into the vector passed last. The item id of one level is the
    // kind to ask for at the next: "found in", then Yellow, then the letter V, then the place.
    window->on_control_notify("MENU", NOTIFY_TYPE_MENU_FILLSUBMENU, DEX_MENU_CAPTION_LIST, DEX_MENU_FOUND_IN, 0, &versions);
    ASSERT_EQ(versions.size(), 12u) << "every version, and the eleven";
    const int yellow_kind = versions[1 + yellow].item_id;
    menu_items letters;
    window->on_control_notify("MENU", NOTIFY_TYPE_MENU_FILLSUBMENU, DEX_MENU_FOUND_IN, yellow_kind, 0, &letters);
    int letter_v = 0;
    bool walking = false;
    // One submenu mixes two sorts of entry: letters, which open a further submenu, and methods,
    // plain items whose id is the method number.
    for (const menu_item& i : letters) {
        if ((i.item_flags & MENU_ITEM_SUBMENU) && i.text == "V")
            letter_v = i.item_id;
        walking = walking || (!(i.item_flags & MENU_ITEM_SUBMENU) && i.item_id == 1);
    }
    ASSERT_NE(letter_v, 0);
    EXPECT_TRUE(walking);
    menu_items places;
    window->on_control_notify("MENU", NOTIFY_TYPE_MENU_FILLSUBMENU, yellow_kind, letter_v, 0, &places);
    const int forest = place_named("Viridian Forest");
    bool listed = false;
    for (const menu_item& i : places)
        listed = listed || (i.item_id == forest && i.text == "Viridian Forest");
    ASSERT_TRUE(listed);

    // Only the place is passed as id, so the version has to come from the letter's kind, which was
    // reached through Yellow.
    menu(letter_v, forest);
    EXPECT_EQ(rows(), (std::set<int>{10, 11, 16, 17}));  // Caterpie, Metapod, Pidgey, Pidgeotto
    // A type filter on top: Normal (1) leaves the two birds.
    menu(DEX_MENU_FILTER + 6, 1);
    EXPECT_EQ(rows(), (std::set<int>{16, 17}));
    // Without this reset the Normal type filter would still cut down the surfing result below.
    window->on_control_notify("LSTX", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);

    // By a method: surfing (5) in every version.
    menu(versions[0].item_id, 5);
    EXPECT_EQ(rows(), found(dex_any_version, dex_any_place, 5));
    EXPECT_TRUE(rows().count(131));  // Lapras
}

TEST_F(where_test, menus_with_ids_of_any_value_change_nothing) {
    open(pikachu);
    // 0x7FFFFFFF has both sort flags and the filter flag set at once, on top of a column number
    // far out of range.
    for (int id : {-1, 0, 99999, 0x7FFFFFFF}) {
        menu(DEX_MENU_WHERE_ROW, id);
        menu(DEX_MENU_CAPTION_WHERE, id);
        menu(DEX_MENU_ADDREMOVE_WHERE, id);
        menu(DEX_MENU_FOUND_IN, id);
        // The version submenu has 12 entries, so 13 stands for none of them.
        menu(DEX_MENU_FOUND_IN + 0x10000 * 13, id);
        if (id != 0)  // place 0 is a place
            menu(DEX_MENU_FOUND_IN + 0x20000 + 256 * 'A', id);
    }
    window->on_control_notify("LstW", NOTIFY_TYPE_ROWMENU, 12345, 0, 0, nullptr);
    window->on_control_notify("LstW", NOTIFY_TYPE_ROWMENU, -7, 0, 0, nullptr);
    EXPECT_EQ(cell(-1, where_column_place), "");
    EXPECT_EQ(cell(9999, 3), "");
    // The full count shows that no stray choice left a filter on the Pokémon list.
    EXPECT_EQ(window->state().pokemon_index.count(), 386);
}

}  // namespace
