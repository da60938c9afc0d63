// Where each Pokémon is found, checked on the Dex archives the build made from the committed
// encounter table (and again on those compiled from the tables alone): the games' facts that
// a user asks for first, the sums and merges the importer makes, and the ways of a Pokémon
// without an encounter.
#include "dex/dex_encounter_query.h"
#include "dex/dex_loader.h"
#include "dex/dex_obtain.h"
#include "dex/dex_table.h"
#include "tests/support/capture_output.h"
#include "tests/support/program_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

enum version { red, blue, yellow, gold, silver, crystal, ruby, sapphire, emerald, firered, leafgreen };

int method_code(const char* identifier) { return dex_encounter_code(dex_encounter_methods, identifier); }
int condition_code(const char* identifier) { return dex_encounter_code(dex_encounter_conditions, identifier); }

struct row_view {
    std::string location, area, method;
    std::vector<int> conditions;
    int min_level, max_level, chance;
    bool operator==(const row_view&) const = default;
};
std::ostream& operator<<(std::ostream& os, const row_view& r) {
    os << r.location << " / " << r.area << " / " << r.method << " [";
    for (int c : r.conditions)
        os << c << ' ';
    return os << "] " << r.min_level << "-" << r.max_level << " " << r.chance << "%";
}

class dex_encounter_data_test : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const char* folder = std::getenv("DUVI_PROGRAM_DIR");
        if (!folder)
            return;
        capture_output out;
        use_program_folder(folder);
        clear_dex();
        start_dex();
        s_loaded = true;
    }
    static void TearDownTestSuite() {
        clear_dex();
        leave_program_folder();
    }
    void SetUp() override {
        if (!s_loaded)
            GTEST_SKIP() << "DUVI_PROGRAM_DIR is not set";
    }

    static std::vector<row_view> rows(int species, int version) {
        std::vector<row_view> out;
        const encounter_query query;
        for (const auto& row : query.rows(species, version)) {
            row_view v{query.place(row.place).location, query.place(row.place).area,
                       std::string(dex_encounter_methods[row.method]), {}, row.min_level, row.max_level, row.chance};
            for (const auto& c : query.conditions(row))
                v.conditions.push_back(c.code);
            out.push_back(v);
        }
        return out;
    }
    static std::vector<row_view> rows_at(int species, int version, const std::string& location) {
        std::vector<row_view> out;
        for (const auto& r : rows(species, version))
            if (r.location == location)
                out.push_back(r);
        return out;
    }
    static int place_index(const std::string& location, const std::string& area) {
        for (int p = 0; p < encounter_table.place_count(); ++p)
            if (encounter_table.place(p).location == location && encounter_table.place(p).area == area)
                return p;
        return -1;
    }
    static inline bool s_loaded = false;
};

using rows_t = std::vector<row_view>;

TEST_F(dex_encounter_data_test, pikachu_in_viridian_forest_in_red_and_blue_but_not_in_yellow) {
    // Red and Blue: slot 9 (4 %, level 3) and slot 10 (1 %, level 5) merge into one row.
    const rows_t forest = {{"Viridian Forest", "", "walk", {}, 3, 5, 5}};
    EXPECT_EQ(rows_at(25, red, "Viridian Forest"), forest);
    EXPECT_EQ(rows_at(25, blue, "Viridian Forest"), forest);
    // Yellow has no wild Pikachu: its only one is the starter, a gift in Pallet Town.
    EXPECT_EQ(rows(25, yellow), (rows_t{{"Pallet Town", "", "gift", {}, 5, 5, 100}}));
}

TEST_F(dex_encounter_data_test, pikachu_in_the_safari_zone_of_ruby_sapphire_and_emerald) {
    for (int v : {ruby, sapphire, emerald})
        EXPECT_EQ(rows_at(25, v, "Safari Zone"),
                  (rows_t{{"Safari Zone", "SE", "walk", {}, 25, 27, 5}, {"Safari Zone", "SW", "walk", {}, 25, 27, 5}}))
            << v;
}

TEST_F(dex_encounter_data_test, snorlax_eevee_feebas_raikou_and_unown) {
    // Snorlax blocks two roads, once each, woken by the Poké Flute.
    EXPECT_EQ(rows(143, red), (rows_t{{"Route 12", "", "pokeflute", {}, 30, 30, 100},
                                      {"Route 16", "", "pokeflute", {}, 30, 30, 100}}));
    EXPECT_EQ(rows(143, gold), (rows_t{{"Vermilion City", "", "pokeflute", {}, 50, 50, 100}}));
    // Eevee is a gift on the Celadon Mansion's roof; in Gold also a Game Corner prize.
    EXPECT_EQ(rows(133, red), (rows_t{{"Celadon City", "Celadon Mansion rooftop", "gift", {}, 25, 25, 100}}));
    EXPECT_EQ(rows_at(133, gold, "Celadon City"),
              (rows_t{{"Celadon City", "Prize Corner", "gift", {dex_condition_coins}, 15, 15, 100}}));
    // Feebas only on its tiles of Route 119.
    for (int v : {ruby, sapphire, emerald})
        EXPECT_EQ(rows(349, v), (rows_t{{"Route 119", "", "feebas-tile-fishing", {}, 20, 25, 50}})) << v;
    // Raikou roams once the beasts are awakened; in FireRed after the second Elite Four.
    const int awakened = condition_code("story-progress-awakened-beasts");
    for (int v : {gold, silver, crystal})
        EXPECT_EQ(rows(243, v), (rows_t{{"Roaming Johto", "", "roaming-grass", {awakened}, 40, 40, 10}})) << v;
    const auto firered_raikou = rows(243, firered);
    ASSERT_EQ(firered_raikou.size(), 1u);
    EXPECT_EQ(firered_raikou[0].method, "roaming-grass");
    EXPECT_EQ(firered_raikou[0].location, "Roaming Kanto");
    EXPECT_EQ(rows(243, ruby), rows_t{});
    // Unown fills the four chambers of the Ruins of Alph.
    for (int v : {gold, silver, crystal}) {
        const auto unown = rows(201, v);
        ASSERT_EQ(unown.size(), 4u) << v;
        for (const auto& r : unown) {
            EXPECT_EQ(r.location, "Ruins of Alph");
            EXPECT_EQ(r.area.rfind("interior ", 0), 0u) << r;
            EXPECT_EQ(r.method, "walk");
            EXPECT_EQ(r.chance, 100);
        }
    }
}

TEST_F(dex_encounter_data_test, the_chances_of_each_table_add_up_to_at_most_100_percent) {
    const std::vector<int> table_methods = {
        method_code("walk"),         method_code("old-rod"),         method_code("good-rod"),
        method_code("super-rod"),    method_code("surf"),            method_code("rock-smash"),
        method_code("seaweed"),      method_code("headbutt-low"),    method_code("headbutt-normal"),
        method_code("headbutt-high"), method_code("feebas-tile-fishing")};
    std::map<std::tuple<int, int, int, int>, int> sums;
    for (const auto& row : encounter_table.rows())
        if (std::find(table_methods.begin(), table_methods.end(), row.method) != table_methods.end())
            sums[{row.version, row.place, row.method, row.conditions}] += row.chance;
    ASSERT_GT(sums.size(), 1000u);
    for (const auto& [key, sum] : sums)
        EXPECT_LE(sum, 100) << "version " << std::get<0>(key) << " place "
                            << encounter_table.place(std::get<1>(key)).location << " method " << std::get<2>(key);
    // Walking in Pallet Town's neighbour: every Route 1 table of Red is whole.
    const int route1 = place_index("Route 1", "");
    ASSERT_GE(route1, 0);
    EXPECT_EQ((sums[{red, route1, method_code("walk"), 0}]), 100);
}

TEST_F(dex_encounter_data_test, silver_fishing_has_gold_times_and_route_45_dratini_is_level_10) {
    // Krabby by super rod in Cherrygrove City: 60 % at each time of day, as in Gold (the
    // source's Silver rows would add up to 180 % without a time).
    const int super_rod = method_code("super-rod");
    auto krabby = [&](int v) {
        std::vector<row_view> out;
        for (const auto& r : rows_at(98, v, "Cherrygrove City"))
            if (r.method == "super-rod")
                out.push_back(r);
        return out;
    };
    const rows_t expected = {
        {"Cherrygrove City", "", "super-rod", {condition_code("time-day")}, 40, 40, 60},
        {"Cherrygrove City", "", "super-rod", {condition_code("time-morning")}, 40, 40, 60},
        {"Cherrygrove City", "", "super-rod", {condition_code("time-night")}, 40, 40, 60}};
    EXPECT_EQ(krabby(silver), expected);
    EXPECT_EQ(krabby(gold), expected);
    EXPECT_GT(super_rod, 0);
    for (int v : {gold, silver, crystal})
        EXPECT_EQ(rows_at(147, v, "Route 45"), (rows_t{{"Route 45", "", "good-rod", {}, 20, 20, 10},
                                                      {"Route 45", "", "super-rod", {}, 10, 10, 30}}))
            << v;
    // Crystal's Route 13 walking tables have their times of day again.
    const int route13 = place_index("Route 13", "");
    for (const auto& row : encounter_table.rows())
        if (row.version == crystal && row.place == route13 && row.method == method_code("walk")) {
            EXPECT_EQ(encounter_table.conditions(row.conditions).size(), 1u);
        }
}

TEST_F(dex_encounter_data_test, who_else_is_found_in_viridian_forest_in_yellow) {
    const encounter_query query;
    const int forest = place_index("Viridian Forest", "");
    ASSERT_GE(forest, 0);
    const dex_species_set yellow_forest = query.species_at(yellow, forest);
    for (int n : {10, 11, 16, 17})  // Caterpie, Metapod, Pidgey, Pidgeotto
        EXPECT_TRUE(yellow_forest.test(static_cast<std::size_t>(n))) << n;
    EXPECT_FALSE(yellow_forest.test(25));
    EXPECT_TRUE(query.species_at(red, forest).test(25));
    // The places of a version are its own: Viridian Forest is not in Ruby.
    const auto ruby_places = query.places_of(ruby);
    EXPECT_EQ(std::find(ruby_places.begin(), ruby_places.end(), forest), ruby_places.end());
    const auto yellow_places = query.places_of(yellow);
    EXPECT_NE(std::find(yellow_places.begin(), yellow_places.end(), forest), yellow_places.end());
    // Feebas is the only Pokémon of the Feebas tiles.
    dex_species_set feebas;
    feebas.set(349);
    EXPECT_EQ(query.species_by(emerald, method_code("feebas-tile-fishing")), feebas);
}

TEST_F(dex_encounter_data_test, a_pokemon_without_an_encounter_says_how_it_is_had) {
    // Vaporeon in Red: from Eevee by the Water Stone.
    const auto vaporeon = how_obtained(pokemon_table, encounter_table, 134, red);
    EXPECT_TRUE(rows(134, red).empty());
    EXPECT_EQ(vaporeon.kind, dex_obtain_kind::evolve);
    EXPECT_EQ(vaporeon.from, 133);
    EXPECT_EQ(vaporeon.method, 'S');
    EXPECT_EQ(vaporeon.parameter, 'W');
    // Venusaur in Red: from Ivysaur, which is had from the starter Bulbasaur.
    EXPECT_EQ(how_obtained(pokemon_table, encounter_table, 3, red).from, 2);
    // Pichu in Gold hatches from Pikachu's egg.
    const auto pichu = how_obtained(pokemon_table, encounter_table, 172, gold);
    EXPECT_TRUE(rows(172, gold).empty());
    EXPECT_EQ(pichu.kind, dex_obtain_kind::breed);
    EXPECT_EQ(pichu.from, 25);
    // Ekans is Red's and not Blue's: in Blue neither it nor Arbok is had in any way.
    EXPECT_EQ(how_obtained(pokemon_table, encounter_table, 23, red).kind, dex_obtain_kind::encounter);
    EXPECT_EQ(how_obtained(pokemon_table, encounter_table, 23, blue).kind, dex_obtain_kind::not_obtainable);
    EXPECT_EQ(how_obtained(pokemon_table, encounter_table, 24, blue).kind, dex_obtain_kind::not_obtainable);
    // Mew is in no version but Emerald (Faraway Island); Treecko is not in Red's Pokédex.
    EXPECT_EQ(how_obtained(pokemon_table, encounter_table, 151, red).kind, dex_obtain_kind::not_obtainable);
    EXPECT_EQ(how_obtained(pokemon_table, encounter_table, 151, emerald).kind, dex_obtain_kind::encounter);
    EXPECT_EQ(how_obtained(pokemon_table, encounter_table, 252, red).kind, dex_obtain_kind::not_in_version);
}

}  // namespace
