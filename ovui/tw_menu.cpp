// The menu base class.
#include "ovui/tw_menu.h"

#include "duvi/duvi_log.h"

tw_menu::tw_menu() {
    set_id("{me}");
    duvi_lifecycle("*tw_menu");
}

tw_menu::~tw_menu() {
    m_lifetime.end();
    duvi_lifecycle("~tw_menu");
}

tw_result tw_menu::message(int code, void* data) {
    switch (code) {
    case TWM_ISMENU:
        return 1;
    case TWM_OTHERPRESS: {
        // A press in another menu (a submenu, say) keeps this one open.
        auto* where = static_cast<tw_toplevel*>(data);
        if (!where || where->message(TWM_ISMENU, nullptr) == 0)
            delete this;
        return 0;
    }
    case TWM_OTHERMOVE:
        return 0;
    default:
        return tw_container::message(code, data);
    }
}
