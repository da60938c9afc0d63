// The list demo's window: the Pokédex window itself, with a few more columns in its list and
// its journal written to the demo's log, so that a script can follow every selection, menu,
// choice, sort, filter and search.
#pragma once

#include "dex_window/dexwindow.h"

#include <cstdio>

class list_demo_window : public dexwindow {
public:
    // `log` receives the window's journal (null: nothing is written).
    explicit list_demo_window(std::FILE* log);

    const index_list& list() const { return state().pokemon_index; }
    int selected() const { return state().selected_row; }
};
