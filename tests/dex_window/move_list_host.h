// A stand-in for the Pokédex window around the move-list part: the real window template
// in its wide shape, which offers the part every notification and menu notification first
// and moves a list when its vertical scrollbar reports (as the window does for every list).
#pragma once

#include "dex_window/dex_window_state.h"
#include "dex_window/move_lists.h"
#include "duvi/control.h"
#include "duvi/tw_container.h"
#include "ovui/tw_menu_holder.h"
#include "duvi/tw_skinwindow.h"

#include <cstring>
#include <string>
#include <vector>

class move_list_host : public tw_skinwindow {
public:
    move_list_host();
    tw_result on_control_notify(const char* from, int msg, int a, int x, int y, void* ptr) override;

    // Shows the detail panel with tab container "DCN<tab>".
    void show_tab(int tab);
    // What the detail page does for Pokémon p: fill the lists, choose the egg-move parent,
    // then group the versions.
    void open_pokemon(int p, int egg_parent);

    // The first control of the window tree with that id and type.
    template <typename T>
    T* find(const char* id) {
        return find_in<T>(this, id);
    }

    dex_window_state state;
    tw_menu_holder menus;
    move_lists lists{*this, menus, state};
    std::vector<std::string> unclaimed;  // "FROM msg" of what the part left to the window

private:
    template <typename T>
    static T* find_in(triwindow* w, const char* id) {
        if (auto* c = dynamic_cast<control*>(w); c && std::strncmp(c->id4(), id, 4) == 0)
            if (auto* t = dynamic_cast<T*>(w))
                return t;
        if (auto* c = dynamic_cast<tw_container*>(w))
            for (int i = 0; i < c->children().size(); ++i)
                if (T* found = find_in<T>(c->children().get(i), id))
                    return found;
        return nullptr;
    }
};
