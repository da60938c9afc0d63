// The Pokédex window over the real skin, language module and Dex on the headless backend:
// construction, the two shapes, selection and scrolling, the incremental search, the keys,
// the status hints and the list's empty text.
#include "dex/dex_table.h"
#include "dex_window/dex_tabs.h"
#include "lang/lang_wrappers.h"
#include "lang/text_ids.h"
#include "tests/dex_window/dex_window_fixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <string>

namespace {

using window_test = real_window_test;

// Where the list's rows are in the window (the template's list, its 20-pixel caption row and
// 16-pixel rows).
constexpr int list_x = 22, list_y = 124;
// The middle of row r: below the list's top come the caption, 2 more pixels, r whole rows and half
// a row. Row 2 gives 124 + 20 + 2 + 32 + 8 = 186.
int row_y(int r) { return list_y + 20 + 2 + 16 * r + 8; }

TEST_F(window_test, starts_narrow_with_the_whole_list_and_nothing_open) {
    const dex_window_state& s = window->state();
    EXPECT_EQ(s.pokemon_index.count(), 386);
    EXPECT_EQ(s.full_count, 386);
    // Sorted by the starting order (int field 3).
    for (int r = 1; r < s.pokemon_index.count(); ++r)
        ASSERT_LE(s.pokemon_index.row_int(r - 1, 3), s.pokemon_index.row_int(r, 3)) << r;
    EXPECT_EQ(s.selected_row, -1);
    EXPECT_EQ(s.current_pokemon, -1);
    EXPECT_EQ(s.current_tab, 0);  // "DXR0" is the pressed key of the real template
    EXPECT_FALSE(window->detail_open());
    EXPECT_EQ(window->region_file(), 4);
    EXPECT_EQ(window->region_part(), 0);
    EXPECT_FALSE(shown("DATA"));
    EXPECT_FALSE(shown("LSTX"));
    EXPECT_TRUE(shown("LIST"));
    // The right-hand edge stands beside the list half.
    EXPECT_EQ(find_control(window.get(), "RGHT")->rect().x, window->rect().w - window->right_margin());
    EXPECT_EQ(label_text("CAPT"), lang_get_text(text_ids::dex_caption));
    // The size the whole-window scale fits to the screen before the template is read.
    EXPECT_EQ(window->rect().w, dexwindow::full_width);
    EXPECT_EQ(window->rect().h, dexwindow::full_height);
}

TEST_F(window_test, a_window_larger_than_the_work_area_keeps_its_close_key_on_the_screen) {
    struct area_case {
        platform_rect work;
        int x, y;
    };
    const area_case cases[] = {
        {{0, 0, 1024, 740}, (1024 - 830) / 2, (740 - 540) / 2},  // centred where it fits
        {{0, 0, 800, 600}, 800 - 830, 30},                        // the right edge at the screen's
        {{0, 20, 820, 500}, 820 - 830, 20},                       // and the top at the work area's
    };
    for (const area_case& c : cases) {
        screen().set_work_area(c.work);
        dexwindow w;
        EXPECT_EQ(w.rect().x, c.x) << c.work.w << "x" << c.work.h;
        EXPECT_EQ(w.rect().y, c.y) << c.work.w << "x" << c.work.h;
    }
}

TEST_F(window_test, a_click_on_a_row_opens_the_wide_shape_on_that_pokemon) {
    // The click passes through the headless screen as a user's would, so finding the row under the
    // pointer is tested as well.
    click(list_x + 100, row_y(2));
    const dex_window_state& s = window->state();
    EXPECT_EQ(s.selected_row, 2);
    // The row is a position in the list; item() turns it into the record number that the detail
    // page works with.
    EXPECT_EQ(s.current_pokemon, s.pokemon_index.item(2));
    EXPECT_EQ(s.displayed_pokemon, s.current_pokemon);
    EXPECT_TRUE(window->detail_open());
    EXPECT_EQ(window->region_part(), 1);
    EXPECT_TRUE(shown("DATA"));
    EXPECT_TRUE(shown("DCN0"));
    EXPECT_FALSE(shown("DCN1"));
    // In the wide shape the right-hand edge stands 20 pixels from the window's right side; in the
    // narrow one the distance is right_margin().
    EXPECT_EQ(find_control(window.get(), "RGHT")->rect().x, window->rect().w - 20);
}

TEST_F(window_test, opening_twice_changes_the_shape_once_and_closing_goes_back) {
    // Attached before the first opening, so the counts of shows and hides below cover the whole
    // test.
    probe data;
    data.attach(window.get(), "DATA");
    window->show_pokemon(25, true);
    window->show_pokemon(25, true);
    EXPECT_EQ(window->state().current_pokemon, 25);
    EXPECT_EQ(window->region_part(), 1);
    // The edge's place in the wide shape, kept to show that one more opening does not move it.
    const int edge = find_control(window.get(), "RGHT")->rect().x;
    window->open_detail();
    EXPECT_EQ(find_control(window.get(), "RGHT")->rect().x, edge);
    // The two show_pokemon calls and open_detail each show "DATA" again, which makes three,
    // although the shape changed only at the first.
    EXPECT_EQ(data.count(NOTIFY_TYPE_SHOW), 3);
    // "DXRX" closes the panel; closing again only hides "DATA" once more.
    window->on_control_notify("DXRX", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);
    EXPECT_FALSE(window->detail_open());
    // With the panel closed no tab is current, so the tab is -1 and not the one last seen.
    EXPECT_EQ(window->state().current_tab, -1);
    EXPECT_EQ(window->region_part(), 0);
    EXPECT_EQ(find_control(window.get(), "RGHT")->rect().x, window->rect().w - window->right_margin());
    window->close_detail();
    // One hide comes from "DXRX" and one from the second, direct close.
    EXPECT_EQ(data.count(NOTIFY_TYPE_HIDE), 2);
    // A tab key opens it again on that tab.
    window->on_control_notify("DXR5", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);
    // The tab key does two things at once: it opens the wide shape and makes its own page, "DCN5",
    // the visible one.
    EXPECT_TRUE(window->detail_open());
    EXPECT_TRUE(shown("DCN5"));
    EXPECT_FALSE(shown("DCN0"));
}

TEST_F(window_test, select_row_clamps_and_scrolls_the_row_into_view) {
    // The tests write selected_row directly and then call select_row, which brings the value into
    // range and sets the current Pokémon from it.
    dex_window_state& s = window->state();
    struct case_row {
        int asked, selected;
    } cases[] = {{-7, 0}, {0, 0}, {200, 200}, {385, 385}, {386, 385}, {INT_MAX, 385}, {INT_MIN, 0}};
    // Rows run from 0 to 385. 386 is the first value past the end and becomes 385; the two extreme
    // integers show that the clamping does not overflow.
    for (const case_row& c : cases) {
        s.selected_row = c.asked;
        window->select_row(true);
        EXPECT_EQ(s.selected_row, c.selected) << c.asked;
        EXPECT_EQ(s.current_pokemon, s.pokemon_index.item(c.selected));
    }
    // Scrolling: the scrollbar's value keeps the row between the top and the last visible row.
    const int visible = static_cast<int>(window->array2control("LIST", NOTIFY_TYPE_GETVISIBLE, 0, 0, 0, nullptr));
    // With a single visible row the top and the last visible row would be the same, and the scroll
    // values below could not tell them apart.
    ASSERT_GT(visible, 1);
    s.selected_row = 0;
    window->select_row(true);
    const int top0 = static_cast<int>(window->array2control("LST|", NOTIFY_TYPE_GETVAL, 0, 0, 0, nullptr));
    EXPECT_EQ(top0, 0);
    s.selected_row = 100;
    window->select_row(true);
    // Row 100 lies below the view, so the list scrolls just far enough to make it the last visible
    // row. With 10 visible rows the top row would be 100 - 9 = 91.
    EXPECT_EQ(window->array2control("LST|", NOTIFY_TYPE_GETVAL, 0, 0, 0, nullptr), 100 - (visible - 1));
    s.selected_row = 50;
    window->select_row(true);
    // Row 50 now lies above the view, so it becomes the top row: scrolling up stops as soon as the
    // row appears.
    EXPECT_EQ(window->array2control("LST|", NOTIFY_TYPE_GETVAL, 0, 0, 0, nullptr), 50);
    // Without scroll the view stays.
    s.selected_row = 300;
    // The selection moves to row 300, far outside the view, while the scrollbar keeps the 50 from
    // before.
    window->select_row(false);
    EXPECT_EQ(window->array2control("LST|", NOTIFY_TYPE_GETVAL, 0, 0, 0, nullptr), 50);
}

TEST_F(window_test, the_incremental_search_follows_what_is_typed) {
    const dex_window_state& s = window->state();
    auto name_at = [&](int row) { return s.pokemon_index.row_text(row, 0x100); };
    // The table below gives name prefixes in capitals, so the name is raised to match. The cast to
    // unsigned char is needed because toupper is undefined for negative char values.
    auto upper_name_at = [&](int row) {
        std::string name = name_at(row);
        for (char& c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return name;
    };
    // The steps build on each other: each starts from the search text and selection left by the
    // one before. "2" and "5" make "25"; "x" matches nothing and is refused, leaving both as they
    // were; backspace shortens the text and searches again, back to 2. Enter and Escape empty the
    // text but keep the selection, and backspace on an empty text changes nothing.
    struct step {
        const char* typed;
        const char* text;     // the search text afterwards
        int number;           // the selected Pokémon (national number), 0: check the name
        const char* prefix;   // ... or the start of its name
    } steps[] = {
        {"2", "2", 2, nullptr},      {"5", "25", 25, nullptr},  {"x", "25", 25, nullptr},
        {"\b", "2", 2, nullptr},      {"\r", "", 2, nullptr},     {"p", "p", 0, "P"},
        {"i", "pi", 0, "PI"},        {"q", "pi", 0, "PI"},       {"\x1b", "", 0, "PI"},
        {"\b", "", 0, "PI"},
    };
    for (const step& st : steps) {
        type(st.typed);
        EXPECT_EQ(s.search_text, st.text) << "after " << st.typed;
        // The checks below read the selected row, so the test stops here if there is none.
        ASSERT_GE(s.selected_row, 0);
        if (st.number)
            EXPECT_EQ(s.pokemon_index.row_int(s.selected_row, 0), st.number) << "after " << st.typed;
        else
            EXPECT_EQ(upper_name_at(s.selected_row).compare(0, std::string(st.prefix).size(), st.prefix), 0)
                << name_at(s.selected_row);
    }
    // "pi" found the first Pokémon whose name starts with PI; the list highlights two
    // characters of the name column and none of the number column.
    type("pi");
    EXPECT_EQ(name_at(s.selected_row), "Pidgey");
    // The answer is the number of leading characters to highlight. It is 2 for the name column,
    // where the typed "pi" was found, and 0 for the number column.
    EXPECT_EQ(window->on_control_notify("LIST", NOTIFY_TYPE_GETHILITED, 1, 1, s.selected_row, nullptr), 2);
    EXPECT_EQ(window->on_control_notify("LIST", NOTIFY_TYPE_GETHILITED, 0, 0, s.selected_row, nullptr), 0);
    // A very long text is safe and finds nothing: it stays as it was.
    type(std::string(600, 'z'));
    // Each "z" is refused in turn because no name starts with "piz", so the text does not grow.
    EXPECT_EQ(s.search_text, "pi");
}

TEST_F(window_test, numbers_search_the_first_column_the_user_chose) {
    dex_window_state& s = window->state();
    // The list runs backwards, so that neither a row's position nor its starting order (int
    // field 3) gives its record number; and Pikachu's field 3 reads 0, so a search that read
    // the field instead of the number the column shows would lose "25".
    s.pokemon_index.reverse();
    struct field_kept {
        int value = get_int(pokemon_table, 25, 3);
        ~field_kept() { set_int(pokemon_table, 25, 3, value); }
    } pikachu_order;  // the suite's other tests read the real field again
    set_int(pokemon_table, 25, 3, 0);
    struct number_case {
        int kind;          // the first column: 3 the record number, 4 the row number
        const char* typed;
        int row;           // the selected row after each character
        const char* text;  // the search text afterwards
    };
    // The record of row r is 386 - r; the row number of row r is r + 1.
    const number_case cases[] = {
        {3, "2", 386 - 2, "2"},    {3, "5", 386 - 25, "25"}, {3, "1", 386 - 251, "251"},
        {3, "9", 386 - 251, "251"},  // no record 2519: the text and the row stay
        {3, "\b", 386 - 25, "25"},    // back to "25": found again from the selected row
        {4, "2", 1, "2"},          {4, "5", 24, "25"},       {4, "0", 249, "250"},
        {4, "7", 249, "250"},      // no row 2507
    };
    int kind = -1;
    for (const number_case& c : cases) {
        if (c.kind != kind) {
            type("\r");
            window->on_control_notify("MENU", NOTIFY_TYPE_MENU, DEX_MENU_ADDREMOVE_LIST, c.kind, 0, nullptr);
            ASSERT_EQ(s.search_column, c.kind);
            kind = c.kind;
        }
        type(c.typed);
        EXPECT_EQ(s.selected_row, c.row) << "kind " << c.kind << " after " << c.typed;
        EXPECT_EQ(s.search_text, c.text) << "kind " << c.kind << " after " << c.typed;
        // The list highlights the typed digits in the first column while they describe the row.
        const std::string text = s.search_text;
        const bool describes = !text.empty() && (c.kind == 3 ? s.pokemon_index.item(s.selected_row)
                                                             : s.selected_row + 1) == std::stoi(text);
        EXPECT_EQ(window->on_control_notify("LIST", NOTIFY_TYPE_GETHILITED, 0, 0, s.selected_row, nullptr),
                  describes ? static_cast<tw_result>(text.size()) : 0)
            << "kind " << c.kind << " after " << c.typed;
        EXPECT_EQ(window->on_control_notify("LIST", NOTIFY_TYPE_GETHILITED, 1, 1, s.selected_row, nullptr), 0);
    }
}

// F3 finds the next row that the search text describes, from the row after the selected one,
// and goes round to the top; the text stays.
TEST_F(window_test, f3_finds_the_next_match_and_goes_round) {
    dex_window_state& s = window->state();
    constexpr int vk_f3 = 0x72;
    type("pid");
    EXPECT_EQ(s.current_pokemon, 16);
    for (int next : {17, 18, 16, 17}) {
        key(vk_f3);
        EXPECT_EQ(s.current_pokemon, next);
        EXPECT_EQ(s.search_text, "pid");
    }
    // A number in the national order's column (kind 0): "1" is Bulbasaur only.
    type("\r");
    type("1");
    EXPECT_EQ(s.current_pokemon, 1);
    key(vk_f3);
    EXPECT_EQ(s.current_pokemon, 1) << "the one match finds itself again";
    EXPECT_EQ(s.search_text, "1");
}

TEST_F(window_test, up_and_down_with_no_selection_take_the_last_and_the_first_row) {
    dex_window_state& s = window->state();
    // Nothing is selected yet, so Up has no row to step from and takes the last one, 385.
    key(TW_VK_UP);
    EXPECT_EQ(s.selected_row, 385);
    // Puts the list back to "no selection" so that Down is tried from the same start.
    s.selected_row = -1;
    key(TW_VK_DOWN);
    EXPECT_EQ(s.selected_row, 0);
    key(TW_VK_DOWN);
    EXPECT_EQ(s.selected_row, 1);
    key(TW_VK_END);
    EXPECT_EQ(s.selected_row, 385);
    key(TW_VK_DOWN);  // clamped at the end
    EXPECT_EQ(s.selected_row, 385);
    key(TW_VK_HOME);
    EXPECT_EQ(s.selected_row, 0);
    const int visible = static_cast<int>(window->array2control("LIST", NOTIFY_TYPE_GETVISIBLE, 0, 0, 0, nullptr));
    key(TW_VK_NEXT);
    // Page down moves by one row less than the view holds, so one row stays in common: with 10
    // visible rows, row 0 leads to row 9. Page up takes the same step back.
    EXPECT_EQ(s.selected_row, visible - 1);
    key(TW_VK_PRIOR);
    EXPECT_EQ(s.selected_row, 0);
}

TEST_F(window_test, tab_walks_the_tabs_and_wraps_from_the_last) {
    window->show_pokemon(25, true);
    dex_window_state& s = window->state();
    for (int tab = 1; tab < dex_tab_count; ++tab) {
        type("\t");
        EXPECT_EQ(s.current_tab, tab);
        EXPECT_TRUE(shown(dex_tabs[tab].page));
    }
    type("\t");
    EXPECT_EQ(s.current_tab, 0);
    EXPECT_TRUE(shown("DCN0"));
}

TEST_F(window_test, f5_to_f7_set_the_type_chart_mode_only_on_its_tab) {
    probe chart;
    chart.attach(window.get(), "TpCg");
    window->show_pokemon(25, true);
    // The tab is written straight into the state, so no tab key is involved and only the check
    // made by F5 to F7 is tested.
    window->state().current_tab = 2;
    key(TW_VK_F5);
    EXPECT_EQ(chart.count(NOTIFY_TYPE_CHANGEVAL), 0);
    window->state().current_tab = 3;
    // Emptied so that the comparison below sees only what the three keys send.
    chart.log.clear();
    key(TW_VK_F5);
    key(TW_VK_F6);
    key(TW_VK_F7);
    // F5, F6 and F7 hand the chart 2, 1 and 0 in that order: the mode counts down as the key
    // number goes up.
    EXPECT_EQ(chart.log, (std::vector<std::string>{"6 2,0,0", "6 1,0,0", "6 0,0,0"}));
}

TEST_F(window_test, the_wheel_scrolls_three_rows_a_step_and_any_step_count_is_safe) {
    wheel(-2);
    // Negative steps scroll down: two steps of three rows lead from 0 to 6, and one positive step
    // leads back to 3.
    EXPECT_EQ(window->array2control("LST|", NOTIFY_TYPE_GETVAL, 0, 0, 0, nullptr), 6);
    wheel(1);
    EXPECT_EQ(window->array2control("LST|", NOTIFY_TYPE_GETVAL, 0, 0, 0, nullptr), 3);
    // Three times either extreme value does not fit into 32 bits, so these steps show that the
    // scroll position stays in range whatever the product would be.
    for (std::int32_t steps : {INT32_MAX, INT32_MIN, 0, -1000000}) {
        window->message(TWM_WHEEL, &steps);
        const auto v = window->array2control("LST|", NOTIFY_TYPE_GETVAL, 0, 0, 0, nullptr);
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 386);
    }
    // Unknown keys and characters change nothing.
    for (std::int32_t code : {0, -1, 0x7FFFFFFF, 0xFF, 1}) {
        window->message(TWM_KEYDOWN, &code);
        window->message(TWM_CHAR, &code);
    }
    // A key message can also arrive without its data; the window must get through it without
    // reading the code.
    window->message(TWM_KEYDOWN, nullptr);
}

TEST_F(window_test, hints_of_the_list_and_the_keys) {
    probe bar;
    bar.attach(window.get(), "SBAR");
    auto hint_of = [&](const char* from, int a) {
        bar.log.clear();
        window->on_control_notify(from, NOTIFY_TYPE_MOUSEMOVE, a, 0, 0, nullptr);
        return bar.texts().empty() ? std::string("<none>") : bar.texts().back();
    };
    using namespace text_ids;
    EXPECT_EQ(hint_of("XBTN", 0), lang_get_text(hint_close_window));
    EXPECT_EQ(hint_of("MINI", 0), lang_get_text(hint_minimise));
    EXPECT_EQ(hint_of("ICON", 0), lang_get_text(hint_system_menu));
    EXPECT_EQ(hint_of("DXR8", 0), lang_get_text(hint_tab.nth(8)));
    EXPECT_EQ(hint_of("DXRX", 0), lang_get_text(hint_close_detail));
    // The scrollbar has no hint of its own, yet an empty text is sent, which clears whatever the
    // status bar showed before.
    EXPECT_EQ(hint_of("LST|", 0), "");
    EXPECT_EQ(hint_of("LIST", -1), lang_get_text(hint_list));
    const std::string pikachu = get_string(pokemon_table, 25, 0x100);
    // The name is kept in a local string because only a pointer to its characters goes into the
    // text's parameters.
    EXPECT_EQ(hint_of("LIST", row_of(25)), lang_get_text(hint_list_pokemon, {.p5 = pikachu.c_str()}));
    // A row past the end gets the same general hint as -1, the place outside the rows.
    EXPECT_EQ(hint_of("LIST", 9999), lang_get_text(hint_list));
    // Filtered to 12 rows: "12 of 386".
    std::vector<std::int32_t> twelve;
    for (int r = 1; r <= 12; ++r)
        twelve.push_back(r);
    // Assigning rows directly goes round the filter menus. The refresh that follows lets the
    // window compare the new count with the full one and show the reset key.
    window->state().pokemon_index.assign(pokemon_table, twelve);
    window->refresh_pokemon_list();
    // Row 3 exists, but while the list is shortened the hint gives the two counts and not the
    // Pokémon's name.
    EXPECT_EQ(hint_of("LIST", 3), lang_get_text(hint_list_filtered, {.p1 = 12, .p2 = 386}));
    // Both sides above are built by the same call, so this checks separately that the number
    // really appears in the text.
    EXPECT_NE(hint_of("LIST", 3).find("12"), std::string::npos);
    EXPECT_TRUE(shown("LSTX"));
}

TEST_F(window_test, an_empty_list_shows_its_text_until_rows_come_back) {
    probe list;
    list.attach(window.get(), "LIST");
    window->state().pokemon_index.assign(pokemon_table, {});
    window->refresh_pokemon_list();
    // Exactly one text is expected: the refresh sets the empty-list message once.
    EXPECT_EQ(list.texts(), (std::vector<std::string>{lang_get_text(text_ids::list_empty)}));
    // Keys and searches on the empty list are safe and select nothing.
    key(TW_VK_DOWN);
    type("pi");
    // With no rows there is nothing to clamp to, so neither the key nor the search may turn the -1
    // into row 0.
    EXPECT_EQ(window->state().selected_row, -1);
    EXPECT_EQ(window->state().current_pokemon, -1);
    // "LSTX" rebuilds the whole list; the text goes away.
    list.log.clear();
    // The rows come back from the full list, not from the empty one that was assigned above.
    window->on_control_notify("LSTX", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);
    EXPECT_EQ(window->state().pokemon_index.count(), 386);
    // The message is taken away by sending the list a null text, not an empty one.
    EXPECT_EQ(list.texts(), (std::vector<std::string>{"<null>"}));
    EXPECT_FALSE(shown("LSTX"));
}

TEST_F(window_test, list_questions_and_resize_of_an_unknown_list) {
    const int pikachu = row_of(25);
    // The answer is a pointer to characters carried in the result number. It is copied into a
    // string at once, so the comparison does not depend on how long the window keeps them.
    auto text = [](tw_result r) { return std::string(reinterpret_cast<const char*>(r)); };
    EXPECT_EQ(text(window->on_control_notify("LIST", NOTIFY_TYPE_GETITEM, 0, 0, pikachu, nullptr)),
              lang_format_int(25));
    // -1 and 386 lie just outside the rows 0 to 385. Both give an empty text and not null, from
    // which the helper could not build a string.
    EXPECT_EQ(text(window->on_control_notify("LIST", NOTIFY_TYPE_GETITEM, 0, 0, -1, nullptr)), "");
    EXPECT_EQ(text(window->on_control_notify("LIST", NOTIFY_TYPE_GETITEM, 0, 0, 386, nullptr)), "");
    EXPECT_EQ(text(window->on_control_notify("LIST", NOTIFY_TYPE_GETCAPTION, 0, 0, 0, nullptr)), "#");
    // The window cannot be made smaller than its skin, so the skin's own width and height are the
    // answers.
    EXPECT_EQ(window->on_control_notify("SIZE", NOTIFY_TYPE_GETMINWIDTH, 0, 0, 0, nullptr), window->skin_w());
    EXPECT_EQ(window->on_control_notify("SIZE", NOTIFY_TYPE_GETMINHEIGHT, 0, 0, 0, nullptr), window->skin_h());
    // Emptied first, so the message looked for below must come from the resize request that
    // follows.
    m_out.infos.clear();
    // "ABCD" is not a list the window knows: the request is rejected and also logged with the
    // control's name.
    EXPECT_EQ(window->on_control_notify("ABCD", NOTIFY_TYPE_RESIZEHBAR, 0, 0, 0, nullptr), NOTIFY_REJECTED);
    EXPECT_NE(m_out.infos.find("Udalost od seznamu ABCD nemohla byt zpracovana"), std::string::npos);
    // A press from an unknown control is rejected in the same way, so the caller can tell that
    // nobody handled it.
    EXPECT_EQ(window->on_control_notify("QQQQ", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr), NOTIFY_REJECTED);
}

TEST_F(window_test, the_close_key_hides_the_window_and_it_answers_so) {
    EXPECT_EQ(window->message(TWM_ISVISIBLE, nullptr), 1);
    window->on_control_notify("XBTN", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);
    // The close key hides the window but does not destroy it: the object still answers messages,
    // now with 0.
    EXPECT_EQ(window->message(TWM_ISVISIBLE, nullptr), 0);
}

}  // namespace
