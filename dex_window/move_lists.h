// The three move lists of the detail page: level-up moves "LstM" (tab 7), TM/HM and tutor
// moves "LstT" (tab 6) and the egg moves of a chosen parent "LstE" (tab 4), with one column
// per group of game versions that teach the list's Pokémon differently, their caption and
// add/remove menus, sorting and the version filter.
#pragma once

#include "dex_window/dex_window_part.h"
#include "dex_window/clipboard_text.h"
#include "dex_window/dex_ids.h"
#include "dex_window/learnset_view.h"
#include "dex_window/move_row_menu.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>


class move_lists : public dex_window_part {
public:
    using dex_window_part::dex_window_part;

    // At construction: the first column and the version and move-name columns of the three
    // lists (their widths measured in skin font 0), and the leaf versions, all shown.
    void build() override;
    // For the displayed Pokémon p: the level-up and TM/HM lists filled, unselected and
    // scrolled to the top.
    void fill(int p);
    // The egg list shows the egg moves of record e (nothing when e is already shown).
    void show_egg_moves(int e);
    // The version columns for the displayed Pokémon (after the page is filled).
    void group_versions();

    // [SECTION] What the window asks of every part
    // The level-up and TM/HM lists of p, the egg-move parent button and the egg moves of p or,
    // when p has none of its own, of its family's base form.
    void show_pokemon(int p) override;
    void pokemon_shown(int p) override { group_versions(); }
    // The journal's lines of the move list the shown tab holds: its moves and their codes.
    void tab_shown(int tab) override;
    // The navigation keys move the selection of the focused move list.
    bool on_key(int key) override;
    // The wheel scrolls the focused move list unless it has fewer rows than it shows.
    bool on_wheel(int steps) override;
    // The focused move list; else, with the detail panel open on a tab with a move list, the
    // Pokémon with that list.
    bool copy_text(std::string& text) const override;

    // The move list that takes the keyboard on `tab` while it has a selected row (the tab's
    // move list in dex_tabs), else null.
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

    // The list as plain text for the clipboard: the columns it shows (first column, move
    // name, version columns) and its rows, with the list's caption as the title.
    text_table clipboard_table(const char* list) const;

    // A right press on a move row offers to filter the Pokémon list to every Pokémon that
    // learns that move in the versions the list shows; the window does the filtering.
    using learners_handler = std::function<void(int move, std::uint32_t clusters)>;
    void set_learners_handler(learners_handler handler) { m_learners = std::move(handler); }
    // The learn-code clusters of the version columns the list shows (bit k for cluster k).
    std::uint32_t shown_clusters(const char* list) const;
    // Other parts' entries of a move row's menu (see move_row_menu.h).
    void set_row_menu_extension(move_row_menu_extension extension) { m_row_menu_extension = std::move(extension); }

    // [SECTION] State, for the window's tests and the demo
    const std::vector<int>& level_rows() const { return m_lists[level].rows; }
    const std::vector<int>& egg_rows() const { return m_lists[egg].rows; }
    const std::vector<int>& machine_rows() const { return m_lists[machine].rows; }
    const std::vector<int>& version_groups() const { return m_version_groups; }
    // The groups of the egg list, from the egg-move parent's learnset.
    const std::vector<int>& egg_version_groups() const { return m_egg_version_groups; }
    const std::vector<int>& version_leaves() const { return m_version_leaves; }
    const std::vector<bool>& version_shown() const { return m_version_shown; }
    int egg_parent() const { return m_egg_parent; }

private:
    enum list_index { level, egg, machine, list_kinds };
    struct move_list {
        const char* id;      // "LstM", "LstE", "LstT"
        const char* stem;    // the stem of its buttons and scrollbars: "LsM", "LsE", "LsT"
        std::vector<int> rows;  // learnset entry numbers in display order
        int selected = -1;
        int total = 0;       // rows right after the last fill; fewer rows mean a filter
    };

    // The list a control id names (the list itself or one of its stem's controls), or -1.
    static int list_of(const char* id);
    static int list_by_name(const char* list);
    std::string control(int list, char suffix) const;
    // The Pokémon whose learnset list `list` shows: the egg-move parent for the egg list.
    int pokemon_of(int list) const;
    learnset_view learnset_of(int list) const { return learnset_view::of(pokemon_table, pokemon_of(list)); }

    void fill_list(int list);
    void refresh_move_list(int list);
    void apply_selection(int list);
    void rebuild_version_columns();
    std::string level_hint(int row) const;

    void open_add_remove_menu(int list);
    void open_caption_menu(int list, int column);
    void open_parent_menu();
    void choose_column(int list, int id, void* menu);
    void sort_or_filter(int list, int id);
    void open_row_menu(int list, int row);
    void note_version_columns();

    move_list m_lists[list_kinds] = {{list_stems[1].list, list_stems[1].stem, {}},
                                     {list_stems[2].list, list_stems[2].stem, {}},
                                     {list_stems[3].list, list_stems[3].stem, {}}};
    int m_pokemon = -1;     // the Pokémon of the level and TM/HM lists (the last fill)
    int m_egg_parent = -1;  // the Pokémon whose egg moves "LstE" shows
    std::vector<int> m_version_leaves;
    std::vector<bool> m_version_shown;
    std::vector<int> m_version_groups;       // of the displayed Pokémon: "LstM" and "LstT"
    std::vector<int> m_egg_version_groups;   // of the egg-move parent: "LstE"
    bool m_filling = false;  // show_pokemon is filling the lists; pokemon_shown groups them
    learners_handler m_learners;
    move_row_menu_extension m_row_menu_extension;
    std::uint32_t m_row_menu_clusters = 0;  // of the list whose row menu is open
};
