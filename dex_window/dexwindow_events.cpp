// The Pokédex window's notifications, keyboard, wheel and pointer: each notification is
// offered to the parts first; what they leave is the window's own (the list half, the
// window keys, the tabs, the arrows and scrollbars of all four lists, the status hints).
#include "dex_window/dexwindow.h"

#include "base/output_channel.h"
#include "dex/dex_fields.h"
#include "dex/dex_table.h"
#include "dex_window/detail_page.h"
#include "dex_window/dex_window_part.h"
#include "dex_window/move_lists.h"
#include "dex_window/type_chart_tab.h"
#include "dex_window/can_breed.h"
#include "dex_window/clipboard_text.h"
#include "ovui/tw_popupmenu.h"
#include "lang/lang_wrappers.h"
#include "lang/text_ids.h"
#include "dex_list/column_kinds.h"
#include "platform/platform.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

bool is(const char* from, const char* id) { return from && std::strncmp(from, id, 4) == 0; }

// The four lists and their companions' stems: S"|" vertical and S"-" horizontal scrollbar,
// S"^" S"v" S"<" S">" arrows, S"~" column menu, S"X" reset key.
struct list_stem {
    const char* list;
    const char* stem;
};
constexpr list_stem stems[] = {{"LIST", "LST"}, {"LstM", "LsM"}, {"LstE", "LsE"}, {"LstT", "LsT"}};

// The stem whose companion `from` is (its first three characters), else null.
const list_stem* stem_of_companion(const char* from) {
    for (const list_stem& s : stems)
        if (from && std::strncmp(from, s.stem, 3) == 0)
            return &s;
    return nullptr;
}

const list_stem* stem_of_list(const char* from) {
    for (const list_stem& s : stems)
        if (is(from, s.list))
            return &s;
    return nullptr;
}

std::string companion(const char* stem, char c) { return std::string(stem, 3) + c; }

constexpr int tab_count = 9;
constexpr int vk_f3 = 0x72;  // the original platform's F3: find the next match

// Signed scroll amounts from a user's wheel or keys, kept inside int whatever came in.
int clamp_to_int(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

tw_result dexwindow::on_control_notify(const char* from, int msg, int a, int x, int y, void* ptr) {
    if (msg == NOTIFY_TYPE_MENU)
        m_journal.note("choice %d %d", a, x);
    if (msg == NOTIFY_TYPE_MENU || msg == NOTIFY_TYPE_MENU_MOUSEOVER || msg == NOTIFY_TYPE_MENU_FILLSUBMENU) {
        tw_result answer = 0;
        for (dex_window_part* part : m_parts)
            if (part->on_menu_notify(msg, a, x, ptr, answer))
                return answer;
        return on_menu_notify(msg, a, x, ptr);
    }
    tw_result answer = 0;
    const unsigned long menus_before = m_menus.opened();
    for (dex_window_part* part : m_parts)
        if (part->on_notify(from, msg, a, x, y, ptr, answer)) {
            // The parts open their menus themselves; the journal notes them all the same.
            if (m_menus.get() && m_menus.opened() != menus_before)
                note_menu(m_menus.get()->tag());
            return answer;
        }

    switch (msg) {
    case NOTIFY_TYPE_TMRPRESSED:
        if (const list_stem* s = stem_of_companion(from)) {
            const char c = from[3];
            if (c == '^' || c == 'v')
                array2control(companion(s->stem, '|').c_str(), NOTIFY_TYPE_CHANGEVAL, c == '^' ? -1 : 1, 0, 0,
                              nullptr);
            else if (c == '<' || c == '>')
                array2control(companion(s->stem, '-').c_str(), NOTIFY_TYPE_CHANGEVAL, c == '<' ? -3 : 3, 0, 0,
                              nullptr);
            else
                return NOTIFY_REJECTED;
            return 1;
        }
        return NOTIFY_REJECTED;
    case NOTIFY_TYPE_VALCHANGED:
        if (const list_stem* s = stem_of_companion(from)) {
            if (from[3] == '|' || from[3] == '-') {
                const tw_result v = array2control(from, NOTIFY_TYPE_GETVAL, 0, 0, 0, nullptr);
                if (from[3] == '|' && is(s->list, "LIST"))
                    m_journal.note("scroll %d", static_cast<int>(v));
                else if (from[3] == '|')
                    m_journal.note("scroll %s %d", s->list, static_cast<int>(v));
                array2control(s->list, from[3] == '|' ? NOTIFY_TYPE_SETVAL : NOTIFY_TYPE_SETXOFFSET,
                              static_cast<int>(v), 0, 0, nullptr);
                return 0;
            }
        }
        return NOTIFY_REJECTED;
    case NOTIFY_TYPE_PRESSED:
        return on_pressed(from, a);
    case NOTIFY_TYPE_MOUSEMOVE:
        return on_hint(from, a);
    case NOTIFY_TYPE_CAPTIONCLICK:
        if (is(from, "LIST"))
            m_journal.note("caption click kind %d button %d", a, x);
        if (is(from, "LIST") && x == 1) {
            open_caption_menu(a);
            return 0;
        }
        return is(from, "LIST") ? 0 : NOTIFY_REJECTED;
    case NOTIFY_TYPE_RESIZEHBAR: {
        const list_stem* s = stem_of_list(from);
        if (!s) {
            output->print_info("--OVUI [dexwindow]: Udalost od seznamu %.4s nemohla byt zpracovana - neni urceny "
                               "prijemce (NOTIFY_TYPE_RESIZEHBAR)!\n",
                               from ? from : "????");
            return NOTIFY_REJECTED;
        }
        const tw_result w = std::max<tw_result>(0, array2control(s->list, NOTIFY_TYPE_GETW, 0, 0, 0, nullptr));
        const tw_result virtual_w = array2control(s->list, NOTIFY_TYPE_GETVIRTUALW, 0, 0, 0, nullptr);
        const std::string bar = companion(s->stem, '-');
        array2control(bar.c_str(), NOTIFY_TYPE_SETMAX, clamp_to_int(std::int64_t{virtual_w} - w), 0, 0, nullptr);
        array2control(bar.c_str(), NOTIFY_TYPE_SETTHUMBSIZE, static_cast<int>(w), 0, 0, nullptr);
        return NOTIFY_REJECTED;
    }
    case NOTIFY_TYPE_GETMINWIDTH:
        return is(from, "SIZE") ? skin_w() : NOTIFY_REJECTED;
    case NOTIFY_TYPE_GETMINHEIGHT:
        return is(from, "SIZE") ? skin_h() : NOTIFY_REJECTED;
    case NOTIFY_TYPE_SETSELECTED:
    case NOTIFY_TYPE_GETSELECTED:
    case NOTIFY_TYPE_GETITEM:
    case NOTIFY_TYPE_GETCAPTION:
    case NOTIFY_TYPE_GETHILITED:
        return on_list_question(from, msg, a, x, y);
    default:
        return NOTIFY_REJECTED;
    }
}

tw_result dexwindow::on_list_question(const char* from, int msg, int a, int x, int y) {
    if (!is(from, "LIST"))
        return NOTIFY_REJECTED;
    const index_list& list = m_state.pokemon_index;
    switch (msg) {
    case NOTIFY_TYPE_SETSELECTED:
        m_state.selected_row = a;
        select_row(true);
        return 0;
    case NOTIFY_TYPE_GETSELECTED:
        return m_state.selected_row;
    case NOTIFY_TYPE_GETITEM:
        return m_state.answer(y < 0 || y >= list.count() ? std::string() : cell_text(list, x, y));
    case NOTIFY_TYPE_GETCAPTION:
        return m_state.answer(a == 0 ? std::string("#") : column_short_caption(x));
    case NOTIFY_TYPE_GETHILITED: {
        const std::string& text = m_state.search_text;
        const bool number = !text.empty() && std::isdigit(static_cast<unsigned char>(text[0]));
        return (number ? x == 0 : x == 1) ? static_cast<tw_result>(text.size()) : 0;
    }
    default:
        return NOTIFY_REJECTED;
    }
}

tw_result dexwindow::on_pressed(const char* from, int a) {
    if (is(from, "XBTN")) {
        show(false);
        return 0;
    }
    if (is(from, "MINI")) {
        minimise();
        return NOTIFY_REJECTED;
    }
    if (is(from, "ICON")) {
        open_system_menu();
        return 1;
    }
    if (from && std::strncmp(from, "DXR", 3) == 0) {
        if (from[3] >= '0' && from[3] < '0' + tab_count) {
            m_state.current_tab = from[3] - '0';
            show_tab();
            return 0;
        }
        if (from[3] == 'X') {
            m_state.current_tab = -1;
            show_tab();
            return 0;
        }
        return NOTIFY_REJECTED;
    }
    if (is(from, "LST~")) {
        open_column_menu();
        return 0;
    }
    if (is(from, "cEVO")) {
        m_state.selected_row = m_state.pokemon_index.index_of(a);
        array2control("LIST", NOTIFY_TYPE_REDRAW, 0, 0, 0, nullptr);
        if (m_state.selected_row < 0) {
            m_state.current_pokemon = a;
            m_detail->fill_detail(a);
            open_detail();
        } else {
            select_row(true);
        }
        return 0;
    }
    if (is(from, "LSTX")) {
        reset_list();
        return NOTIFY_REJECTED;
    }
    if (is(from, "BRDS")) {
        parent_search();
        return NOTIFY_REJECTED;
    }
    return NOTIFY_REJECTED;
}

void dexwindow::hint(const std::string& text) {
    // Hints are cut to what the answer buffer holds.
    std::string shown = text.substr(0, dex_window_state::answer_limit);
    array2control("SBAR", NOTIFY_TYPE_SETCAPTION, 0, 0, 0, shown.data());
}

tw_result dexwindow::on_hint(const char* from, int a) {
    using namespace text_ids;
    if (is(from, "DXRX")) {
        hint(lang_get_text(hint_close_detail));
    } else if (from && std::strncmp(from, "DXR", 3) == 0 && from[3] >= '0' && from[3] < '0' + tab_count) {
        hint(lang_get_text(hint_tab.nth(from[3] - '0')));
    } else if (is(from, "XBTN")) {
        hint(lang_get_text(hint_close_window));
    } else if (is(from, "ICON")) {
        hint(lang_get_text(hint_system_menu));
    } else if (is(from, "MINI")) {
        hint(lang_get_text(hint_minimise));
    } else if (is(from, "LSTX") || is(from, "LsMX") || is(from, "LsEX")) {
        hint(lang_get_text(hint_reset_filter));
    } else if (is(from, "BRDS")) {
        hint(lang_get_text(hint_parent_search));
    } else if (is(from, "LST^") || is(from, "LSTv") || is(from, "LST|") || is(from, "LST<") || is(from, "LST>") ||
               is(from, "LST-")) {
        hint("");
    } else if (is(from, "cEVO")) {
        hint(get_string(pokemon_table, a, dex_pokemon_name_field));
        request(TWR_SETCURSOR, reinterpret_cast<void*>(std::intptr_t{1}));
    } else if (is(from, "LIST")) {
        const index_list& list = m_state.pokemon_index;
        if (list.count() != m_state.full_count) {
            hint(lang_get_text(hint_list_filtered, {.p1 = list.count(), .p2 = m_state.full_count}));
            m_journal.note("list hint %d of %d", list.count(), m_state.full_count);
        } else {
            const std::string name =
                a >= 0 && a < list.count() ? list.row_text(a, dex_pokemon_name_field) : std::string();
            hint(name.empty() ? lang_get_text(hint_list) : lang_get_text(hint_list_pokemon, {.p5 = name.c_str()}));
        }
    } else {
        return NOTIFY_REJECTED;
    }
    return 1;
}

// [SECTION] Keyboard, wheel and pointer

const char* dexwindow::focused_list() const {
    if (m_moves)
        if (const char* list = m_moves->focused_list(m_state.current_tab))
            return list;
    return "LIST";
}

int dexwindow::focused_rows(const char* list) const {
    return is(list, "LIST") ? m_state.pokemon_index.count() : m_moves->row_count(list);
}

tw_result dexwindow::message(int code, void* data) {
    switch (code) {
    case TWM_ISVISIBLE:
        return m_visible ? 1 : 0;
    case TWM_KEYDOWN:
        return on_key(data ? *static_cast<const std::int32_t*>(data) : 0);
    case TWM_CHAR:
        return on_char(data ? static_cast<unsigned>(*static_cast<const std::int32_t*>(data)) : 0);
    case TWM_WHEEL:
        return on_wheel(data ? *static_cast<const std::int32_t*>(data) : 0);
    case TWM_OTHERMOVE:
        on_mousemove(0, 0, -1, -1);
        return 0;
    default:
        return tw_skinwindow::message(code, data);
    }
}

tw_result dexwindow::on_key(int key) {
    if (m_moving && key == TW_VK_ESCAPE) {
        m_moving = false;
        the_windows().release_capture();
        return 1;
    }
    const char* list = focused_list();
    const bool pokemon = is(list, "LIST");
    const list_stem* stem = stem_of_list(list);
    const std::string bar = companion(stem ? stem->stem : "LST", '|');
    const int count = focused_rows(list);
    std::int64_t s = pokemon ? m_state.selected_row : m_moves->selected(list);
    switch (key) {
    case TW_VK_UP:
        if (s < 0)
            s = count;
        --s;
        break;
    case TW_VK_DOWN:
        if (s >= count)
            s = 0;
        ++s;
        break;
    case TW_VK_PRIOR:
    case TW_VK_NEXT: {
        const int v = static_cast<int>(array2control(list, NOTIFY_TYPE_GETVISIBLE, 0, 0, 0, nullptr)) - 1;
        const int top = static_cast<int>(array2control(bar.c_str(), NOTIFY_TYPE_GETVAL, 0, 0, 0, nullptr));
        const int step = key == TW_VK_PRIOR ? -v : v;
        array2control(bar.c_str(), NOTIFY_TYPE_SETVAL, clamp_to_int(std::int64_t{top} + step), 0, 0, nullptr);
        s += step;
        break;
    }
    case TW_VK_HOME:
        s = 0;
        break;
    case TW_VK_END:
        s = count - 1;
        break;
    case vk_f3:
        search(true);
        return 1;
    case TW_VK_F5:
    case TW_VK_F6:
    case TW_VK_F7:
        if (m_state.current_tab == 3)
            m_type_chart->set_mode(key == TW_VK_F5 ? 2 : key == TW_VK_F6 ? 1 : 0);
        return 1;
    default:
        return 1;
    }
    if (pokemon) {
        m_state.selected_row = clamp_to_int(s);
        select_row(true);
    } else {
        m_moves->select(list, clamp_to_int(s));
    }
    return 1;
}

tw_result dexwindow::on_char(unsigned character) {
    std::string& text = m_state.search_text;
    const std::string before = text;
    switch (character) {
    case 8:
        if (!text.empty())
            text.pop_back();
        break;
    case 9: {
        const char id[5] = {'D', 'X', 'R', static_cast<char>('0' + (m_state.current_tab + 1 + tab_count) % tab_count),
                            '\0'};
        array2control(id, NOTIFY_TYPE_SETVAL, 1, 0, 0, nullptr);
        return 1;
    }
    case 13:
    case 27:
        text.clear();
        break;
    case 3:  // Ctrl+C
        copy_to_clipboard();
        return 1;
    default:
        // Characters of the program's one-byte character set; the search text stays as long
        // as a name can be (longer texts find nothing anyway).
        if (character >= 32 && character < 256 && text.size() < dex_window_state::answer_limit)
            text.push_back(static_cast<char>(character));
        break;
    }
    if (!search(false))
        text = before;
    array2control("LIST", NOTIFY_TYPE_REDRAW, 0, 0, 0, nullptr);
    return 1;
}

tw_result dexwindow::on_wheel(int steps) {
    const char* list = focused_list();
    const list_stem* stem = stem_of_list(list);
    std::string bar = companion(stem ? stem->stem : "LST", '|');
    const int visible = static_cast<int>(array2control(list, NOTIFY_TYPE_GETVISIBLE, 0, 0, 0, nullptr));
    if (visible - 1 > focused_rows(list))
        bar = "LST|";
    const int v = static_cast<int>(array2control(bar.c_str(), NOTIFY_TYPE_GETVAL, 0, 0, 0, nullptr));
    array2control(bar.c_str(), NOTIFY_TYPE_SETVAL, clamp_to_int(std::int64_t{v} - 3 * std::int64_t{steps}), 0, 0,
                  nullptr);
    return 1;
}

bool dexwindow::on_mousemove(int x0, int y0, int x, int y) {
    if (m_moving) {
        // A move from the system menu: the window follows the pointer.
        tw_rect r = m_rect;
        r.x += x - m_move_x;
        r.y += y - m_move_y;
        if (x != -1 || y != -1)
            move(r);
        return true;
    }
    m_state.chart_hovered = false;
    const bool routed = tw_skinwindow::on_mousemove(x0, y0, x, y);
    if (!m_state.chart_hovered && m_state.crosshair_shown) {
        array2control("TpC|", NOTIFY_TYPE_HIDE, 0, 0, 0, nullptr);
        array2control("TpC-", NOTIFY_TYPE_HIDE, 0, 0, 0, nullptr);
        m_state.crosshair_shown = false;
        m_journal.note("crosshair hidden");
    }
    if (!routed && x != -1)
        hint("");
    return true;
}

bool dexwindow::on_ldown(int x, int y) {
    if (m_moving) {
        m_moving = false;
        the_windows().release_capture();
        return true;
    }
    return tw_skinwindow::on_ldown(x, y);
}

// [SECTION] Resetting and breeding

void dexwindow::reset_list() {
    request(TWR_BUSY, nullptr);
    const int record = selected_record();
    m_state.pokemon_index.build_index(pokemon_table, 2);
    m_journal.note("filter reset rows %d", m_state.pokemon_index.count());
    refresh_pokemon_list();
    show_pokemon(record, true);
    request(TWR_IDLE, nullptr);
}

void dexwindow::parent_search() {
    request(TWR_BUSY, nullptr);
    const int record = selected_record();
    const int partner = m_state.current_pokemon;
    std::vector<std::int32_t> kept;
    for (std::int32_t r : m_state.pokemon_index.items())
        if (partner >= 0 && can_breed(pokemon_table, r, partner))
            kept.push_back(r);
    m_state.pokemon_index.assign(pokemon_table, std::move(kept));
    m_journal.note("parent search rows %d", m_state.pokemon_index.count());
    refresh_pokemon_list();
    show_pokemon(record, true);
    request(TWR_IDLE, nullptr);
}

void dexwindow::copy_to_clipboard() {
    std::string text;
    if (const char* focused = m_moves->focused_list(m_state.current_tab)) {
        text = table_clipboard_text(m_moves->clipboard_table(focused));
    } else {
        const int record = m_state.current_pokemon >= 0 ? m_state.current_pokemon : selected_record();
        const char* shown = !m_detail_open              ? nullptr
                            : m_state.current_tab == 7 ? "LstM"
                            : m_state.current_tab == 4 ? "LstE"
                            : m_state.current_tab == 6 ? "LstT"
                                                       : nullptr;
        const text_table moves = shown ? m_moves->clipboard_table(shown) : text_table{};
        text = pokemon_clipboard_text(record, shown ? &moves : nullptr);
    }
    if (text.empty())
        return;
    if (!the_windows().set_clipboard_text(text))
        output->print("--OVUI: The clipboard did not take the copied text.\n");
}
