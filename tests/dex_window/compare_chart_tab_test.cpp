// The comparison chart tab on the real window template with hand-made Pokémon: the start
// state, the measure and subject menus and their choices, the statistics over the list and
// what the chart draws from them.
#include "dex/dex_loader.h"
#include "dex/dex_fields.h"
#include "dex/dex_table.h"
#include "dex_window/compare_chart_tab.h"
#include "ovui/tw_popupmenu.h"
#include "lang/lang_wrappers.h"
#include "dex_list/column_kinds.h"
#include "ovui/tw_button.h"
#include "ovui/tw_comparechart.h"
#include "ovui/tw_label.h"
#include "ovui/tw_ovback.h"
#include "tests/dex_window/part_host.h"
#include "tests/dex_list/fake_language.h"

#include <climits>

namespace {

// Drives the comparison chart tab as its window would, through notifications and menu choices, and
// checks the series handed to the chart, the selector keys and the labels. Measures fill six
// positions and subjects five slots; a menu choice carries the position in its kind and the chosen
// thing in its id. Statistics come from the Pokémon list in the shared window state, so a test
// that changes the list calls refresh_statistics before reading minimum, maximum or average. The
// Dex tables are global and are cleared around each test.
class compare_chart_tab_test : public part_window_test {
protected:
    void SetUp() override {
        part_window_test::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be looked for here before the window is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(ready);
        clear_dex();
        tab = std::make_unique<compare_chart_tab>(*window, menus, state);
        // The window gets a plain pointer; the fixture keeps ownership of the tab.
        window->parts.push_back(tab.get());
        tab->build();
        tab->refresh_measures();
    }
    void TearDown() override {
        // The tab goes before the base teardown because it was built with a reference to the
        // window.
        tab.reset();
        part_window_test::TearDown();
        clear_dex();
    }
    // The pairs are field number and value, written after the name at field 0x100.
    static void pokemon(int record, const std::string& name, std::initializer_list<std::pair<int, int>> ints) {
        set_string(pokemon_table, record, 0x100, name);
        for (const auto& [field, value] : ints)
            set_int(pokemon_table, record, field, value);
    }
    tw_comparechart* chart() { return find_chart(window.get()); }
    static tw_comparechart* find_chart(triwindow* w) {
        if (auto* c = dynamic_cast<tw_comparechart*>(w))
            return c;
        if (auto* c = dynamic_cast<tw_container*>(w))
            for (int i = 0; i < c->children().size(); ++i)
                if (tw_comparechart* found = find_chart(c->children().get(i)))
                    return found;
        return nullptr;
    }
    // Shown state and palette part of a selector key, and the text of a label.
    bool shown(const char* id) { return find_id(window.get(), id)->visible(); }
    // Reads the palette part of the first picture in the button's raised look. The result is -1
    // when the id is no button or the look has no picture, which differs from the 0 and 15 the
    // tests expect.
    int key_ramp(const char* id) {
        auto* key = dynamic_cast<tw_button*>(find_id(window.get(), id));
        tw_ovback* look = key ? first_picture(&key->look_up()) : nullptr;
        return look ? look->pal_part() : -1;
    }
    std::string label(const char* id) { return dynamic_cast<tw_label*>(find_id(window.get(), id))->text(); }
    static tw_ovback* first_picture(triwindow* w) {
        if (auto* pic = dynamic_cast<tw_ovback*>(w))
            return pic;
        if (auto* c = dynamic_cast<tw_container*>(w))
            for (int i = 0; i < c->children().size(); ++i)
                if (tw_ovback* found = first_picture(c->children().get(i)))
                    return found;
        return nullptr;
    }
    // The answer starts at -99, so the second check passes only if the tab itself wrote 0. A
    // choice that changes nothing must still be claimed this way.
    void choose(int kind, int id) {
        tw_result answer = -99;
        EXPECT_TRUE(tab->on_menu_notify(NOTIFY_TYPE_MENU, kind, id, nullptr, answer));
        EXPECT_EQ(answer, 0);
    }
    std::vector<std::int32_t> values(int series) { return chart()->series()[static_cast<std::size_t>(series)].values; }
    // The items of the open menu, as "id:flags:text" (flags in hex).
    std::vector<std::string> open_items() {
        std::vector<std::string> out;
        tw_popupmenu* m = menus.get();
        if (!m)
            return out;
        for (const menu_item& item : m->items()) {
            char head[48];
            // Ids and flags are both printed in hex, so slot codes read as 1000000 or 2000000 in
            // the expected lists.
            std::snprintf(head, sizeof head, "%x:%x:", item.item_id, item.item_flags);
            out.push_back(head + item.text);
        }
        return out;
    }

    fake_language lang;
    std::unique_ptr<compare_chart_tab> tab;
};

TEST_F(compare_chart_tab_test, the_start_state_has_height_and_five_subjects) {
    tw_comparechart* c = chart();
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c->parent(), nullptr);  // in the placeholder's place
    EXPECT_EQ(c->object_count(), 5);
    ASSERT_EQ(c->series().size(), 1u);
    EXPECT_EQ(c->series()[0].units, 1);
    EXPECT_EQ(c->series()[0].pal_part, 0);
    EXPECT_EQ(tab->chart_measures(), (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
    // Slot values from 0x1000000 up are codes, as the subject menu shows: 0x1000000 empty,
    // 0x2000000 the current Pokémon, 0x3000000 minimum, 0x4000000 maximum, 0x5000000 average.
    // Smaller values such as 2 are record numbers.
    EXPECT_EQ(tab->chart_slots(), (std::array<int, 5>{0x3000000, 0x1000000, 0x2000000, 0x1000000, 0x4000000}));
    EXPECT_EQ(label("CMoA"), column_caption(11));
    EXPECT_TRUE(shown("CM~A"));
    EXPECT_EQ(key_ramp("CM~A"), 0);
    // One key past the last used measure stays visible, drawn with palette part 15, so that a
    // further measure can be added; the keys after it are hidden.
    EXPECT_TRUE(shown("CM~B"));
    EXPECT_EQ(key_ramp("CM~B"), 15);
    for (const char* id : {"CM~C", "CM~D", "CM~E", "CM~F"})
        EXPECT_FALSE(shown(id)) << id;
    EXPECT_EQ(label("CMo0"), lang_get_text(text_ids::subject_minimum));
    EXPECT_EQ(label("CMo4"), lang_get_text(text_ids::subject_maximum));
    EXPECT_EQ(label("CMo2"), "");  // no Pokémon chosen
    EXPECT_EQ(values(0)[2], 0);
}

TEST_F(compare_chart_tab_test, choosing_the_empty_measure_moves_the_later_ones_up) {
    // Kind 0x2000000 plus n addresses measure position n, and the id is the measure, so this puts
    // measure 4 in the second position.
    choose(0x2000001, 4);
    choose(0x2000002, 3);
    EXPECT_EQ(tab->chart_measures(), (std::array<int, 6>{1, 4, 3, 0, 0, 0}));
    EXPECT_EQ(chart()->series().size(), 3u);
    EXPECT_TRUE(shown("CM~D"));
    choose(0x2000000, 0);
    EXPECT_EQ(tab->chart_measures(), (std::array<int, 6>{4, 3, 0, 0, 0, 0}));
    ASSERT_EQ(chart()->series().size(), 2u);
    EXPECT_EQ(chart()->series()[0].units, 3);
    // The colour goes with the measure, not the position: measure 4 keeps palette part 3 after
    // moving from the second place to the first.
    EXPECT_EQ(chart()->series()[0].pal_part, 3);
    EXPECT_EQ(label("CMoA"), column_caption(15));
    EXPECT_EQ(label("CMoB"), column_caption(14));
    EXPECT_EQ(label("CMoC"), "");
    EXPECT_TRUE(shown("CM~C"));
    EXPECT_EQ(key_ramp("CM~C"), 15);
    EXPECT_FALSE(shown("CM~D"));
    // "---" in the fourth of six measures moves the fifth and sixth up.
    const int six[] = {1, 2, 3, 4, 5, 6};
    for (int n = 0; n < 6; ++n)
        choose(0x2000000 + n, six[n]);
    choose(0x2000003, 0);
    EXPECT_EQ(tab->chart_measures(), (std::array<int, 6>{1, 2, 3, 5, 6, 0}));
    EXPECT_EQ(chart()->series().size(), 5u);
    // Five measures are left, so the sixth key is again the free one.
    EXPECT_TRUE(shown("CM~F"));
    EXPECT_EQ(key_ramp("CM~F"), 15);
    // Each removal takes the first measure, and the rest move up: 1 2 3 5 6 becomes 2 3 5 6, then
    // 3 5 6, then 5 6. The loop below then fills the four free positions with measure 5, which
    // shows that a measure may be used more than once.
    choose(0x2000000, 0);
    choose(0x2000000, 0);
    choose(0x2000000, 0);
    // The last position empties alone.
    for (int n = 2; n < 6; ++n)
        choose(0x2000000 + n, 5);
    // Nothing follows the sixth position, so emptying it moves no other measure.
    choose(0x2000005, 0);
    EXPECT_EQ(tab->chart_measures(), (std::array<int, 6>{5, 6, 5, 5, 5, 0}));
}

TEST_F(compare_chart_tab_test, attack_half_the_maximum_is_half_the_chart_height) {
    pokemon(1, "Weak", {{dex_pokemon_attack_field, 100}, {dex_pokemon_height_cm_field, 5}, {dex_pokemon_hp_field, 1}});
    pokemon(2, "Strong",
            {{dex_pokemon_attack_field, 200}, {dex_pokemon_height_cm_field, 20}, {dex_pokemon_hp_field, 2}});
    state.pokemon_index.assign(pokemon_table, {1, 2});
    state.current_pokemon = 1;
    // Measure 4 is attack and measure 1 is height, so values(0) below holds attacks and values(1)
    // heights.
    choose(0x2000000, 4);
    choose(0x2000001, 1);
    tab->refresh_statistics();
    // The order is that of the slots: minimum 100, an empty slot as 0, the current Pokémon's 100,
    // another empty slot, maximum 200.
    EXPECT_EQ(values(0), (std::vector<std::int32_t>{100, 0, 100, 0, 200}));
    EXPECT_EQ(values(1), (std::vector<std::int32_t>{5, 0, 5, 0, 20}));
    EXPECT_EQ(label("CMo2"), "Weak");
    const int h = chart()->rect().h;
    EXPECT_EQ(tw_comparechart::bar_height(100, 200, h, chart()->style()), h / 2);
    // The average of 1 and 2 is 1.
    choose(0x3000001, 0x5000000);
    choose(0x2000002, 3);
    EXPECT_EQ(values(2)[1], 1);
    EXPECT_EQ(label("CMo1"), lang_get_text(text_ids::subject_average));
    // A Pokémon by name in a slot.
    choose(0x4000000 + 256 * 'S' + 3, 2);
    // The kind of a by-name choice holds the letter times 256 plus the slot, here S and 3, and the
    // id is the record, which the slot then stores as it is.
    EXPECT_EQ(tab->chart_slots()[3], 2);
    EXPECT_EQ(values(0)[3], 200);
    EXPECT_EQ(label("CMo3"), "Strong");
    // Only the current Pokémon's subject follows a new Pokémon with refresh_subjects(true).
    state.current_pokemon = 2;
    // The changed attack tells a slot that is read again from one that is kept. Slot 2 follows the
    // current Pokémon and shows 150, while slot 3 names the same record and keeps its 200. The
    // average was already 150, from 100 and 200.
    set_int(pokemon_table, 2, dex_pokemon_attack_field, 150);
    tab->refresh_subjects(true);
    EXPECT_EQ(values(0), (std::vector<std::int32_t>{100, 150, 150, 200, 200}));  // the average stays
}

TEST_F(compare_chart_tab_test, an_empty_list_gives_zero_statistics_and_no_bars) {
    pokemon(1, "Only", {{dex_pokemon_height_cm_field, 9}});
    // Record 1 has a height in the table but is not in the list, so zeros here show that the
    // statistics follow the list and not the table.
    state.pokemon_index.assign(pokemon_table, {});
    tab->refresh_statistics();
    EXPECT_EQ(values(0), (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
    for (int j = 0; j < measure_count; ++j) {
        const measure_row& row = tab->measures().row(j);
        EXPECT_EQ(std::vector<int>({row.minimum, row.maximum, row.average}), std::vector<int>({0, 0, 0})) << j;
    }
}

TEST_F(compare_chart_tab_test, statistics_of_extreme_values_are_summed_without_overflow) {
    for (int r = 1; r <= 4; ++r)
        pokemon(r, "P",
                {{dex_pokemon_height_cm_field, r % 2 ? INT_MAX : INT_MIN + 1}, {dex_pokemon_attack_field, INT_MAX}});
    // The heights are two of INT_MAX and two of its negative, which cancel to an average of 0. The
    // four attacks add up to four times INT_MAX, so their average is right only if the sum is
    // wider than 32 bits.
    state.pokemon_index.assign(pokemon_table, {1, 2, 3, 4});
    tab->refresh_statistics();
    EXPECT_EQ(tab->measures().row(1).minimum, INT_MIN + 1);
    EXPECT_EQ(tab->measures().row(1).maximum, INT_MAX);
    EXPECT_EQ(tab->measures().row(1).average, 0);
    EXPECT_EQ(tab->measures().row(4).average, INT_MAX);
    // A negative minimum is no value the chart takes: the bar group stays as it was.
    EXPECT_EQ(values(0)[4], INT_MAX);
    show_tab(5);
}

TEST_F(compare_chart_tab_test, the_selector_menus_list_their_choices) {
    choose(0x2000001, 7);
    tw_result answer = 0;
    ASSERT_TRUE(tab->on_notify("CM~B", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr, answer));
    // The key press is claimed, yet the answer handed back is NOTIFY_REJECTED and not 0 as for a
    // menu choice.
    EXPECT_EQ(answer, NOTIFY_REJECTED);
    std::vector<std::string> expected = {"0:10:---", "0:1:"};
    for (int j = 1; j < measure_count; ++j) {
        // Flag 0x20 marks the current choice, so measure 7 reads 30 where the others read 10. The
        // id is written in decimal here and in hex by open_items, which agree only for ids below
        // 10.
        expected.push_back(std::to_string(j) + ":" + (j == 7 ? "30:" : "10:") + column_caption(tab->measures().row(j).caption_kind));
        if (j == 2)
            expected.push_back("0:1:");
    }
    EXPECT_EQ(open_items(), expected);
    // The tag is the same number that comes back as the kind of a choice, and so it ties the menu
    // to the second measure position.
    EXPECT_EQ(menus.get()->tag(), 0x2000001);

    pokemon(25, "Pika", {});
    state.current_pokemon = 25;
    ASSERT_TRUE(tab->on_notify("CM~2", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr, answer));
    // The ids are the slot codes themselves. The current Pokémon is listed by name, and 30 marks
    // it as what slot 2 holds.
    EXPECT_EQ(open_items(), (std::vector<std::string>{"1000000:10:---", "0:1:", "2000000:30:Pika", "0:1:",
                                                      "3000000:10:" + lang_get_text(text_ids::subject_minimum),
                                                      "5000000:10:" + lang_get_text(text_ids::subject_average),
                                                      "4000000:10:" + lang_get_text(text_ids::subject_maximum), "0:1:",
                                                      "0:50:" + lang_get_text(text_ids::menu_subject_by_name)}));
    // This refers into the open menu's own items, so it must be read before another key press
    // replaces the menu.
    const menu_items& letters = menus.get()->items().back().submenu;
    ASSERT_EQ(letters.size(), 28u);
    EXPECT_EQ(letters[0].item_id, 0x4000000 + 256 * 'A' + 2);
    EXPECT_EQ(letters[0].item_flags, MENU_ITEM_SUBMENU);
    EXPECT_EQ(letters[9].item_flags, MENU_ITEM_COLUMN_BREAK);
    EXPECT_EQ(letters[10].text, "J");
    EXPECT_EQ(letters[19].item_flags, MENU_ITEM_COLUMN_BREAK);
    EXPECT_EQ(letters[27].text, "Z");

    // A slot holding a record marks the by-name entry.
    choose(0x4000000 + 256 * 'P' + 4, 25);
    ASSERT_TRUE(tab->on_notify("CM~4", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr, answer));
    // 70 is the submenu entry's usual 50 with the mark 0x20 added.
    EXPECT_EQ(open_items().back(), "0:70:" + lang_get_text(text_ids::menu_subject_by_name));
    // Keys run from A to F for measures and from 0 to 4 for subjects, so G and 5 lie just past the
    // ends. A known key with a message other than a press is declined too.
    EXPECT_FALSE(tab->on_notify("CM~G", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr, answer));
    EXPECT_FALSE(tab->on_notify("CM~5", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr, answer));
    EXPECT_FALSE(tab->on_notify("CM~A", NOTIFY_TYPE_MOUSEMOVE, 0, 0, 0, nullptr, answer));
}

TEST_F(compare_chart_tab_test, a_letter_submenu_lists_complete_pokemon_ten_a_column) {
    for (int r = 1; r <= 23; ++r) {
        pokemon(r, (r == 5 ? "Nidoran" : "Mon") + std::to_string(r), {});
        // Name, types and base stats: completeness 3.
        for (int field : {4, 5, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18})
            set_int(pokemon_table, r, field, 1);
    }
    // Guards the test's own data: if these fields stopped giving completeness 3, the submenu check
    // below would fail for an unrelated reason.
    ASSERT_EQ(completeness(pokemon_table, 1), 3);
    // Mew belongs under M by its name, so only its completeness can keep it out.
    set_string(pokemon_table, 30, 0x100, "Mew");  // a name only: not complete enough
    menu_items items;
    tw_result answer = -99;
    // For this message the id is the letter entry's, with slot 1 in its low byte, and the tab puts
    // the entries into the list passed by pointer.
    ASSERT_TRUE(tab->on_menu_notify(NOTIFY_TYPE_MENU_FILLSUBMENU, 0, 0x4000000 + 256 * 'M' + 1, &items, answer));
    std::vector<int> ids;
    for (const menu_item& item : items)
        ids.push_back(item.item_flags == MENU_ITEM_COLUMN_BREAK ? -1 : item.item_id);
    // Breaks, shown as -1, come after each ten entries. Record 5 is missing because its name
    // begins with N, so the first column runs on to 11.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9, 10, 11, -1, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, -1,
                                     22, 23}));
    EXPECT_EQ(items[0].text, "Mon1");
    for (const menu_item& item : items)
        EXPECT_NE(item.item_id, 30);
    // Not a letter entry: another part's submenu.
    EXPECT_FALSE(tab->on_menu_notify(NOTIFY_TYPE_MENU_FILLSUBMENU, 3, 0x1000005, &items, answer));
}

TEST_F(compare_chart_tab_test, menu_ids_of_any_value_do_no_harm) {
    const std::array<int, 6> before = tab->chart_measures();
    // None of these ids is a measure, and the position must keep what it had.
    for (int id : {10, -1, INT_MAX, INT_MIN, 0x1000000})
        choose(0x2000001, id);
    EXPECT_EQ(tab->chart_measures(), before);
    // The kinds lie within the tab's ranges but point past the sixth measure or the fifth slot.
    // They are claimed, as choose checks, and change nothing.
    for (int kind : {0x2000006, 0x20000FF, 0x2FFFFFF, 0x3000005, 0x3FFFFFF, 0x4000000 + 256 * 'A' + 5, 0x4FFFFFF})
        choose(kind, 3);
    EXPECT_EQ(tab->chart_measures(), before);
    EXPECT_EQ(tab->chart_slots(), (std::array<int, 5>{0x3000000, 0x1000000, 0x2000000, 0x1000000, 0x4000000}));
    // Any number is a record for a subject slot; records outside the Dex show nothing.
    for (int id : {INT_MAX, INT_MIN, -1, 99999}) {
        choose(0x3000000, id);
        EXPECT_EQ(values(0)[0], 0);
        EXPECT_EQ(label("CMo0"), "");
    }
    // A mad palette number for a series only makes its bars look wrong.
    for (int file : {1, 6, 8})
        window->array2control("DRAW", NOTIFY_TYPE_SETPAL, file, INT_MAX - 1, 0, nullptr);
    // Shows the tab while the series still carry the odd palette numbers.
    show_tab(5);
    // The style menu's choice goes to the chart.
    choose(13, 7);
    EXPECT_EQ(chart()->style(), 7);
    // Other parts' kinds are not claimed.
    tw_result answer = 0;
    // The large kinds lie just outside the tab's 0x2000000 to 0x4FFFFFF, and 12 sits next to the
    // style menu's 13.
    for (int kind : {1, 3, 12, 0x1000003, 0x5000000, -1})
        EXPECT_FALSE(tab->on_menu_notify(NOTIFY_TYPE_MENU, kind, 1, nullptr, answer)) << kind;
    show_tab(5);
}

TEST_F(compare_chart_tab_test, a_right_click_on_the_chart_opens_the_style_menu) {
    show_tab(5);
    tw_comparechart* c = chart();
    const platform_point p = offset_in_window(*c);
    const tw_rect r = window->rect();
    // Mouse positions are in screen coordinates, so the window's place is added to the chart's
    // offset inside it; 50 more pixels lead into the chart.
    screen().move_mouse(r.x + p.x + 50, r.y + p.y + 50);
    // Events are delivered after each step, so the chart sees the move, the press and the release
    // one after another.
    screen().dispatch_events();
    screen().press_button(1);
    screen().dispatch_events();
    screen().release_button(1);
    screen().dispatch_events();
    // The menu is a new top-level window above the chart's.
    const std::vector<platform_window> order = screen().z_order();
    // Must be fatal, since back() on an empty list is undefined.
    ASSERT_FALSE(order.empty());
    EXPECT_NE(order.back(), window->hwnd());
}


TEST_F(compare_chart_tab_test, the_pointer_over_a_bar_shows_its_subject_measure_and_value) {
    pokemon(1, "Tall", {{dex_pokemon_height_cm_field, 880}});
    pokemon(2, "Small", {{dex_pokemon_height_cm_field, 20}});
    state.pokemon_index.assign(pokemon_table, {1, 2});
    state.current_pokemon = 1;
    // With two measures a group holds two bars, and one pixel into the group is the first, the
    // height.
    choose(0x2000001, 2);  // height and weight
    tab->refresh_statistics();
    tw_comparechart& c = *chart();
    // Five groups share the width with 8 pixels between them and none after the last, so adding 8
    // makes the division even: a width of 392 gives steps of 80.
    const int group = (c.rect().w + 8) / 5;
    const auto hover = [&](int x, int y) {
        // The chart is called directly here, so the two tab calls that the window makes around a
        // pointer move are made by hand.
        tab->before_pointer_move();
        c.on_mousemove(x, y, x, y);
        tab->after_pointer_move();
        return label("SBAR");
    };
    // The current Pokémon's height bar in position 2, measured in centimetres.
    const std::string tall = hover(2 * group + 1, c.rect().h - 1);
    EXPECT_EQ(tall, lang_get_text(text_ids::hint_chart_bar,
                                  {.p5 = "Tall",
                                   .p6 = column_caption(11).c_str(),
                                   .p7 = lang_get_text(text_ids::chart_value_height, {.p1 = 880}).c_str()}));
    // The minimum's bar; the empty subject in position 1 has none and empties the hint.
    EXPECT_NE(hover(1, 10).find(lang_get_text(text_ids::chart_value_height, {.p1 = 20})), std::string::npos);
    // Row 10 is near the top, while 20 of 880 is a very short bar, so the check above finds the
    // minimum by its column and not only on the bar itself. An empty subject has no column to
    // find.
    EXPECT_EQ(hover(group + 1, 10), "");
    EXPECT_EQ(hover(2 * group + 1, 10), tall);
}

TEST_F(compare_chart_tab_test, values_read_in_their_units) {
    struct value_case {
        int units;
        std::uint32_t value;
        std::string expected;
    };
    // Units 2 divides by 1000: 210000 reads as 210 without a decimal, 100 as 0 and 1 tenth, and
    // 237549 as 237 and 5 tenths. Units 3 is the bare number. A value too large for an int is held
    // at INT_MAX and does not turn negative.
    const value_case cases[] = {
        {1, 880, lang_get_text(text_ids::chart_value_height, {.p1 = 880})},
        {2, 210000, lang_get_text(text_ids::chart_value_weight, {.p1 = 210})},
        {2, 6000, lang_get_text(text_ids::chart_value_weight, {.p1 = 6})},
        {2, 100, lang_get_text(text_ids::chart_value_weight_tenths, {.p1 = 0, .p2 = 1})},
        {2, 237549, lang_get_text(text_ids::chart_value_weight_tenths, {.p1 = 237, .p2 = 5})},  // rounded
        {3, 255, lang_format_int(255)},
        {1, 0xFFFFFFFFu, lang_get_text(text_ids::chart_value_height, {.p1 = INT_MAX})},
    };
    for (const value_case& c : cases)
        EXPECT_EQ(compare_chart_tab::value_text(c.units, c.value), c.expected) << c.units << " " << c.value;
}

}  // namespace
