// The Pokédex window: the skinned top-level window that holds the Pokémon list and the
// detail panel with its nine tabs. It builds itself from the skin, makes the windows the
// template cannot express, and answers every notification of its controls: the list half
// itself (selection, search, sorting and filtering, the column and caption menus, the system
// menu) and, through its parts, the tabs of the detail panel.
#pragma once

#include "dex_window/dex_journal.h"
#include "dex_window/dex_menu_kinds.h"
#include "dex_window/dex_window_state.h"
#include "ovui/tw_menu_holder.h"
#include "duvi/tw_skinwindow.h"

#include <memory>
#include <vector>

class compare_chart_tab;
class detail_page;
class dex_window_part;
class evolution_view;
class learns_move_menu;
class move_lists;
class picture_animation;
class tw_msgwindow;
class type_chart_tab;

// Ids of the caption menus' sort entries: the column plus one of these.
inline constexpr int dex_sort_ascending = 0x10000000;
inline constexpr int dex_sort_descending = 0x20000000;
// The title entry of the system menu (it opens the about box).
inline constexpr int dex_system_title_id = 0x1000000;

class dexwindow : public tw_skinwindow {
public:
    dexwindow();
    ~dexwindow() override;

    // The toolkit's geometry, then the list's scrollbars for the new size.
    void set_rect(tw_rect r) override;
    tw_result on_control_notify(const char* from, int msg, int a, int x, int y, void* ptr) override;
    // TWM_ISVISIBLE, keys, characters (the search), the wheel and TWM_OTHERMOVE.
    tw_result message(int code, void* data) override;
    bool on_mousemove(int x0, int y0, int x, int y) override;
    // A press ends a move begun from the system menu; otherwise the toolkit's.
    bool on_ldown(int x, int y) override;
    // The first time: the window's place and rows in the journal.
    void show(bool v) override;
    // After the first paint: the first frame in the journal, with the wall clock.
    void on_platform_event(const platform_event& event) override;

    // [SECTION] The two shapes and the tabs
    void open_detail();
    void close_detail();
    // Opens the panel on `current_tab` for `current_pokemon`, or closes it.
    void show_tab();
    // After every change of the index: reset key, empty text, scrollbar, drawing, statistics.
    void refresh_pokemon_list();

    // Filters the Pokémon list to the Pokémon that learn a move in a set of version clusters
    // (bit k for cluster k), keeping the selected Pokémon where it can be kept.
    void filter_learners(int move, std::uint32_t clusters);

    // [SECTION] Selection and search in the Pokémon list
    void select_row(bool scroll);
    void show_pokemon(int number, bool scroll);
    bool search(bool next);
    // Keeps a list's selection in range and visible ("LIST" or one of the move lists).
    void apply_selection(const char* list, int& selected, int count, const char* scrollbar);

    // [SECTION] What tests and tools look at
    const dex_window_state& state() const { return m_state; }
    dex_window_state& state() { return m_state; }
    bool detail_open() const { return m_detail_open; }
    int right_margin() const { return m_right_margin; }
    tw_menu_holder& menus() { return m_menus; }
    tw_msgwindow* message_window() const { return m_message.get(); }
    bool moving() const { return m_moving; }
    detail_page& details() { return *m_detail; }
    picture_animation& picture() { return *m_picture; }
    move_lists& moves() { return *m_moves; }
    // Where the window writes what it does (see dex_journal.h).
    dex_journal& journal() { return m_journal; }

private:
    // Construction, step by step. cover_with puts `cover` in the placeholder's place, hides
    // the placeholder, forgets its id when asked, and attaches the cover under `id`; a refused
    // cover prints `failure`.
    void cover_with(const char* placeholder, std::unique_ptr<triwindow> cover, const char* id,
                    bool remove_placeholder, const char* failure);
    void set_fixed_captions();
    void find_initial_tab();

    // Notifications by kind.
    tw_result on_pressed(const char* from, int a);
    tw_result on_hint(const char* from, int a);
    tw_result on_list_question(const char* from, int msg, int a, int x, int y);
    tw_result on_menu_notify(int msg, int kind, int id, void* ptr);
    tw_result on_key(int key);
    tw_result on_char(unsigned character);
    tw_result on_wheel(int steps);
    // The list with the keyboard: "LIST" or a move list with a selection on its tab.
    const char* focused_list() const;
    int focused_rows(const char* list) const;
    void hint(const std::string& text);

    // The Pokémon list's own menus.
    void open_column_menu();
    void open_caption_menu(int kind);
    void on_column_choice(int kind, tw_popupmenu* menu);
    void on_caption_choice(int id);
    void on_filter_choice(int kind, int value);
    void fill_filter_submenu(int id, menu_items* items);
    void repaint_list_half();
    void menu_hint(int kind, int id);
    // Resetting, filtering and breeding keep the selected Pokémon where it can be kept.
    void reset_list();
    void parent_search();
    int selected_record() const;

    // The system menu (the window's own, from this platform's window system).
    void open_system_menu();
    void on_system_choice(int id);
    void start_move();
    void minimise();

    void show_message(const std::string& text, const std::string& title);
    // Ctrl+C: the focused move list, else the shown Pokémon with the move list of its tab.
    void copy_to_clipboard();
    void note_menu(int kind);
    // The journal's line of the move list the shown tab holds (tabs 6 and 7).
    void note_move_list();

    tw_menu_holder m_menus;
    dex_window_state m_state;
    int m_right_margin = 0;
    bool m_detail_open = false;
    std::unique_ptr<type_chart_tab> m_type_chart;
    std::unique_ptr<evolution_view> m_evolution;
    std::unique_ptr<compare_chart_tab> m_compare;
    std::unique_ptr<move_lists> m_moves;
    std::unique_ptr<detail_page> m_detail;
    std::unique_ptr<learns_move_menu> m_learns;
    std::unique_ptr<picture_animation> m_picture;
    std::vector<dex_window_part*> m_parts;  // the five above, in the order they are asked
    // Covers whose placeholder refused them: still attached, owned here.
    std::vector<std::unique_ptr<triwindow>> m_uncovered;
    std::unique_ptr<tw_msgwindow> m_message;
    // A move started from the system menu: the window follows the pointer until a press.
    bool m_moving = false;
    int m_move_x = 0;
    int m_move_y = 0;
    dex_journal m_journal;
    int m_noted_row = -1;
    bool m_first_frame_noted = false;
    bool m_shown_once = false;
};
