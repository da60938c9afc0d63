// How egg moves are bred, on the real Dex of the program folder.
#include "dex/dex_table.h"
#include "dex_list/egg_move_breeding.h"
#include "tests/support/real_program_data.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Learn-code clusters of the versions asked about.
constexpr int gold_silver = 3, ruby_sapphire = 5, emerald = 6, firered = 7;
constexpr int pichu = 172, pikachu = 25, charmander = 4, bulbasaur = 1, aron = 304, mankey = 56,
              magnemite = 81, ditto = 132, tyrogue = 236;
constexpr int volt_tackle = 344, dragon_dance = 349, charm = 204, smelling_salt = 265, meditate = 96,
              tackle = 33, rapid_spin = 229;

class egg_move_breeding_data_test : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_ready = load_real_program_data(); }
    static void TearDownTestSuite() { unload_real_program_data(); }
    void SetUp() override {
        if (!s_ready)
            GTEST_SKIP() << "DUVI_PROGRAM_DIR does not hold the Dex and the language module";
    }
    static std::vector<int> fathers(const breeding_answer& a) {
        std::vector<int> out;
        for (const auto& f : a.fathers)
            out.push_back(f.species);
        return out;
    }
    static inline bool s_ready = false;
};

TEST_F(egg_move_breeding_data_test, pichus_volt_tackle_comes_from_a_light_ball_in_emerald_only) {
    const breeding_answer e = egg_move_breeding(pokemon_table, emerald).answer(pichu, volt_tackle);
    EXPECT_EQ(e.kind, breeding_case::no_father);
    EXPECT_EQ(e.special, breeding_special::light_ball);
    EXPECT_EQ(e.mother, pikachu);  // Pichu itself cannot breed
    for (int cluster : {gold_silver, ruby_sapphire, firered})
        EXPECT_EQ(egg_move_breeding(pokemon_table, cluster).answer(pichu, volt_tackle).kind,
                  breeding_case::not_an_egg_move)
            << cluster;
}

TEST_F(egg_move_breeding_data_test, charmanders_dragon_dance_in_emerald_from_the_dragon_group) {
    const breeding_answer a = egg_move_breeding(pokemon_table, emerald).answer(charmander, dragon_dance);
    ASSERT_EQ(a.kind, breeding_case::fathers);
    // Horsea and Seadra, Gyarados, Kingdra and Altaria learn it by level and share the Dragon
    // group with Charmander's Monster and Dragon.
    EXPECT_EQ(fathers(a), (std::vector<int>{116, 117, 130, 230, 334}));
    EXPECT_EQ(a.fathers[2].level, 50);  // Gyarados
    // Not in Gold and Silver, which have no such move.
    EXPECT_EQ(egg_move_breeding(pokemon_table, gold_silver).answer(charmander, dragon_dance).kind,
              breeding_case::not_an_egg_move);
}

TEST_F(egg_move_breeding_data_test, chains_when_no_father_learns_it) {
    const egg_move_breeding b(pokemon_table, emerald);
    // Bulbasaur's Charm: a Shroomish that hatched with it from Togetic (Charm from the start).
    const breeding_answer charm_chain = b.answer(bulbasaur, charm);
    ASSERT_EQ(charm_chain.kind, breeding_case::chains);
    EXPECT_EQ(charm_chain.chains[0].steps, (std::vector<int>{285, 176}));
    EXPECT_EQ(charm_chain.chains[0].level, 1);
    // Aron's SmellingSalt: Whismur from Spinda from Makuhita, three fathers.
    const breeding_answer salt = b.answer(aron, smelling_salt);
    ASSERT_EQ(salt.kind, breeding_case::chains);
    EXPECT_EQ(salt.chains[0].steps, (std::vector<int>{293, 327, 296}));
    EXPECT_EQ(salt.chains[0].level, 31);
    // Every chain stays within the steps and the shortest come first.
    for (const breeding_answer& a : {charm_chain, salt}) {
        for (std::size_t i = 0; i < a.chains.size(); ++i) {
            EXPECT_LE(a.chains[i].steps.size(), std::size_t(egg_move_breeding::max_chain_steps));
            if (i > 0) {
                EXPECT_LE(a.chains[i - 1].steps.size(), a.chains[i].steps.size());
            }
        }
    }
}

TEST_F(egg_move_breeding_data_test, moves_and_families_no_father_gives) {
    const egg_move_breeding b(pokemon_table, emerald);
    // Mankey's Meditate: only the Human-Like group learns it, and no Field Pokémon bridges it.
    EXPECT_EQ(b.answer(mankey, meditate).kind, breeding_case::no_father);
    // Magnemite is genderless and has no egg moves; Ditto's eggs are its partner's.
    EXPECT_EQ(b.answer(magnemite, tackle).kind, breeding_case::not_an_egg_move);
    EXPECT_EQ(b.answer(ditto, tackle).kind, breeding_case::ditto);
    // Tyrogue's family is male only: the father is a Hitmontop of its own, bred with Ditto.
    const breeding_answer spin = b.answer(tyrogue, rapid_spin);
    EXPECT_TRUE(spin.with_ditto);
    EXPECT_EQ(fathers(spin), (std::vector<int>{237}));
}

}  // namespace
