// The tabs of the detail panel, named once: each is a row of `dex_tabs` with its key in the
// template ("DXR" keys), its page (the "DCN" container the key shows), its hint and the move
// list it holds, if any. A new tab is a row here, a part that fills its page (see
// dex_window_part.h) and the key and page in the skin.
#pragma once

#include "lang/text_ids.h"

#include <cstddef>
#include <iterator>

enum class dex_tab {
    basic_data,
    base_stats,
    evolution,
    type_chart,
    egg_moves,
    compare_chart,
    machine_moves,
    level_moves,
    entry,
};

struct dex_tab_row {
    dex_tab tab;
    const char* key;   // the key that opens the tab
    const char* page;  // the container shown while the tab is open
    text_ids::text_id hint;
    const char* move_list;  // the move list on the page (the keyboard's and the clipboard's), or null
};

// In the order of the keys: Tab steps through them, and `dex_window_state::current_tab` is the
// row's index.
inline constexpr dex_tab_row dex_tabs[] = {
    {dex_tab::basic_data, "DXR0", "DCN0", text_ids::hint_tab.nth(0), nullptr},
    {dex_tab::base_stats, "DXR1", "DCN1", text_ids::hint_tab.nth(1), nullptr},
    {dex_tab::evolution, "DXR2", "DCN2", text_ids::hint_tab.nth(2), nullptr},
    {dex_tab::type_chart, "DXR3", "DCN3", text_ids::hint_tab.nth(3), nullptr},
    {dex_tab::egg_moves, "DXR4", "DCN4", text_ids::hint_tab.nth(4), "LstE"},
    {dex_tab::compare_chart, "DXR5", "DCN5", text_ids::hint_tab.nth(5), nullptr},
    {dex_tab::machine_moves, "DXR6", "DCN6", text_ids::hint_tab.nth(6), "LstT"},
    {dex_tab::level_moves, "DXR7", "DCN7", text_ids::hint_tab.nth(7), "LstM"},
    {dex_tab::entry, "DXR8", "DCN8", text_ids::hint_tab.nth(8), nullptr},
};
inline constexpr int dex_tab_count = static_cast<int>(std::size(dex_tabs));

// The key that closes the detail panel (it is no tab).
inline constexpr const char* dex_close_detail_key = "DXRX";

// The row of a tab; the rows stand in the enum's order.
constexpr const dex_tab_row& tab_row(dex_tab tab) { return dex_tabs[static_cast<std::size_t>(tab)]; }
constexpr int tab_index(dex_tab tab) { return static_cast<int>(tab); }
static_assert([] {
    for (int n = 0; n < dex_tab_count; ++n)
        if (tab_index(dex_tabs[n].tab) != n)
            return false;
    return true;
}(), "the rows of dex_tabs stand in the order of dex_tab");

// The index of the tab whose key `id` is, or -1.
int tab_of_key(const char* id);
// The move list of tab index n (-1 or out of range: none).
const char* tab_move_list(int n);
// The tab that holds the move list `list`, or nullptr.
const dex_tab_row* tab_of_move_list(const char* list);
