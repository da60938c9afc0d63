// The "learns a move" filter of the Pokémon list's caption menus: a submenu of the moves by
// their first letter (ten a column) and a choice of the versions the move must be learnt in
// (every version, or one of the eleven); choosing a move filters the list through the window.
#pragma once

#include "dex_window/dex_window_part.h"
#include "ovui/menu_item.h"

#include <cstdint>
#include <functional>

class learns_move_menu : public dex_window_part {
public:
    // Filters the Pokémon list to the learners of a move in a set of version clusters.
    using learners_handler = std::function<void(int move, std::uint32_t clusters)>;

    learns_move_menu(tw_skinwindow& window, tw_menu_holder& menus, dex_window_state& state, learners_handler filter);

    // The entry the caption menus end with (its submenu is filled on demand).
    static menu_item entry();

    bool on_notify(const char* from, int msg, int a, int x, int y, void* ptr, tw_result& answer) override;
    // The caption menu's request for the submenu, the letter submenus, the choices and hints.
    bool on_menu_notify(int msg, int kind, int id, void* ptr, tw_result& answer) override;

    // 0 for every version, else the version row the move must be learnt in.
    int version() const { return m_version; }

private:
    void fill_learns_submenu(menu_items& items) const;
    static void fill_letter_submenu(int letter, menu_items& items);
    std::uint32_t clusters() const;

    learners_handler m_filter;
    int m_version = 0;
};
