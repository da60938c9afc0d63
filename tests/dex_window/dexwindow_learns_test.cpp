// Who learns a move, over the real data: a right press on a move row of a move list and the
// "learns a move" submenu of the Pokémon list's caption menus both filter the list to the
// Pokémon that learn the move; the list's hint, reset key and sorting work as for any filter.
#include "dex/dex_loader.h"
#include "dex/dex_table.h"
#include "dex_list/learns_move.h"
#include "dex_window/dex_menu_kinds.h"
#include "dex_window/move_lists.h"
#include "ovui/tw_popupmenu.h"
#include "tests/dex_window/dex_window_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

class learns_test : public real_window_test {
protected:
    static int move_named(const char* name) {
        for (int m = 1; m < record_count(move_table); ++m)
            if (get_string(move_table, m, 0x100) == name)
                return m;
        return -1;
    }
    std::set<int> rows() const {
        const auto& items = window->state().pokemon_index.items();
        return {items.begin(), items.end()};
    }
    void menu(int kind, int id) { window->on_control_notify("MENU", NOTIFY_TYPE_MENU, kind, id, 0, nullptr); }
};

TEST_F(learns_test, a_move_rows_menu_filters_the_list_to_the_moves_learners) {
    const int surf = move_named("Surf");
    ASSERT_GT(surf, 0);
    select(row_of(131));  // Lapras
    window->on_control_notify("DXR6", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);
    run();
    int row = -1;
    const auto& machine_rows = window->moves().machine_rows();
    for (std::size_t r = 0; r < machine_rows.size(); ++r)
        if (get_list_value(pokemon_table, 131, 0x200, machine_rows[r], 0) == surf)
            row = static_cast<int>(r);
    ASSERT_GE(row, 0) << "Lapras learns Surf by HM";

    window->on_control_notify("LstT", NOTIFY_TYPE_ROWMENU, row, 10, 10, nullptr);
    tw_popupmenu* open = window->menus().get();
    ASSERT_NE(open, nullptr);
    EXPECT_GE(open->find_item(surf), 0);
    const std::uint32_t clusters = window->moves().shown_clusters("LstT");
    menu(DEX_MENU_MOVE_ROW, surf);
    run();

    std::set<int> expected;
    for (int n = 1; n <= 386; ++n)
        if (learns_move(pokemon_table, n, surf, clusters))
            expected.insert(n);
    EXPECT_EQ(rows(), expected);
    for (int n : {131, 143, 149})  // Lapras, Snorlax, Dragonite
        EXPECT_TRUE(expected.count(n)) << n;
    EXPECT_FALSE(expected.count(25)) << "Pikachu does not learn Surf";
    EXPECT_TRUE(shown("LSTX"));
    // The list's hint reads "N of 386".
    probe hint;
    hint.attach(window.get(), "SBAR");
    window->on_control_notify("LIST", NOTIFY_TYPE_MOUSEMOVE, 0, 5, 5, nullptr);
    ASSERT_FALSE(hint.texts().empty());
    EXPECT_NE(hint.texts().back().find(std::to_string(expected.size())), std::string::npos) << hint.texts().back();
    // The reset key brings every Pokémon back.
    window->on_control_notify("LSTX", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);
    EXPECT_EQ(window->state().pokemon_index.count(), 386);
}

TEST_F(learns_test, the_caption_menu_offers_moves_by_letter_and_a_version) {
    const int surf = move_named("Surf");
    window->on_control_notify("LIST", NOTIFY_TYPE_CAPTIONCLICK, 6, 1, 0, nullptr);
    tw_popupmenu* open = window->menus().get();
    ASSERT_NE(open, nullptr);
    ASSERT_GE(open->find_item(DEX_MENU_LEARNS), 0);

    menu_items learns;
    window->on_control_notify("MENU", NOTIFY_TYPE_MENU_FILLSUBMENU, DEX_MENU_CAPTION_LIST, DEX_MENU_LEARNS, 0, &learns);
    int letters = 0, versions = 0;
    for (const menu_item& i : learns) {
        letters += (i.item_flags & MENU_ITEM_SUBMENU) ? 1 : 0;
        versions += (i.item_flags & MENU_ITEM_RADIO) ? 1 : 0;
    }
    EXPECT_EQ(letters, 26);
    EXPECT_EQ(versions, 12) << "every version, and the eleven";

    menu_items s_moves;
    const int letter_s = DEX_MENU_LEARNS + 256 * 'S';
    window->on_control_notify("MENU", NOTIFY_TYPE_MENU_FILLSUBMENU, DEX_MENU_LEARNS, letter_s, 0, &s_moves);
    int names = 0;
    bool has_surf = false;
    for (std::size_t i = 0; i < s_moves.size(); ++i) {
        if (s_moves[i].item_flags & MENU_ITEM_COLUMN_BREAK) {
            EXPECT_EQ(names % 10, 0) << "a new column every ten names";
            continue;
        }
        ++names;
        EXPECT_EQ(s_moves[i].text[0], 'S');
        has_surf = has_surf || s_moves[i].item_id == surf;
    }
    EXPECT_TRUE(has_surf);

    // Emerald only (version row 18), then Surf: the learners in Emerald's cluster.
    menu(DEX_MENU_LEARNS, DEX_MENU_LEARNS_VERSION + 18);
    menu(letter_s, surf);
    std::uint32_t emerald = 0;
    for (int c : {8})
        emerald |= 1u << c;
    std::set<int> expected;
    for (int n = 1; n <= 386; ++n)
        if (learns_move(pokemon_table, n, surf, emerald))
            expected.insert(n);
    EXPECT_EQ(rows(), expected);
    EXPECT_TRUE(expected.count(131));

    // With a type filter and a sort on top, every row still learns Surf and is a Water type.
    window->on_control_notify("MENU", NOTIFY_TYPE_MENU, DEX_MENU_FILTER + 6, 3, 0, nullptr);
    for (int n : rows()) {
        EXPECT_TRUE(expected.count(n)) << n;
        EXPECT_TRUE(get_int(pokemon_table, n, 4) == 3 || get_int(pokemon_table, n, 5) == 3) << n;
    }
}

// The program starts the Dex with the TM/HM fold left for later: a window over such a Dex
// shows the same machine moves when a Pokémon is opened, and the same learners when the list
// is filtered before any Pokémon was opened, as one over a Dex folded at once.
TEST_F(learns_test, a_dex_whose_fold_waits_shows_the_same_moves_and_learners) {
    const int surf = move_named("Surf");
    const int letter_s = DEX_MENU_LEARNS + 256 * 'S';
    select(row_of(131));  // Lapras
    const std::vector<int> machine_rows = window->moves().machine_rows();
    ASSERT_FALSE(machine_rows.empty());
    menu(letter_s, surf);
    const std::set<int> learners = rows();
    ASSERT_TRUE(learners.count(131));

    const auto deferred_window = [this] {
        window.reset();
        clear_dex();
        start_dex(dex_fold::deferred);
        window = std::make_unique<dexwindow>();
        window->show(true);
        run();
    };
    deferred_window();
    select(row_of(131));
    EXPECT_EQ(window->moves().machine_rows(), machine_rows);
    deferred_window();
    menu(letter_s, surf);
    EXPECT_EQ(rows(), learners);
    finish_dex();
}

TEST_F(learns_test, menus_with_ids_of_any_value_change_nothing) {
    for (int id : {-1, 0, 99999, 0x7FFFFFFF}) {
        menu(DEX_MENU_MOVE_ROW, id);
        menu(DEX_MENU_LEARNS + 256 * 'A', id);
        menu(DEX_MENU_LEARNS, id);
    }
    window->on_control_notify("LstM", NOTIFY_TYPE_ROWMENU, 12345, 0, 0, nullptr);
    window->on_control_notify("LstM", NOTIFY_TYPE_ROWMENU, -7, 0, 0, nullptr);
    EXPECT_EQ(window->state().pokemon_index.count(), 386);
}

}  // namespace
