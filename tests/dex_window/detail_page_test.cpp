// The detail page's fill on hand-made records with a stand-in language module: which control
// receives which text or value, what is shown and hidden, the stat sets and their menu, and
// that opening the same Pokémon again fills nothing.
#include "dex/dex_loader.h"
#include "dex/dex_table.h"
#include "dex_window/compare_chart_tab.h"
#include "dex_window/detail_page.h"
#include "dex_window/detail_texts.h"
#include "dex_window/dex_menu_kinds.h"
#include "dex_window/dex_window_parts.h"
#include "dex_window/dex_window_state.h"
#include "dex_window/evolution_view.h"
#include "dex_window/move_lists.h"
#include "dex_window/type_chart_tab.h"
#include "duvi/control.h"
#include "ovui/tw_menu_holder.h"
#include "ovui/tw_msgwindow.h"
#include "duvi/tw_skinwindow.h"
#include "tests/dex_list/fake_language.h"
#include "tests/duvi/skin_test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Stands in for every control the page fills: keeps the last caption, value and visibility.
class probe : public control {
public:
    tw_result on_notify(int msg, int a, int x, int y, void* ptr) override {
        // Counts each message, including kinds that are not recorded below, so an unchanged count
        // proves the control was told nothing at all.
        ++calls;
        if (msg == NOTIFY_TYPE_SETCAPTION)
            caption = ptr ? static_cast<const char*>(ptr) : "";
        else if (msg == NOTIFY_TYPE_SETVAL)
            value = a;
        else if (msg == NOTIFY_TYPE_SHOW)
            shown = 1;
        else if (msg == NOTIFY_TYPE_HIDE)
            shown = 0;
        else if (msg == NOTIFY_TYPE_SWITCHFILE)
            picture = {a, x, y};
        return 0;
    }
    int calls = 0;
    std::string caption;
    // Starts at -1 so that a bar set to 0 can be told from one that was never set.
    int value = -1;
    int shown = -1;  // -1 never told
    // Stays empty until a SWITCHFILE message arrives, then holds its three numbers in the order
    // they were passed.
    std::vector<int> picture;
};

class detail_page_test : public skin_test {
protected:
    // The same parts in the same order as in the real window, but without a skin or program
    // folder. The Dex is emptied last, so a test sees only the records it adds itself.
    void SetUp() override {
        skin_test::SetUp();
        window = std::make_unique<tw_skinwindow>();
        parts = std::make_unique<dex_window_parts>(state);
        type_chart = &parts->add<type_chart_tab>(*window, menus, state);
        evolution = &parts->add<evolution_view>(*window, menus, state);
        moves = &parts->add<move_lists>(*window, menus, state);
        compare = &parts->add<compare_chart_tab>(*window, menus, state);
        type_chart->build();
        evolution->build();
        moves->build();
        compare->build();
        page = &parts->add<detail_page>(*window, menus, state);
        clear_dex();
    }
    // Parts and probes go before the window they were given, and the Dex is emptied so that no
    // record reaches the next test.
    void TearDown() override {
        menus.close();
        parts.reset();
        probes.clear();
        window.reset();
        clear_dex();
        skin_test::TearDown();
    }
    // Creates and attaches the probe on first use and returns the same one afterwards. A test
    // calls this before show_pokemon for each control it wants to watch; reading probes[id]
    // directly works only once that has happened, since the map would otherwise hold a null
    // pointer.
    probe& at(const char* id) {
        auto& p = probes[id];
        if (!p) {
            p = std::make_unique<probe>();
            p->attach(window.get(), id);
        }
        return *p;
    }
    // A Pokémon as the Dex stores one, with the fields the page reads.
    static void add_pokemon(int number, const std::string& name) {
        // The three texts end up in different controls: the name goes to dNME in capitals, "Mouse"
        // to dGEN, and the long entry to dDEX.
        set_string(pokemon_table, number, 0x100, name);
        set_string(pokemon_table, number, 0x140, "Mouse");
        set_string(pokemon_table, number, 0x180, "An entry.");
        // Pairs of field and value. Fields 4 and 5 are the types, 6 and 7 the metric height and
        // weight (40 cm, 6000 g), 8 and 9 the imperial ones (16 inches, 132 tenths of a pound),
        // 0xA and 0xB the abilities, 0xE and 0xF the egg groups. 0x13 to 0x18 are HP, Attack,
        // Defence, Speed, Special Attack and Special Defence, 0x19 is Special and 0x1D the catch
        // rate. Zero in 5, 0xB or 0x19 means there is none.
        const std::pair<int, int> ints[] = {
            {4, 13},   {5, 0},    {6, 40},   {7, 6000}, {8, 16},   {9, 132},  {0xA, 9},  {0xB, 0},
            {0xC, 2},  {0xD, 82}, {0xE, 5},  {0xF, 6},  {0x13, 35}, {0x14, 55}, {0x15, 30}, {0x16, 90},
            {0x17, 50}, {0x18, 40}, {0x19, 0}, {0x1D, 190},
        };
        for (auto [field, value] : ints)
            set_int(pokemon_table, number, field, value);
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    fake_language language;
    std::unique_ptr<tw_skinwindow> window;
    tw_menu_holder menus;
    dex_window_state state;
    // The page and the parts it is shown with, in the window's order.
    std::unique_ptr<dex_window_parts> parts;
    type_chart_tab* type_chart = nullptr;
    evolution_view* evolution = nullptr;
    move_lists* moves = nullptr;
    compare_chart_tab* compare = nullptr;
    detail_page* page = nullptr;
    std::map<std::string, std::unique_ptr<probe>> probes;
};

TEST_F(detail_page_test, fills_every_field_in_its_text_form) {
    // The name is chosen for its dot and space, which must survive the change to capitals; number
    // 25 is only the record it is stored under.
    add_pokemon(25, "Mr. Mime");
    for (const char* id : {"dNME", "dDEX", "dTP1", "dTP2", "dBR1", "dBR2", "dAB1", "dAB2", "dGEN", "dHTM", "dHTU",
                           "dWTM", "dWTU", "dCOL", "dEXP", "dCTC", "dCTc", "cTP1", "cCTC", "Ver:"})
        at(id);
    parts->show_pokemon(25);

    const std::map<std::string, std::string> expected = {
        {"dNME", "MR. MIME"}, {"dDEX", ""}, {"dTP1", "Type13"}, {"dTP2", ""},
        {"dBR1", "5 - T16.5 "},     {"dBR2", "6 - T16.6 "},  {"dAB1", "Ab9.0 "}, {"dAB2", ""},
        {"dGEN", "Mouse"},          {"dHTM", "40 cm"},       {"dHTU", "1' 4''"}, {"dWTM", "6 kg "},
        {"dWTU", "T2.100|5=13.2"},        {"dCOL", "Col2"},        {"dEXP", "82"},     {"dCTC", "190"},
        {"dCTc", "T2.90|5=74.5%"},  {"cTP1", "T2.13|1=13"},  {"cCTC", "T2.27"},  {"Ver:", "T2.59"},
    };
    for (const auto& [id, text] : expected)
        EXPECT_EQ(probes[id]->caption, text) << id;
    // The page and the test look at the same state object, and a finished fill leaves both numbers
    // on the Pokémon shown.
    EXPECT_EQ(state.current_pokemon, 25);
    EXPECT_EQ(state.displayed_pokemon, 25);
}

TEST_F(detail_page_test, base_stats_bars_gauges_and_ranges) {
    add_pokemon(25, "Pikachu");
    for (const char* id : {"dHP", "sHP", "gHP", "vHP", "^HP", "dSPD", "vSPD", "^SPD", "dSPC", "sSPC", "cSPC", "-SPC"})
        at(id);
    parts->show_pokemon(25);
    EXPECT_EQ(probes["dHP"]->caption, "35");
    EXPECT_EQ(probes["sHP"]->value, 35);
    // The gauge is not the plain stat: the bar sHP gets 35 itself while the gauge gets 65.
    EXPECT_EQ(probes["gHP"]->value, 65);
    // At level 100 the lowest HP is 2 * 35 + 110 = 180 and the highest is 94 more, 274. Other
    // stats add 5 instead of 110, so Speed 90 gives 185 and 279.
    EXPECT_EQ(probes["vHP"]->caption, "180");
    EXPECT_EQ(probes["^HP"]->caption, "274");
    EXPECT_EQ(probes["vSPD"]->caption, "185");
    EXPECT_EQ(probes["^SPD"]->caption, "279");
    // No Special in this generation's data: its value, bar, caption and the dash of its
    // empty level-100 range are hidden.
    for (const char* id : {"dSPC", "sSPC", "cSPC", "-SPC"})
        EXPECT_EQ(probes[id]->shown, 0) << id;
}

TEST_F(detail_page_test, catch_rate_0_and_egg_group_15_empty_and_hide_their_controls) {
    add_pokemon(7, "Nobody");
    set_int(pokemon_table, 7, 0x1D, 0);
    // With 15 as the first group, the second group's text is emptied and BRDS is hidden.
    set_int(pokemon_table, 7, 0xE, 15);
    set_int(pokemon_table, 7, 0xF, 0);
    // A Special other than 0 turns the hiding of the previous test round: the value, the bar and
    // the dash of the range must now appear.
    set_int(pokemon_table, 7, 0x19, 65);
    // The old text makes the check meaningful: a caption that is empty afterwards was cleared by
    // the page, not merely left untouched.
    for (const char* id : {"dCTC", "dCTc", "cCTC", "BRDS", "dBR2", "dSPC", "sSPC", "-SPC"})
        at(id).caption = "old";
    parts->show_pokemon(7);
    for (const char* id : {"dCTC", "dCTc", "cCTC", "dBR2"})
        EXPECT_EQ(probes[id]->caption, "") << id;
    EXPECT_EQ(probes["BRDS"]->shown, 0);
    EXPECT_EQ(probes["dSPC"]->caption, "65");
    EXPECT_EQ(probes["dSPC"]->shown, 1);
    EXPECT_EQ(probes["-SPC"]->shown, 1);
    EXPECT_EQ(probes["sSPC"]->value, 65);
}

TEST_F(detail_page_test, an_entry_that_formats_to_a_bracket_shows_nothing) {
    // The stand-in module wraps every formatted text in brackets, as a module does with an
    // entry it cannot format.
    add_pokemon(25, "Pikachu");
    at("dDEX").caption = "old";
    parts->show_pokemon(25);
    EXPECT_EQ(probes["dDEX"]->caption, "");
}

TEST_F(detail_page_test, the_same_pokemon_is_not_filled_twice) {
    add_pokemon(25, "Pikachu");
    // The last three arguments are the set, the place within it and the value. Place 0 is the
    // version and places 1 to 6 are the stats, so set 1 belongs to version 10 and has the stats
    // 10, 20 and so on up to 60.
    set_list_value(pokemon_table, 25, 0x250, 0, 0, 5);
    set_list_value(pokemon_table, 25, 0x250, 1, 0, 10);
    for (int v = 1; v <= 6; ++v)
        set_list_value(pokemon_table, 25, 0x250, 1, v, 10 * v);
    probe& name = at("dNME");
    at("dHP");
    parts->show_pokemon(25);
    // Taken before the change of set, so the comparison below also proves that choosing a stat set
    // does not tell the name control anything.
    const int calls = name.calls;
    page->show_stat_set(1);
    EXPECT_EQ(probes["dHP"]->caption, "10");
    // The second call must leave the chosen set alone; a refill would go back to set 0 and change
    // dHP.
    parts->show_pokemon(25);
    EXPECT_EQ(name.calls, calls);
    EXPECT_EQ(page->stat_set(), 1);
    EXPECT_EQ(probes["dHP"]->caption, "10");
}

TEST_F(detail_page_test, stat_sets_show_their_name_and_values_and_fill_their_menu) {
    add_pokemon(25, "Pikachu");
    set_list_value(pokemon_table, 25, 0x250, 0, 0, 5);
    set_list_value(pokemon_table, 25, 0x250, 1, 0, 10);
    // Stats 101 to 106, each different, so a value landing in the wrong control would show.
    for (int v = 1; v <= 6; ++v)
        set_list_value(pokemon_table, 25, 0x250, 1, v, 100 + v);
    for (const char* id : {"Ver:", "STV~", "(ver", "dATK", "^ATK"})
        at(id);
    parts->show_pokemon(25);
    for (const char* id : {"Ver:", "STV~", "(ver"})
        EXPECT_EQ(probes[id]->shown, 1) << id;
    EXPECT_EQ(probes["(ver"]->caption, "T18.5");

    tw_result answer = 0;
    // The press fills and opens the menu that menus then holds; the calls below need it to be
    // still open.
    ASSERT_TRUE(page->on_notify("STV~", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr, answer));
    tw_popupmenu* menu = menus.get();
    ASSERT_NE(menu, nullptr);
    // Menu items carry the number of their set as id. Both bits are compared for item 0, because
    // it must be a radio item and also the checked one.
    EXPECT_EQ(menu->item_flags_at(menu->find_item(0)) & (MENU_ITEM_RADIO | MENU_ITEM_CHECKED),
              MENU_ITEM_RADIO | MENU_ITEM_CHECKED);
    EXPECT_EQ(menu->item_flags_at(menu->find_item(1)) & MENU_ITEM_CHECKED, 0u);

    ASSERT_TRUE(page->on_menu_notify(NOTIFY_TYPE_MENU, DEX_MENU_STATSET, 1, menu, answer));
    EXPECT_EQ(page->stat_set(), 1);
    EXPECT_EQ(probes["(ver"]->caption, "T18.10");
    EXPECT_EQ(probes["dATK"]->caption, "102");
    // Attack is the second stat, 102, so its highest value is 2 * 102 + 5 + 94 = 303.
    EXPECT_EQ(probes["^ATK"]->caption, "303");

    // A Pokémon without sets hides the three and starts again at set 0.
    add_pokemon(26, "Raichu");
    parts->show_pokemon(26);
    EXPECT_EQ(probes["STV~"]->shown, 0);
    EXPECT_EQ(page->stat_set(), 0);
}

// Deoxys's four stat sets are its forms, one per game of generation 3: each set shows its
// stats under the version's name and the form's.
TEST_F(detail_page_test, deoxys_shows_the_form_of_the_version_the_menu_names) {
    constexpr int deoxys = 386;
    add_pokemon(deoxys, "Deoxys");
    struct form_set {
        int version;
        int stats[6];
        const char* caption;
    };
    // The six stats stand in the order of the values array below. The caption is text 101 of group
    // 2 with the version's name as argument 5 and the form's name as argument 6.
    const form_set sets[] = {
        {14, {50, 150, 50, 150, 150, 50}, "T2.101|5=T18.14|6=T2.102"},   // Ruby/Sapphire: Normal
        {15, {50, 95, 90, 180, 95, 90}, "T2.101|5=T18.15|6=T2.105"},     // Emerald: Speed
        {17, {50, 180, 20, 150, 180, 20}, "T2.101|5=T18.17|6=T2.103"},   // FireRed: Attack
        {18, {50, 70, 160, 90, 70, 160}, "T2.101|5=T18.18|6=T2.104"},    // LeafGreen: Defence
    };
    for (int i = 0; i < 4; ++i) {
        set_list_value(pokemon_table, deoxys, 0x250, i, 0, sets[i].version);
        // The stats are stored one place further on, since place 0 of a set holds its version.
        for (int s = 0; s < 6; ++s)
            set_list_value(pokemon_table, deoxys, 0x250, i, s + 1, sets[i].stats[s]);
    }
    const char* values[] = {"dHP", "dATK", "dDEF", "dSPD", "dSAT", "dSDE"};
    for (const char* id : values)
        at(id);
    at("(ver");
    parts->show_pokemon(deoxys);
    EXPECT_EQ(probes["(ver"]->caption, sets[0].caption);

    tw_result answer = 0;
    ASSERT_TRUE(page->on_notify("STV~", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr, answer));
    tw_popupmenu* menu = menus.get();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->items().size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(menu->items()[static_cast<std::size_t>(i)].text, sets[i].caption) << i;
    // Starts away from set 0, which is already shown, so each step is a real change, and ends on
    // set 0, which the checks after the loop expect.
    for (int i : {1, 2, 3, 0}) {
        ASSERT_TRUE(page->on_menu_notify(NOTIFY_TYPE_MENU, DEX_MENU_STATSET, i, menu, answer));
        EXPECT_EQ(probes["(ver"]->caption, sets[i].caption) << i;
        for (int s = 0; s < 6; ++s)
            EXPECT_EQ(probes[values[s]]->caption, std::to_string(sets[i].stats[s])) << i << " " << values[s];
    }
    // A set the Pokémon does not have changes nothing.
    page->show_stat_set(7);
    EXPECT_EQ(page->stat_set(), 0);
    EXPECT_EQ(probes["(ver"]->caption, sets[0].caption);
    // Another Pokémon's sets name their version only.
    EXPECT_EQ(stat_set_form(25, 15), -1);
    // Version 22 is none of Deoxys's four, so even for Deoxys there is no form to name.
    EXPECT_EQ(stat_set_form(deoxys, 22), -1);
}

TEST_F(detail_page_test, abilities_give_hints_and_open_their_description) {
    add_pokemon(25, "Pikachu");
    probe& bar = at("SBAR");
    parts->show_pokemon(25);
    tw_result answer = 0;
    // Moving over the ability puts its name and description, joined by a colon, into the status
    // control SBAR, and the answer becomes 1.
    ASSERT_TRUE(page->on_notify("dAB1", NOTIFY_TYPE_MOUSEMOVE, 0, 3, 4, nullptr, answer));
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(bar.caption, "Ab9.0 : T19.9");
    // The second ability is 0: no hint, and the press opens nothing.
    bar.caption = "kept";
    ASSERT_TRUE(page->on_notify("dAB2", NOTIFY_TYPE_MOUSEMOVE, 0, 3, 4, nullptr, answer));
    // The page still claims the message by returning true; only the answer differs from that of a
    // filled ability.
    EXPECT_EQ(answer, -3);
    EXPECT_EQ(bar.caption, "kept");
    ASSERT_TRUE(page->on_notify("dAB2", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr, answer));
    // This has to be checked before dAB1 is pressed, because that press creates the window.
    EXPECT_EQ(page->ability_window(), nullptr);
    ASSERT_TRUE(page->on_notify("dAB1", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr, answer));
    ASSERT_NE(page->ability_window(), nullptr);
    EXPECT_EQ(answer, 0);
    // Other controls and kinds are not the page's.
    EXPECT_FALSE(page->on_notify("dNME", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr, answer));
    EXPECT_FALSE(page->on_menu_notify(NOTIFY_TYPE_MENU, DEX_MENU_PARENT, 1, nullptr, answer));
}

TEST_F(detail_page_test, the_picture_switches_to_the_pokemons_icon) {
    add_pokemon(25, "Pikachu");
    probe& picture = at("dPIC");
    parts->show_pokemon(25);
    // The middle number is the Pokémon's own, 25.
    EXPECT_EQ(picture.picture, (std::vector<int>{7, 25, 3}));
}

}  // namespace
