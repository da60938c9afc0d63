// "How to breed it": the egg list's row menu entry that answers, for each version column of
// the list, how an egg of the list's Pokémon gets the row's move (dex_list/egg_move_breeding.h).
// Its submenu has one entry per answer; an answer with fathers filters the Pokémon list to
// them (the list's hint names the move and the version, the reset key brings every Pokémon
// back), one with chains opens a menu of the chains "A « B « C", whose entries show a chain's
// Pokémon in the list and whose steps open each of them, and the rest are said in words in a
// message window.
//
//   the user                        | what happens
//   --------------------------------+---------------------------------------------------------
//   right press on an egg move row  | the move lists' row menu, with "How to breed it" last
//   rests on "How to breed it"      | its submenu: "version <TAB> 5 fathers", one per answer
//   rests on an answer              | the answer's sentence in the status bar
//   chooses an answer with fathers  | the list keeps the fathers; the sentence is its hint
//   chooses an answer with chains   | the chains' menu at the pointer, its title the sentence
//   chooses any other answer        | the sentence in a message window
//   chooses a chain                 | the list keeps the chain's Pokémon, the chain its hint
//   chooses a step of a chain       | that Pokémon opens (selected in the list where it is)
#pragma once

#include "dex_list/egg_move_breeding.h"
#include "dex_window/dex_window_part.h"
#include "dex_window/move_row_menu.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class tw_msgwindow;

class egg_breeding_part : public dex_window_part {
public:
    // Keeps only these records in the Pokémon list, with this hint.
    using show_only_handler = std::function<void(const std::vector<int>& records, const std::string& hint)>;
    // Opens a Pokémon on the detail page.
    using open_handler = std::function<void(int record)>;

    egg_breeding_part(tw_skinwindow& window, tw_menu_holder& menus, dex_window_state& state, show_only_handler show_only,
                      open_handler open);
    ~egg_breeding_part() override;

    // The move lists' row menu of an egg list row gets "How to breed it" with its answers.
    void add_row_entries(const move_row_context& row, menu_items& items);

    // The entry, its answers, the chains' menu and the chains' steps.
    bool on_menu_notify(int msg, int kind, int id, void* ptr, tw_result& answer) override;

    // One entry of the submenu: the answer of one or more version clusters.
    struct version_answer {
        int column = 0;             // the version row of the list's column
        std::vector<int> clusters;  // the learn-code clusters it holds for
        std::string version;        // the versions it names
        breeding_answer answer;
    };
    // [SECTION] State, for the tests
    const std::vector<version_answer>& answers() const { return m_answers; }
    int egg_species() const { return m_egg; }
    int move() const { return m_move; }
    // The sentence of answer n ("" for none).
    std::string sentence(int n) const;
    // The text of a chain's entry: its steps joined, a TAB, how the last one learns the move.
    static std::string chain_text(const breeding_chain& chain);
    tw_msgwindow* message_window() const { return m_message.get(); }

private:
    const egg_move_breeding& search(int cluster);
    std::vector<version_answer> answers_for(const move_row_context& row);
    std::string summary(const breeding_answer& a) const;
    void choose(int n);
    void open_chains(int n);
    void choose_chain(int chain);
    void open_step(int chain, int record);

    show_only_handler m_show_only;
    open_handler m_open;
    // The searches by cluster, made on first use: each reads the whole Pokémon table once.
    std::array<std::unique_ptr<egg_move_breeding>, 10> m_search;
    int m_egg = -1;
    int m_move = 0;
    std::vector<version_answer> m_answers;  // of the row menu opened last
    int m_chains_of = -1;                   // the answer whose chains' menu is open
    std::unique_ptr<tw_msgwindow> m_message;
};
