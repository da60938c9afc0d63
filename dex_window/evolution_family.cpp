// Walking the evolution family and placing its members.
#include "dex_window/evolution_family.h"

#include "dex/dex_fields.h"
#include "dex/dex_table.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <unordered_set>

namespace {

struct place {
    int x, y, label_x, label_y;
};

// The places of every scheme's members, stage by stage and in member order; stage 0 has no
// label. Where one stage's labels stand side by side, their centres are far enough apart for
// the longest method texts of both languages (about 170 pixels): scheme 3's first label
// stands 10 pixels left of the arrow's middle, and scheme 8's two first-stage labels are
// centred 168 pixels apart (texts of some 155 pixels, as Wurmple's, keep a gap that shows
// them as two); the arrows go round the labels on the outside (see evolution.pic). Where an
// arrow has to run straight from card to card, the label goes under its card instead of into
// the arrow's way: the middle member of scheme 4 and the three lower members of scheme 5.
struct scheme_places {
    std::vector<std::vector<place>> stages;
};

const scheme_places& places_of(int scheme) {
    static const scheme_places table[8] = {
        {{{{171, 138, 0, 0}}}},
        {{{{75, 53, 0, 0}}, {{254, 221, 145, 181}}}},
        {{{{171, 47, 0, 0}}, {{52, 225, 70, 183}, {302, 225, 232, 183}}}},
        {{{{171, 47, 0, 0}}, {{52, 182, 70, 157}, {302, 182, 232, 157}, {171, 247, 153, 353}}}},
        {{{{171, 19, 0, 0}},
          {{55, 227, 55, 333}, {175, 257, 154, 362}, {299, 226, 253, 332}, {33, 90, 33, 71}, {319, 90, 274, 71}}}},
        {{{{45, 10, 0, 0}}, {{171, 138, 85, 117}}, {{297, 265, 214, 245}}}},
        {{{{171, 10, 0, 0}}, {{171, 138, 153, 117}}, {{45, 265, 85, 245}, {297, 265, 214, 245}}}},
        {{{{171, 10, 0, 0}},
          {{95, 138, 61, 117}, {247, 138, 229, 117}},
          {{45, 265, 48, 245}, {297, 265, 250, 245}}}},
    };
    return table[scheme - 1];
}

// Integer halving toward zero, as the grid's arithmetic wants it.
std::int64_t halve(std::int64_t v) { return v / 2; }

std::int32_t clamp32(std::int64_t v) {
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return static_cast<std::int32_t>(v);
}

}  // namespace

int evolution_base(const dex_table& table, int p) {
    std::unordered_set<int> met{p};
    int b = p;
    for (;;) {
        const int from = get_int(table, b, dex_pokemon_evolves_from_field);
        if (from == 0 || !met.insert(from).second)
            return b;
        b = from;
    }
}

evolution_stages collect_evolution_family(const dex_table& table, int base) {
    // One pass over the table instead of one per member: the direct evolutions of every
    // record, each list in increasing record order.
    std::unordered_map<int, std::vector<int>> evolutions;
    const int count = record_count(table);
    for (int r = 0; r < count; ++r) {
        const int from = get_int(table, r, dex_pokemon_evolves_from_field);
        if (from != 0)
            evolutions[from].push_back(r);
    }

    evolution_stages stages{{evolution_member{base, 0}}};
    std::unordered_set<int> placed{base};
    // The depth-first walk with its own stack (a long chain in damaged data must not exhaust
    // the call stack): each frame is a member and the next of its evolutions to visit.
    struct frame {
        std::size_t stage, member, next;
    };
    std::vector<frame> stack{{0, 0, 0}};
    while (!stack.empty()) {
        frame& f = stack.back();
        const auto found = evolutions.find(stages[f.stage][f.member].record);
        if (found == evolutions.end() || f.next >= found->second.size()) {
            stack.pop_back();
            continue;
        }
        const int r = found->second[f.next++];
        if (!placed.insert(r).second)
            continue;
        const std::size_t s = f.stage + 1;
        if (stages.size() <= s)
            stages.emplace_back();
        stages[s].push_back({r, static_cast<std::int32_t>(f.member)});
        stack.push_back({s, stages[s].size() - 1, 0});
    }
    return stages;
}

int evolution_scheme(const evolution_stages& stages) {
    switch (stages.size()) {
    case 1:
        return 1;
    case 2:
        switch (stages[1].size()) {
        case 1:
            return 2;
        case 2:
            return 3;
        case 3:
            return 4;
        case 5:
            return 5;
        default:
            return 0;
        }
    case 3: {
        const std::size_t a = stages[1].size(), b = stages[2].size();
        if (a == 1 && b == 1)
            return 6;
        if (a == 1 && b == 2)
            return 7;
        if (a == 2 && b == 2)
            return 8;
        return 0;
    }
    default:
        return 0;
    }
}

void place_in_scheme(evolution_stages& stages, int scheme) {
    if (scheme < 1 || scheme > 8)
        return;
    const scheme_places& places = places_of(scheme);
    for (std::size_t s = 0; s < stages.size() && s < places.stages.size(); ++s)
        for (std::size_t j = 0; j < stages[s].size() && j < places.stages[s].size(); ++j) {
            const place& p = places.stages[s][j];
            evolution_member& m = stages[s][j];
            m.x = p.x;
            m.y = p.y;
            m.label_x = p.label_x;
            m.label_y = p.label_y;
        }
}

void place_on_grid(evolution_stages& stages, int box_w, int box_h) {
    const std::int64_t count = static_cast<std::int64_t>(stages.size());
    const std::int64_t gap = count == 3 ? 18 : 38;
    const std::int64_t row = gap + 102;
    const std::int64_t y0 = halve(std::int64_t{box_h} - row * count + gap);
    for (std::int64_t s = 0; s < count; ++s) {
        auto& stage = stages[static_cast<std::size_t>(s)];
        const std::int64_t n = static_cast<std::int64_t>(stage.size());
        const std::int64_t t = std::int64_t{box_w} - evolution_label_w * n + 44;
        const std::int64_t left = t < 0 ? 0 : halve(t);
        const std::int64_t y = y0 + s * row;
        for (std::int64_t j = 0; j < n; ++j) {
            evolution_member& m = stage[static_cast<std::size_t>(j)];
            const std::int64_t x = left + evolution_label_w * j;
            m.x = clamp32(x);
            m.y = clamp32(y);
            m.label_x = clamp32(x - 22);
            m.label_y = clamp32(y - halve(gap) - 8);
        }
    }
}

tw_rect widened_label(tw_rect label, int text_w, int box_w) {
    if (text_w <= label.w)
        return label;
    const std::int64_t w = std::min<std::int64_t>(text_w, std::max(box_w, label.w));
    const std::int64_t x = std::int64_t{label.x} - (w - label.w) / 2;
    label.x = clamp32(std::clamp<std::int64_t>(x, 0, std::max<std::int64_t>(0, std::int64_t{box_w} - w)));
    label.w = clamp32(w);
    return label;
}
