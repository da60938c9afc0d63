// The breeding rule over egg groups and genders.
#include "dex_window/can_breed.h"

#include "dex/dex_fields.h"
#include "dex/dex_table.h"

namespace {

// Egg group 15 never breeds; egg group 13 breeds with every other group but its own.
constexpr int group_none = 15;
constexpr int group_any = 13;

}  // namespace

// The answer is the same with p and q swapped. The group 15 and 13 tests read the first egg group
// only and come before the gender tests, so a Pokémon without gender can still breed with one of
// group 13.
bool can_breed(const dex_table& pokemon, int p, int q) {
    const int p1 = get_int(pokemon, p, dex_pokemon_egg_group1_field),
              p2 = get_int(pokemon, p, dex_pokemon_egg_group2_field);
    const int q1 = get_int(pokemon, q, dex_pokemon_egg_group1_field),
              q2 = get_int(pokemon, q, dex_pokemon_egg_group2_field);
    if (p1 == group_none || q1 == group_none)
        return false;
    if (p1 == group_any)
        return q1 != group_any;
    if (q1 == group_any)
        return true;

    const bool p_male = get_int(pokemon, p, dex_pokemon_male_percent_field) != 0,
               p_female = get_int(pokemon, p, dex_pokemon_female_percent_field) != 0;
    const bool q_male = get_int(pokemon, q, dex_pokemon_male_percent_field) != 0,
               q_female = get_int(pokemon, q, dex_pokemon_female_percent_field) != 0;
    if ((!p_male && !p_female) || (!q_male && !q_female))
        return false;
    // Both percentages 0 means no gender. After that test, these two leave only pairs that can
    // supply one male and one female.
    if (!p_female && !q_female)
        return false;
    if (!p_male && !q_male)
        return false;

    if (p1 == q1 || p1 == q2 || p2 == q1)
        return true;
    // A second group of 0 means none, so two zeros are not a shared group.
    return p2 != 0 && q2 != 0 && p2 == q2;
}
