// The Pokédex window: the skinned top-level window that holds the Pokémon list and the
// detail panel with its tabs. It builds itself from the skin, holds its parts (the Pokémon
// list, the detail page and the tabs' parts, see dex_window_part.h) and offers them every
// notification, key and pointer move first. What is left is its own: the window frame (close,
// minimise, the system menu, moving), the two shapes, the tab keys and the scrollbars and
// arrows of every list.
#pragma once

#include "dex_window/dex_journal.h"
#include "dex_window/dex_menu_kinds.h"
#include "dex_window/dex_window_parts.h"
#include "dex_window/dex_window_state.h"
#include "dex_window/pokemon_list_part.h"
#include "ovui/tw_menu_holder.h"
#include "duvi/tw_skinwindow.h"

#include <memory>

class detail_page;
class egg_breeding_part;
class move_lists;
class picture_animation;
class where_to_find_list;
class tw_msgwindow;

// The title entry of the system menu (it opens the about box).
inline constexpr int dex_system_title_id = 0x1000000;

class dexwindow : public tw_skinwindow, private dex_window_host {
public:
    // The window's size at scale 1, its template's, in both shapes (the narrow one is the
    // wide one cut by its outline): what the whole-window scale must fit on the screen
    // before the template is read. A test holds it to the template.
    static constexpr int full_width = 830;
    static constexpr int full_height = 540;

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
    // Notes the journal's "first frame" line once the window has presented while shown.
    void note_first_frame();

    // [SECTION] The two shapes and the tabs
    void open_detail();
    void close_detail();
    // Opens the panel on `current_tab` for `current_pokemon`, or closes it.
    void show_tab() override;

    // [SECTION] The Pokémon list (see pokemon_list_part.h)
    void refresh_pokemon_list() { m_list->refresh(); }
    void filter_learners(int move, std::uint32_t clusters) { m_list->filter_learners(move, clusters); }
    void select_row(bool scroll) { m_list->select_row(scroll); }
    void show_pokemon(int number, bool scroll) { m_list->select_pokemon(number, scroll); }
    // Opens record p: selected in the list where the list holds it, else on the page alone.
    void open_record(int p);
    bool search(bool next) { return m_list->search(next); }

    // [SECTION] What tests and tools look at
    const dex_window_state& state() const { return m_state; }
    dex_window_state& state() { return m_state; }
    bool detail_open() const { return m_state.detail_open; }
    int right_margin() const { return m_right_margin; }
    tw_menu_holder& menus() { return m_menus; }
    tw_msgwindow* message_window() const { return m_message.get(); }
    bool moving() const { return m_moving; }
    detail_page& details();
    move_lists& moves();
    picture_animation& picture();
    where_to_find_list& where();
    egg_breeding_part& breeding();
    // Where the window writes what it does (see dex_journal.h).
    dex_journal& journal() { return m_journal; }

private:
    // dex_window_host
    void show_detail(int p) override;
    void pokemon_list_changed() override { m_parts.list_changed(); }
    int list_half_width() const override;

    void set_fixed_captions();
    // A window larger than the work area keeps its top right corner, with the close key, on
    // the screen.
    void keep_close_key_on_screen();
    void find_initial_tab();

    // Notifications by kind.
    tw_result on_pressed(const char* from);
    tw_result on_hint(const char* from);
    tw_result on_menu_notify(int msg, int kind, int id);
    tw_result on_companion(const char* from, int msg);
    tw_result on_key(int key);
    tw_result on_char(unsigned character);

    // The system menu (the window's own, from this platform's window system).
    void open_system_menu();
    void on_system_choice(int id);
    void start_move();
    void minimise();

    void show_message(const std::string& text, const std::string& title);
    // Ctrl+C: what the parts offer (the focused move list, else the shown Pokémon).
    void copy_to_clipboard();
    void note_menu(int kind);

    tw_menu_holder m_menus;
    dex_window_state m_state;
    dex_journal m_journal;
    int m_right_margin = 0;
    dex_controls m_controls{*this};  // the window's own typed calls to its controls
    // Declared after what the parts refer to, so that they go first.
    dex_window_parts m_parts{m_state};
    pokemon_list_part* m_list = nullptr;  // one of m_parts: the window's list questions go there
    std::unique_ptr<tw_msgwindow> m_message;
    // A move started from the system menu: the window follows the pointer until a press.
    bool m_moving = false;
    int m_move_x = 0;
    int m_move_y = 0;
    bool m_first_frame_noted = false;
    bool m_shown_once = false;
};
