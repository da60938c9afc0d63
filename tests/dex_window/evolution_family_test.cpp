// The evolution family on hand-made tables: the depth-first stages, the scheme of every shape,
// the places of the schemes and of the grid, loops in field 0x1A, and labels grown to their
// texts.
#include "dex/dex_fields.h"
#include "dex/dex_table.h"
#include "dex_window/evolution_family.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

using links = std::vector<std::pair<int, int>>;  // {record, evolves from}

dex_table table_of(const links& evolutions) {
    dex_table t;
    for (const auto& [record, from] : evolutions) {
        set_string(t, record, 0x100, "P" + std::to_string(record));
        set_int(t, record, dex_pokemon_evolves_from_field, from);
    }
    return t;
}

std::vector<std::vector<int>> records_of(const evolution_stages& stages) {
    std::vector<std::vector<int>> out;
    for (const auto& stage : stages) {
        out.emplace_back();
        for (const evolution_member& m : stage)
            out.back().push_back(m.record);
    }
    return out;
}

TEST(evolution_family, stages_are_walked_depth_first_and_grouped_by_parent) {
    // 10 -> 30, 20; 20 -> 21, 22; 30 -> 12 (record numbers out of stage order on purpose).
    const dex_table t = table_of({{10, 0}, {30, 10}, {20, 10}, {21, 20}, {22, 20}, {12, 30}});
    EXPECT_EQ(evolution_base(t, 22), 10);
    const evolution_stages stages = collect_evolution_family(t, 10);
    // Stage 1 by record number; stage 2 grouped by the stage-1 member they come from: 20's
    // evolutions first, because 20 comes before 30 in stage 1.
    EXPECT_EQ(records_of(stages), (std::vector<std::vector<int>>{{10}, {20, 30}, {21, 22, 12}}));
    EXPECT_EQ(stages[2][0].parent, 0);
    EXPECT_EQ(stages[2][2].parent, 1);
}

TEST(evolution_family, every_shape_gets_its_scheme_or_none) {
    struct shape_case {
        links evolutions;  // record 1 is the base
        int scheme;
    };
    const shape_case cases[] = {
        {{{1, 0}}, 1},
        {{{1, 0}, {2, 1}}, 2},
        {{{1, 0}, {2, 1}, {3, 1}}, 3},
        {{{1, 0}, {2, 1}, {3, 1}, {4, 1}}, 4},
        {{{1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, 0},
        {{{1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}, 5},
        {{{1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}, 0},
        {{{1, 0}, {2, 1}, {3, 2}}, 6},
        {{{1, 0}, {2, 1}, {3, 2}, {4, 2}}, 7},
        {{{1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 3}}, 8},
        // Scheme 8 does not look at the parents: both stage-2 members from one stage-1 member.
        {{{1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}, 8},
        {{{1, 0}, {2, 1}, {3, 1}, {4, 3}}, 0},          // 1, 2, 1
        {{{1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 2}}, 0},  // 1, 1, 3
        {{{1, 0}, {2, 1}, {3, 2}, {4, 3}}, 0},          // four stages
    };
    for (const shape_case& c : cases) {
        const dex_table t = table_of(c.evolutions);
        EXPECT_EQ(evolution_scheme(collect_evolution_family(t, 1)), c.scheme) << c.evolutions.size();
    }
}

TEST(evolution_family, a_chain_shown_from_its_last_member_takes_the_places_of_scheme_six) {
    const dex_table t = table_of({{5, 0}, {6, 5}, {7, 6}});
    ASSERT_EQ(evolution_base(t, 7), 5);
    evolution_stages stages = collect_evolution_family(t, 5);
    ASSERT_EQ(evolution_scheme(stages), 6);
    place_in_scheme(stages, 6);
    EXPECT_EQ(std::make_pair(stages[0][0].x, stages[0][0].y), std::make_pair(45, 10));
    const evolution_member& a = stages[1][0];
    EXPECT_EQ((std::vector<int>{a.x, a.y, a.label_x, a.label_y}), (std::vector<int>{171, 138, 85, 117}));
    const evolution_member& b = stages[2][0];
    EXPECT_EQ((std::vector<int>{b.x, b.y, b.label_x, b.label_y}), (std::vector<int>{297, 265, 214, 245}));
}

TEST(evolution_family, the_grid_places_four_evolutions_and_the_one_two_one_shape) {
    {
        evolution_stages stages = collect_evolution_family(table_of({{1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}), 1);
        place_on_grid(stages, 430, 381);
        EXPECT_EQ(std::make_pair(stages[0][0].x, stages[0][0].y), std::make_pair(167, 69));
        const int xs[] = {0, 140, 280, 420};
        for (int j = 0; j < 4; ++j) {
            const evolution_member& m = stages[1][static_cast<std::size_t>(j)];
            EXPECT_EQ((std::vector<int>{m.x, m.y, m.label_x, m.label_y}),
                      (std::vector<int>{xs[j], 209, xs[j] - 22, 182}));
        }
    }
    {
        // 1, 2, 1: g = 18, y0 = (381 - 360 + 18) / 2 = 19, rows 120 apart.
        evolution_stages stages = collect_evolution_family(table_of({{1, 0}, {2, 1}, {3, 1}, {4, 3}}), 1);
        place_on_grid(stages, 430, 381);
        EXPECT_EQ(stages[0][0].y, 19);
        EXPECT_EQ(stages[1][0].y, 139);
        EXPECT_EQ(stages[2][0].y, 259);
        EXPECT_EQ(stages[2][0].label_y, 259 - 9 - 8);
        // Two members: t = 430 - 280 + 44 = 194, left = 97.
        EXPECT_EQ(stages[1][0].x, 97);
        EXPECT_EQ(stages[1][1].x, 237);
    }
}

TEST(evolution_family, loops_in_field_0x1a_end_the_walks) {
    // 1 <-> 2, a self loop at 3, and 4 -> 5 -> 6 -> 4 with 7 evolving from 6.
    const dex_table t = table_of({{1, 2}, {2, 1}, {3, 3}, {4, 6}, {5, 4}, {6, 5}, {7, 6}});
    EXPECT_EQ(evolution_base(t, 1), 2);
    EXPECT_EQ(records_of(collect_evolution_family(t, 2)), (std::vector<std::vector<int>>{{2}, {1}}));
    EXPECT_EQ(evolution_base(t, 3), 3);
    EXPECT_EQ(records_of(collect_evolution_family(t, 3)), (std::vector<std::vector<int>>{{3}}));
    const int base = evolution_base(t, 7);
    const evolution_stages stages = collect_evolution_family(t, base);
    int members = 0;
    for (const auto& stage : stages)
        members += static_cast<int>(stage.size());
    EXPECT_EQ(members, 4);  // 4, 5, 6 and 7, each once
}

TEST(evolution_family, a_long_chain_and_records_outside_the_table_are_harmless) {
    dex_table t;
    constexpr int length = 20000;
    for (int r = 1; r < length; ++r)
        set_int(t, r + 1, dex_pokemon_evolves_from_field, r);
    EXPECT_EQ(evolution_base(t, length), 1);
    const evolution_stages stages = collect_evolution_family(t, 1);
    EXPECT_EQ(static_cast<int>(stages.size()), length);
    EXPECT_EQ(evolution_scheme(stages), 0);
    evolution_stages placed = stages;
    place_on_grid(placed, 430, 381);  // far outside the box, but no overflow

    const dex_table small = table_of({{1, 99999}, {2, -7}});
    EXPECT_EQ(evolution_base(small, 1), 99999);
    EXPECT_EQ(records_of(collect_evolution_family(small, 99999)), (std::vector<std::vector<int>>{{99999}, {1}}));
    EXPECT_EQ(evolution_base(small, -7), -7);
    EXPECT_EQ(evolution_base(small, 2), -7);
}

}  // namespace

TEST(evolution_family, a_label_grows_about_its_centre_to_its_text_and_stays_in_the_box) {
    struct label_case {
        tw_rect label;
        int text_w;
        tw_rect expected;
    };
    const label_case cases[] = {
        {{100, 117, 140, 16}, 90, {100, 117, 140, 16}},    // fits: unchanged
        {{100, 117, 140, 16}, 140, {100, 117, 140, 16}},   // just fits
        {{100, 117, 140, 16}, 160, {90, 117, 160, 16}},    // ten pixels more on each side
        {{100, 117, 140, 16}, 161, {90, 117, 161, 16}},    // an odd surplus goes right
        {{5, 71, 140, 16}, 170, {0, 71, 170, 16}},         // kept off the left edge
        {{280, 71, 140, 16}, 170, {260, 71, 170, 16}},     // and off the right edge
        {{-22, 182, 140, 16}, 150, {0, 182, 150, 16}},     // a grid label out of the box
        {{100, 117, 140, 16}, 900, {0, 117, 430, 16}},     // never wider than the box
        {{100, 117, 140, 16}, INT32_MAX, {0, 117, 430, 16}},
    };
    for (const label_case& c : cases)
        EXPECT_EQ(widened_label(c.label, c.text_w, evolution_picture_w), c.expected) << c.text_w << " at " << c.label.x;
}
