// The Pokédex window: construction from the skin, the two shapes, the tabs, and the
// selection and search of the Pokémon list.
#include "dex_window/dexwindow.h"

#include "base/output_channel.h"
#include "base/settings.h"
#include "dex/dex_fields.h"
#include "dex/dex_table.h"
#include "dex_window/compare_chart_tab.h"
#include "dex_window/detail_page.h"
#include "dex_window/evolution_view.h"
#include "dex_window/learns_move_menu.h"
#include "dex_window/learnset_view.h"
#include "dex_window/move_lists.h"
#include "dex_window/type_chart_tab.h"
#include "duvi/font.h"
#include "ovui/tw_msgwindow.h"
#include "lang/lang_wrappers.h"
#include "lang/text_ids.h"
#include "dex_list/column_kinds.h"
#include "dex_list/list_comparators.h"
#include "ovui/tw_ovico.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>

namespace {

// Records shown in the list: those with at least this completeness.
constexpr int listed_completeness = 2;
// The field the list is first sorted by (the starting order).
constexpr int tab_count = 9;

int non_negative(tw_result v) { return v < 0 ? 0 : static_cast<int>(v); }

std::string upper_ascii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The leading decimal number of a search text, cut to the digits read; false when the text
// does not start with a digit. Long runs of digits stop before they overflow.
bool leading_number(std::string& text, int& n) {
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])))
        return false;
    std::size_t digits = 0;
    long long value = 0;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])) && digits < 9) {
        value = value * 10 + (text[digits] - '0');
        ++digits;
    }
    text.resize(digits);
    n = static_cast<int>(value);
    return true;
}

}  // namespace

dexwindow::dexwindow() {
    // 1. The index over every listed record.
    m_state.pokemon_index.build_index(pokemon_table, listed_completeness);
    m_state.full_count = m_state.pokemon_index.count();
    output->print("Creating a dexwindow.\n");
    m_type_chart = std::make_unique<type_chart_tab>(*this, m_menus, m_state);
    m_evolution = std::make_unique<evolution_view>(*this, m_menus, m_state);
    m_compare = std::make_unique<compare_chart_tab>(*this, m_menus, m_state);
    m_moves = std::make_unique<move_lists>(*this, m_menus, m_state);
    m_detail = std::make_unique<detail_page>(*this, m_menus, m_state, *m_type_chart, *m_evolution, *m_moves,
                                             *m_compare);
    const auto learners = [this](int move, std::uint32_t clusters) { filter_learners(move, clusters); };
    m_learns = std::make_unique<learns_move_menu>(*this, m_menus, m_state, learners);
    m_moves->set_learners_handler(learners);
    m_parts = {m_type_chart.get(), m_evolution.get(), m_compare.get(), m_moves.get(), m_detail.get(), m_learns.get()};
    for (dex_window_part* part : m_parts)
        part->set_journal(&m_journal);

    // 2. The starting order.
    m_state.pokemon_index.sort({list_comparator(compare_by_field, dex_pokemon_list_order_field, 0)});

    // 3. The skin and the narrow shape.
    load_skin(3, 1);
    set_region(4, 0);

    // 4. How far the right-hand edge stands from the right in the template; the font.
    m_right_margin = m_rect.w - non_negative(array2control("RGHT", NOTIFY_TYPE_GETX, 0, 0, 0, nullptr));
    font_get(0);

    // 5. The list's scrollbars.
    const int visible = non_negative(array2control("LIST", NOTIFY_TYPE_GETVISIBLE, 0, 0, 0, nullptr));
    array2control("LST|", NOTIFY_TYPE_SETMAX, std::max(0, m_state.pokemon_index.count() - visible), 0, 0, nullptr);
    array2control("LST|", NOTIFY_TYPE_SETTHUMBSIZE, visible, 0, 0, nullptr);
    array2control("LST|", NOTIFY_TYPE_SETVAL, 0, 0, 0, nullptr);
    const int width = non_negative(array2control("LIST", NOTIFY_TYPE_GETW, 0, 0, 0, nullptr));
    array2control("LST-", NOTIFY_TYPE_SETMAX, 0, 0, 0, nullptr);
    array2control("LST-", NOTIFY_TYPE_SETTHUMBSIZE, width, 0, 0, nullptr);
    array2control("LST-", NOTIFY_TYPE_SETVAL, 0, 0, 0, nullptr);

    // 6. and 7. Fixed captions and the gauges' bounds.
    set_fixed_captions();

    // 8. The tab the template marks as pressed.
    find_initial_tab();

    // 9. The windows made here in place of their placeholders.
    cover_with("dPIC", std::make_unique<tw_ovico>(7, 1, 3), "dPIC", true,
               "--OVUI: Byly nejake problemy s obrazkem v Zakladnich informacich....\n");
    m_type_chart->build();
    m_evolution->build();
    m_compare->build();

    // 10. The columns of the Pokémon list.
    array2control("LIST", NOTIFY_TYPE_SETCAPTION, 0, 0, kind_alignment(0), nullptr);
    array2control("LIST", NOTIFY_TYPE_ADDCAPTION, 5, 75, kind_alignment(5), nullptr);
    array2control("LIST", NOTIFY_TYPE_ADDCAPTION, 6, 50, kind_alignment(6), nullptr);

    // 11. and 12. The move lists' columns and versions.
    m_moves->build();

    // 13. The chart's measures, the list, and the narrow shape with no Pokémon chosen.
    m_compare->refresh_measures();
    refresh_pokemon_list();
    show_tab();
}

dexwindow::~dexwindow() {
    output->print("Destroying a dexwindow.\n");
    m_menus.close();
    m_message.reset();
}

void dexwindow::cover_with(const char* placeholder, std::unique_ptr<triwindow> cover, const char* id,
                           bool remove_placeholder, const char* failure) {
    auto* as_control = dynamic_cast<control*>(cover.get());
    if (array2control(placeholder, NOTIFY_TYPE_COVERWITH, 0, 0, 0, cover.get()) == 1) {
        cover.release();  // the placeholder's container owns it now
    } else {
        // Still attached below, so notifications to its id reach it; kept here meanwhile.
        output->print_info("%s", failure);
        m_uncovered.push_back(std::move(cover));
    }
    array2control(placeholder, NOTIFY_TYPE_HIDE, 0, 0, 0, nullptr);
    if (remove_placeholder)
        array2control(placeholder, NOTIFY_TYPE_REMOVE, 0, 0, 0, nullptr);
    if (as_control)
        as_control->attach(this, id);
}

void dexwindow::set_fixed_captions() {
    auto caption = [this](const char* id, std::string text) {
        array2control(id, NOTIFY_TYPE_SETCAPTION, 0, 0, 0, text.data());
    };
    caption("WRDX", lang_get_text(text_ids::window_title));
    caption("SBAR", "");
    caption("CAPT", lang_get_text(text_ids::dex_caption));
    caption("-STA", "-");
    caption("-SPC", "-");
    caption("cSTb", lang_get_text(text_ids::caption_stat_base));
    caption("cSTv", lang_get_text(text_ids::caption_stat_lowest));
    caption("cST^", lang_get_text(text_ids::caption_stat_highest));
    caption("cSTc", lang_get_text(text_ids::caption_stat_gauge));
    set_title(lang_get_text(text_ids::window_title).c_str());
    for (const char* gauge : {"gHP", "gATK", "gDEF", "gSPD", "gSAT", "gSDE", "sHP", "sATK", "sDEF", "sSPD",
                              "sSAT", "sSDE", "sSPC"})
        array2control(gauge, NOTIFY_TYPE_SETMAX, 255, 0, 0, nullptr);
}

void dexwindow::find_initial_tab() {
    m_state.current_tab = 0;
    for (int n = 0; n < tab_count; ++n) {
        const char id[5] = {'D', 'X', 'R', static_cast<char>('0' + n), '\0'};
        const tw_result v = array2control(id, NOTIFY_TYPE_GETVAL, 0, 0, 0, nullptr);
        // A missing key answers -1: only a real "pressed" counts.
        if (v > 0) {
            m_state.current_tab = n;
            return;
        }
    }
}

// [SECTION] Geometry, shapes and tabs

void dexwindow::set_rect(tw_rect r) {
    tw_skinwindow::set_rect(r);
    // Called by the base constructors before the state is complete: only once the list
    // exists does it follow the size.
    if (!skin_root())
        return;
    refresh_pokemon_list();
    on_control_notify("LIST", NOTIFY_TYPE_RESIZEHBAR, 0, 0, 0, nullptr);
}

void dexwindow::open_detail() {
    array2control("DATA", NOTIFY_TYPE_SHOW, 0, 0, 0, nullptr);
    if (m_detail_open)
        return;
    set_region(4, 1);
    const int y = static_cast<int>(array2control("RGHT", NOTIFY_TYPE_GETY, 0, 0, 0, nullptr));
    const int w = static_cast<int>(array2control("RGHT", NOTIFY_TYPE_GETW, 0, 0, 0, nullptr));
    array2control("RGHT", NOTIFY_TYPE_MOVE, 0, m_rect.w - w, y, nullptr);
    m_detail_open = true;
    m_journal.note("shape wide");
}

void dexwindow::close_detail() {
    array2control("DATA", NOTIFY_TYPE_HIDE, 0, 0, 0, nullptr);
    if (!m_detail_open)
        return;
    set_region(4, 0);
    const int y = static_cast<int>(array2control("RGHT", NOTIFY_TYPE_GETY, 0, 0, 0, nullptr));
    array2control("RGHT", NOTIFY_TYPE_MOVE, 0, m_rect.w - m_right_margin, y, nullptr);
    m_detail_open = false;
    m_journal.note("shape narrow");
}

void dexwindow::show_tab() {
    DUVI_TRACE("--OVUI: Showing Correct Pokedex Tab\n");
    if (m_state.current_pokemon < 0 || m_state.current_tab < 0) {
        close_detail();
        return;
    }
    open_detail();
    m_journal.note("tab %d record %d", m_state.current_tab, m_state.current_pokemon);
    for (int n = 0; n < tab_count; ++n) {
        const char id[5] = {'D', 'C', 'N', static_cast<char>('0' + n), '\0'};
        array2control(id, n == m_state.current_tab ? NOTIFY_TYPE_SHOW : NOTIFY_TYPE_HIDE, 0, 0, 0, nullptr);
    }
    m_detail->fill_detail(m_state.current_pokemon);
    note_move_list();
}

void dexwindow::note_move_list() {
    // The move numbers of the level-up or TM/HM list in the order it shows them, so that a
    // script can find a move's row.
    if (!m_journal.on() || (m_state.current_tab != 6 && m_state.current_tab != 7))
        return;
    const bool machine = m_state.current_tab == 6;
    const learnset_view learnset = learnset_view::of(pokemon_table, m_state.current_pokemon);
    std::string moves;
    for (int r : machine ? m_moves->machine_rows() : m_moves->level_rows())
        moves += " " + std::to_string(learnset.code(r, 0));
    m_journal.note("move list %s moves%s", machine ? "LstT" : "LstM", moves.c_str());
}

void dexwindow::refresh_pokemon_list() {
    const int rows = m_state.pokemon_index.count();
    array2control("LSTX", rows != m_state.full_count ? NOTIFY_TYPE_SHOW : NOTIFY_TYPE_HIDE, 0, 0, 0, nullptr);
    if (rows > 0) {
        array2control("LIST", NOTIFY_TYPE_SETTEXT, 0, 0, 0, nullptr);
    } else {
        std::string empty = lang_get_text(text_ids::list_empty);
        array2control("LIST", NOTIFY_TYPE_SETTEXT, 0, 0, 0, empty.data());
    }
    const int visible = non_negative(array2control("LIST", NOTIFY_TYPE_GETVISIBLE, 0, 0, 0, nullptr));
    array2control("LST|", NOTIFY_TYPE_SETMAX, std::max(0, rows - visible), 0, 0, nullptr);
    array2control("LST|", NOTIFY_TYPE_SETTHUMBSIZE, visible, 0, 0, nullptr);
    array2control("LST|", NOTIFY_TYPE_SETVAL, 0, 0, 0, nullptr);
    array2control("LIST", NOTIFY_TYPE_REDRAW, 0, 0, 0, nullptr);
    if (m_compare)
        m_compare->refresh_statistics();
}

// [SECTION] Selection and search

void dexwindow::select_row(bool scroll) {
    const index_list& list = m_state.pokemon_index;
    int& row = m_state.selected_row;
    if (row < 0)
        row = 0;
    if (row >= list.count())
        row = list.count() - 1;
    array2control("LIST", NOTIFY_TYPE_REDRAW, 0, 0, 0, nullptr);
    if (scroll && row >= 0) {
        const int top = static_cast<int>(array2control("LST|", NOTIFY_TYPE_GETVAL, 0, 0, 0, nullptr));
        const int shown = static_cast<int>(array2control("LIST", NOTIFY_TYPE_GETVISIBLE, 0, 0, 0, nullptr));
        const int v = std::max(0, shown - 1);
        if (row < top)
            array2control("LST|", NOTIFY_TYPE_SETVAL, row, 0, 0, nullptr);
        else if (row > top + v)
            array2control("LST|", NOTIFY_TYPE_SETVAL, row - v, 0, 0, nullptr);
    }
    // The search text stays only while it still describes the selected row.
    std::string& text = m_state.search_text;
    if (!text.empty()) {
        int n = 0;
        if (leading_number(text, n)) {
            if (row < 0 || list.row_int(row, m_state.search_column) != n)
                text.clear();
        } else {
            const std::string name = upper_ascii(list.row_text(row, dex_pokemon_name_field));
            const std::string typed = upper_ascii(text);
            if (row < 0 || typed.size() > name.size() || name.compare(0, typed.size(), typed) != 0)
                text.clear();
        }
    }
    m_state.current_pokemon = list.item(row);
    if (row != m_noted_row)
        m_journal.note("selected %d record %d", row, m_state.current_pokemon);
    m_noted_row = row;
    show_tab();
}

void dexwindow::show_pokemon(int number, bool scroll) {
    m_state.selected_row = number < 0 ? -1 : m_state.pokemon_index.index_of(number);
    if (m_state.selected_row < 0) {
        array2control("LIST", NOTIFY_TYPE_REDRAW, 0, 0, 0, nullptr);
        return;
    }
    select_row(scroll);
}

bool dexwindow::search(bool next) {
    const index_list& list = m_state.pokemon_index;
    const int start = m_state.selected_row + (next ? 1 : 0);
    std::string text = m_state.search_text;
    int n = 0;
    int found = -1;
    if (leading_number(text, n)) {
        m_state.search_text = text;
        // Kinds 3 and 4 (record and row number) look up the number the first column shows.
        if (m_state.search_column == 3 || m_state.search_column == 4) {
            for (int i = 0; i < list.count() && found < 0; ++i) {
                const int r = (std::max(0, start) + i) % list.count();
                if ((m_state.search_column == 3 ? list.item(r) : r + 1) == n)
                    found = r;
            }
        } else {
            found = list.find_value(n, m_state.search_column, start);
        }
    } else {
        found = list.find_text(m_state.search_text, dex_pokemon_name_field, start);
    }
    if (found < 0)
        return false;
    m_state.selected_row = found;
    select_row(true);
    m_journal.note("search \"%s\" row %d record %d", m_state.search_text.c_str(), found, list.item(found));
    return true;
}

void dexwindow::apply_selection(const char* list, int& selected, int count, const char* scrollbar) {
    if (std::string_view(list, 4) == "LIST") {
        m_state.selected_row = selected;
        select_row(true);
        selected = m_state.selected_row;
        return;
    }
    if (selected < 0)
        selected = 0;
    if (selected >= count)
        selected = count - 1;
    const int top = static_cast<int>(array2control(scrollbar, NOTIFY_TYPE_GETVAL, 0, 0, 0, nullptr));
    const int v = std::max(0, static_cast<int>(array2control(list, NOTIFY_TYPE_GETVISIBLE, 0, 0, 0, nullptr)) - 1);
    if (selected >= 0) {
        if (selected < top)
            array2control(scrollbar, NOTIFY_TYPE_SETVAL, selected, 0, 0, nullptr);
        else if (selected > top + v)
            array2control(scrollbar, NOTIFY_TYPE_SETVAL, selected - v, 0, 0, nullptr);
    }
    array2control(list, NOTIFY_TYPE_REDRAW, 0, 0, 0, nullptr);
}

int dexwindow::selected_record() const { return m_state.pokemon_index.item(m_state.selected_row); }

void dexwindow::show_message(const std::string& text, const std::string& title) {
    m_message = std::make_unique<tw_msgwindow>(text, title);
    const tw_rect r = m_message->rect();
    m_journal.note("message window at %d,%d size %dx%d", r.x, r.y, r.w, r.h);
}

void dexwindow::show(bool v) {
    tw_skinwindow::show(v);
    if (v && !m_shown_once)
        m_journal.note("window %d %d %d %d rows %d", m_rect.x, m_rect.y, m_rect.w, m_rect.h,
                       m_state.pokemon_index.count());
    if (v)
        m_shown_once = true;
    else
        m_journal.note("hidden");
}

void dexwindow::on_platform_event(const platform_event& event) {
    std::shared_ptr<bool> alive = m_alive;
    tw_skinwindow::on_platform_event(event);
    if (!*alive || event.type != platform_event_type::paint || m_first_frame_noted || !m_journal.on())
        return;
    m_first_frame_noted = true;
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    m_journal.note("first frame %lld",
                   static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(since_epoch).count()));
}
