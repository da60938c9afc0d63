// The two application-wide window lists: every top-level window (not owned, for telling the
// others about presses and moves) and the application's main windows (owned, for the main
// loop and the end of the run).
#pragma once

#include "duvi/twlist.h"

tw_window_refs& toplevel_list();
twlist& application_windows();
