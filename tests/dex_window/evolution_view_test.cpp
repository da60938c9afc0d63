// The evolution view on the real window template and skin with hand-made Pokémon: the
// schemes' places, the highlight, the labels, the grid fallback, loops in field 0x1A, bad
// record numbers and presses on a member.
#include "dex/dex_loader.h"
#include "dex/dex_fields.h"
#include "dex/dex_table.h"
#include "dex_window/evolution_family.h"
#include "dex_window/evolution_view.h"
#include "duvi/tw_template.h"
#include "lang/lang_wrappers.h"
#include "ovui/tw_hotspot.h"
#include "ovui/tw_label.h"
#include "ovui/tw_ovback.h"
#include "tests/dex_window/evolution_drawing.h"
#include "tests/dex_window/part_host.h"
#include "tests/dex_list/fake_language.h"

#include <climits>

namespace {

// Runs evolution_view inside a test window and checks the windows it creates. A test writes
// records into the global pokemon_table, calls build_evolution with the record to show, and reads
// the result through read_drawing and state.family. Records must be in the table before the build,
// which returns the base of the family and not the record asked for. The press tests also send
// pointer input through the window and compare what the hotspots report.
class evolution_view_test : public part_window_test {
protected:
    void SetUp() override {
        part_window_test::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so control still
        // arrives here and the window must not be used.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(ready);
        clear_dex();
        view = std::make_unique<evolution_view>(*window, menus, state);
        // The window gets a bare pointer; the unique_ptr stays the owner.
        window->parts.push_back(view.get());
        view->build();
    }
    void TearDown() override {
        // The view was built on the window, menus and state of the base fixture, so it goes before
        // the base takes them down. The tables are global and are cleared last, or the records
        // would reach the next test.
        view.reset();
        part_window_test::TearDown();
        clear_dex();
    }
    // A Pokémon that evolves from `from` by level `level`.
    static void pokemon(int record, const std::string& name, int from = 0, int level = 0) {
        set_string(pokemon_table, record, 0x100, name);
        set_int(pokemon_table, record, dex_pokemon_evolves_from_field, from);
        // A base has no way of evolving to describe. For the others, 'L' in 0x1B makes 0x1C a
        // level: 'L' with 16 gives the label the evolution_level text with p1 = 16.
        if (from) {
            set_int(pokemon_table, record, 0x1B, 'L');
            set_int(pokemon_table, record, 0x1C, level);
        }
    }

    fake_language lang;
    std::unique_ptr<evolution_view> view;
};

TEST_F(evolution_view_test, the_box_covers_the_evolution_tab) {
    ASSERT_NE(view->box(), nullptr);
    EXPECT_EQ(view->box()->rect(), (tw_rect{0, 0, evolution_picture_w, evolution_picture_h}));
    EXPECT_EQ(m_log.infos, "");
}

TEST_F(evolution_view_test, a_lone_pokemon_is_drawn_alone_with_scheme_one) {
    pokemon(1, "Lone");
    EXPECT_EQ(view->build_evolution(1), 1);
    const evolution_drawing d = read_drawing(*view->box());
    ASSERT_NE(d.background, nullptr);
    // The mask part of the background equals the scheme number: 1 here, 6 for the chain of three.
    EXPECT_EQ(d.background->mask_part(), 1);
    EXPECT_EQ(d.background->rect(), (tw_rect{0, 0, 430, 381}));
    ASSERT_EQ(d.members.size(), 1u);
    EXPECT_EQ(d.members[0].place, (box_point{171, 138}));
    EXPECT_TRUE(d.members[0].highlighted);
    EXPECT_EQ(d.members[0].name, "Lone");
    EXPECT_EQ(d.members[0].hotspot_value, 1);
    EXPECT_TRUE(d.labels.empty());
    EXPECT_EQ(state.family, (std::vector<int>{1}));
}

TEST_F(evolution_view_test, a_chain_shown_from_its_last_member_uses_scheme_six) {
    pokemon(4, "Base");
    pokemon(5, "Middle", 4, 16);
    pokemon(6, "Last", 5, 36);
    EXPECT_EQ(view->build_evolution(6), 4);
    const evolution_drawing d = read_drawing(*view->box());
    ASSERT_NE(d.background, nullptr);
    EXPECT_EQ(d.background->mask_part(), 6);
    ASSERT_EQ(d.members.size(), 3u);
    const box_point places[] = {{45, 10}, {171, 138}, {297, 265}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(d.members[i].place, places[i]) << i;
        // Members come in stage order, so index i holds record 4 + i. The highlight follows the
        // record passed to the build, 6, and not the returned base, 4.
        EXPECT_EQ(d.members[i].highlighted, i == 2) << i;
        EXPECT_EQ(d.members[i].hotspot_value, 4 + static_cast<int>(i));
    }
    // The base has no label, so labels[i] belongs to members[i + 1].
    ASSERT_EQ(d.labels.size(), 2u);
    EXPECT_EQ(d.labels[0].rect, (tw_rect{85, 117, 140, 16}));
    EXPECT_EQ(d.labels[1].rect, (tw_rect{214, 245, 140, 16}));
    EXPECT_EQ(d.labels[0].text, lang_get_text(text_ids::evolution_level, {.p1 = 16}));
    EXPECT_EQ(d.labels[1].text, lang_get_text(text_ids::evolution_level, {.p1 = 36}));
    EXPECT_EQ(state.family, (std::vector<int>{4, 5, 6}));
    // Another build replaces the whole drawing.
    pokemon(9, "Other");
    // Record 9 is unrelated to the chain. If the old windows stayed in the box, the next read
    // would find four members instead of one.
    view->build_evolution(9);
    EXPECT_EQ(read_drawing(*view->box()).members.size(), 1u);
    EXPECT_EQ(state.family, (std::vector<int>{9}));
}

TEST_F(evolution_view_test, four_direct_evolutions_go_on_the_grid_without_background) {
    pokemon(10, "Base");
    for (int r = 11; r <= 14; ++r)
        pokemon(r, "Evo" + std::to_string(r), 10, r);
    // One base with four direct evolutions has no scheme, so the view logs the message below and
    // places the members by the grid.
    EXPECT_EQ(view->build_evolution(12), 10);
    EXPECT_EQ(m_log.infos, "--OVUI: Nezname evolucni schema pokemona!\n");
    const evolution_drawing d = read_drawing(*view->box());
    EXPECT_EQ(d.background, nullptr);
    ASSERT_EQ(d.members.size(), 5u);
    EXPECT_EQ(d.members[0].place, (box_point{167, 69}));
    for (int j = 0; j < 4; ++j) {
        // Members stand 140 apart, so the fourth is at x = 420, almost wholly outside the 430 wide
        // box. Labels start 22 to the left of their member. The first one keeps x = -22, because
        // its text fits and the label is not widened.
        EXPECT_EQ(d.members[static_cast<std::size_t>(j + 1)].place, (box_point{140 * j, 209}));
        EXPECT_EQ(d.labels[static_cast<std::size_t>(j)].rect, (tw_rect{140 * j - 22, 182, 140, 16}));
    }
    // Index 2 is record 12: the base 10 comes first, then 11.
    EXPECT_TRUE(d.members[2].highlighted);
}

TEST_F(evolution_view_test, the_one_two_one_shape_goes_on_the_grid_with_the_small_gap) {
    pokemon(1, "Base");
    pokemon(2, "A", 1, 10);
    pokemon(3, "B", 1, 20);
    pokemon(7, "C", 3, 30);
    view->build_evolution(1);
    const evolution_drawing d = read_drawing(*view->box());
    EXPECT_EQ(d.background, nullptr);
    ASSERT_EQ(d.members.size(), 4u);
    EXPECT_EQ(d.members[0].place.y, 19);
    EXPECT_EQ(d.members[1].place, (box_point{97, 139}));
    EXPECT_EQ(d.members[3].place, (box_point{167, 259}));
    // The third label belongs to record 7, the only member of its row: 167 - 22 = 145 across, and
    // 259 - 17 = 242 down.
    EXPECT_EQ(d.labels[2].rect, (tw_rect{145, 242, 140, 16}));
}

TEST_F(evolution_view_test, a_loop_in_field_0x1a_draws_each_member_once) {
    pokemon(20, "Ping", 21, 5);
    pokemon(21, "Pong", 20, 6);
    // The walk to the base goes from 20 to 21 and stops there, because 21 leads back to 20,
    // already visited. The base therefore depends on the starting record; a build from 21 would
    // give 20.
    EXPECT_EQ(view->build_evolution(20), 21);
    EXPECT_EQ(state.family, (std::vector<int>{21, 20}));
    pokemon(22, "Self", 22, 1);
    EXPECT_EQ(view->build_evolution(22), 22);
    EXPECT_EQ(state.family, (std::vector<int>{22}));
}

TEST_F(evolution_view_test, record_numbers_outside_the_dex_draw_one_unnamed_member) {
    // The table is empty here, so each number is its own base and comes back unchanged, the two
    // int limits included.
    for (int p : {-1, 0, 99999, INT_MAX, INT_MIN}) {
        EXPECT_EQ(view->build_evolution(p), p);
        const evolution_drawing d = read_drawing(*view->box());
        ASSERT_EQ(d.members.size(), 1u) << p;
        EXPECT_EQ(d.members[0].name, "");
        EXPECT_EQ(state.family, (std::vector<int>{p}));
    }
    show_tab(2);  // drawing the missing icons only logs
}

TEST_F(evolution_view_test, a_press_anywhere_on_a_member_reports_its_record) {
    pokemon(1, "Base");
    pokemon(2, "A very long name that does not fit the card at all, not by far", 1, 10);
    view->build_evolution(1);
    show_tab(2);
    const evolution_drawing d = read_drawing(*view->box());
    ASSERT_EQ(d.members.size(), 2u);
    // The name, then the icon of the second member.
    for (const char* part : {"eNAM", "ePIC"}) {
        const triwindow* at = find_id(d.members[1].view, part);
        ASSERT_NE(at, nullptr);
        const platform_point p = offset_in_window(*at);
        window->log.clear();
        click(p.x + at->rect().w / 2, p.y + at->rect().h / 2);
        // The entry must name cEVO and not the part under the pointer, so the hotspot takes the
        // press even over the overlong name. The first number is the message, the second the
        // record, and the position is relative to the member's view, hence the part's own offset
        // plus half its size.
        EXPECT_EQ(window->log, (std::vector<std::string>{"cEVO 1 2," + std::to_string(at->rect().x + at->rect().w / 2) +
                                                         "," + std::to_string(at->rect().y + at->rect().h / 2)}))
            << part;
    }
    // A pointer move over the view reports the record too (the window shows its name).
    const platform_point p = offset_in_window(*d.members[0].view);
    // Drops the entry of the last press, so that the exact comparison sees the move alone.
    window->log.clear();
    window->log_moves = true;
    const tw_rect r = window->rect();
    // The window's own position is added because the screen, not the window, takes this move.
    screen().move_mouse(r.x + p.x + 10, r.y + p.y + 12);
    screen().dispatch_events();
    EXPECT_EQ(window->log, (std::vector<std::string>{"cEVO 4 1,10,12"}));
}

TEST_F(evolution_view_test, a_press_that_rebuilds_the_drawing_is_safe) {
    // The window opens the pressed Pokémon, which rebuilds the drawing from inside the
    // pressed member's own report.
    pokemon(1, "Base");
    pokemon(2, "Next", 1, 10);
    view->build_evolution(1);
    show_tab(2);
    window->on_unclaimed = [&](const char* from, int msg, int a, int, int) {
        if (std::string(from, 4) == "cEVO" && msg == NOTIFY_TYPE_PRESSED)
            view->build_evolution(a);
    };
    // The views in d belong to the first drawing. The click replaces them, so the position is
    // worked out beforehand and the result is read afresh into after.
    const evolution_drawing d = read_drawing(*view->box());
    const platform_point p = offset_in_window(*d.members[1].view);
    click(p.x + 48, p.y + 40);
    EXPECT_EQ(state.family, (std::vector<int>{1, 2}));
    const evolution_drawing after = read_drawing(*view->box());
    ASSERT_EQ(after.members.size(), 2u);
    // The family is {1, 2} both before and after the press. Only the highlight, which moves from
    // record 1 to record 2, shows that the rebuild took place.
    EXPECT_TRUE(after.members[1].highlighted);
    EXPECT_FALSE(after.members[0].highlighted);
}

}  // namespace
