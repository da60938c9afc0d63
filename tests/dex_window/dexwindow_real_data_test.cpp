// The real Pokédex window opened on a Pokémon by a click, as a user does it, with the values
// the detail page shows for it; and pictures of both shapes of the window, left in the
// working folder's dex_window_shots folder for people to look at.
#include "dex_window/detail_texts.h"
#include "dex_window/dex_menu_kinds.h"
#include "dex_window/dex_tabs.h"
#include "lang/lang_wrappers.h"
#include "ovui/tw_hotspot.h"
#include "ovui/tw_popupmenu.h"
#include "platform/png_writer.h"
#include "tests/dex_window/dex_window_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using dexwindow_real_data = real_window_test;

constexpr int list_x = 22, list_y = 124;
int row_y(int r) { return list_y + 20 + 2 + 16 * r + 8; }

// Scrolls the list so that `row` is the first visible row and answers its place on screen.
int scroll_to(dexwindow& w, int row) {
    w.array2control("LST|", NOTIFY_TYPE_SETVAL, row, 0, 0, nullptr);
    w.on_control_notify("LST|", NOTIFY_TYPE_VALCHANGED, 0, 0, 0, nullptr);
    return row_y(0);
}

// The hotspot of the evolution view's member `record` below `root`, or null.
tw_hotspot* member_hotspot(triwindow* root, int record) {
    return dynamic_cast<tw_hotspot*>(find_window(root, [record](triwindow* w) {
        auto* hotspot = dynamic_cast<tw_hotspot*>(w);
        return hotspot && hotspot->value() == record;
    }));
}

void save(headless_windows& screen, const dexwindow& w, const std::string& name) {
    const std::filesystem::path folder = "dex_window_shots";
    std::filesystem::create_directories(folder);
    png_write((folder / (name + ".png")).string(), screen.frame(w.hwnd()));
}

TEST_F(dexwindow_real_data, pictures_of_the_narrow_and_the_wide_window) {
    save(screen(), *window, "narrow");
    click(list_x + 100, scroll_to(*window, row_of(25)));
    ASSERT_EQ(window->state().current_pokemon, 25);
    run();
    for (int tab = 0; tab < dex_tab_count; ++tab) {
        window->on_control_notify(dex_tabs[tab].key, NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);
        run();
        save(screen(), *window, "wide_tab" + std::to_string(tab));
    }
    EXPECT_TRUE(std::filesystem::exists("dex_window_shots/wide_tab0.png"));
}

// A page that fills nothing fails here: the name and every value below must be Pikachu's.
TEST_F(dexwindow_real_data, opens_pikachu) {
    const std::string name_before = label_text("dNME");
    click(list_x + 100, scroll_to(*window, row_of(25)));
    ASSERT_EQ(window->state().current_pokemon, 25);
    ASSERT_TRUE(window->detail_open());
    EXPECT_NE(label_text("dNME"), name_before);
    EXPECT_EQ(label_text("dNME"), "PIKACHU");
    EXPECT_EQ(label_text("dTP1"), lang_get_type(4));  // Electric
    EXPECT_EQ(label_text("dWTU"), weight_imperial_text(132));
    EXPECT_EQ(label_text("dHTM"), lang_format_int(40) + " cm");
    EXPECT_EQ(label_text("dWTM"), lang_format_int(6) + " kg ");
    EXPECT_EQ(label_text("dAB1"), lang_get_ability(9, 0));  // Static
    // Its generation-3 base stats: 35 HP, 55 attack, 30 defence, 90 speed, 50 and 40 special.
    const char* ids[] = {"dHP", "dATK", "dDEF", "dSPD", "dSAT", "dSDE"};
    const int stats[] = {35, 55, 30, 90, 50, 40};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(label_text(ids[i]), lang_format_int(stats[i])) << ids[i];
}

// Deoxys's stat page: the stat-version menu's entries name each game's form, and choosing one
// shows that form's stats under its name; Shedinja's HP is 1 at level 100.
TEST_F(dexwindow_real_data, deoxys_forms_and_shedinjas_hp) {
    constexpr int deoxys = 386, shedinja = 292;
    select(row_of(deoxys));  // the last rows cannot scroll to the top of the list
    ASSERT_EQ(window->state().current_pokemon, deoxys);
    window->on_control_notify(tab_row(dex_tab::base_stats).key, NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);
    run();
    EXPECT_EQ(label_text("(ver"), stat_set_caption(deoxys, 14));
    EXPECT_EQ(label_text("dATK"), lang_format_int(150));
    struct form_case {
        int set, version;
        int attack, defence, speed;
    };
    const form_case forms[] = {{1, 15, 95, 90, 180}, {2, 17, 180, 20, 150}, {3, 18, 70, 160, 90}, {0, 14, 150, 50, 150}};
    for (const form_case& f : forms) {
        window->on_control_notify("STV~", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);
        tw_popupmenu* menu = window->menus().get();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->items().size(), 4u);
        EXPECT_EQ(menu->items()[static_cast<std::size_t>(f.set)].text, stat_set_caption(deoxys, f.version));
        window->on_control_notify("MENU", NOTIFY_TYPE_MENU, DEX_MENU_STATSET, f.set, 0, menu);
        window->menus().close();
        run();
        EXPECT_EQ(label_text("(ver"), stat_set_caption(deoxys, f.version)) << f.version;
        EXPECT_NE(label_text("(ver"), lang_get_text(text_ids::version_name.id(f.version))) << "the form is named";
        EXPECT_EQ(label_text("dATK"), lang_format_int(f.attack)) << f.version;
        EXPECT_EQ(label_text("dDEF"), lang_format_int(f.defence)) << f.version;
        EXPECT_EQ(label_text("dSPD"), lang_format_int(f.speed)) << f.version;
    }
    select(row_of(shedinja));
    ASSERT_EQ(window->state().current_pokemon, shedinja);
    EXPECT_EQ(label_text("dHP"), lang_format_int(1));
    EXPECT_EQ(label_text("vHP"), "1");
    EXPECT_EQ(label_text("^HP"), "1");
}

// A click on a member of the evolution view opens that member, and the view is drawn anew for
// it: the hotspot that reported the click (and the id it reported from) is gone by the time
// the window answers the click.
TEST_F(dexwindow_real_data, a_click_on_an_evolution_member_opens_it) {
    click(list_x + 100, scroll_to(*window, row_of(25)));
    ASSERT_EQ(window->state().current_pokemon, 25);
    window->on_control_notify(tab_row(dex_tab::evolution).key, NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);
    run();
    tw_hotspot* raichu = member_hotspot(window.get(), 26);
    ASSERT_NE(raichu, nullptr);
    int x = raichu->rect().w / 2, y = raichu->rect().h / 2;
    for (const triwindow* at = raichu; at && at != window.get(); at = at->parent()) {
        x += at->rect().x;
        y += at->rect().y;
    }
    click(x, y);
    EXPECT_EQ(window->state().current_pokemon, 26);
    EXPECT_EQ(window->state().selected_row, row_of(26));
    EXPECT_EQ(window->state().family, (std::vector<int>{172, 25, 26}));
}

}  // namespace
