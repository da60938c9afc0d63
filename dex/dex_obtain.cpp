// The ways a Pokémon is had, worked out for all of a version at once: first every Pokémon
// with an encounter, then, until nothing changes, those that evolve from one already had
// (preferred) or hatch from the egg of one already had. Each pass only adds, so the passes
// end; a loop in the "evolves from" field is simply never completed.
#include "dex/dex_obtain.h"

#include "dex/dex_fields.h"
#include "dex/dex_encounter_codes.h"
#include "dex/dex_table.h"

#include <utility>
#include <vector>

namespace {

constexpr int egg_group_ditto = 13;
constexpr int egg_group_undiscovered = 15;
constexpr int ditto = 132;
// Marill and Wobbuffet hatch from their own eggs in generation 3 unless a parent holds an
// incense (which gives Azurill and Wynaut): they count as the first stage of their family.
constexpr int marill = 183;
constexpr int wobbuffet = 202;

int last_species(int generation) { return generation == 1 ? 151 : generation == 2 ? 251 : 386; }

struct facts {
    const dex_table& pokemon;
    int generation;
    bool exists(int n) const { return n >= 1 && n <= last_species(generation); }
    int get(int n, int field) const { return get_int(pokemon, n, field); }
    // The Pokémon it evolves from, when that one is in the generation.
    int from(int n) const {
        const int f = get(n, dex_pokemon_evolves_from_field);
        return exists(f) && f != n ? f : 0;
    }
    // The first stage of its family in this generation: what an egg of the family hatches into.
    bool first_stage(int n) const {
        return from(n) == 0 || (generation == 3 && (n == marill || n == wobbuffet));
    }
    bool in_egg_group(int n, int group) const { return get(n, dex_pokemon_egg_group1_field) == group || get(n, dex_pokemon_egg_group2_field) == group; }
    bool breeds(int n) const {
        return get(n, dex_pokemon_egg_group1_field) != 0 && !in_egg_group(n, egg_group_undiscovered) && !in_egg_group(n, egg_group_ditto);
    }
};

// Evolutions by happiness, held items in trade, Beauty and the level-20 branches began with
// the later generations; the Pokémon that use them are of those generations themselves, and
// generation 1 has no happiness: one more check for the Pokémon that evolve into them there.
bool method_exists(int method, int parameter, int generation) {
    if (generation == 1)
        return method != 'H' && !(method == 'T' && parameter != ' ');
    if (generation == 2)
        return method != 'C';
    return true;
}

}  // namespace

dex_obtain_ways obtain_ways(const dex_table& pokemon, const dex_encounters& encounters, int version) {
    dex_obtain_ways ways{};
    if (version < 0 || version >= dex_encounter_version_count)
        return ways;
    const facts f{pokemon, dex_encounter_generation(version)};
    std::array<bool, dex_encounter_species_end> had{};
    for (int n = 1; n < dex_encounter_species_end; ++n) {
        if (!f.exists(n)) {
            ways[static_cast<std::size_t>(n)].kind = dex_obtain_kind::not_in_version;
        } else if (!encounters.rows_of(n, version).empty()) {
            ways[static_cast<std::size_t>(n)].kind = dex_obtain_kind::encounter;
            had[static_cast<std::size_t>(n)] = true;
        }
    }
    auto is_had = [&](int n) { return n >= 1 && n < dex_encounter_species_end && had[static_cast<std::size_t>(n)]; };
    auto ditto_had = [&] { return is_had(ditto); };
    // A partner for an egg of `parent`: Ditto for one without females or without males (a
    // genderless or one-gender Pokémon), else its own kind; a female-only one also a male of
    // one of its egg groups.
    auto has_partner = [&](int parent) {
        const int male = f.get(parent, dex_pokemon_male_percent_field);
        const int female = f.get(parent, dex_pokemon_female_percent_field);
        if (male > 0 && female > 0)
            return true;
        if (ditto_had())
            return true;
        if (female == 0)
            return false;
        for (int n = 1; n < dex_encounter_species_end; ++n)
            if (is_had(n) && f.breeds(n) && f.get(n, dex_pokemon_male_percent_field) > 0 &&
                (f.in_egg_group(n, f.get(parent, dex_pokemon_egg_group1_field)) ||
                 (f.get(parent, dex_pokemon_egg_group2_field) != 0 && f.in_egg_group(n, f.get(parent, dex_pokemon_egg_group2_field)))))
                return true;
        return false;
    };
    for (bool changed = true; changed;) {
        changed = false;
        for (int n = 1; n <= last_species(f.generation); ++n) {
            if (had[static_cast<std::size_t>(n)])
                continue;
            const int from = f.from(n);
            const int method = f.get(n, dex_pokemon_evolution_method_field);
            const int parameter = f.get(n, dex_pokemon_evolution_parameter_field);
            if (is_had(from) && method_exists(method, parameter, f.generation)) {
                ways[static_cast<std::size_t>(n)] = {dex_obtain_kind::evolve, from, method, parameter};
                had[static_cast<std::size_t>(n)] = changed = true;
            }
        }
        if (changed || f.generation == 1)
            continue;
        // Breeding once no more evolutions are found, so that an evolution is preferred.
        for (int n = 1; n <= last_species(f.generation); ++n) {
            if (had[static_cast<std::size_t>(n)] || !f.first_stage(n))
                continue;
            // The nearest had member of the family that descends from it and can breed.
            std::vector<int> stage{n};
            int parent = 0;
            for (int depth = 0; depth < 4 && !stage.empty() && parent == 0; ++depth) {
                std::vector<int> next;
                for (int m = 1; m <= last_species(f.generation); ++m)
                    for (int s : stage)
                        if (m != n && f.from(m) == s) {
                            next.push_back(m);
                            if (parent == 0 && is_had(m) && f.breeds(m) && has_partner(m))
                                parent = m;
                        }
                stage = std::move(next);
            }
            if (parent != 0) {
                ways[static_cast<std::size_t>(n)] = {dex_obtain_kind::breed, parent, 0, 0};
                had[static_cast<std::size_t>(n)] = changed = true;
            }
        }
    }
    return ways;
}

dex_obtain_way how_obtained(const dex_table& pokemon, const dex_encounters& encounters, int species, int version) {
    if (species < 1 || species >= dex_encounter_species_end)
        return {};
    return obtain_ways(pokemon, encounters, version)[static_cast<std::size_t>(species)];
}
