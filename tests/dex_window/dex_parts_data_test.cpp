// The evolution view and the comparison chart over the real Dex, skin and language module of
// the program folder: a scheme for every Pokémon, the method labels of known families, the
// evolution tabs of Eevee and Wurmple, a press on Vaporeon, and the chart over the Water types
// in the linear and the logarithmic style. The tabs are saved as PNG files to look at.
#include "dex/dex_loader.h"
#include "dex/dex_table.h"
#include "dex_window/compare_chart_tab.h"
#include "dex_window/evolution_family.h"
#include "dex_window/evolution_view.h"
#include "lang/lang_wrappers.h"
#include "lang/language.h"
#include "lang/language_choice.h"
#include "dex_list/column_kinds.h"
#include "ovui/menu_item.h"
#include "duvi/tw_template.h"
#include "duvi/ui_data.h"
#include "ovui/tw_comparechart.h"
#include "ovui/tw_ovback.h"
#include "tests/dex_window/evolution_drawing.h"
#include "tests/dex_window/part_host.h"
#include "tests/support/program_folder.h"
#include "tests/support/real_program_data.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

namespace {

using text_ids::text_id;

// Checks the evolution view and the comparison chart against the real Pokémon table. The suite
// loads the program data once, and a test is skipped when that failed. SetUp then indexes the
// table in the shared `state`, which both parts are constructed with, and places the parts in the
// test window. From there a test calls `build_evolution`, sends menu notifications or clicks, and
// reads back the drawing, the menu items or the chart's series. The expected numbers for the chart
// and the letter menu are worked out directly from `pokemon_table`, not taken from the parts.
class dex_parts_data_test : public part_window_test {
protected:
    static void SetUpTestSuite() {
        s_ready = load_real_program_data();
    }
    static void TearDownTestSuite() {
        unload_real_program_data();
    }
    // The skip comes before the base class has set anything up, so a run without data does not
    // even create the window. Googletest still calls TearDown after a skip.
    void SetUp() override {
        if (!s_ready)
            GTEST_SKIP() << "DUVI_PROGRAM_DIR does not hold the Dex and the language module";
        part_window_test::SetUp();
        // A skip or a failed ASSERT inside the base SetUp only leaves that function, so it has to
        // be asked for here before the window is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(ready);
        state.pokemon_index.build_index(pokemon_table, 2);
        view = std::make_unique<evolution_view>(*window, menus, state);
        chart = std::make_unique<compare_chart_tab>(*window, menus, state);
        // The window gets plain pointers; the fixture's unique_ptr members stay the owners.
        window->parts = {view.get(), chart.get()};
        view->build();
        chart->build();
        chart->refresh_measures();
    }
    // Both parts were constructed on the window, so they go before the base class tears it down.
    // After a skipped SetUp both pointers are null and the resets do nothing.
    void TearDown() override {
        view.reset();
        chart.reset();
        part_window_test::TearDown();
    }
    static std::string text(text_id id, const lang_values& v = {}) { return lang_get_text(id, v); }
    // The inner text is a temporary that lives until the end of the whole expression, so its
    // `c_str()` is valid during the outer call. Keeping that pointer for a later statement would
    // leave it dangling.
    static std::string stone(int n) { return text(text_ids::evolution_stone, {.p5 = text(text_ids::stone_name.id(n)).c_str()}); }

    static inline bool s_ready = false;
    std::unique_ptr<evolution_view> view;
    std::unique_ptr<compare_chart_tab> chart;
};

// A shape is the number of members in each stage: Wurmple's family has 265, then 266 and 268, then
// 267 and 269, which gives {1, 2, 2}. Comparing whole sets fails on an unexpected shape as well as
// on one that no longer occurs.
TEST_F(dex_parts_data_test, every_pokemon_gets_a_scheme_and_the_shapes_are_those_of_the_games) {
    std::set<std::vector<std::size_t>> shapes;
    std::map<int, int> schemes;
    for (int p = 1; p <= 386; ++p) {
        const evolution_stages stages = collect_evolution_family(pokemon_table, evolution_base(pokemon_table, p));
        std::vector<std::size_t> shape;
        for (const auto& stage : stages)
            shape.push_back(stage.size());
        shapes.insert(shape);
        // Stored under every Pokémon and not only under the base, so 25 can be looked up below
        // although its family starts at 172.
        schemes[p] = evolution_scheme(stages);
        EXPECT_NE(schemes[p], 0) << p;
    }
    using s = std::vector<std::size_t>;
    EXPECT_EQ(shapes, (std::set<s>{{1}, {1, 1}, {1, 1, 1}, {1, 2}, {1, 3}, {1, 5}, {1, 1, 2}, {1, 2, 2}}));
    // One family for each scheme from 1 to 8, so a mix-up between two schemes shows even though
    // both are nonzero.
    const std::pair<int, int> known[] = {{133, 5}, {265, 8}, {25, 6}, {95, 2}, {236, 4}, {290, 3}, {43, 7}, {151, 1}};
    for (const auto& [p, scheme] : known)
        EXPECT_EQ(schemes[p], scheme) << p;
}

TEST_F(dex_parts_data_test, evolution_labels_read_right_for_known_families) {
    struct family_case {
        // Any member may be the one shown, not just the base: 25 is in the middle of its family,
        // and 267 is in the last stage of Wurmple's.
        int shown;
        std::vector<std::pair<int, std::string>> members;  // record and its label, base first
    };
    // Members are listed stage by stage, not branch by branch, so both second-stage members of
    // Wurmple's family come before the two third-stage ones. The labels are fetched from the
    // language module, which keeps the cases independent of the language in use.
    const family_case cases[] = {
        {25, {{172, ""}, {25, text(text_ids::evolution_friendship)}, {26, stone(0)}}},
        {95, {{95, ""}, {208, text(text_ids::evolution_trade, {.p5 = text(text_ids::trade_item_name.id(1)).c_str()})}}},
        {133,
         {{133, ""},
          {134, stone(5)},
          {135, stone(0)},
          {136, stone(2)},
          {196, text(text_ids::evolution_friendship_day)},
          {197, text(text_ids::evolution_friendship_night)}}},
        {237,
         {{236, ""},
          {106, text(text_ids::evolution_attack_higher)},
          {107, text(text_ids::evolution_attack_lower)},
          {237, text(text_ids::evolution_attack_equal)}}},
        {350, {{349, ""}, {350, text(text_ids::evolution_beauty)}}},
        {290, {{290, ""}, {291, text(text_ids::evolution_level, {.p1 = 20})}, {292, text(text_ids::evolution_free_slot)}}},
        {267,
         {{265, ""},
          {266, text(text_ids::evolution_random_first)},
          {268, text(text_ids::evolution_random_second)},
          {267, text(text_ids::evolution_level, {.p1 = 10})},
          {269, text(text_ids::evolution_level, {.p1 = 10})}}},
    };
    for (const family_case& c : cases) {
        // The return value is the base of the family: showing 25 returns 172.
        EXPECT_EQ(view->build_evolution(c.shown), c.members[0].first) << c.shown;
        const evolution_drawing d = read_drawing(*view->box());
        ASSERT_EQ(d.members.size(), c.members.size()) << c.shown;
        // The base has no method label, so there is one label fewer than members, and label i - 1
        // belongs to member i. The two size checks are ASSERTs because the loop below indexes by
        // them.
        ASSERT_EQ(d.labels.size(), c.members.size() - 1) << c.shown;
        for (std::size_t i = 0; i < c.members.size(); ++i) {
            EXPECT_EQ(d.members[i].hotspot_value, c.members[i].first) << c.shown;
            // Exactly the shown member is highlighted; for 25 that is the second card, while 172
            // and 26 stay plain.
            EXPECT_EQ(d.members[i].highlighted, c.members[i].first == c.shown) << c.shown;
            EXPECT_EQ(d.members[i].name, get_string(pokemon_table, c.members[i].first, 0x100));
            if (i > 0) {
                EXPECT_EQ(d.labels[i - 1].text, c.members[i].second) << c.shown << " " << c.members[i].first;
            }
        }
        // The expected labels come from the language module too, so a missing text could match an
        // equally empty label. This rules that out for the first evolution of each family.
        EXPECT_FALSE(c.members[1].second.empty());
    }
    EXPECT_EQ(m_log.infos, "");
}

// Every method label of every family, in both languages: its text is not cut, it lies on the
// background, and it covers neither another label's text, a member's card nor an arrow of the
// background (read from the scheme's own mask); and no card hides a piece of an arrow, so that
// every arrow's head shows where it meets its card.
TEST_F(dex_parts_data_test, every_method_label_is_readable_on_the_background) {
    // The comparisons are strict, so rectangles that only touch do not overlap: one from x 0 with
    // width 10 and one starting at x 10 are apart.
    const auto overlap = [](const tw_rect& a, const tw_rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    // The text's own place: centred in the label.
    const auto text_rect = [](const evolution_drawing::label& label) {
        // With a label 100 wide and a text 60 wide the text starts 20 to the right of the label's
        // edge. Only this part has to be clear of other things; the empty margins of a label may
        // lie over them.
        return tw_rect{label.rect.x + (label.rect.w - label.text_w) / 2, label.rect.y, label.text_w, label.rect.h};
    };
    // The pixels of the background's arrows inside a rectangle, as "x,y" of the first one met
    // and their count (none without a background). A pixel counts from an eighth of full
    // cover: the faint edge that smooths a stroke is no arrow to read through.
    const auto arrow_pixels = [](const tw_ovback* back, const tw_rect& r) {
        std::string first;
        int count = 0;
        const std::string* mask = back ? ui_data_part(back->mask_file(), back->mask_part()) : nullptr;
        if (!mask)
            return std::pair{first, count};
        // The rectangle is clipped to the picture first, since a negative coordinate would turn
        // into a wrong index into the mask.
        for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, evolution_picture_h); ++y)
            for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, evolution_picture_w); ++x) {
                // The mask is read as one byte a pixel, row after row, each row
                // `evolution_picture_w` long.
                const std::size_t i = static_cast<std::size_t>(y) * evolution_picture_w + static_cast<std::size_t>(x);
                // The cast matters where char is signed: a strong pixel of 128 or more would be
                // negative there and fall below the limit. 32 is an eighth of the 256 steps of a
                // byte.
                if (i < mask->size() && static_cast<unsigned char>((*mask)[i]) >= 32) {
                    if (count++ == 0)
                        first = std::to_string(x) + "," + std::to_string(y);
                }
            }
        return std::pair{first, count};
    };
    const char* before = std::getenv("DUVI_LANGUAGE");
    // The value is copied because a later setenv may invalidate the pointer that getenv gave.
    // After that `before` only tells whether the variable was set at all.
    const std::string kept = before ? before : "";
    for (const char* language : {"en", "cz"}) {
        setenv("DUVI_LANGUAGE", language, 1);
        // The earlier choice and the loaded language are both dropped before the start, so that
        // the new value of the variable is the one read.
        reset_language_choice();
        reset_language();
        ASSERT_TRUE(start_language()) << language;
        std::set<int> bases;
        for (int p = 1; p <= 386; ++p) {
            const int base = evolution_base(pokemon_table, p);
            // Each family is drawn once per language: 172, 25 and 26 share the base 172, and only
            // the first of them gets past this line.
            if (!bases.insert(base).second)
                continue;
            view->build_evolution(base);
            const evolution_drawing d = read_drawing(*view->box());
            for (std::size_t i = 0; i < d.labels.size(); ++i) {
                const auto& label = d.labels[i];
                const tw_rect text = text_rect(label);
                const std::string where = std::string(language) + " " + std::to_string(base) + " \"" + label.text + "\"";
                EXPECT_LE(label.text_w, label.rect.w) << where;
                // Here the whole label counts, margins included, not just its text.
                EXPECT_TRUE(label.rect.x >= 0 && label.rect.y >= 0 && label.rect.x + label.rect.w <= evolution_picture_w &&
                            label.rect.y + label.rect.h <= evolution_picture_h)
                    << where;
                // Starting at i + 1 compares each pair once and never a label with itself.
                for (std::size_t j = i + 1; j < d.labels.size(); ++j)
                    EXPECT_FALSE(overlap(text, text_rect(d.labels[j]))) << where << " and \"" << d.labels[j].text << "\"";
                for (const auto& member : d.members)
                    EXPECT_FALSE(overlap(text, member.view->rect())) << where << " and the card of " << member.name;
                const auto [at, count] = arrow_pixels(d.background, text);
                EXPECT_EQ(count, 0) << where << " lies over " << count << " pixels of an arrow, the first at " << at;
            }
            // `arrow_pixels` reports zero when there is no background, so without this check a
            // family with a missing picture would pass.
            ASSERT_NE(d.background, nullptr) << base;
            for (const auto& member : d.members) {
                const auto [at, count] = arrow_pixels(d.background, member.view->rect());
                EXPECT_EQ(count, 0) << language << " " << base << ": the card of " << member.name << " hides " << count
                                    << " pixels of an arrow, the first at " << at;
            }
        }
    }
    // An unset variable and an empty one both leave `kept` empty, so the pointer decides between
    // setting it back and removing it. The language is then started again under the restored
    // value.
    if (before)
        setenv("DUVI_LANGUAGE", kept.c_str(), 1);
    else
        unsetenv("DUVI_LANGUAGE");
    reset_language_choice();
    reset_language();
    EXPECT_TRUE(start_language());
}

// The drawing is read anew after each rebuild, because `build_evolution` replaces the family that
// the earlier reading described.
TEST_F(dex_parts_data_test, the_evolution_tabs_of_eevee_and_wurmple_and_a_press_on_vaporeon) {
    EXPECT_EQ(view->build_evolution(133), 133);
    show_tab(2);
    save_frame("evolution_eevee");
    evolution_drawing d = read_drawing(*view->box());
    ASSERT_NE(d.background, nullptr);
    EXPECT_EQ(d.background->mask_part(), 5);
    // In the order of the members: the base 133 first, then 134, 135, 136, 196 and 197.
    const box_point eevee_places[] = {{171, 19}, {55, 227}, {175, 257}, {299, 226}, {33, 90}, {319, 90}};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(d.members[i].place, eevee_places[i]) << i;

    // A click on Vaporeon's view reports Vaporeon.
    const platform_point at = offset_in_window(*d.members[1].view);
    // Cleared so that the entry counted below can only come from the click.
    window->log.clear();
    click(at.x + 30, at.y + 30);
    ASSERT_EQ(window->log.size(), 1u);
    // The eleven characters end with the comma after 134, so the rest of the entry is left out of
    // the comparison.
    EXPECT_EQ(window->log[0].substr(0, 11), "cEVO 1 134,");

    EXPECT_EQ(view->build_evolution(265), 265);
    show_tab(2);
    save_frame("evolution_wurmple");
    d = read_drawing(*view->box());
    ASSERT_NE(d.background, nullptr);
    EXPECT_EQ(d.background->mask_part(), 8);
    EXPECT_EQ(state.family, (std::vector<int>{265, 266, 268, 267, 269}));
    // The other three-stage schemes, to look at.
    for (const auto& [p, name] : {std::pair{25, "evolution_pikachu"}, {43, "evolution_oddish"}, {151, "evolution_mew"}}) {
        view->build_evolution(p);
        show_tab(2);
        save_frame(name);
    }
    EXPECT_EQ(m_log.infos, "");
}

TEST_F(dex_parts_data_test, the_letter_submenu_for_m_lists_every_pokemon_named_m_ten_a_column) {
    menu_items items;
    tw_result answer = 0;
    // The letter sits above the low byte of the menu kind: 'M' is 0x4D, which makes 0x4004D02
    // here.
    ASSERT_TRUE(chart->on_menu_notify(NOTIFY_TYPE_MENU_FILLSUBMENU, 0, 0x4000000 + 256 * 'M' + 2, &items, answer));
    std::vector<int> expected;
    for (int p = 1; p <= 386; ++p)
        if (get_string(pokemon_table, p, 0x100)[0] == 'M')
            expected.push_back(p);
    // With at least 21 names there are two column breaks or more, so the break rule is tested more
    // than once.
    ASSERT_GT(expected.size(), 20u);
    std::vector<int> listed;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].item_flags == MENU_ITEM_COLUMN_BREAK) {
            // A break may only follow a full column, that is after 10, 20, 30 entries and so on.
            EXPECT_EQ(listed.size() % 10, 0u);
            continue;
        }
        listed.push_back(items[i].item_id);
        EXPECT_EQ(items[i].text, get_string(pokemon_table, items[i].item_id, 0x100));
    }
    EXPECT_EQ(listed, expected);
    // No break follows the last entry: 20 names need (20 - 1) / 10 = 1 break, and 21 names need 2.
    EXPECT_EQ(items.size(), expected.size() + (expected.size() - 1) / 10);
}

TEST_F(dex_parts_data_test, the_chart_over_the_water_types_shows_their_statistics) {
    // The filter kind is searched for by its table field instead of being fixed, so a changed
    // order of the kinds does not break the test. If several match, the last one is taken.
    int type_kind = -1;
    for (int k = 0; k < kind_count(); ++k)
        if (kind_field(k) == 4 && kind_has_filter(k))
            type_kind = k;
    ASSERT_GE(type_kind, 0);
    constexpr int water = 3;
    filter_by_kind(state.pokemon_index, type_kind, water);
    const int n = state.pokemon_index.count();
    ASSERT_GT(n, 20);
    for (int r = 0; r < n; ++r) {
        const int p = state.pokemon_index.item(r);
        // A Pokémon has two type fields, and either of them being Water is enough to stay in the
        // list.
        ASSERT_TRUE(get_int(pokemon_table, p, 4) == water || get_int(pokemon_table, p, 5) == water) << p;
    }
    // Height, HP and Attack; the current Pokémon and a Pokémon by name between the statistics.
    const auto choose = [&](int kind, int id) {
        tw_result answer = 0;
        ASSERT_TRUE(chart->on_menu_notify(NOTIFY_TYPE_MENU, kind, id, nullptr, answer));
    };
    choose(0x2000001, 3);
    choose(0x2000002, 4);
    choose(0x3000001, 0x5000000);
    choose(0x4000000 + 256 * 'G' + 3, 130);  // Gyarados
    // Changed after the menu choices, so the chart must take the new current Pokémon from `state`
    // when it refreshes.
    state.current_pokemon = 134;
    chart->refresh_statistics();

    // A std::function is used because the lambda has to call itself for the children. The search
    // is depth first and stops at the first chart.
    std::function<const tw_comparechart*(triwindow*)> find = [&](triwindow* w) -> const tw_comparechart* {
        if (auto* cc = dynamic_cast<tw_comparechart*>(w))
            return cc;
        if (auto* box = dynamic_cast<tw_container*>(w))
            for (int i = 0; i < box->children().size(); ++i)
                if (const tw_comparechart* f = find(box->children().get(i)))
                    return f;
        return nullptr;
    };
    const tw_comparechart* c = find(window.get());
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->series().size(), 3u);
    const int fields[] = {6, 0x13, 0x14};
    for (std::size_t m = 0; m < 3; ++m) {
        // The sum is 64 bits wide, and the division drops the fraction, so the expected average is
        // a whole number rounded towards zero for these values.
        std::int64_t sum = 0;
        int lo = INT32_MAX, hi = INT32_MIN;
        for (int r = 0; r < n; ++r) {
            const int v = get_int(pokemon_table, state.pokemon_index.item(r), fields[m]);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            sum += v;
        }
        // The order is part of the check: lowest, average, current Pokémon 134, the chosen 130,
        // highest. Lowest, average and highest cover the filtered list only.
        const std::vector<std::int32_t> expected = {lo, static_cast<std::int32_t>(sum / n),
                                                    get_int(pokemon_table, 134, fields[m]),
                                                    get_int(pokemon_table, 130, fields[m]), hi};
        EXPECT_EQ(c->series()[m].values, expected) << m;
    }
    EXPECT_EQ(c->series()[1].units, c->series()[2].units);
    show_tab(5);
    save_frame("chart_water_linear");
    choose(13, chart_style_log_mild);
    // `c` was found before the style was chosen, so the choice has to act on the existing chart
    // control and not replace it.
    EXPECT_EQ(c->style(), chart_style_log_mild);
    show_tab(5);
    save_frame("chart_water_log");
}

}  // namespace
