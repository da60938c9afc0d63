// The where-to-find list of known Pokémon over the real encounter table, with the games'
// version tree: Pikachu's columns and chances, Eevee as a gift, Snorlax woken by the flute,
// Magikarp's many rows, Raichu and Pichu had without an encounter, and the "found in" sets
// of the filter (Viridian Forest in Yellow).
#include "dex/dex_encounter_query.h"
#include "dex/dex_table.h"
#include "dex_list/encounter_texts.h"
#include "dex_list/evolution_method_text.h"
#include "dex_list/found_in.h"
#include "dex_list/where_to_find.h"
#include "dex_window/version_table.h"
#include "dex_window/where_versions.h"
#include "lang/lang_wrappers.h"
#include "tests/support/real_program_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int red = 0, blue = 1, yellow = 2, crystal = 5, ruby = 6, firered = 9;
constexpr int bulbasaur = 1, ivysaur = 2, pikachu = 25, eevee = 133, snorlax = 143, magikarp = 129, pichu = 172;
constexpr int walk = 1, gift = 7, flute = 10;
constexpr int caterpie = 10, metapod = 11, pidgey = 16, pidgeotto = 17;
// Version table rows: Red and Blue, Yellow, Gold and Silver, Crystal, Ruby to Emerald,
// FireRed and LeafGreen, and the root.
constexpr int row_rb = 3, row_y = 4, row_gs = 8, row_c = 9, row_rse = 16, row_frlg = 19;

class where_to_find_data_test : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_ready = load_real_program_data();
        if (s_ready)
            s_ways = all_obtain_ways(pokemon_table, encounter_table);
    }
    static void TearDownTestSuite() { unload_real_program_data(); }
    void SetUp() override {
        if (!s_ready || encounter_table.empty())
            GTEST_SKIP() << "DUVI_PROGRAM_DIR does not hold the Dex and the language module";
    }
    static std::vector<where_row> rows_of(int species) {
        return where_rows(encounter_table, species, obtain_ways_of(s_ways, species));
    }
    static std::vector<int> groups_of(int species) {
        return group_where_versions(rows_of(species), game_version_tree(), version_root);
    }
    // "place | method | conditions | levels" of every row that holds in `version`, with its chance.
    static std::vector<std::string> cells(int species, int version) {
        const std::vector<where_row> rows = rows_of(species);
        const int column = version_row_of(version);
        std::vector<std::string> out;
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            if (!rows[static_cast<std::size_t>(r)].in(version))
                continue;
            std::string line;
            for (int c : {where_column_place, where_column_method, where_column_conditions, where_column_levels, column})
                line += (line.empty() ? "" : " | ") +
                        where_cell_text(pokemon_table, encounter_table, rows, r, c, game_version_tree());
            out.push_back(line);
        }
        return out;
    }
    // The texts of the language module the program folder holds.
    static std::string chance(int percent) { return lang_get_text(text_ids::where_chance, {.p1 = percent}); }
    static std::string method(int code) { return encounter_method_text(code); }
    static std::string line(const std::string& place, int method_code, const std::string& conditions,
                            const std::string& levels, int percent) {
        return place + " | " + method(method_code) + " | " + conditions + " | " + levels + " | " + chance(percent);
    }
    static inline bool s_ready = false;
    static inline std::vector<dex_obtain_ways> s_ways;
};

TEST_F(where_to_find_data_test, the_game_tree_has_the_eleven_versions_as_its_leaves) {
    const where_version_tree tree = game_version_tree();
    EXPECT_EQ(tree_versions(tree, version_root), 0x7FF);
    EXPECT_EQ(tree_versions(tree, row_rb), 0b11);
    EXPECT_EQ(tree_versions(tree, 20), 0);  // "other games"
    EXPECT_EQ(tree_versions(tree, 21), tree_versions(tree, row_frlg));
    for (int v = 0; v < dex_encounter_version_count; ++v)
        EXPECT_EQ(tree[static_cast<std::size_t>(version_row_of(v))].version, v);
    EXPECT_EQ(version_row_of(11), 0);
}

TEST_F(where_to_find_data_test, pikachu_by_version) {
    // Red and Blue agree, so do Gold and Silver, Ruby to Emerald and FireRed with LeafGreen;
    // Yellow gives it away and Crystal has no Pikachu at night but one at the Prize Corner.
    EXPECT_EQ(where_version_columns(groups_of(pikachu), game_version_tree(), 0x7FF), (std::vector<int>{row_rb, row_y, row_gs, row_c, row_rse, row_frlg}));
    EXPECT_EQ(cells(pikachu, red), (std::vector<std::string>{line("Kanto Power Plant", walk, "", "20\x96" "24", 25),
                                                             line("Viridian Forest", walk, "", "3\x96" "5", 5)}));
    EXPECT_EQ(cells(pikachu, yellow), (std::vector<std::string>{line("Pallet Town", gift, "", "5", 100)}));
    const std::vector<std::string> crystal_rows = cells(pikachu, crystal);
    ASSERT_EQ(crystal_rows.size(), 3u);
    const std::string coins = lang_get_text(text_ids::encounter_condition_coins, {.p1 = 2222});
    EXPECT_EQ(crystal_rows[0], line("Celadon City, Prize Corner", gift, coins, "25", 100));
    EXPECT_EQ(cells(pikachu, ruby).size(), 3u);
}

TEST_F(where_to_find_data_test, eevee_snorlax_and_magikarp) {
    EXPECT_EQ(cells(eevee, red), (std::vector<std::string>{line("Celadon City, Celadon Mansion rooftop", gift, "", "25", 100)}));
    EXPECT_EQ(cells(snorlax, firered), (std::vector<std::string>{line("Route 12", flute, "", "30", 100),
                                                                 line("Route 16", flute, "", "30", 100)}));
    // Snorlax: one column for generation 1 and the remakes' equal rows, one for generation 2.
    const std::vector<int> snorlax_groups = groups_of(snorlax);
    EXPECT_NE(std::find(snorlax_groups.begin(), snorlax_groups.end(), 5), snorlax_groups.end());
    EXPECT_GT(rows_of(magikarp).size(), 300u);
    EXPECT_EQ(groups_of(magikarp).size(), 11u - 3u);  // Red/Blue, Gold/Silver, Ruby/Sapphire share
}

TEST_F(where_to_find_data_test, a_pokemon_without_an_encounter_says_how_it_is_had) {
    // Ivysaur is found nowhere: it evolves from Bulbasaur in every version that has it.
    const std::vector<where_row> rows = rows_of(ivysaur);
    ASSERT_FALSE(rows.empty());
    const where_row& first = rows.front();
    EXPECT_FALSE(first.encounter());
    EXPECT_EQ(first.way.kind, dex_obtain_kind::evolve);
    EXPECT_EQ(first.way.from, bulbasaur);
    EXPECT_TRUE(first.in(red));
    EXPECT_TRUE(first.in(firered));
    const std::string text = where_cell_text(pokemon_table, encounter_table, rows, 0, where_column_place, game_version_tree());
    const std::string name = get_string(pokemon_table, bulbasaur, 0x100);
    EXPECT_EQ(text, lang_get_text(text_ids::where_evolve, {.p5 = name.c_str()}));
    EXPECT_EQ(where_cell_text(pokemon_table, encounter_table, rows, 0, where_column_method, game_version_tree()),
              evolution_method_text(pokemon_table, ivysaur));
    EXPECT_EQ(where_cell_text(pokemon_table, encounter_table, rows, 0, version_row_of(red), game_version_tree()),
              lang_get_text(text_ids::where_obtain_mark));
    // Pichu: an egg in Crystal's Route 34, bred from Pikachu elsewhere in generations 2 and 3,
    // and no Pokémon of generation 1.
    bool bred = false, not_in_version = false;
    for (const where_row& row : rows_of(pichu)) {
        bred = bred || (row.way.kind == dex_obtain_kind::breed && row.way.from == pikachu && row.in(3));
        not_in_version = not_in_version || (row.way.kind == dex_obtain_kind::not_in_version && row.in(red));
    }
    EXPECT_TRUE(bred);
    EXPECT_TRUE(not_in_version);
}

TEST_F(where_to_find_data_test, who_is_found_in_viridian_forest_in_yellow) {
    const encounter_query query;
    int forest = -1;
    for (int p : query.places_of(yellow))
        if (query.place(p).location == "Viridian Forest")
            forest = p;
    ASSERT_GE(forest, 0);
    const dex_species_set found = query.species_at(yellow, forest);
    std::vector<int> numbers;
    for (int n = 1; n < dex_encounter_species_end; ++n)
        if (found.test(static_cast<std::size_t>(n)))
            numbers.push_back(n);
    EXPECT_EQ(numbers, (std::vector<int>{caterpie, metapod, pidgey, pidgeotto}));
    // The version's submenu offers V among its letters and walking among its methods.
    bool letter_v = false, walking = false;
    for (const found_in_entry& e : found_in_version_entries(query, yellow)) {
        letter_v = letter_v || (e.kind == found_in_entry::letter && e.value == 'V');
        walking = walking || (e.kind == found_in_entry::method && e.value == 1);
    }
    EXPECT_TRUE(letter_v);
    EXPECT_TRUE(walking);
}

}  // namespace
