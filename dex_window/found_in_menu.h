// The "found in" filter of the Pokémon list's caption menus: a submenu of the versions (every
// version first), each with its places by first letter (ten a column) and its methods;
// choosing a place or a method filters the list through the window.
#pragma once

#include "dex_window/dex_window_part.h"
#include "ovui/menu_item.h"

#include <functional>

class found_in_menu : public dex_window_part {
public:
    // Filters the Pokémon list to those found in `version` (dex_any_version for every one),
    // at `place` (dex_any_place) by `method` (dex_any_method).
    using found_handler = std::function<void(int version, int place, int method)>;

    found_in_menu(tw_skinwindow& window, tw_menu_holder& menus, dex_window_state& state, found_handler filter);

    // The entry the caption menus end with (its submenus are filled on demand).
    static menu_item entry();

    // The caption menu's request for the submenu, the version and letter submenus, the
    // choices and their hints.
    bool on_menu_notify(int msg, int kind, int id, void* ptr, tw_result& answer) override;

private:
    // The journal's line for a filled submenu.
    void note_submenu(int id, const menu_items& items) const;

    found_handler m_filter;
};
