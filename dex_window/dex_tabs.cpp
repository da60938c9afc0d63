// Looking tabs up by key and by move list.
#include "dex_window/dex_tabs.h"

#include "dex_window/dex_ids.h"

// Looks tabs up by scanning dex_tabs; a null or unknown id gives -1 or null, and tab_move_list
// takes that -1.
int tab_of_key(const char* id) {
    for (int n = 0; n < dex_tab_count; ++n)
        if (is(id, dex_tabs[n].key))
            return n;
    return -1;
}

const char* tab_move_list(int n) { return n >= 0 && n < dex_tab_count ? dex_tabs[n].move_list : nullptr; }

const dex_tab_row* tab_of_move_list(const char* list) {
    // Rows without a list are skipped before strncmp could get their null.
    for (const dex_tab_row& row : dex_tabs)
        if (row.move_list && is(list, row.move_list))
            return &row;
    return nullptr;
}
