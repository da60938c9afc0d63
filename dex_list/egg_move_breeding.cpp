// The breeding search over one cluster's learnsets.
#include "dex_list/egg_move_breeding.h"
#include "dex/dex_fields.h"

#include "dex/dex_learnsets.h"
#include "dex/dex_table.h"

#include <algorithm>
#include <tuple>

namespace {

// Reads the species' breeding facts and one cluster's learnsets into lookup tables, then answers
// from them how an egg gets a move. The constructor fills the groups, genders and family links
// first, then derives each species' breeding member from them, and last sorts the learnset entries
// by move into learners and egg-move holders. A question first rules out the cases without an
// answer, then finds the mother and looks for fathers that learn the move themselves. Only when
// there are none does it search for chains through other egg-move holders. Questions change no
// member, so they can come in any order.
constexpr int group_ditto = 13;
constexpr int group_no_eggs = 15;
// Longer "evolves from" walks than any family has mean damaged data: they stop there.
constexpr int longest_family = 8;
constexpr int highest_move = 1024;  // move numbers past this are damaged data and ignored
constexpr int first_breeding_cluster = 3;  // clusters 1 and 2 are generation 1

constexpr int nidoran_female = 29, nidoran_male = 32;
constexpr int illumise = 314, volbeat = 313;
constexpr int pichu = 172, volt_tackle = 344;
constexpr int emerald_cluster = 6;

// The constructor tests for the egg code before calling this, so an egg move does not count as
// learnt here.
bool is_learnt(int code) {
    constexpr int last_machine = 200;  // HM 50
    return (code >= dex_code_start && code <= last_machine) || code == dex_code_tutor || code == dex_code_special;
}

// Codes above 100 are not levels, so code 150 gives 0, which ranks ahead of real levels when the
// lowest is wanted.
int level_of(int code) { return code >= dex_code_start && code <= 100 ? code : 0; }

}  // namespace

egg_move_breeding::egg_move_breeding(const dex_table& pokemon, int cluster) : m_cluster(cluster) {
    const int count = record_count(pokemon);
    // At least one entry is kept for the unused index 0; with an empty table exists() is then
    // false for any species.
    m_facts.resize(static_cast<std::size_t>(std::max(count, 1)));
    for (int p = 1; p < count; ++p) {
        species_facts& f = m_facts[static_cast<std::size_t>(p)];
        f.group1 = get_int(pokemon, p, dex_pokemon_egg_group1_field);
        f.group2 = get_int(pokemon, p, dex_pokemon_egg_group2_field);
        f.male = get_int(pokemon, p, dex_pokemon_male_percent_field) > 0;
        f.female = get_int(pokemon, p, dex_pokemon_female_percent_field) > 0;
        int root = p;
        // Climbs to the first stage: Raichu to Pikachu to Pichu. A missing or out-of-range link
        // ends the walk, and so does one that leads back to p; the step limit ends loops that do
        // not pass through p.
        for (int step = 0; step < longest_family; ++step) {
            const int from = get_int(pokemon, root, dex_pokemon_evolves_from_field);
            if (from < 1 || from >= count || from == p)
                break;
            root = from;
        }
        f.root = root;
        f.from = get_int(pokemon, p, dex_pokemon_evolves_from_field);
    }
    // Needs a loop of its own, because breeding_member reads the links and groups of the whole
    // table, and an evolution can have a lower number than its baby (Pikachu 25, Pichu 172).
    for (int p = 1; p < count; ++p)
        m_facts[static_cast<std::size_t>(p)].breeder = breeding_member(p);

    // One element more than the highest move, so that a move number is the index itself.
    m_learners.resize(highest_move + 1);
    m_egg_species.resize(highest_move + 1);
    for (int p = 1; p < count; ++p) {
        const int entries = list_size(pokemon, p, dex_learnset_field);
        for (int e = 0; e < entries; ++e) {
            const int move = get_list_value(pokemon, p, dex_learnset_field, e, 0);
            // Value 0 of an entry is the move and value n is its code in cluster n, so an entry
            // too short to hold this cluster's code is skipped.
            if (move < 1 || move > highest_move || entry_size(pokemon, p, dex_learnset_field, e) <= cluster)
                continue;
            const int code = get_list_value(pokemon, p, dex_learnset_field, e, cluster);
            if (code == dex_code_egg) {
                auto& eggs = m_egg_species[static_cast<std::size_t>(move)];
                // Species are read in ascending order, so looking at the last element is enough to
                // avoid duplicates, and the list ends up sorted. The learner list below relies on
                // the same order.
                if (eggs.empty() || eggs.back() != p)
                    eggs.push_back(p);
            } else if (is_learnt(code)) {
                auto& list = m_learners[static_cast<std::size_t>(move)];
                // One row a species, with its lowest level (by TM, HM or tutor counts as 0).
                if (!list.empty() && list.back().species == p)
                    list.back().level = std::min(list.back().level, level_of(code));
                else
                    list.push_back({p, level_of(code)});
            }
        }
    }
}

// The member of the egg species' family that lays and fathers eggs: the species itself, or
// for a baby of the no-eggs group its first evolution that breeds (Pikachu for Pichu), stage
// by stage, the lowest number first.
int egg_move_breeding::breeding_member(int egg_species) const {
    std::vector<int> stage{egg_species};
    for (int depth = 0; depth < longest_family && !stage.empty(); ++depth) {
        for (int p : stage)
            if (m_facts[static_cast<std::size_t>(p)].group1 != group_no_eggs)
                return p;
        // Collected in ascending number, which is what makes the lowest-numbered breeding member
        // of a stage win.
        std::vector<int> next;
        for (int p = 1; p < static_cast<int>(m_facts.size()); ++p)
            if (std::find(stage.begin(), stage.end(), m_facts[static_cast<std::size_t>(p)].from) != stage.end())
                next.push_back(p);
        stage = std::move(next);
    }
    // 0 marks a family in which nobody breeds; answer() turns it into cannot_breed.
    return 0;
}

// Expects an existing species. If the female counterpart is not in the table, the species' own
// breeding member is used.
int egg_move_breeding::mother_of(int egg_species) const {
    // The female half of two families of one gender each.
    if (egg_species == nidoran_male && exists(nidoran_female))
        return m_facts[nidoran_female].breeder;
    if (egg_species == volbeat && exists(illumise))
        return m_facts[illumise].breeder;
    return m_facts[static_cast<std::size_t>(egg_species)].breeder;
}

// Genderless species fail on the male flag, and group 0, meaning no group recorded, never
// qualifies.
bool egg_move_breeding::can_father(int species) const {
    const species_facts& f = m_facts[static_cast<std::size_t>(species)];
    return f.male && f.group1 != group_no_eggs && f.group1 != group_ditto && f.group1 != 0;
}

// Group 0 is an empty slot and matches nothing: species with groups 1 and 0 and with groups 5 and
// 0 share none, though both have a 0.
bool egg_move_breeding::shares_group(int a, int b) const {
    const species_facts& x = m_facts[static_cast<std::size_t>(a)];
    const species_facts& y = m_facts[static_cast<std::size_t>(b)];
    const auto in = [](int g, const species_facts& s) { return g != 0 && (g == s.group1 || g == s.group2); };
    return in(x.group1, y) || in(x.group2, y);
}

bool egg_move_breeding::has_egg_move(int species, int move) const {
    if (move < 1 || move > highest_move)
        return false;
    const auto& eggs = m_egg_species[static_cast<std::size_t>(move)];
    return std::find(eggs.begin(), eggs.end(), species) != eggs.end();
}

// Null for a move outside the table. answer() dereferences the result unchecked, because
// has_egg_move has already accepted the move by then.
const std::vector<egg_move_breeding::learner>* egg_move_breeding::learners(int move) const {
    if (move < 1 || move > highest_move)
        return nullptr;
    return &m_learners[static_cast<std::size_t>(move)];
}

breeding_answer egg_move_breeding::answer(int egg_species, int move) const {
    breeding_answer out;
    if (m_cluster < first_breeding_cluster) {
        out.kind = breeding_case::no_eggs;
        return out;
    }
    // Tested before the egg-move lookup, so that Ditto gets its own answer whatever its learnset
    // holds.
    if (exists(egg_species) && m_facts[static_cast<std::size_t>(egg_species)].group1 == group_ditto) {
        out.kind = breeding_case::ditto;
        return out;
    }
    if (!exists(egg_species) || !has_egg_move(egg_species, move)) {
        out.kind = breeding_case::not_an_egg_move;
        return out;
    }
    // Only adds a note: the search still runs and sets the kind, so the Light Ball can accompany
    // no_father.
    if (egg_species == pichu && move == volt_tackle && m_cluster == emerald_cluster)
        out.special = breeding_special::light_ball;
    const species_facts& egg = m_facts[static_cast<std::size_t>(egg_species)];
    out.mother = mother_of(egg_species);
    if (out.mother == 0) {
        out.kind = breeding_case::cannot_breed;
        return out;
    }
    const std::vector<learner>& direct = *learners(move);

    // A family without females hatches only from Ditto and one of its own, who is the father.
    if (!m_facts[static_cast<std::size_t>(out.mother)].female) {
        // Sharing the family root stands in for an egg group test, and the male flag is not asked
        // for, since a genderless member can be the father here.
        out.with_ditto = true;
        for (const learner& l : direct)
            if (m_facts[static_cast<std::size_t>(l.species)].root == egg.root &&
                m_facts[static_cast<std::size_t>(l.species)].group1 != group_no_eggs)
                out.fathers.push_back({l.species, l.level});
        out.kind = out.fathers.empty() ? breeding_case::no_father : breeding_case::fathers;
        return out;
    }

    // The fathers of a breeding member that learn the move themselves.
    const auto direct_fathers = [&](int breeder, std::vector<breeding_father>& found) {
        for (const learner& l : direct)
            if (can_father(l.species) && shares_group(l.species, breeder))
                found.push_back({l.species, l.level});
    };
    // Fathers that learn the move end the question; chains are searched only when there is none.
    direct_fathers(out.mother, out.fathers);
    if (!out.fathers.empty()) {
        out.kind = breeding_case::fathers;
        return out;
    }

    // Breadth first over the egg species that hatch with the move and can father it once
    // grown (a family with both genders: only a male that hatched with it passes it on).
    const std::vector<int>& holders = m_egg_species[static_cast<std::size_t>(move)];
    // A holder can be a link only if its grown form can father and its kind also has females, and
    // if it is not of the egg's own family.
    const auto usable = [&](int holder) {
        const int breeder = m_facts[static_cast<std::size_t>(holder)].breeder;
        return breeder != 0 && m_facts[static_cast<std::size_t>(holder)].root != egg.root && can_father(breeder) &&
               m_facts[static_cast<std::size_t>(breeder)].female;
    };
    // -1 means not reached yet. As 0 is no species number, it can mark the links bred directly to
    // the mother and end the walk back.
    std::vector<int> parent(m_facts.size(), -1);  // holder -> the holder it fathers (0: the mother)
    std::vector<int> frontier;
    for (int holder : holders)
        if (usable(holder) && shares_group(m_facts[static_cast<std::size_t>(holder)].breeder, out.mother)) {
            parent[static_cast<std::size_t>(holder)] = 0;
            frontier.push_back(holder);
        }
    // Depth is the number of holders in a chain so far, and the father that learns the move adds
    // one more. With the limit of 3, depth 1 gives chains of two fathers and depth 2 chains of
    // three.
    for (int depth = 1; depth < max_chain_steps && !frontier.empty(); ++depth) {
        std::vector<int> next;
        for (int holder : frontier) {
            const int breeder = m_facts[static_cast<std::size_t>(holder)].breeder;
            std::vector<breeding_father> ends;
            direct_fathers(breeder, ends);
            if (!ends.empty()) {
                // One end father is kept for each holder, the lowest level first and then the
                // lowest species number: level 0 by species 60 beats level 20 by species 10.
                const auto best = std::min_element(ends.begin(), ends.end(), [](const auto& a, const auto& b) {
                    return std::tie(a.level, a.species) < std::tie(b.level, b.species);
                });
                breeding_chain chain;
                // The parents lead from the outermost holder back to the mother, so each is put in
                // front. If A is bred to the mother and fathers B, starting at B gives B, then A
                // B, and the end father C makes it A B C.
                for (int step = holder; step != 0; step = parent[static_cast<std::size_t>(step)])
                    chain.steps.insert(chain.steps.begin(), step);
                chain.steps.push_back(best->species);
                chain.level = best->level;
                out.chains.push_back(std::move(chain));
                // A holder that already has an end father is not extended, as going on through it
                // would only give longer chains.
                continue;
            }
            // Another holder plus its end father would pass the limit.
            if (depth + 1 >= max_chain_steps)
                continue;
            for (int other : holders)
                if (parent[static_cast<std::size_t>(other)] < 0 && usable(other) &&
                    shares_group(m_facts[static_cast<std::size_t>(other)].breeder, breeder)) {
                    // The first holder to reach another one claims it, so a holder enters the
                    // search once and the links cannot form a loop.
                    parent[static_cast<std::size_t>(other)] = holder;
                    next.push_back(other);
                }
        }
        frontier = std::move(next);
    }
    // Compares length, then level, then the species numbers from the mother's side outward.
    std::stable_sort(out.chains.begin(), out.chains.end(), [](const breeding_chain& a, const breeding_chain& b) {
        return std::make_tuple(a.steps.size(), a.level, a.steps) < std::make_tuple(b.steps.size(), b.level, b.steps);
    });
    out.kind = out.chains.empty() ? breeding_case::no_father : breeding_case::chains;
    return out;
}
