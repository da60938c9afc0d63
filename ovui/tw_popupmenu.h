// The popup menu: built at run time from item records, it reports choices, the item under
// the pointer and requests to fill a submenu through the owner's control array under "MENU",
// opens submenus after the pointer rests on an item for half a second, and closes itself when
// a button goes down outside every menu.
//
// Pointer behaviour (a right press counts as a left one):
//
//   event                  | what the menu does
//   -----------------------+-------------------------------------------------------------------
//   move over an enabled   | highlight bar over the row, its text white, MENU_MOUSEOVER(id);
//   row                    | a new row (re)starts the 500 ms hover timer
//   move elsewhere         | no bar; a new "row" (none) restarts the timer too
//   move in another window | no bar, the timer stops
//   press on a row         | the item is pressed; the menu takes the drag
//   release on that row    | a check item toggles; MENU(id, 1 if it became checked); unless the
//                          | menu stays open: shrink to the row, hide the whole menu chain
//   release elsewhere      | nothing is chosen
//   hover timer            | the open submenu closes; an item with a submenu opens it (asking
//                          | the owner to fill an empty one first with MENU_FILLSUBMENU)
//   press in a window that | the menu destroys itself (with its submenus), sending nothing
//   is not a menu          |
#pragma once

#include "duvi/control.h"
#include "ovui/menu_item.h"
#include "ovui/menu_layout.h"
#include "ovui/tw_menu.h"

#include <cstdint>

class controlarray;
class tw_container;
class triwindow;

inline constexpr int menu_hover_delay_ms = 500;

class tw_popupmenu : public tw_menu, public control {
public:
    // Builds and places the menu (hidden); `x` or `y` of -1 takes the mouse cursor's.
    tw_popupmenu(const menu_items& items, std::uint32_t menu_flags, int tag, tw_toplevel* owner_window, int x,
                 int y);
    ~tw_popupmenu() override;

    bool on_ldragstart(int x0, int y0, int x, int y) override;
    bool on_ldrag(int x0, int y0, int x, int y) override;
    bool on_ldragend(int x0, int y0, int x, int y) override;
    bool on_ldragcancel(int x, int y) override;
    bool on_rdragstart(int x0, int y0, int x, int y) override;
    bool on_rdrag(int x0, int y0, int x, int y) override;
    bool on_rdragend(int x0, int y0, int x, int y) override;
    bool on_rdragcancel(int x, int y) override;
    bool on_mousemove(int x0, int y0, int x, int y) override;
    // TWM_OTHERMOVE hides the bar and stops the timer; the rest as every menu.
    tw_result message(int code, void* data) override;

    // [SECTION] What the owner uses while it handles a notification
    // The first item whose row shows `item_id` (separators and column breaks have no row).
    int find_item(int item_id) const;
    // 0 for an index out of range.
    std::uint32_t item_flags_at(int index) const;
    void set_mark(int index);
    void clear_mark(int index);

    // [SECTION] State
    int tag() const { return m_tag; }
    std::uint32_t menu_flags() const { return m_menu_flags; }
    const menu_items& items() const { return m_items; }
    const menu_layout& layout() const { return m_layout; }
    tw_popupmenu* parent_menu() const { return m_parent_menu; }
    tw_popupmenu* submenu_open() const { return m_submenu_open; }
    int pressed_item() const { return m_pressed_item; }
    int hover_item() const { return m_hover_item; }
    bool timer_running() const { return m_timer_running; }
    triwindow* highlight_bar() const { return m_bar; }
    tw_container* layer(int n) const { return (n >= 0 && n < 5) ? m_layers[n] : nullptr; }
    // The hover timer's work (the timer calls it; tests may too).
    void on_hover_timer();

    // Escape: closes the innermost menu of the program that is shown (an open submenu before
    // the menu that holds it). False when none is shown.
    static bool close_innermost();

private:
    friend tw_popupmenu* open_menu(const menu_items&, std::uint32_t, int, controlarray*, tw_toplevel*, int, int);

    void build_rows();
    void place(int x, int y);
    // The index of the item whose row (on the rows layer) holds the point, or -1.
    int item_at(int x, int y) const;
    triwindow* row_at(int x, int y) const;
    void start_timer();
    void stop_timer();
    void close_submenu();
    void close_after_choice(int index);
    void show_mark(int index, bool shown);

    int m_tag;
    std::uint32_t m_menu_flags;
    menu_items m_items;
    menu_layout m_layout;
    // 0 frame and background, 1 rows, 2 title and disabled rows, 3 marks and arrows,
    // 4 the frame pieces that lie over the rows (owned through the children).
    tw_container* m_layers[5] = {};
    triwindow* m_bar = nullptr;
    tw_popupmenu* m_parent_menu = nullptr;
    tw_popupmenu* m_submenu_open = nullptr;  // owned: destroyed with this menu
    int m_pressed_item = -1;
    triwindow* m_hover_row = nullptr;
    int m_hover_item = -1;
    tw_result m_timer_hwnd = 0;
    bool m_timer_running = false;
};

// Builds the menu, attaches it to `owner` under "MENU", shows it and returns it. The menu is
// destroyed by its owner (see tw_menu_holder), by itself on a press outside every menu, or
// with the menu that opened it.
tw_popupmenu* open_menu(const menu_items& items, std::uint32_t menu_flags, int tag, controlarray* owner,
                        tw_toplevel* owner_window, int x, int y);
