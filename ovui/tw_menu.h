// The base of the toolkit's small popup windows (menus and the message window): a top-level
// window that says it is a menu and closes itself when a button goes down in a top-level
// window that is not one.
#pragma once

#include "duvi/tw_toplevel.h"

class tw_menu : public tw_toplevel {
public:
    tw_menu();
    ~tw_menu() override;

    // TWM_ISMENU answers 1; TWM_OTHERPRESS from a window that is no menu destroys this one;
    // TWM_OTHERMOVE is ignored; anything else as the container.
    tw_result message(int code, void* data) override;
};
