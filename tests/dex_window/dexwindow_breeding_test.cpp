// How to breed an egg move, over the real data: the egg list's row menu offers "How to breed
// it" with one answer per version column; fathers filter the Pokémon list with a hint of
// their own, chains open a menu whose steps open each Pokémon, and the rest is said in words.
#include "dex/dex_table.h"
#include "dex_window/dex_menu_kinds.h"
#include "dex_window/egg_breeding_part.h"
#include "dex_window/move_lists.h"
#include "ovui/tw_msgwindow.h"
#include "ovui/tw_popupmenu.h"
#include "tests/dex_window/dex_window_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Follows the question of how to breed an egg move from the egg list's row menu to its outcome. A
// test opens the menu with `open_row_menu`, after which `part().answers()` holds the answers for
// that Pokémon and move. `answer_for` picks the one for a version cluster, `answer_id` turns its
// index into a menu id, and `menu` sends the choice. The result then shows in the filtered Pokémon
// list, a new popup menu or a message window, depending on the kind of answer.
constexpr int bulbasaur = 1, charmander = 4, pichu = 172, pikachu = 25, tyrogue = 236, hitmontop = 237;
constexpr int shroomish = 285, togetic = 176;
constexpr int emerald = 6;

class breeding_test : public real_window_test {
protected:
    static int move_named(const char* name) {
        // The search starts at record 1, and -1 means that no move has the name.
        for (int m = 1; m < record_count(move_table); ++m)
            if (get_string(move_table, m, 0x100) == name)
                return m;
        return -1;
    }
    // As a set the rows compare without regard to the list's sort order.
    std::set<int> rows() const {
        const auto& items = window->state().pokemon_index.items();
        return {items.begin(), items.end()};
    }
    void menu(int kind, int id) { window->on_control_notify("MENU", NOTIFY_TYPE_MENU, kind, id, 0, nullptr); }
    void hover(int kind, int id) {
        window->on_control_notify("MENU", NOTIFY_TYPE_MENU_MOUSEOVER, kind, id, 0, nullptr);
    }
    egg_breeding_part& part() { return window->breeding(); }

    // Opens Pokémon `number` on the egg move tab and the row menu of `move` in its egg list;
    // the menu's "How to breed it" entry, or null.
    const menu_item* open_row_menu(int number, int move) {
        // The Pokémon must be in the current list, since it is opened by its row there.
        select(row_of(number));
        window->on_control_notify("DXR4", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);
        run();
        // The egg list may belong to another record than the shown Pokémon, so its moves are read
        // from `egg_parent()`. Each entry of `egg_rows` is a position in that record's list 0x200,
        // while the menu wants the row on the screen.
        const int parent = window->moves().egg_parent();
        const auto& egg_rows = window->moves().egg_rows();
        int row = -1;
        for (std::size_t r = 0; r < egg_rows.size(); ++r)
            if (get_list_value(pokemon_table, parent, 0x200, egg_rows[r], 0) == move)
                row = static_cast<int>(r);
        if (row < 0)
            return nullptr;
        window->on_control_notify("LstE", NOTIFY_TYPE_ROWMENU, row, 10, 10, nullptr);
        tw_popupmenu* open = window->menus().get();
        if (!open || open->find_item(DEX_MENU_BREED) < 0)
            return nullptr;
        // The pointer leads into the items of the open popup, so it is good only until that menu
        // is closed or replaced.
        return &open->items()[static_cast<std::size_t>(open->find_item(DEX_MENU_BREED))];
    }
    // The index of the answer that holds for `cluster`, or -1.
    int answer_for(int cluster) {
        const auto& answers = part().answers();
        // One answer can cover several clusters, so the cluster is looked for inside each answer.
        for (std::size_t n = 0; n < answers.size(); ++n)
            if (std::count(answers[n].clusters.begin(), answers[n].clusters.end(), cluster))
                return static_cast<int>(n);
        return -1;
    }
    // The entry itself has the id DEX_MENU_BREED, so answer 0 starts one above it.
    static constexpr int answer_id(int n) { return DEX_MENU_BREED + 1 + n; }
    std::string status_after_list_hover() {
        // The probe listens under the status bar's id only while this function runs. The last text
        // it got is the one that would be left standing.
        probe hint;
        hint.attach(window.get(), "SBAR");
        window->on_control_notify("LIST", NOTIFY_TYPE_MOUSEMOVE, 0, 5, 5, nullptr);
        return hint.texts().empty() ? std::string() : hint.texts().back();
    }
};

TEST_F(breeding_test, fathers_filter_the_list_with_a_hint_naming_the_move_and_the_version) {
    // Either spelling of the name is accepted, whichever the data uses.
    const int dragon_dance = move_named("DragonDance") > 0 ? move_named("DragonDance") : move_named("Dragon Dance");
    ASSERT_GT(dragon_dance, 0);
    const menu_item* entry = open_row_menu(charmander, dragon_dance);
    ASSERT_NE(entry, nullptr) << "Charmander's egg list has Dragon Dance, with the entry";
    EXPECT_TRUE(entry->item_flags & MENU_ITEM_SUBMENU);
    // The submenu has one entry per answer in the same order, so an index into `answers()` also
    // finds the entry.
    ASSERT_EQ(entry->submenu.size(), part().answers().size());
    EXPECT_EQ(window->menus().get()->items().size(), 2u) << "who learns it, and how to breed it";

    const int n = answer_for(emerald);
    ASSERT_GE(n, 0);
    const auto& answer = part().answers()[static_cast<std::size_t>(n)];
    ASSERT_EQ(answer.answer.kind, breeding_case::fathers);
    // Each entry names its versions and sums its answer up after a TAB.
    EXPECT_EQ(entry->submenu[static_cast<std::size_t>(n)].text.find(answer.version + '\t'), 0u);

    menu(DEX_MENU_BREED, answer_id(n));
    run();
    // The exact set is compared, so a father too many fails just like a missing one.
    EXPECT_EQ(rows(), (std::set<int>{116, 117, 130, 230, 334}));
    EXPECT_TRUE(shown("LSTX"));
    const std::string said = part().sentence(n);
    EXPECT_NE(said.find(get_string(move_table, dragon_dance, 0x100)), std::string::npos) << said;
    EXPECT_NE(said.find(answer.version), std::string::npos) << said;
    EXPECT_NE(said.find("Charmander"), std::string::npos) << said;
    // The hint over the list must be the same sentence that `sentence` gives for the answer.
    EXPECT_EQ(status_after_list_hover(), said);

    // Any other filter or the reset key ends the fathers' hint.
    window->on_control_notify("LSTX", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);
    // The reset brings back the whole list and clears the stored hint with it.
    EXPECT_EQ(window->state().pokemon_index.count(), 386);
    EXPECT_TRUE(window->state().list_filter_hint.empty());
}

TEST_F(breeding_test, chains_open_a_menu_whose_chains_and_steps_can_be_chosen) {
    const int charm = move_named("Charm");
    ASSERT_NE(open_row_menu(bulbasaur, charm), nullptr);
    const int n = answer_for(emerald);
    ASSERT_GE(n, 0);
    const auto& answer = part().answers()[static_cast<std::size_t>(n)].answer;
    ASSERT_EQ(answer.kind, breeding_case::chains);

    menu(DEX_MENU_BREED, answer_id(n));
    run();
    tw_popupmenu* chains = window->menus().get();
    ASSERT_NE(chains, nullptr);
    EXPECT_EQ(chains->tag(), DEX_MENU_BREED_CHAINS);
    EXPECT_TRUE(chains->menu_flags() & MENU_TITLE);
    // Because of the title, chain k stands in row k + 1.
    ASSERT_EQ(chains->items().size(), answer.chains.size() + 1) << "the title, then a row a chain";
    EXPECT_EQ(chains->items()[0].text, part().sentence(n));
    const menu_item& first = chains->items()[1];
    EXPECT_EQ(first.text, egg_breeding_part::chain_text(answer.chains[0]));
    EXPECT_EQ(first.text.find("Shroomish"), 0u) << first.text;
    EXPECT_NE(first.text.find("Togetic"), std::string::npos) << first.text;
    ASSERT_EQ(first.submenu.size(), 2u);
    // The id of a step is the number of its Pokémon, which is what lets the step open it.
    EXPECT_EQ(first.submenu[0].item_id, shroomish);
    EXPECT_EQ(first.submenu[1].item_id, togetic);

    // The chain shows its Pokémon in the list; a step opens that Pokémon.
    menu(DEX_MENU_BREED_CHAINS, DEX_MENU_BREED_CHAIN);
    run();
    EXPECT_EQ(rows(), (std::set<int>{shroomish, togetic}));
    EXPECT_NE(status_after_list_hover().find("Togetic"), std::string::npos);
    menu(DEX_MENU_BREED_CHAIN, togetic);
    run();
    EXPECT_EQ(window->state().current_pokemon, togetic);
    // The selected row counts within the filtered list of two, not within the full one.
    EXPECT_EQ(window->state().selected_row, row_of(togetic));
    // Only a step of that chain: another Pokémon's id opens nothing.
    menu(DEX_MENU_BREED_CHAIN, bulbasaur);
    // Shroomish is a step of the first chain, but here the chain number is far out of range, so
    // the choice must still be ignored.
    menu(DEX_MENU_BREED_CHAIN + 1000, shroomish);
    EXPECT_EQ(window->state().current_pokemon, togetic);
    // A Pokémon outside the list opens on the page alone.
    window->open_record(bulbasaur);
    run();
    EXPECT_EQ(window->state().current_pokemon, bulbasaur);
    EXPECT_EQ(window->state().displayed_pokemon, bulbasaur);
}

TEST_F(breeding_test, a_move_no_father_gives_is_said_in_words_with_the_special_case) {
    const int volt_tackle = move_named("Volt Tackle");
    ASSERT_NE(open_row_menu(pichu, volt_tackle), nullptr);
    const int n = answer_for(emerald);
    ASSERT_GE(n, 0);
    const auto& answer = part().answers()[static_cast<std::size_t>(n)].answer;
    EXPECT_EQ(answer.kind, breeding_case::no_father);
    const std::string said = part().sentence(n);
    EXPECT_NE(said.find("Light Ball"), std::string::npos) << said;
    EXPECT_NE(said.find("Pikachu"), std::string::npos) << "the mother is named: " << said;
    EXPECT_NE(said.find("Pichu"), std::string::npos) << said;
    // The egg hatches into Pichu, but the mother is the evolved Pikachu, so the answer has to keep
    // the two apart.
    EXPECT_EQ(answer.mother, pikachu);

    menu(DEX_MENU_BREED, answer_id(n));
    run();
    // An answer in words opens a message window, and the list stays at its full 386 entries.
    ASSERT_NE(part().message_window(), nullptr);
    EXPECT_EQ(window->state().pokemon_index.count(), 386) << "words filter nothing";
}

TEST_F(breeding_test, a_family_without_females_is_bred_with_ditto) {
    const int rapid_spin = move_named("Rapid Spin");
    ASSERT_NE(open_row_menu(tyrogue, rapid_spin), nullptr);
    const int n = answer_for(emerald);
    ASSERT_GE(n, 0);
    // Ditto is a flag beside the kind of answer, and choosing the answer still filters the list to
    // the father, Hitmontop.
    EXPECT_TRUE(part().answers()[static_cast<std::size_t>(n)].answer.with_ditto);
    EXPECT_NE(part().sentence(n).find("Ditto"), std::string::npos) << part().sentence(n);
    menu(DEX_MENU_BREED, answer_id(n));
    EXPECT_EQ(rows(), (std::set<int>{hitmontop}));
}

TEST_F(breeding_test, every_column_and_cluster_gets_an_answer_named_by_its_versions) {
    const int charm = move_named("Charm");
    ASSERT_NE(open_row_menu(bulbasaur, charm), nullptr);
    // Every breeding cluster the list's columns stand for is answered exactly once.
    std::multiset<int> clusters;
    for (const auto& a : part().answers()) {
        EXPECT_FALSE(a.version.empty());
        for (int c : a.clusters)
            if (c >= 3)
                clusters.insert(c);
    }
    for (int c : clusters)
        EXPECT_EQ(clusters.count(c), 1u) << c;
    EXPECT_EQ(clusters.count(emerald), 1u);
    // Only the columns the egg list shows are asked about: it has none of generation 1.
    for (const auto& a : part().answers()) {
        // The window itself is asked whether the column is shown, so the answers are held against
        // the list's real state.
        EXPECT_EQ(window->array2control("LstE", NOTIFY_TYPE_CAPTIONISON, a.column, 0, 0, nullptr), 1) << a.column;
        EXPECT_NE(a.answer.kind, breeding_case::no_eggs) << a.column;
    }
}

TEST_F(breeding_test, other_lists_and_stray_ids_change_nothing) {
    select(row_of(131));  // Lapras
    window->on_control_notify("DXR6", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);
    run();
    window->on_control_notify("LstT", NOTIFY_TYPE_ROWMENU, 0, 10, 10, nullptr);
    ASSERT_NE(window->menus().get(), nullptr);
    // A negative index means that the entry is not in the menu.
    EXPECT_LT(window->menus().get()->find_item(DEX_MENU_BREED), 0) << "only the egg list breeds";
    // The ids cover negative, small and very large numbers, the submenu's own id and offsets past
    // the last answer or chain. The braces around the first constant turn it into an int, because
    // all elements of the list need the same type.
    for (int id : {-1, 0, 1, 99999, 0x7FFFFFFF, int{DEX_MENU_BREED}, DEX_MENU_BREED + 1000, DEX_MENU_BREED_CHAIN + 5}) {
        menu(DEX_MENU_BREED, id);
        menu(DEX_MENU_BREED_CHAINS, id);
        menu(DEX_MENU_BREED_CHAIN, id);
        menu(DEX_MENU_BREED_CHAIN + 3, id);
        hover(DEX_MENU_BREED, id);
        hover(DEX_MENU_BREED_CHAIN, id);
    }
    // Neither a filter nor a message may be left behind by any of these ids.
    EXPECT_EQ(window->state().pokemon_index.count(), 386);
    EXPECT_EQ(part().message_window(), nullptr);
}

}  // namespace
