// Keeps at most one open popup menu for its owner and destroys it safely: a menu may already
// have destroyed itself (a press outside every menu), so the holder checks the menu's token
// before it touches it.
#pragma once

#include "duvi/tw_weak.h"
#include "ovui/tw_popupmenu.h"

class tw_menu_holder {
public:
    tw_menu_holder() = default;
    ~tw_menu_holder() { close(); }
    tw_menu_holder(const tw_menu_holder&) = delete;
    tw_menu_holder& operator=(const tw_menu_holder&) = delete;

    // Closes the menu held so far and opens a new one (see open_menu).
    tw_popupmenu* open(const menu_items& items, std::uint32_t menu_flags, int tag, controlarray* owner,
                       tw_toplevel* owner_window, int x, int y);
    // Destroys the menu if it still exists.
    void close();
    // The menu, or null once it is gone.
    tw_popupmenu* get() const { return m_menu.get(); }
    // How many menus the holder has opened: tells a new menu from an old one even where the
    // new one took the old one's address.
    unsigned long opened() const { return m_opened; }

private:
    tw_weak<tw_popupmenu> m_menu;
    unsigned long m_opened = 0;
};
