// The holder of an owner's open menu.
#include "ovui/tw_menu_holder.h"

// Pairs the menu pointer with its token, so a menu that destroyed itself reads as null and is not
// deleted again.
tw_popupmenu* tw_menu_holder::open(const menu_items& items, std::uint32_t menu_flags, int tag, controlarray* owner,
                                   tw_toplevel* owner_window, int x, int y) {
    close();
    m_menu = open_menu(items, menu_flags, tag, owner, owner_window, x, y);
    m_alive = m_menu->alive_token();
    ++m_opened;
    return m_menu;
}

void tw_menu_holder::close() {
    // Read before the reset below, because get() needs the token.
    tw_popupmenu* menu = get();
    m_menu = nullptr;
    m_alive.reset();
    delete menu;
}
