// One part of the Pokédex window: the Pokémon list, the detail page, the type chart tab, the
// evolution view, the comparison chart, the move lists, the "learns a move" menu. The window
// holds its parts in one list (dex_window_parts) and asks each, in the list's order, what this
// interface names: to build itself, to show a Pokémon, every notification and menu
// notification, the keys, the wheel and the pointer moves. A part claims what it handles by
// answering true (and setting the answer); what no part claims is the window's own.
//
// Adding a part (a "where to find" list, a breeding view, an animated picture):
//
//     class where_to_find : public dex_window_part {
//     public:
//         using dex_window_part::dex_window_part;
//         void build() override;                  // its columns, or windows over placeholders
//         void show_pokemon(int p) override;      // fill it for the Pokémon on the page
//         bool on_notify(const char* from, int msg, int a, int x, int y, void* ptr,
//                        tw_result& answer) override;  // its list's questions and hints
//     };
//
// then one line in dexwindow's constructor, `m_parts.add<where_to_find>(*this, m_menus,
// m_state);`, at the place in the list where it should be asked (before the Pokémon list,
// which takes the keys nobody else wants), and its source in CMakeLists.txt. A new tab is
// that, a row in dex_tabs.h (with a text id for its hint) and the key and page in the skin.
// Parts talk to their controls by id through the typed calls of dex_controls and to each
// other only through the window state and these calls, never directly.
#pragma once

#include "dex_window/dex_controls.h"
#include "duvi/tw_messages.h"

#include <string>

class dex_journal;
class tw_menu_holder;
class tw_skinwindow;
struct dex_window_state;

// What a part may ask of the window that holds it.
class dex_window_host {
public:
    // Opens the detail panel on the state's tab for the state's Pokémon (or closes it).
    virtual void show_tab() = 0;
    // Shows record p on the page while it is not in the list (the evolution view's members).
    virtual void show_detail(int p) = 0;
    // The Pokémon list's rows changed: every part hears it (list_changed).
    virtual void pokemon_list_changed() = 0;
    // How wide the list half of the window is (left of the right-hand edge in the narrow shape).
    virtual int list_half_width() const = 0;

protected:
    ~dex_window_host() = default;
};

// A part talks to its controls through the typed calls of dex_controls.
class dex_window_part : protected dex_controls {
public:
    dex_window_part(tw_skinwindow& window, tw_menu_holder& menus, dex_window_state& state);
    virtual ~dex_window_part() = default;
    dex_window_part(const dex_window_part&) = delete;
    dex_window_part& operator=(const dex_window_part&) = delete;

    // [SECTION] What the window asks of every part, in the order of its list
    // Once, after the skin is loaded: the part's own windows, columns and captions.
    virtual void build() {}
    // A new Pokémon p on the detail page, before the state's `displayed_pokemon` is p.
    virtual void show_pokemon(int) {}
    // After every part showed p and `displayed_pokemon` is p.
    virtual void pokemon_shown(int) {}
    // After the panel opened on the state's tab and the page was filled.
    virtual void tab_shown(int) {}
    // The rows of the Pokémon list changed (a sort, a filter, a reset).
    virtual void list_changed() {}

    // A control of the window reported (`on_control_notify`); menu notifications come to
    // on_menu_notify instead. `from` is the reporting control's own id: read it before acting,
    // since showing a Pokémon may rebuild the view the control belongs to.
    virtual bool on_notify(const char*, int, int, int, int, void*, tw_result&) { return false; }
    // NOTIFY_TYPE_MENU, NOTIFY_TYPE_MENU_MOUSEOVER or NOTIFY_TYPE_MENU_FILLSUBMENU with the
    // menu kind and the entry id; ptr is the open menu or the submenu's items.
    virtual bool on_menu_notify(int, int, int, void*, tw_result&) { return false; }
    // A key pressed in the window (TWM_KEYDOWN) and a character typed (TWM_CHAR).
    virtual bool on_key(int) { return false; }
    virtual bool on_char(unsigned) { return false; }
    // Wheel steps over the window.
    virtual bool on_wheel(int) { return false; }
    // Around each pointer move the window routes to its controls.
    virtual void before_pointer_move() {}
    virtual void after_pointer_move() {}
    // Ctrl+C: the text the part puts on the clipboard.
    virtual bool copy_text(std::string&) const { return false; }

    // Where the part notes what it shows and does (the window's journal); null notes nothing.
    void set_journal(dex_journal* journal);
    // The window that holds the part; null for a part on its own (tests).
    void set_host(dex_window_host* host) { m_host = host; }

protected:
    tw_menu_holder& m_menus;  // the window's one open menu
    dex_window_state& m_state;
    dex_journal* m_journal;  // never null: a silent journal when none is set
    dex_window_host* m_host = nullptr;
};
