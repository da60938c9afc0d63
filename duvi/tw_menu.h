// The base of the toolkit's small popup windows (menus and the message window): a top-level
// window that says it is a menu and closes itself when a button goes down in a top-level
// window that is not one.
#pragma once

#include "duvi/tw_toplevel.h"

#include <memory>

class tw_menu : public tw_toplevel {
public:
    tw_menu();
    ~tw_menu() override;

    // TWM_ISMENU answers 1; TWM_OTHERPRESS from a window that is no menu destroys this one;
    // TWM_OTHERMOVE is ignored; anything else as the container.
    tw_result message(int code, void* data) override;

    // Expires when the window is destroyed: owners that keep a pointer to a menu check it
    // before they use or destroy the menu, since a menu may have closed itself.
    std::weak_ptr<bool> alive_token() const { return m_menu_alive; }

protected:
    // Cleared first thing in the destructor; code that calls out (notifications, handlers
    // that may destroy this window) keeps a copy and stops when it turns false.
    std::shared_ptr<bool> m_menu_alive = std::make_shared<bool>(true);
};
