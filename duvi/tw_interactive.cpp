// The interactive window base.
#include "duvi/tw_interactive.h"

#include "duvi/duvi_log.h"

// Sets the window's id and reports its creation and destruction under matching names.
tw_interactive::tw_interactive() {
    set_id("[ia]");
    duvi_lifecycle("*tw_interactive");
}

tw_interactive::~tw_interactive() { duvi_lifecycle("~tw_interactive"); }
