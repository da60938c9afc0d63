// The plain top-level window.
#include "duvi/tw_mainwindow.h"

#include "duvi/duvi_log.h"

// Answers two message codes with 0 itself, so they never reach the children, and leaves every
// other code to the container.
tw_mainwindow::tw_mainwindow() {
    set_id("{mw}");
    duvi_lifecycle("*tw_mainwindow");
}

tw_mainwindow::~tw_mainwindow() { duvi_lifecycle("~tw_mainwindow"); }

tw_result tw_mainwindow::message(int code, void* data) {
    if (code == TWM_OTHERPRESS || code == TWM_OTHERMOVE)
        return 0;
    return tw_container::message(code, data);
}
