// A stand-in for the Pokédex window around the type chart tab: the real window template with
// the tab built at construction, the tab offered every notification and menu notification
// first, and the pointer moves handled the way the window clears the cross-hair.
#pragma once

#include "dex_window/dex_window_state.h"
#include "dex_window/type_chart_tab.h"
#include "ovui/tw_menu_holder.h"
#include "duvi/tw_skinwindow.h"

#include <string>
#include <vector>

class tw_typechart;

struct window_point {
    int x;
    int y;
};

class chart_window : public tw_skinwindow {
public:
    chart_window();
    ~chart_window() override;

    tw_result on_control_notify(const char* from, int msg, int a, int x, int y, void* ptr) override;
    // Routes the move between the tab's before_pointer_move and after_pointer_move, as the
    // window does, so that the tab hides the bars when nothing reported a cell.
    bool on_mousemove(int x0, int y0, int x, int y) override;

    // Opens the detail panel on the type chart tab in the wide shape, as the window does for
    // tab 3, so that the frame shows it.
    void show_type_tab();

    // The windows of the tree attached under `id`, in tree order.
    std::vector<triwindow*> find_all(const char* id) const;
    // The first of them; null when there is none.
    triwindow* find(const char* id) const;
    // The first window of `id` that is a T.
    template <typename T>
    T* find_as(const char* id) const {
        for (triwindow* w : find_all(id))
            if (auto* t = dynamic_cast<T*>(w))
                return t;
        return nullptr;
    }
    tw_typechart* chart() const;
    // A window's position in the window's own coordinates.
    static window_point position_in_window(const triwindow* w);

    tw_menu_holder menus;
    dex_window_state state;
    type_chart_tab tab{*this, menus, state};
    std::vector<std::string> unclaimed;  // "FROM msg a" of what the tab did not claim
};
