// The "Where to find" list of the detail page's "more" tab ("LstW"): where the shown Pokémon
// is found, one row per place, method, conditions and levels, one column per group of
// versions whose rows agree (a cell holds the chance there), and the ways the Pokémon is had
// in the versions without an encounter; with the move lists' add/remove menu (versions and
// columns), caption menus (sorts, the version filter), filter reset, scrollbars, keyboard
// selection and a row menu that filters the Pokémon list to who else is found at the place.
#pragma once

#include "dex_list/where_to_find.h"
#include "dex_window/clipboard_text.h"
#include "dex_window/dex_window_part.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class where_to_find_list : public dex_window_part {
public:
    using dex_window_part::dex_window_part;

    static constexpr const char* list_id = "LstW";

    // At construction: the columns (their widths measured in skin font 0), the caption and
    // every version shown.
    void build() override;
    // The rows and version columns for Pokémon p, unselected and scrolled to the top; the
    // first fill works out every Pokémon's ways without an encounter, once for the window.
    void fill(int p);
    void show_pokemon(int p) override { fill(p); }

    // The list's questions, hints, caption clicks and row menu, its scrollbars and arrows,
    // its add/remove key "LsW~" and reset key "LsWX".
    bool on_notify(const char* from, int msg, int a, int x, int y, void* ptr, tw_result& answer) override;
    // Its add/remove, caption and row menus.
    bool on_menu_notify(int msg, int kind, int id, void* ptr, tw_result& answer) override;

    // Selected row (-1 none) and rows shown; select keeps the row in range and in view.
    int selected() const { return m_selected; }
    int row_count() const { return static_cast<int>(m_order.size()); }
    void select(int row);
    // While its tab is open and a row of it is selected, the list has the keyboard (the
    // navigation keys), the wheel and Ctrl+C.
    bool focused() const;
    bool on_key(int key) override;
    bool on_wheel(int steps) override;
    bool copy_text(std::string& text) const override;

    // The selected row as plain text for the clipboard, with the captions of the columns the
    // list shows and the Pokémon's name as the title; no rows without a selection.
    text_table clipboard_table() const;

    // "Who else is found here": the window filters the Pokémon list to the Pokémon found at
    // `place` in `version`.
    using found_here_handler = std::function<void(int version, int place)>;
    void set_found_here_handler(found_here_handler handler) { m_found_here = std::move(handler); }

    // [SECTION] State, for the window's tests and tools
    const std::vector<where_row>& rows() const { return m_rows; }
    // Indices into rows() in display order.
    const std::vector<int>& order() const { return m_order; }
    // The version rows shown as columns, in their order.
    const std::vector<int>& version_columns() const { return m_columns; }
    std::uint16_t versions_shown() const { return m_shown; }
    int pokemon() const { return m_pokemon; }
    std::string cell(int row, int column) const;

private:
    void refresh();
    void apply_selection();
    void rebuild_version_columns();
    void open_add_remove_menu();
    void open_caption_menu(int column);
    void open_row_menu(int row);
    void sort_or_filter(int id);
    std::string caption(int position, int column) const;
    std::string list_hint() const;
    // Over a row: the row in full; else (or while filtered) the list's hint.
    std::string row_hint(int row) const;

    int m_pokemon = -1;
    std::vector<dex_obtain_ways> m_ways;  // every Pokémon's, per version, from the first fill on
    std::vector<where_row> m_rows;
    std::vector<int> m_order;
    std::vector<int> m_groups;
    std::vector<int> m_columns;
    std::uint16_t m_shown = 0x7FF;
    int m_selected = -1;
    found_here_handler m_found_here;
    // The row menu's choices: the version of each entry, by entry id.
    std::vector<int> m_row_menu_versions;
    int m_row_menu_place = -1;
};
