// The breeding search on a small hand-made world of one breeding cluster (6).
#include "dex/dex_learnsets.h"
#include "dex/dex_table.h"
#include "dex_list/egg_move_breeding.h"
#include "tests/dex_list/small_tables.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int cluster = 6;
constexpr int egg = dex_code_egg;
constexpr int field_group1 = 0xE, field_group2 = 0xF, field_male = 0x11, field_female = 0x12, field_from = 0x1A;

// A species with its egg groups and gender shares, and learn codes of cluster 6 for moves.
void add_species(dex_table& table, int number, int group1, int group2, int male, int female,
                 const std::vector<std::pair<int, int>>& moves, int from = 0) {
    add_record(table, number, "P" + std::to_string(number),
               {{field_group1, group1}, {field_group2, group2}, {field_male, male}, {field_female, female},
                {field_from, from}});
    int e = 0;
    for (const auto& [move, code] : moves) {
        set_list_value(table, number, dex_learnset_field, e, 0, move);
        set_list_value(table, number, dex_learnset_field, e, cluster, code);
        ++e;
    }
}

std::vector<int> species_of(const std::vector<breeding_father>& fathers) {
    std::vector<int> out;
    for (const auto& f : fathers)
        out.push_back(f.species);
    return out;
}

class egg_move_breeding_test : public ::testing::Test {
protected:
    void SetUp() override {
        add_species(table, 1, 1, 0, 50, 50, {{500, egg}, {501, egg}});  // the mother's family
        add_species(table, 2, 1, 0, 50, 50, {{500, 20}, {500, 12}});     // a father, twice listed
        add_species(table, 3, 2, 0, 50, 50, {{501, 105}});               // by TM, in another group
        add_species(table, 4, 1, 2, 50, 50, {{501, egg}});               // the bridge of both groups
        add_species(table, 5, 10, 0, 0, 0, {{502, egg}});                // genderless
        add_species(table, 6, 10, 0, 0, 0, {{502, 30}}, 5);              // ... and its evolution
        add_species(table, 7, 10, 0, 50, 50, {{502, 10}});               // shares the group, not the family
        add_species(table, 8, 8, 0, 100, 0, {{503, egg}});               // male only, nobody teaches it
        add_species(table, 9, 13, 0, 0, 0, {});                          // Ditto
        add_species(table, 10, 15, 0, 50, 50, {{504, egg}});             // a baby
        add_species(table, 11, 5, 0, 50, 50, {}, 10);                    // ... that breeds once evolved
        add_species(table, 12, 5, 0, 50, 50, {{504, 1}});
        add_species(table, 13, 15, 0, 0, 0, {{505, egg}});               // a legend
        add_species(table, 14, 1, 0, 0, 100, {{500, egg}});              // female only
        add_species(table, 15, 1, 0, 0, 100, {{500, 5}});                // knows it, cannot father
        add_species(table, 16, 1, 0, 50, 50, {{500, 251}});              // a tutor's father
        add_species(table, 17, 17, 0, 50, 50, {{506, egg}}, 17);         // evolves from itself
    }
    dex_table table;
};

TEST_F(egg_move_breeding_test, fathers_share_a_group_can_be_male_and_learn_it) {
    const breeding_answer a = egg_move_breeding(table, cluster).answer(1, 500);
    EXPECT_EQ(a.kind, breeding_case::fathers);
    EXPECT_EQ(a.mother, 1);
    EXPECT_EQ(species_of(a.fathers), (std::vector<int>{2, 16}));
    EXPECT_EQ(a.fathers[0].level, 12);  // its lowest level
    EXPECT_EQ(a.fathers[1].level, 0);   // by tutor
    // A female-only mother takes the same fathers.
    EXPECT_EQ(species_of(egg_move_breeding(table, cluster).answer(14, 500).fathers), (std::vector<int>{2, 16}));
}

TEST_F(egg_move_breeding_test, a_chain_through_a_father_that_hatched_with_it) {
    const breeding_answer a = egg_move_breeding(table, cluster).answer(1, 501);
    ASSERT_EQ(a.kind, breeding_case::chains);
    ASSERT_EQ(a.chains.size(), 1u);
    EXPECT_EQ(a.chains[0].steps, (std::vector<int>{4, 3}));
    EXPECT_EQ(a.chains[0].level, 0);
}

TEST_F(egg_move_breeding_test, families_and_cases_without_fathers) {
    const egg_move_breeding b(table, cluster);
    struct case_ {
        int egg_species, move;
        breeding_case kind;
        int mother;
        bool with_ditto;
        std::vector<int> fathers;
    };
    const case_ cases[] = {
        // Genderless: only its own family, with Ditto; a group mate does not count.
        {5, 502, breeding_case::fathers, 5, true, {6}},
        {8, 503, breeding_case::no_father, 8, true, {}},       // male only, nobody of its own learns it
        {9, 500, breeding_case::ditto, 0, false, {}},
        {10, 504, breeding_case::fathers, 11, false, {12}},     // the baby's evolution breeds
        {13, 505, breeding_case::cannot_breed, 0, false, {}},
        {1, 502, breeding_case::not_an_egg_move, 0, false, {}},
        {17, 506, breeding_case::no_father, 17, false, {}},     // damaged evolution data
        {0, 500, breeding_case::not_an_egg_move, 0, false, {}},
        {999, 500, breeding_case::not_an_egg_move, 0, false, {}},
        {1, 99999, breeding_case::not_an_egg_move, 0, false, {}},
    };
    for (const case_& c : cases) {
        const breeding_answer a = b.answer(c.egg_species, c.move);
        EXPECT_EQ(a.kind, c.kind) << c.egg_species;
        EXPECT_EQ(a.mother, c.mother) << c.egg_species;
        EXPECT_EQ(a.with_ditto, c.with_ditto) << c.egg_species;
        EXPECT_EQ(species_of(a.fathers), c.fathers) << c.egg_species;
    }
    // Generation 1 has no eggs.
    EXPECT_EQ(egg_move_breeding(table, 1).answer(1, 500).kind, breeding_case::no_eggs);
    EXPECT_EQ(egg_move_breeding(table, 2).answer(1, 500).kind, breeding_case::no_eggs);
}

TEST(egg_move_breeding_empty, an_empty_table_answers_without_a_fault) {
    dex_table table;
    EXPECT_EQ(egg_move_breeding(table, cluster).answer(1, 500).kind, breeding_case::not_an_egg_move);
}

}  // namespace
