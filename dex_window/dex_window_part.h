// One part of the Pokédex window (the type chart tab, the evolution view, the comparison
// chart, the move lists): it is built with the window, and the window offers it every
// notification and every menu notification before its own handling. A part claims what it
// handles by answering true and setting the answer.
#pragma once

#include "duvi/tw_messages.h"

class dex_journal;
class tw_menu_holder;
class tw_skinwindow;
struct dex_window_state;

class dex_window_part {
public:
    dex_window_part(tw_skinwindow& window, tw_menu_holder& menus, dex_window_state& state)
        : m_window(window), m_menus(menus), m_state(state) {}
    virtual ~dex_window_part() = default;
    dex_window_part(const dex_window_part&) = delete;
    dex_window_part& operator=(const dex_window_part&) = delete;

    // A control of the window reported (`on_control_notify`); menu notifications come to
    // on_menu_notify instead.
    virtual bool on_notify(const char* from, int msg, int a, int x, int y, void* ptr, tw_result& answer) = 0;
    // NOTIFY_TYPE_MENU, NOTIFY_TYPE_MENU_MOUSEOVER or NOTIFY_TYPE_MENU_FILLSUBMENU with the
    // menu kind and the entry id; ptr is the open menu or the submenu's items.
    virtual bool on_menu_notify(int msg, int kind, int id, void* ptr, tw_result& answer) = 0;

    // Where the part notes what it shows and does (the window's journal); null notes nothing.
    void set_journal(dex_journal* journal) { m_journal = journal; }

protected:
    tw_result send(const char* to, int msg, int a = 0, int x = 0, int y = 0, void* ptr = nullptr);

    tw_skinwindow& m_window;  // the parent of the part's windows and the array of its controls
    tw_menu_holder& m_menus;  // the window's one open menu
    dex_window_state& m_state;
    dex_journal* m_journal = nullptr;
};
