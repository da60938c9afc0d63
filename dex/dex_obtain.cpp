// The ways a Pokémon is had, worked out for all of a version at once: first every Pokémon
// with an encounter, then, until nothing changes, those that evolve from one already had
// (preferred) or hatch from the egg of one already had. Each pass only adds, so the passes
// end; a loop in the "evolves from" field is simply never completed.
#include "dex/dex_obtain.h"

#include "dex/dex_fields.h"
#include "dex/dex_encounter_codes.h"
#include "dex/dex_table.h"

#include <algorithm>
#include <array>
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

// What the passes read of each Pokémon, taken from the table once per version: the passes
// visit every Pokémon many times, and a family's later stages through their first.
struct species_facts {
    int from = 0;  // the Pokémon it evolves from, when that one is in the generation
    int method = 0;
    int parameter = 0;
    int egg_group1 = 0;
    int egg_group2 = 0;
    int male = 0;
    int female = 0;
    bool in_egg_group(int group) const { return egg_group1 == group || egg_group2 == group; }
    bool breeds() const {
        return egg_group1 != 0 && !in_egg_group(egg_group_undiscovered) && !in_egg_group(egg_group_ditto);
    }
};

struct facts {
    int generation;
    std::array<species_facts, dex_encounter_species_end> of{};
    // The Pokémon that evolve from each one in the generation, in number order.
    std::array<std::vector<int>, dex_encounter_species_end> children{};

    facts(const dex_table& pokemon, int g) : generation(g) {
        for (int n = 1; n <= last(); ++n) {
            species_facts& s = of[static_cast<std::size_t>(n)];
            const int f = get_int(pokemon, n, dex_pokemon_evolves_from_field);
            s.from = exists(f) && f != n ? f : 0;
            s.method = get_int(pokemon, n, dex_pokemon_evolution_method_field);
            s.parameter = get_int(pokemon, n, dex_pokemon_evolution_parameter_field);
            s.egg_group1 = get_int(pokemon, n, dex_pokemon_egg_group1_field);
            s.egg_group2 = get_int(pokemon, n, dex_pokemon_egg_group2_field);
            s.male = get_int(pokemon, n, dex_pokemon_male_percent_field);
            s.female = get_int(pokemon, n, dex_pokemon_female_percent_field);
            if (s.from != 0)
                children[static_cast<std::size_t>(s.from)].push_back(n);
        }
    }
    int last() const { return last_species(generation); }
    bool exists(int n) const { return n >= 1 && n <= last(); }
    const species_facts& operator[](int n) const { return of[static_cast<std::size_t>(n)]; }
    // The first stage of its family in this generation: what an egg of the family hatches into.
    bool first_stage(int n) const {
        return (*this)[n].from == 0 || (generation == 3 && (n == marill || n == wobbuffet));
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
    const facts f(pokemon, dex_encounter_generation(version));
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
    // A partner for an egg of `parent`: Ditto for one without females or without males (a
    // genderless or one-gender Pokémon), else its own kind; a female-only one also a male of
    // one of its egg groups.
    auto has_partner = [&](int parent) {
        const species_facts& p = f[parent];
        if (p.male > 0 && p.female > 0)
            return true;
        if (is_had(ditto))
            return true;
        if (p.female == 0)
            return false;
        for (int n = 1; n <= f.last(); ++n) {
            const species_facts& s = f[n];
            if (had[static_cast<std::size_t>(n)] && s.breeds() && s.male > 0 &&
                (s.in_egg_group(p.egg_group1) || (p.egg_group2 != 0 && s.in_egg_group(p.egg_group2))))
                return true;
        }
        return false;
    };
    std::vector<int> stage;
    std::vector<int> next;
    for (bool changed = true; changed;) {
        changed = false;
        for (int n = 1; n <= f.last(); ++n) {
            if (had[static_cast<std::size_t>(n)])
                continue;
            const species_facts& s = f[n];
            if (is_had(s.from) && method_exists(s.method, s.parameter, f.generation)) {
                ways[static_cast<std::size_t>(n)] = {dex_obtain_kind::evolve, s.from, s.method, s.parameter};
                had[static_cast<std::size_t>(n)] = changed = true;
            }
        }
        if (changed || f.generation == 1)
            continue;
        // Breeding once no more evolutions are found, so that an evolution is preferred.
        for (int n = 1; n <= f.last(); ++n) {
            if (had[static_cast<std::size_t>(n)] || !f.first_stage(n))
                continue;
            // The nearest had member of the family that descends from it and can breed; of
            // the members at one depth, the lowest number. Each member evolves from one
            // Pokémon only, so a depth names each member once; a loop in the field only
            // comes back to `n` itself, which is left out.
            stage.assign(1, n);
            int parent = 0;
            for (int depth = 0; depth < 4 && !stage.empty() && parent == 0; ++depth) {
                next.clear();
                for (int s : stage)
                    for (int m : f.children[static_cast<std::size_t>(s)])
                        if (m != n)
                            next.push_back(m);
                std::sort(next.begin(), next.end());
                for (int m : next)
                    if (had[static_cast<std::size_t>(m)] && f[m].breeds() && has_partner(m)) {
                        parent = m;
                        break;
                    }
                stage.swap(next);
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
