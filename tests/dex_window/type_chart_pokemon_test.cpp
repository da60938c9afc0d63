// The type chart tab for well-known Pokémon of the real Dex, given their types and abilities
// as the detail page gives them: the combination strip, the ability strip, the generation 1
// chart that F5 chooses, and a screenshot of the tab for each.
#include "ovui/tw_typechart.h"
#include "tests/dex_window/chart_pictures.h"
#include "tests/dex_window/chart_tab_fixture.h"

#include <map>

namespace {

using names = std::vector<std::string>;

enum type_number : int {
    NORMAL = 1, FIRE, WATER, ELECTRIC, GRASS, ICE, FIGHTING, POISON, GROUND, FLYING, PSYCHIC, BUG, ROCK, GHOST,
    DRAGON, DARK, STEEL,
};
constexpr int charizard = 6, gengar = 94, snorlax = 143, shedinja = 292;

// The strip's pictures for every attacking type, with `normal` for the types not listed.
void expect_strip(const tw_container* bar, const std::map<int, names>& listed, const char* what) {
    for (int a = NORMAL; a <= STEEL; ++a) {
        const auto it = listed.find(a);
        EXPECT_EQ(strip_for(bar, a), it == listed.end() ? names{} : it->second) << what << ", attacking type " << a;
    }
}

TEST_F(chart_tab_test, charizard_fire_and_flying) {
    ASSERT_EQ(get_int(pokemon_table, charizard, 4), FIRE);
    ASSERT_EQ(get_int(pokemon_table, charizard, 5), FLYING);
    show_pokemon(charizard);
    window->show_type_tab();
    const tw_typechart* chart = window->chart();
    expect_strip(chart->combo_bar(),
                 {{ROCK, {"39"}}, {WATER, {"38"}}, {ELECTRIC, {"38"}}, {GROUND, {"35"}}, {GRASS, {"36"}},
                  {BUG, {"36"}}, {FIRE, {"37"}}, {FIGHTING, {"37"}}, {STEEL, {"37"}}},
                 "Charizard");
    expect_strip(chart->ability_bar(), {}, "Charizard's Blaze");
    save_frame("type_chart_charizard");
}

TEST_F(chart_tab_test, snorlax_thick_fat_halves_fire_and_ice) {
    ASSERT_EQ(get_int(pokemon_table, snorlax, 0xB), 47) << "Thick Fat, the second ability";
    show_pokemon(snorlax);
    window->show_type_tab();
    const tw_typechart* chart = window->chart();
    // Two abilities: the marker's broken ring says the change is not certain.
    expect_strip(chart->combo_bar(), {{FIGHTING, {"38"}}, {GHOST, {"35"}}, {FIRE, {"m124"}}, {ICE, {"m124"}}},
                 "Snorlax");
    expect_strip(chart->ability_bar(), {{FIRE, {"37"}}, {ICE, {"37"}}}, "Snorlax's Thick Fat");
    save_frame("type_chart_snorlax");
}

TEST_F(chart_tab_test, shedinja_wonder_guard_leaves_five_types) {
    show_pokemon(shedinja);
    window->show_type_tab();
    const tw_typechart* chart = window->chart();
    std::map<int, names> stopped;
    for (int a = NORMAL; a <= STEEL; ++a)
        if (a != FIRE && a != FLYING && a != ROCK && a != GHOST && a != DARK)
            stopped[a] = {"35"};
    expect_strip(chart->ability_bar(), stopped, "Shedinja's Wonder Guard");
    EXPECT_EQ(strip_for(chart->combo_bar(), NORMAL), (names{"35", "m126"})) << "one ability: a whole ring";
    EXPECT_EQ(strip_for(chart->combo_bar(), ROCK), (names{"38"}));
    save_frame("type_chart_shedinja");
}

TEST_F(chart_tab_test, gengar_levitate_removes_ground_and_f5_shows_generation_1) {
    show_pokemon(gengar);
    window->show_type_tab();
    const tw_typechart* chart = window->chart();
    EXPECT_EQ(strip_for(chart->combo_bar(), GROUND), (names{"38", "m126"}));
    expect_strip(chart->ability_bar(), {{GROUND, {"35"}}}, "Gengar's Levitate");
    EXPECT_EQ(cell_of(chart->grid(), GHOST, PSYCHIC), names{"38"});
    save_frame("type_chart_gengar");

    // F5 on the type chart tab: the window sends the chart mode 2.
    EXPECT_EQ(window->array2control("TpCg", NOTIFY_TYPE_CHANGEVAL, 2, 0, 0, nullptr), 0);
    EXPECT_EQ(cell_of(chart->grid(), GHOST, PSYCHIC), names{"35"});
    expect_strip(chart->ability_bar(), {}, "no abilities in generation 1");
    EXPECT_EQ(strip_for(chart->combo_bar(), GROUND), (names{"38"}));
    EXPECT_EQ(strip_for(chart->combo_bar(), PSYCHIC), (names{"38"}));
    EXPECT_EQ(strip_for(chart->combo_bar(), GHOST), (names{"38"}));
    EXPECT_EQ(strip_for(chart->combo_bar(), BUG), names{}) << "double on Poison, half on Ghost in generation 1";
    save_frame("type_chart_gengar_generation_1");
}

}  // namespace
