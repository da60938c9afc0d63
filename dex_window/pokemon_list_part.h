// The Pokémon list "LIST", the left half of the window: its index's selection and the
// incremental search, the list's questions and hints, its columns and caption menus with the
// sorting and filtering they offer, the reset key "LSTX", the parent search "BRDS" and the
// evolution view's members "cEVO". A new selection opens its Pokémon through the window.
#pragma once

#include "dex_window/dex_window_part.h"
#include "ovui/menu_item.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class tw_popupmenu;

// Ids of the caption menus' sort entries: the column plus one of these.
inline constexpr int dex_sort_ascending = 0x10000000;
inline constexpr int dex_sort_descending = 0x20000000;

class pokemon_list_part : public dex_window_part {
public:
    using dex_window_part::dex_window_part;

    // The list's scrollbars and its first columns.
    void build() override;
    // After every change of the index: reset key, empty text, scrollbar, drawing, then every
    // part hears of it.
    void refresh();
    // Keeps the selected row in range, in view when asked, the search text while it still
    // describes the row, and opens the row's Pokémon.
    void select_row(bool scroll);
    // Selects the row of record `number` (-1 or not listed: no row).
    void select_pokemon(int number, bool scroll);
    // Finds the search text from the selected row (the next row when asked); false if none.
    bool search(bool next);
    // Filters the list to the Pokémon that learn a move in a set of version clusters (bit k for
    // cluster k), keeping the selected Pokémon where it can be kept.
    void filter_learners(int move, std::uint32_t clusters);
    // Filters the list to the Pokémon found in a version (-1 every version), at a place (-1
    // any) by a method (0 any): the "found in" filter and "who else is found here".
    void filter_found(int version, int place, int method);
    // Keeps only the listed records that are in `records` (in the list's order), with a hint
    // of its own that names the filter (the fathers of a breeding answer).
    void show_only(const std::vector<int>& records, const std::string& hint_text);

    bool on_notify(const char* from, int msg, int a, int x, int y, void* ptr, tw_result& answer) override;
    // Kinds 1 (the column menu), 2 (the caption menus) and their filter submenus.
    bool on_menu_notify(int msg, int kind, int id, void* ptr, tw_result& answer) override;
    // The navigation keys and F3 (find the next match) move the list's selection: the list
    // has the keyboard whenever no move list has it.
    bool on_key(int key) override;
    // Characters, backspace, Enter and Escape edit the search text.
    bool on_char(unsigned character) override;
    bool on_wheel(int steps) override;
    // The Pokémon on the page (else the selected one) without a move list.
    bool copy_text(std::string& text) const override;

private:
    tw_result on_question(int msg, int a, int x, int y);
    bool on_hint(const char* from, int a);
    bool on_pressed(const char* from, int a, tw_result& answer);

    // The list's own menus.
    void open_column_menu();
    void open_caption_menu(int kind);
    void on_column_choice(int kind, tw_popupmenu* menu);
    void on_caption_choice(int id);
    void on_filter_choice(int kind, int value);
    void fill_filter_submenu(int id, menu_items* items);
    void menu_hint(int kind, int id);
    // A new order or filter repaints the list half only.
    void repaint_list_half();
    // Resetting, filtering and breeding keep the selected Pokémon where it can be kept: the
    // change runs busy between taking the selected record and selecting it again.
    void keeping_selection(const std::function<void()>& change);
    void reset_list();
    void parent_search();
    int selected_record() const;

    int m_noted_row = -1;  // the row of the last "selected" line of the journal
};
