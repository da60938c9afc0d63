// The type chart tab over the real window template: what it builds at construction, the row
// markers, the cross-hair and its removal, the mode menu, the strips' hints, the axes' caption
// and the legend.
#include "ovui/tw_label.h"
#include "ovui/tw_shade.h"
#include "ovui/tw_typeaxis.h"
#include "ovui/tw_typechart.h"
#include "lang/lang_wrappers.h"
#include "tests/dex_window/chart_tab_fixture.h"

namespace {

// Drives the type chart tab in the fixture's window by direct calls, by notifications and by
// simulated pointer moves, then reads the outcome from visibility, rectangles, label texts and the
// chart's own state. Tests that move the pointer show the tab and call run() first. Positions are
// measured from the tab's origin, so the row or column of type t starts 16 * t pixels from it. The
// last test instead builds a tab over an empty window and follows what it logs.
TEST_F(chart_tab_test, construction_puts_every_piece_in_place) {
    EXPECT_EQ(m_log.infos, "") << "no cover failed";
    tw_typechart* chart = window->chart();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(window->find_all("TpCg").size(), 1u) << "the placeholder's id was removed";
    // Tall enough for both strips below the grid: the ability strip ends at 310 + 16.
    EXPECT_EQ(window->array2control("TpCg", NOTIFY_TYPE_GETH, 0, 0, 0, nullptr), 326);
    // The origin lies one 16-pixel cell left of and above the grid, in line with the axes, which
    // is why type 1 starts at origin + 16, the grid's own edge.
    EXPECT_EQ(window->tab.origin_x(), chart->rect().x - 16);
    EXPECT_EQ(window->tab.origin_y(), chart->rect().y - 16);
    for (const char* id : {"TpCt", "TpCl", "TpCb", "TpCr"}) {
        EXPECT_NE(window->find_as<tw_typeaxis>(id), nullptr) << id;
        EXPECT_EQ(window->find_all(id).size(), 2u) << id << ": the placeholder stays attached";
    }
    for (const char* id : {"TpC1", "TpC2"}) {
        const auto* marker = window->find_as<tw_shade>(id);
        ASSERT_NE(marker, nullptr) << id;
        EXPECT_FALSE(marker->visible()) << id;
    }
}

TEST_F(chart_tab_test, row_markers_follow_the_displayed_types) {
    const triwindow* first = window->find("TpC1");
    const triwindow* second = window->find("TpC2");
    ASSERT_TRUE(first && second);
    const int ox = window->tab.origin_x(), oy = window->tab.origin_y();
    struct marker_case {
        int t1, t2;
        bool second_shown;
        bool first_shown;
    };
    // The cases share one window, so each also checks that markers from the previous one are moved
    // or hidden: after types 2 and 10, the pair 14 and 0 must hide the second marker and put the
    // first at oy + 224. A second type of 0 means there is none.
    const marker_case cases[] = {
        {2, 10, true, true}, {14, 0, false, true}, {12, 14, true, true}, {17, 1, true, true},
        {0, 0, false, false}, {40, -3, false, false},  // no row for such types: no marker
    };
    for (const marker_case& c : cases) {
        window->tab.show_pokemon(c.t1, c.t2, 0, 0);
        EXPECT_EQ(first->visible(), c.first_shown) << c.t1;
        EXPECT_EQ(second->visible(), c.second_shown) << c.t2;
        if (c.first_shown) {
            EXPECT_EQ(first->rect().x, ox + 16);
            EXPECT_EQ(first->rect().y, oy + 16 * c.t1);
        }
        if (c.second_shown) {
            EXPECT_EQ(second->rect().x, ox + 16);
            EXPECT_EQ(second->rect().y, oy + 16 * c.t2);
        }
        // The chart keeps the numbers as given even when no marker can be shown: after the last
        // case it reports 40 and -3.
        EXPECT_EQ(window->chart()->type1(), c.t1);
        EXPECT_EQ(window->chart()->type2(), c.t2);
    }
}

TEST_F(chart_tab_test, the_cross_hair_follows_the_pointer_over_the_grid_only) {
    window->show_type_tab();
    run();
    const tw_typechart* chart = window->chart();
    const triwindow* vertical = window->find("TpC|");
    const triwindow* horizontal = window->find("TpC-");
    ASSERT_TRUE(chart && vertical && horizontal);
    const int ox = window->tab.origin_x(), oy = window->tab.origin_y();

    point_at(chart, 0, 0);
    EXPECT_TRUE(vertical->visible() && horizontal->visible());
    EXPECT_TRUE(window->tab.crosshair_shown());
    // Each line moves along one axis only: the vertical one takes its x from the pointer's column
    // and stays at oy, the horizontal one takes its y from the row and stays at ox. Pointer 0 is
    // in cell 1, hence the offset of 16.
    EXPECT_EQ(vertical->rect().x, ox + 16);
    EXPECT_EQ(vertical->rect().y, oy);
    EXPECT_EQ(horizontal->rect().x, ox);
    EXPECT_EQ(horizontal->rect().y, oy + 16);

    // The last pixel of the grid: 271 / 16 + 1 = 17, so the lines stand at 272 from the origin.
    point_at(chart, 271, 271);
    EXPECT_EQ(vertical->rect().x, ox + 16 * 17);
    EXPECT_EQ(horizontal->rect().y, oy + 16 * 17);
    save_frame("type_chart_crosshair");

    // The grid ends at 17 * 16 = 272 while the chart is 326 high, so y = 290 is still inside the
    // control but over no cell.
    point_at(chart, 100, 290);  // the strips below the grid
    EXPECT_FALSE(vertical->visible() || horizontal->visible());
    EXPECT_FALSE(window->tab.crosshair_shown());

    // The lines must be brought back first; otherwise the move onto the left axis below would find
    // them already hidden and prove nothing. Here 40 / 16 + 1 = 3 gives the offset 48.
    point_at(chart, 40, 40);
    EXPECT_TRUE(vertical->visible() && horizontal->visible());
    EXPECT_EQ(vertical->rect().x, ox + 16 * 3);
    point_at(window->find_as<tw_typeaxis>("TpCl"), 5, 40);
    EXPECT_FALSE(vertical->visible() || horizontal->visible());
    EXPECT_FALSE(window->tab.crosshair_shown());
}

TEST_F(chart_tab_test, the_strips_hint_the_type_under_the_pointer) {
    window->show_type_tab();
    run();
    const auto* status = window->find_as<tw_label>("SBAR");
    ASSERT_NE(status, nullptr);
    // The top strip reads x: 16 * 12 + 4 = 196 falls in the cell with index 12, which is type 13.
    // The right strip below reads y in the same way, 260 giving type 17.
    point_at(window->find_as<tw_typeaxis>("TpCt"), 16 * 12 + 4, 5);
    EXPECT_EQ(status->text(), lang_get_type(13));
    // Without this, an empty name would match an empty status bar and the comparison above would
    // pass for nothing.
    EXPECT_FALSE(lang_get_type(13).empty());
    point_at(window->find_as<tw_typeaxis>("TpCr"), 5, 16 * 16 + 4);
    EXPECT_EQ(status->text(), lang_get_type(17));

    tw_result answer = 0;
    // Sent straight to the tab, the notification carries the type as its first value. The answer 1
    // is the one that makes an axis treat the move as handled.
    EXPECT_TRUE(window->tab.on_notify("TpCb", NOTIFY_TYPE_MOUSEMOVE, 2, 0, 0, nullptr, answer));
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(status->text(), lang_get_type(2));
    // The same notification from an id that is not the tab's must be left for others to handle.
    EXPECT_FALSE(window->tab.on_notify("LIST", NOTIFY_TYPE_MOUSEMOVE, 2, 0, 0, nullptr, answer));
}

// The axes' caption, the combination strip's hints (a cell's multiplier, or the ability that
// changes it under the red frame, certain with one ability and possible with two), and the
// legend that shows only the multipliers the mode can give, closed up from the top.
TEST_F(chart_tab_test, the_axes_are_captioned_and_the_strip_and_legend_explain_themselves) {
    window->show_type_tab();
    run();
    const auto* caption = window->find_as<tw_label>("cTPX");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), lang_get_text(text_ids::caption_chart_axes));
    EXPECT_FALSE(caption->text().empty());

    const auto* status = window->find_as<tw_label>("SBAR");
    const triwindow* strip = window->find("TpCs");
    ASSERT_TRUE(status && strip);
    const tw_typechart* chart = window->chart();
    EXPECT_EQ(strip->rect().x, chart->rect().x);
    // The strip has its own control laid over the chart's combination row, so its pointer x
    // matches the chart's columns.
    EXPECT_EQ(strip->rect().y, chart->rect().y + tw_typechart::combo_y);
    const auto type = [](int t) { return lang_get_type(t); };
    struct hint_case {
        int pokemon;
        int attacking;
        std::string hint;
    };
    const hint_case cases[] = {
        // Charizard (Fire, Flying; Blaze): Rock four times, Ground not at all.
        {6, 13, lang_get_text(text_ids::hint_chart_combined, {.p5 = type(13).c_str(), .p6 = "4"})},
        {6, 9, lang_get_text(text_ids::hint_chart_combined, {.p5 = type(9).c_str(), .p6 = "0"})},
        {6, 1, lang_get_text(text_ids::hint_chart_combined, {.p5 = type(1).c_str(), .p6 = "1"})},
        // Gengar's one ability, Levitate, takes Ground away for certain.
        {94, 9,
         lang_get_text(text_ids::hint_chart_ability_certain,
                       {.p5 = type(9).c_str(), .p6 = lang_get_ability(26, 0).c_str()})},
        // Snorlax may have Thick Fat (its second ability), which halves Fire.
        {143, 2,
         lang_get_text(text_ids::hint_chart_ability_possible,
                       {.p5 = type(2).c_str(), .p6 = lang_get_ability(47, 0).c_str()})},
        {143, 3, lang_get_text(text_ids::hint_chart_combined, {.p5 = type(3).c_str(), .p6 = "1"})},
    };
    for (const hint_case& c : cases) {
        show_pokemon(c.pokemon);
        // Points at the middle of the attacking type's cell: type 13 gives 16 * 12 + 8 = 200, and
        // 200 / 16 + 1 is 13 again.
        point_at(strip, 16 * (c.attacking - 1) + 8, 8);
        EXPECT_EQ(status->text(), c.hint) << c.pokemon << " " << c.attacking;
        EXPECT_FALSE(window->tab.crosshair_shown());
    }

    // Mode 0 can give every multiplier (an eighth through Thick Fat on a double resistance);
    // the older charts know no abilities and so no eighth.
    const char* legend[6] = {"LGD0", "LGD1", "LGD2", "LGD3", "LGD4", "LGD5"};
    const bool shown_in[3][6] = {{true, true, true, true, true, true},
                                 {true, false, true, true, true, true},
                                 {true, false, true, true, true, true}};
    // Going down to mode 0 makes LGD1, hidden by the older charts, appear again and push the later
    // pictures back down.
    for (int mode : {2, 1, 0}) {
        window->tab.set_mode(mode);
        int y = 30;
        for (int i = 0; i < 6; ++i) {
            const triwindow* picture = window->find(legend[i]);
            ASSERT_NE(picture, nullptr) << legend[i];
            EXPECT_EQ(picture->visible(), shown_in[mode][i]) << mode << " " << legend[i];
            // A hidden picture takes up no slot, so y is not advanced: LGD2 stands at 50 in modes
            // 1 and 2, but at 70 in mode 0, where LGD1 takes 50.
            if (!shown_in[mode][i])
                continue;
            EXPECT_EQ(picture->rect().y, y) << mode << " " << legend[i];
            y += 20;
        }
    }
}

TEST_F(chart_tab_test, the_mode_menu_offers_the_three_charts_and_switches_them) {
    // Presses the menu button and returns the items by value, so a later opening cannot change a
    // list already taken. With no menu the list is empty, and the size checks stop the test before
    // anything is indexed.
    const auto open_menu = [this] {
        tw_result answer = -1;
        EXPECT_TRUE(window->tab.on_notify("TpC~", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr, answer));
        EXPECT_EQ(answer, 0);
        const tw_popupmenu* menu = window->menus.get();
        return menu ? menu->items() : menu_items{};
    };
    menu_items items = open_menu();
    ASSERT_EQ(items.size(), 3u);
    // Item ids are the chart modes themselves, listed from 2 down to 0, so the item at index 0
    // selects mode 2.
    const int ids[] = {2, 1, 0};
    const int rows[] = {5, 10, 22};
    const char* keys[] = {"\tF5", "\tF6", "\tF7"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i].item_id, ids[i]);
        EXPECT_EQ(items[i].text, lang_get_text(text_ids::version_name.id(rows[i])) + keys[i]);
        // The window starts in mode 0, so at first the check mark belongs to the last item.
        EXPECT_EQ(items[i].item_flags, MENU_ITEM_RADIO | (ids[i] == 0 ? MENU_ITEM_CHECKED : 0u)) << i;
    }

    tw_result answer = -1;
    // Choosing the item with id 2 in the menu of kind 4 sets the mode. Opening the menu again must
    // then show the mark moved from the last item to the first.
    EXPECT_TRUE(window->tab.on_menu_notify(NOTIFY_TYPE_MENU, 4, 2, nullptr, answer));
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(window->chart()->mode(), 2);
    items = open_menu();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].item_flags, MENU_ITEM_RADIO | MENU_ITEM_CHECKED);
    EXPECT_EQ(items[2].item_flags, MENU_ITEM_RADIO);

    // Item id 0 would be a valid mode, so the mode staying 2 shows that the menu's kind alone
    // caused the refusal.
    EXPECT_FALSE(window->tab.on_menu_notify(NOTIFY_TYPE_MENU, 11, 0, nullptr, answer)) << "another menu's kind";
    EXPECT_EQ(window->chart()->mode(), 2);
}

TEST_F(chart_tab_test, the_tab_claims_only_its_own_notifications) {
    // A value no handler here is expected to give, so the check at the end shows that refused
    // notifications leave the answer untouched.
    tw_result answer = -7;
    EXPECT_FALSE(window->tab.on_notify("LST|", NOTIFY_TYPE_VALCHANGED, 0, 1, 1, nullptr, answer));
    // The id is the chart's own, but a press is not something the tab takes from it: id and
    // notification type must both match.
    EXPECT_FALSE(window->tab.on_notify("TpCg", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr, answer));
    EXPECT_FALSE(window->tab.on_notify("LST~", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr, answer));
    EXPECT_EQ(answer, -7);
    EXPECT_FALSE(window->tab.crosshair_shown());
}

}  // namespace

namespace {

// A window without the tab's placeholders: every cover fails with its line, nothing is built
// or leaked, and the tab's later work finds no receivers.
TEST_F(chart_tab_test, missing_placeholders_are_reported_one_by_one) {
    // The window, menu holder and state are declared before the tab that is built on them, so they
    // are destroyed after it.
    tw_skinwindow bare;
    tw_menu_holder menus;
    dex_window_state state;
    type_chart_tab tab(bare, menus, state);
    // Drops what the fixture's own window has logged, so that the search below sees only the lines
    // from this build.
    m_log.infos.clear();
    tab.build();
    // Between them the array reports each id without a receiver.
    std::size_t at = 0;
    for (const char* line : {"--OVUI: Byly nejake problemy s prvni typovou listou....\n",
                             "--OVUI: Byly nejake problemy s druhou typovou listou....\n",
                             "--OVUI: Byly nejake problemy s vrchni listou na tabulce typu....\n",
                             "--OVUI: Byly nejake problemy s levou listou na tabulce typu....\n",
                             "--OVUI: Byly nejake problemy se spodni listou na tabulce typu....\n",
                             "--OVUI: Byly nejake problemy s pravou listou na tabulce typu....\n",
                             "--OVUI: Byly nejake problemy s tabulkou typu....\n"}) {
        // Each search starts where the previous line was found, so the seven lines must come in
        // this order, with other lines allowed between them.
        at = m_log.infos.find(line, at);
        ASSERT_NE(at, std::string::npos) << line;
    }
    EXPECT_EQ(bare.id_count(), 0u);
    // With no chart or markers built, showing a Pokémon must simply get through, and the chart's
    // cell notification below is still claimed, with answer 0.
    tab.show_pokemon(2, 10, 66, 0);
    tw_result answer = 0;
    EXPECT_TRUE(tab.on_notify("TpCg", NOTIFY_TYPE_VALCHANGED, 0, 3, 4, nullptr, answer));
    EXPECT_EQ(answer, 0);
}

}  // namespace
