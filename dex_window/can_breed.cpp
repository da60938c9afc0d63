// The breeding rule over egg groups and genders.
#include "dex_window/can_breed.h"

#include "dex/dex_table.h"

namespace {

// Decides whether two records can be parents: excluded groups first, then the group that pairs
// with others, then genders, then a shared group.
constexpr int field_egg_group1 = 0xE, field_egg_group2 = 0xF;
constexpr int field_male = 0x11, field_female = 0x12;
// Egg group 15 never breeds; egg group 13 breeds with every other group but its own.
constexpr int group_none = 15;
constexpr int group_any = 13;

}  // namespace

bool can_breed(const dex_table& pokemon, int p, int q) {
    const int p1 = get_int(pokemon, p, field_egg_group1), p2 = get_int(pokemon, p, field_egg_group2);
    const int q1 = get_int(pokemon, q, field_egg_group1), q2 = get_int(pokemon, q, field_egg_group2);
    if (p1 == group_none || q1 == group_none)
        return false;
    // Tested before the genders, so a partner with neither gender set is accepted here.
    if (p1 == group_any)
        return q1 != group_any;
    if (q1 == group_any)
        return true;

    const bool p_male = get_int(pokemon, p, field_male) != 0, p_female = get_int(pokemon, p, field_female) != 0;
    const bool q_male = get_int(pokemon, q, field_male) != 0, q_female = get_int(pokemon, q, field_female) != 0;
    if ((!p_male && !p_female) || (!q_male && !q_female))
        return false;
    if (!p_female && !q_female)
        return false;
    if (!p_male && !q_male)
        return false;

    if (p1 == q1 || p1 == q2 || p2 == q1)
        return true;
    // A second group of 0 means none; unchecked, (5, 0) and (7, 0) would match on their zeros.
    return p2 != 0 && q2 != 0 && p2 == q2;
}
