// The list demo's window: every question of the list view answered from the list model.
#include "tools/list_demo/list_demo_window.h"

#include "dex/dex_table.h"
#include "duvi/notify_types.h"
#include "duvi/tw_system.h"
#include "lang/lang_wrappers.h"
#include "ovui/column_kinds.h"
#include "tools/tool_support/tool_support.h"

#include <climits>
#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstring>

namespace {

// Runs a window around m_list, an index over pokemon_table from which the list control gets its
// texts. Controls report to on_control_notify, which tells them apart by the first four characters
// of their name and passes clicks on to the menus, the filter reset or the selection. Menu choices
// sort or filter m_list in place, after which refresh_list must fit the scrollbar to the new row
// count before select picks a row and scrolls to it. Typed characters, arrow keys and the wheel
// come in through message. The main actions also write a line to the log with note.
bool is(const char* from, const char* id) { return std::strncmp(from, id, 4) == 0; }

// The columns the demo starts with: kind and width.
struct start_column {
    int kind;
    int width;
};
// Added in this order after the kind 0 column, which the constructor sets on its own with
// SETCAPTION.
constexpr start_column start_columns[] = {{5, 84}, {6, 36}, {11, 64}, {12, 72}, {26, 150}};

}  // namespace

// The index is built before the list gets its columns, because the list's questions are answered
// from m_list. refresh_list comes before select, which may move the scrollbar and needs its range
// set.
list_demo_window::list_demo_window(std::FILE* log) : m_log(log) {
    load_skin(3, 1);
    set_region(4, 0);
    m_list.build_index(pokemon_table, 2);
    send("LIST", NOTIFY_TYPE_SETCAPTION, 0, 0, kind_alignment(0));
    for (const start_column& c : start_columns)
        send("LIST", NOTIFY_TYPE_ADDCAPTION, c.kind, c.width, kind_alignment(c.kind));
    refresh_list();
    select(0, true);
    const std::string title = lang_get_text(text_ids::window_title);
    set_title(title.c_str());
    // A named string, not a temporary, gives send a writable pointer that stays valid for the
    // whole call.
    std::string caption = lang_get_text(text_ids::dex_caption);
    send("CAPT", NOTIFY_TYPE_SETCAPTION, 0, 0, 0, caption.data());
}

// The menu was opened with pointers to this window, so it is closed here, while the window's
// members still exist.
list_demo_window::~list_demo_window() {
    m_menu.close();
    m_about.reset();
}

// Takes a printf format, so the arguments must match it. The flush after each line lets a script
// that follows the log see an event as soon as it happens.
void list_demo_window::note(const char* format, ...) {
    if (!m_log)
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(m_log, format, args);
    va_end(args);
    std::fputc('\n', m_log);
    std::fflush(m_log);
}

// Keeps the text in m_answer, since the list receives only a pointer and the argument may be a
// temporary. The pointer holds until the next call of answer, which captions and cells share.
tw_result list_demo_window::answer(const std::string& text) {
    m_answer = text;
    return reinterpret_cast<tw_result>(m_answer.c_str());
}

// [SECTION] The list's questions

tw_result list_demo_window::list_question(int msg, int a, int x, int y) {
    // Here x is the column kind and y the row. A result of -2 marks a message that is not
    // answered, as in on_control_notify.
    switch (msg) {
    case NOTIFY_TYPE_GETSELECTED:
        return m_selected;
    case NOTIFY_TYPE_GETCAPTION:
        return answer(column_short_caption(x));
    case NOTIFY_TYPE_GETITEM:
        // A row outside the index yields an empty text, so the list may ask for rows below the
        // last one.
        return answer(y < 0 || y >= m_list.count() ? std::string() : cell_text(m_list, x, y));
    // Answers how many leading characters of a cell to highlight. The first character of the
    // search decides the column: with "25" typed, column 0 gets 2 and column 1 gets 0; with "pi"
    // it is the other way round.
    case NOTIFY_TYPE_GETHILITED: {
        const bool number = !m_search.empty() && std::isdigit(static_cast<unsigned char>(m_search[0]));
        return (number ? x == 0 : x == 1) ? static_cast<tw_result>(m_search.size()) : 0;
    }
    default:
        return -2;
    }
}

tw_result list_demo_window::on_control_notify(const char* from, int msg, int a, int x, int y, void* ptr) {
    if (is(from, "LIST")) {
        switch (msg) {
        // The row comes from the list itself, so the scroll position is left alone.
        case NOTIFY_TYPE_SETSELECTED:
            select(a, false);
            return 0;
        case NOTIFY_TYPE_CAPTIONCLICK:
            note("caption click kind %d button %d", a, x);
            if (x == 1)
                open_caption_menu(a);
            return 0;
        case NOTIFY_TYPE_RESIZEHBAR:
            send("LST-", NOTIFY_TYPE_SETMAX, std::max(0, a));
            return 0;
        case NOTIFY_TYPE_MOUSEMOVE:
            return 0;
        default:
            return list_question(msg, a, x, y);
        }
    }
    // This is the one place that sends the list its vertical position. Code that wants to scroll
    // addresses "LST|" instead, so that bar and list stay in step.
    if (is(from, "LST|") && msg == NOTIFY_TYPE_VALCHANGED) {
        send("LIST", NOTIFY_TYPE_SETVAL, a);
        note("scroll %d", a);
        return 0;
    }
    if (is(from, "LST-") && msg == NOTIFY_TYPE_VALCHANGED) {
        send("LIST", NOTIFY_TYPE_SETXOFFSET, a);
        return 0;
    }
    // The arrow buttons move the bars, not the list: one row at a time vertically, 8 units
    // horizontally.
    if (msg == NOTIFY_TYPE_TMRPRESSED) {
        if (is(from, "LST^") || is(from, "LSTv"))
            send("LST|", NOTIFY_TYPE_CHANGEVAL, is(from, "LST^") ? -1 : 1);
        else if (is(from, "LST<") || is(from, "LST>"))
            send("LST-", NOTIFY_TYPE_CHANGEVAL, is(from, "LST<") ? -8 : 8);
        return 0;
    }
    if (msg == NOTIFY_TYPE_PRESSED) {
        if (is(from, "LST~")) {
            open_column_menu();
        } else if (is(from, "LSTX")) {
            // The record must be read before the index is rebuilt, because the same row can then
            // hold another record. A negative result of index_of becomes row 0.
            const int record = m_list.item(m_selected);
            m_list.build_index(pokemon_table, 2);
            m_filtered = false;
            note("filter reset rows %d", m_list.count());
            refresh_list();
            select(std::max(0, m_list.index_of(record)), true);
        } else if (is(from, "ICON")) {
            // Assigning the new window destroys a message window left from an earlier click.
            m_about = std::make_unique<tw_msgwindow>(lang_get_text(text_ids::about_text),
                                                     lang_get_text(text_ids::window_title));
            const tw_rect r = m_about->rect();
            note("message window at %d,%d size %dx%d", r.x, r.y, r.w, r.h);
        } else if (is(from, "XBTN")) {
            // Hiding is enough to end the demo: show_list_demo leaves its loop once visible() is
            // false and then destroys the window.
            show(false);
        } else if (is(from, "MINI")) {
            the_windows().minimize_window(hwnd());
        }
        return 0;
    }
    if (is(from, "MENU")) {
        switch (msg) {
        case NOTIFY_TYPE_MENU:
            on_menu(a, x, static_cast<tw_popupmenu*>(ptr));
            return 0;
        case NOTIFY_TYPE_MENU_FILLSUBMENU:
            fill_submenu(a, x, static_cast<menu_items*>(ptr));
            return 0;
        case NOTIFY_TYPE_MENU_MOUSEOVER:
            // Only sort items carry a hint. They are known by the top four bits of their id, which
            // also hold the direction.
            if (a == demo_menu_caption && (x & 0xF0000000)) {
                std::string hint = lang_get_text((x & 0xF0000000) == demo_sort_descending
                                                     ? text_ids::hint_sort_descending
                                                     : text_ids::hint_sort_ascending);
                send("SBAR", NOTIFY_TYPE_SETCAPTION, 0, 0, 0, hint.data());
            }
            return 0;
        default:
            return -2;
        }
    }
    return -2;
}

// [SECTION] Menus

void list_demo_window::open_caption_menu(int kind) {
    // Each active item's id is the column kind plus a constant in the high bits, so on_menu and
    // fill_submenu can split it again into action and column. The disabled first item serves as
    // the heading.
    menu_items items;
    auto add = [&items](int id, const std::string& text, std::uint32_t flags = 0) {
        menu_item i;
        i.item_id = id;
        i.text = text;
        i.item_flags = flags;
        items.push_back(std::move(i));
        return &items.back();
    };
    add(kind, column_caption(kind), MENU_ITEM_DISABLED);
    const int low = kind_sort_low(kind), high = kind_sort_high(kind);
    // A column needs both end texts to be sortable. Swapping them turns the same menu text into
    // the descending entry.
    if (low && high) {
        add(0, "-", MENU_ITEM_SEPARATOR);
        add(kind + demo_sort_ascending, lang_get_text(text_ids::menu_sort, {.p1 = low, .p2 = high}));
        add(kind + demo_sort_descending, lang_get_text(text_ids::menu_sort, {.p1 = high, .p2 = low}));
    }
    // Asks for the first filter value only, to learn whether there is any. The values themselves
    // are added by fill_submenu, which starts from the same -1.
    int counter = -1;
    if (!submenu_item(kind, counter).empty()) {
        add(0, "-", MENU_ITEM_SEPARATOR);
        add(kind + demo_menu_filter, lang_get_text(text_ids::menu_filter_value), MENU_ITEM_SUBMENU);
    }
    tw_popupmenu* menu = m_menu.open(items, MENU_TITLE, demo_menu_caption, this, this, -1, -1);
    note("menu %d open at %d,%d size %dx%d items %zu", demo_menu_caption, menu->rect().x, menu->rect().y,
         menu->rect().w, menu->rect().h, items.size());
}

void list_demo_window::open_column_menu() {
    menu_items items;
    for (int k = 0; k < kind_count(); ++k) {
        const std::string caption = column_caption(k);
        // A kind without a caption cannot be offered, but its number stays reserved: item ids are
        // the kinds themselves, not menu positions.
        if (caption.empty())
            continue;
        menu_item i;
        i.item_id = k;
        i.text = caption;
        // Shows the selected row's value after the caption as a preview; without a valid row the
        // caption stands alone.
        if (m_selected >= 0 && m_selected < m_list.count())
            i.text += "\t(" + cell_text(m_list, k, m_selected) + ")";
        i.item_flags = kind_radio_group(k) == 1 ? MENU_ITEM_RADIO : MENU_ITEM_CHECK;
        // The list is asked which columns it shows, so there is no second record here that could
        // drift from it.
        if (send("LIST", NOTIFY_TYPE_CAPTIONISON, k) == 1)
            i.item_flags |= MENU_ITEM_CHECKED;
        items.push_back(std::move(i));
        if (kind_menu_break(k) == 1)
            items.push_back({k, MENU_ITEM_SEPARATOR, "-", {}, 0, nullptr, nullptr});
        else if (kind_menu_break(k) == 2)
            items.push_back({k, MENU_ITEM_COLUMN_BREAK, "", {}, 0, nullptr, nullptr});
    }
    tw_popupmenu* menu = m_menu.open(items, MENU_STAYS_OPEN, demo_menu_columns, this, this, -1, -1);
    note("menu %d open at %d,%d size %dx%d items %zu", demo_menu_columns, menu->rect().x, menu->rect().y,
         menu->rect().w, menu->rect().h, items.size());
}

void list_demo_window::fill_submenu(int kind, int id, menu_items* items) {
    // Only the filter item of a caption menu has a submenu. The low 24 bits of its id are the
    // column kind.
    if (kind != demo_menu_caption || !items || (id & 0xFF000000) != demo_menu_filter)
        return;
    const int column = id & 0xFFFFFF;
    int counter = -1;
    // Ends at the first empty label or at 1000 items. Each item takes the counter's present value
    // as its id, and on_menu hands that id to filter_by_kind as the value to keep.
    for (std::string label = submenu_item(column, counter); !label.empty() && items->size() < 1000;
         label = submenu_item(column, counter)) {
        menu_item i;
        i.item_id = counter;
        // The abilities' marker item starts a new column of the submenu.
        if (is_submenu_marker(label))
            i.item_flags = MENU_ITEM_COLUMN_BREAK;
        else
            i.text = label;
        items->push_back(std::move(i));
    }
    note("submenu of kind %d: %zu items", column, items->size());
}

void list_demo_window::on_menu(int kind, int id, tw_popupmenu* menu) {
    note("choice %d %d", kind, id);
    // Remembered before m_list changes, so that the same Pokémon can be selected again at its new
    // row. If a filter has removed it, the selection falls back to row 0.
    const int record = m_list.item(m_selected);
    if (kind == demo_menu_caption && (id & 0xF0000000)) {
        const bool descending = (id & 0xF0000000) == demo_sort_descending;
        const int column = id & 0x0FFFFFFF;
        request(TWR_BUSY, nullptr);
        sort_by_kind(m_list, column, descending, m_search_column);
        request(TWR_IDLE, nullptr);
        note("sorted kind %d %s first %d", column, descending ? "descending" : "ascending", m_list.item(0));
        m_menu.close();
        refresh_list();
        select(std::max(0, m_list.index_of(record)), true);
    } else if ((kind & 0xFF000000) == demo_menu_filter) {
        const int column = kind & 0xFFFFFF;
        filter_by_kind(m_list, column, id);
        // Must be set before refresh_list, which reads it to show or hide the reset button and to
        // choose the status text.
        m_filtered = true;
        note("filtered kind %d value %d rows %d", column, id, m_list.count());
        m_menu.close();
        refresh_list();
        select(std::max(0, m_list.index_of(record)), true);
    } else if (kind == demo_menu_columns) {
        // Kinds of radio group 1 exclude one another: the chosen one replaces the column set with
        // SETCAPTION and becomes the column that typed digits are searched in. This branch leaves
        // the menu open, so the marks of the whole group are updated by hand.
        if (kind_radio_group(id) == 1) {
            m_search_column = id;
            send("LIST", NOTIFY_TYPE_SETCAPTION, id, 0, kind_alignment(id));
            for (int k = 0; k < kind_count(); ++k)
                if (kind_radio_group(k) == 1 && menu) {
                    const int index = menu->find_item(k);
                    if (k == id)
                        menu->set_mark(index);
                    else
                        menu->clear_mark(index);
                }
        } else if (send("LIST", NOTIFY_TYPE_CAPTIONISON, id) == 1) {
            send("LIST", NOTIFY_TYPE_DELCAPTION, id);
        } else {
            send("LIST", NOTIFY_TYPE_ADDCAPTION, id, 0, kind_alignment(id));
        }
    } else {
        m_menu.close();
    }
}

// [SECTION] Selection, scrolling, search

void list_demo_window::refresh_list() {
    // The largest scroll value is the first row that still fills the view: 150 rows with 20
    // visible give 130, and 12 rows give 0. It must be set again whenever the row count changes.
    const int visible = static_cast<int>(send("LIST", NOTIFY_TYPE_GETVISIBLE));
    send("LST|", NOTIFY_TYPE_SETMAX, std::max(0, m_list.count() - visible));
    send("LST|", NOTIFY_TYPE_SETTHUMBSIZE, visible);
    send("LSTX", m_filtered ? NOTIFY_TYPE_SHOW : NOTIFY_TYPE_HIDE);
    send("LIST", NOTIFY_TYPE_REDRAW);
    show_status();
}

void list_demo_window::show_status() {
    // The total is one less than the record count, so a table of 152 records is reported as 151.
    std::string text = m_filtered ? lang_get_text(text_ids::hint_list_filtered, {.p1 = m_list.count(),
                                                                                  .p2 = record_count(pokemon_table) - 1})
                                  : lang_get_text(text_ids::hint_list);
    send("SBAR", NOTIFY_TYPE_SETCAPTION, 0, 0, 0, text.data());
}

void list_demo_window::select(int row, bool make_visible) {
    // With an empty list nothing changes, not even m_selected, so m_selected can lie outside the
    // index and other methods must allow for that.
    if (m_list.count() == 0)
        return;
    // Callers may pass a row just past either end; the up arrow at row 0 passes -1 and stays at 0.
    row = std::clamp(row, 0, m_list.count() - 1);
    if (row != m_selected)
        note("selected %d record %d", row, m_list.item(row));
    m_selected = row;
    std::string name = m_list.row_text(row, 0x100);
    send("WRDX", NOTIFY_TYPE_SETCAPTION, 0, 0, 0, name.data());
    if (make_visible) {
        // Scrolls only as far as needed. With 20 rows visible from row 0, selecting row 25 sets
        // the bar to 25 - 20 + 1 = 6, which makes it the last visible row.
        const int visible = static_cast<int>(send("LIST", NOTIFY_TYPE_GETVISIBLE));
        const int first = static_cast<int>(send("LST|", NOTIFY_TYPE_GETVAL));
        if (row < first)
            send("LST|", NOTIFY_TYPE_SETVAL, row);
        else if (visible > 0 && row >= first + visible)
            send("LST|", NOTIFY_TYPE_SETVAL, row - visible + 1);
    }
    send("LIST", NOTIFY_TYPE_REDRAW);
}

void list_demo_window::type_character(std::uint32_t c) {
    // Backspace (8) and Escape (27) shorten or clear the search but leave the selection where it
    // is.
    if (c == 8) {
        if (!m_search.empty())
            m_search.pop_back();
    } else if (c == 27) {
        m_search.clear();
    } else if (c >= 32 && c < 256) {
        // The longer text is only a candidate: it becomes m_search once a row matches, so a
        // character that leads nowhere is dropped and the earlier search stands.
        const std::string longer = m_search + static_cast<char>(c);
        const bool number = std::isdigit(static_cast<unsigned char>(longer[0])) != 0;
        // Typed digits beyond any value of the table find nothing rather than overflowing.
        long long typed = 0;
        // Only the leading digits count as the number, so "25a" looks for 25.
        if (number && !parse_number(longer.substr(0, longer.find_first_not_of("0123456789")), 0, INT_MAX, typed))
            return;
        const int found = number ? m_list.find_value(static_cast<int>(typed), m_search_column, m_selected)
                                 : m_list.find_text(longer, 0x100, m_selected);
        if (found < 0)
            return;
        m_search = longer;
        select(found, true);
        note("search \"%s\" row %d record %d", m_search.c_str(), found, m_list.item(found));
    }
    send("LIST", NOTIFY_TYPE_SETTEXT, 0, 0, 0, m_search.data());
    send("LIST", NOTIFY_TYPE_REDRAW);
}

tw_result list_demo_window::message(int code, void* data) {
    switch (code) {
    case TWM_ISVISIBLE:
        return m_visible ? 1 : 0;
    case TWM_CHAR:
        if (data)
            type_character(*static_cast<const std::uint32_t*>(data));
        return 0;
    case TWM_KEYDOWN: {
        // Missing data counts as key 0, which matches neither arrow.
        const int key = data ? *static_cast<const std::int32_t*>(data) : 0;
        if (key == TW_VK_UP || key == TW_VK_DOWN)
            select(m_selected + (key == TW_VK_UP ? -1 : 1), true);
        return 0;
    }
    case TWM_WHEEL: {
        const int steps = data ? *static_cast<const std::int32_t*>(data) : 0;
        // One wheel step moves three rows, and a positive step goes towards the start of the list:
        // 2 steps change the bar by -6.
        send("LST|", NOTIFY_TYPE_CHANGEVAL, -3 * steps);
        return 0;
    }
    default:
        return tw_skinwindow::message(code, data);
    }
}
