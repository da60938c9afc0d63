// The three move lists of the detail page: level-up moves "LstM" (tab 7), TM/HM and tutor
// moves "LstT" (tab 6) and the egg moves of a chosen parent "LstE" (tab 4), with one column
// per group of game versions that teach the displayed Pokémon differently, their caption and
// add/remove menus, sorting and the version filter.
#pragma once

#include "dex_window/dex_window_part.h"

class move_lists : public dex_window_part {
public:
    using dex_window_part::dex_window_part;

    // At construction: the first column and the version and move-name columns of the three
    // lists (their widths measured in skin font 0), and the leaf versions, all shown.
    void build();
    // For the displayed Pokémon p: the level-up and TM/HM lists filled, unselected and
    // scrolled to the top.
    void fill(int p);
    // The egg list shows the egg moves of record e (nothing when e is already shown).
    void show_egg_moves(int e);
    // The version columns for the displayed Pokémon (after the page is filled).
    void group_versions();

    // The move list that takes the keyboard on `tab` while it has a selected row ("LstM" on
    // tab 7, "LstE" on 4, "LstT" on 6), else null.
    const char* focused_list(int tab) const;
    // Selected row (-1 none) and shown row count of "LstM", "LstE" or "LstT".
    int selected(const char* list) const;
    int row_count(const char* list) const;
    // Sets the selected row, then keeps it in range and visible and redraws the list.
    void select(const char* list, int row);

    // The lists' questions, selections and hints, their reset buttons "LsMX", "LsEX",
    // "LsTX", their caption clicks, their column menu buttons "LsM~", "LsE~", "LsT~" and the
    // egg-move parent button "BRD~".
    bool on_notify(const char* from, int msg, int a, int x, int y, void* ptr, tw_result& answer) override;
    // Kinds 5 to 10 (add/remove and caption menus) and 12 (egg-move parent).
    bool on_menu_notify(int msg, int kind, int id, void* ptr, tw_result& answer) override;
};
