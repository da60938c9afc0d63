// The list demo's window: the Pokédex window's skin with the Pokémon list of the Dex in its
// list view, scrollbars, arrow keys, the caption menus (sort and filter), the column menu,
// and the lens key's message window.
#pragma once

#include "ovui/tw_menu_holder.h"
#include "ovui/tw_msgwindow.h"
#include "duvi/tw_skinwindow.h"
#include "dex_list/index_list.h"

#include <cstdio>
#include <memory>
#include <string>

// Menu kinds, as the Pokédex window numbers them.
inline constexpr int demo_menu_columns = 1;
inline constexpr int demo_menu_caption = 3;
inline constexpr int demo_menu_filter = 0x1000000;
inline constexpr int demo_sort_ascending = 0x10000000;
inline constexpr int demo_sort_descending = 0x20000000;

class list_demo_window : public tw_skinwindow {
public:
    explicit list_demo_window(std::FILE* log);
    ~list_demo_window() override;

    tw_result on_control_notify(const char* from, int msg, int a, int x, int y, void* ptr) override;
    // TWM_ISVISIBLE answers the visibility; keys search and move the selection; the wheel
    // scrolls.
    tw_result message(int code, void* data) override;

    const index_list& list() const { return m_list; }
    int selected() const { return m_selected; }

private:
    void note(const char* format, ...) __attribute__((format(printf, 2, 3)));
    tw_result list_question(int msg, int a, int x, int y);
    void open_caption_menu(int kind);
    void open_column_menu();
    void on_menu(int kind, int id, tw_popupmenu* menu);
    void fill_submenu(int kind, int id, menu_items* items);
    void select(int row, bool make_visible);
    void refresh_list();
    void show_status();
    void type_character(std::uint32_t c);
    tw_result answer(const std::string& text);
    tw_result send(const char* to, int msg, int a = 0, int x = 0, int y = 0, void* ptr = nullptr) {
        return array2control(to, msg, a, x, y, ptr);
    }

    std::FILE* m_log;
    index_list m_list;
    int m_selected = 0;
    int m_search_column = 0;
    std::string m_search;
    bool m_filtered = false;
    tw_menu_holder m_menu;
    std::unique_ptr<tw_msgwindow> m_about;
    std::string m_answer;  // the text the list reads after each question
};
