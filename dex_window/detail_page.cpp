// The detail page (not built yet: it records the Pokémon and fills nothing).
#include "dex_window/detail_page.h"

#include "dex_window/dex_window_state.h"

detail_page::detail_page(tw_skinwindow& window, tw_menu_holder& menus, dex_window_state& state,
                         type_chart_tab& type_chart, evolution_view& evolution, move_lists& moves,
                         compare_chart_tab& compare)
    : dex_window_part(window, menus, state), m_type_chart(type_chart), m_evolution(evolution), m_moves(moves),
      m_compare(compare) {}

void detail_page::fill_detail(int number) {
    if (m_state.displayed_pokemon == number)
        return;
    m_state.current_pokemon = number;
    m_state.displayed_pokemon = number;
}

void detail_page::show_stat_set(int i) { m_stat_set = i; }

bool detail_page::on_notify(const char*, int, int, int, int, void*, tw_result&) { return false; }

bool detail_page::on_menu_notify(int, int, int, void*, tw_result&) { return false; }
