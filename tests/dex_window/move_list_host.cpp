// The move-list part's stand-in window.
#include "tests/dex_window/move_list_host.h"

#include "duvi/font.h"
#include "duvi/notify_types.h"

// Passes notifications to the move lists first and deals with the ones they leave. Menu messages
// go through on_menu_notify, which gets no sender id, and the others through on_notify; a claimed
// one returns at once with the part's answer. The constructor prepares skin, region and font
// before it builds the lists, and open_pokemon fills them before it groups the versions.
move_list_host::move_list_host() {
    load_skin(3, 1);
    set_region(4, 1);
    font_get(0);
    lists.build();
}

tw_result move_list_host::on_control_notify(const char* from, int msg, int a, int x, int y, void* ptr) {
    tw_result answer = -3;
    if (msg == NOTIFY_TYPE_MENU || msg == NOTIFY_TYPE_MENU_MOUSEOVER || msg == NOTIFY_TYPE_MENU_FILLSUBMENU) {
        if (lists.on_menu_notify(msg, a, x, ptr, answer))
            return answer;
    } else if (lists.on_notify(from, msg, a, x, y, ptr, answer)) {
        return answer;
    }
    // A scrollbar id carries its list's digit third: "Ls2|" sends its value to "Lst2".
    if (msg == NOTIFY_TYPE_VALCHANGED && std::strncmp(from, "Ls", 2) == 0 && from[3] == '|') {
        const std::string list = std::string("Lst") + from[2];
        array2control(list.c_str(), NOTIFY_TYPE_SETVAL,
                      static_cast<int>(array2control(from, NOTIFY_TYPE_GETVAL, 0, 0, 0, nullptr)), 0, 0, nullptr);
        return 0;
    }
    if (msg != NOTIFY_TYPE_MOUSEMOVE)
        unclaimed.push_back(std::string(from, 4) + " " + std::to_string(msg));
    return answer;
}

void move_list_host::show_tab(int tab) {
    array2control("DATA", NOTIFY_TYPE_SHOW, 0, 0, 0, nullptr);
    for (int n = 0; n <= 8; ++n) {
        const std::string id = "DCN" + std::to_string(n);
        array2control(id.c_str(), n == tab ? NOTIFY_TYPE_SHOW : NOTIFY_TYPE_HIDE, 0, 0, 0, nullptr);
    }
}

void move_list_host::open_pokemon(int p, int egg_parent) {
    state.current_pokemon = p;
    lists.fill(p);
    lists.show_egg_moves(egg_parent);
    state.displayed_pokemon = p;
    lists.group_versions();
}
