// The holder of an owner's open menu.
#include "ovui/tw_menu_holder.h"

tw_popupmenu* tw_menu_holder::open(const menu_items& items, std::uint32_t menu_flags, int tag, controlarray* owner,
                                   tw_toplevel* owner_window, int x, int y) {
    close();
    tw_popupmenu* menu = open_menu(items, menu_flags, tag, owner, owner_window, x, y);
    m_menu = tw_weak<tw_popupmenu>(menu);
    ++m_opened;
    return menu;
}

void tw_menu_holder::close() {
    tw_popupmenu* menu = get();
    m_menu.reset();
    delete menu;
}
