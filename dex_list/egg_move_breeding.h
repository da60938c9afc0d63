// How an egg move is bred: which fathers pass it to an egg in one version cluster, and when
// none learns it, the shortest chains of fathers that hatched with it themselves.
//
// The rules, as the games' own day-care code has them (the public disassemblies of Crystal,
// engine/pokemon/breeding.asm, and of Emerald, src/daycare.c):
// - Generation 1 has no eggs.
// - Two Pokémon breed when neither is in the no-eggs group, they share an egg group and are
//   male and female; Ditto breeds with any other Pokémon that is not in the no-eggs group.
// - The egg is of the mother's family (the non-Ditto's with Ditto), at its first stage: a
//   baby in the no-eggs group hatches from its evolved forms, which do the breeding. Nidoran♂
//   and Volbeat eggs come from Nidoran♀ and Illumise mothers.
// - The egg gets an egg move of its species when the father knows it. The father is the male;
//   with Ditto, the non-Ditto when it is male or genderless (Ditto passes nothing). So a family
//   without females (male-only or genderless) gets its egg moves only from its own members,
//   bred with Ditto. How the father knows the move does not matter: by level, TM/HM, tutor or
//   as an egg move it hatched with, which is what makes chains.
// - Emerald alone gives a Pichu Volt Tackle when a parent holds a Light Ball (no father can).
// The games do not trade between the clusters' versions here: a chain is looked for inside
// one cluster, as the move lists show one.
#pragma once

#include <cstdint>
#include <vector>

class dex_table;

// Something the games give besides a father's moves.
enum class breeding_special {
    none,
    light_ball,  // a parent holding a Light Ball (Emerald: Pichu's Volt Tackle)
};

enum class breeding_case {
    fathers,          // `fathers` pass the move; `chains` is empty
    chains,           // no father learns it, `chains` give one that hatched with it
    no_father,        // neither (see `special`)
    not_an_egg_move,  // the egg's species has no such egg move in this cluster
    no_eggs,          // generation 1: no breeding
    cannot_breed,     // the family is in the no-eggs group (legendaries, most babies' own kin)
    ditto,            // Ditto's eggs are of its partner's species
};

struct breeding_father {
    int species = 0;
    // The level at which it learns the move (1 for from the start); 0 by TM, HM or tutor.
    int level = 0;
};

struct breeding_chain {
    // The fathers from the egg outward: steps[0] is bred to the mother, each later one fathers
    // the one before; the last learns the move itself. Each but the last is the species that
    // hatches with the move (a baby of the no-eggs group breeds once it has evolved).
    std::vector<int> steps;
    int level = 0;  // the last father's level for the move, as in breeding_father
};

struct breeding_answer {
    breeding_case kind = breeding_case::no_father;
    // The Pokémon of the family that lays the egg (Pikachu for a Pichu egg); 0 when none can.
    int mother = 0;
    // The family has no females: the fathers are its own males or genderless members, and
    // the egg comes from Ditto.
    bool with_ditto = false;
    breeding_special special = breeding_special::none;
    std::vector<breeding_father> fathers;  // by species number
    std::vector<breeding_chain> chains;    // shortest first, then by level, then by species
};

// The answers of one version cluster (1..9 as the learnsets count them) over a Pokémon table:
// the table is read once when this is made, so that each question costs only its own search.
class egg_move_breeding {
public:
    egg_move_breeding(const dex_table& pokemon, int cluster);

    // How an egg of `egg_species` gets `move`.
    breeding_answer answer(int egg_species, int move) const;

    // Chains have at most this many fathers.
    static constexpr int max_chain_steps = 3;

private:
    struct species_facts {
        int group1 = 0, group2 = 0;
        bool male = false, female = false;
        int root = 0;      // the first stage of its family
        int from = 0;      // the species it evolves from
        int breeder = 0;   // for an egg species: the member that breeds (itself unless a baby)
    };
    struct learner {
        int species;
        int level;
    };

    bool exists(int species) const { return species >= 1 && species < static_cast<int>(m_facts.size()); }
    bool can_father(int species) const;
    bool shares_group(int a, int b) const;
    int breeding_member(int egg_species) const;
    int mother_of(int egg_species) const;
    bool has_egg_move(int species, int move) const;
    const std::vector<learner>* learners(int move) const;

    int m_cluster;
    std::vector<species_facts> m_facts;  // by species number; [0] unused
    // move -> the species that learn it by level, TM/HM or tutor in the cluster, with levels
    std::vector<std::vector<learner>> m_learners;
    // move -> the species that have it as an egg move in the cluster
    std::vector<std::vector<int>> m_egg_species;
};
