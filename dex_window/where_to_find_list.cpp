// The where-to-find list: its columns, rows, version columns, selection, menus and hints.
#include "dex_window/where_to_find_list.h"

#include "base/charset.h"
#include "dex/dex_encounters.h"
#include "dex/dex_table.h"
#include "dex_list/encounter_texts.h"
#include "dex_window/dex_ids.h"
#include "dex_window/dex_journal.h"
#include "dex_window/dex_menu_kinds.h"
#include "dex_window/dex_tabs.h"
#include "dex_window/dex_window_state.h"
#include "dex_window/version_table.h"
#include "dex_window/where_versions.h"
#include "duvi/font.h"
#include "duvi/notify_types.h"
#include "duvi/tw_skinwindow.h"
#include "lang/lang_wrappers.h"
#include "ovui/list_text.h"
#include "ovui/menu_item.h"
#include "ovui/tw_menu_holder.h"
#include "ovui/tw_popupmenu.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// The first column (position 0) numbers the rows; the others are where_to_find.h's.
constexpr int column_row = 0x200;
// The order matters: clipboard_table inserts the version columns before the last entry, so the
// conditions must stay at the end. on_menu_notify uses the same list to recognise the text
// columns.
constexpr int text_columns[] = {where_column_place, where_column_method, where_column_levels, where_column_conditions};
// The page is 400 pixels wide: the place, method and levels leave room for three version
// columns; the pointer's hint shows a row in full.
constexpr int place_width = 136;
constexpr int method_width = 80;
constexpr int max_method_width = 108;
constexpr int levels_width = 34;
constexpr int conditions_width = 110;
constexpr int version_width = 28;

// Menu entry ids of the caption menu: the column id plus one of these (as the move lists').
constexpr int filter_id = 0x1000000;
// The caption menu packs the action and the column into one id, which sort_or_filter takes apart
// again. For version column 5 the entries are 0x1000005 (filter), 0x10000005 (ascending) and
// 0x20000005 (descending). Column ids must stay below 0x1000000, or the ranges would run into each
// other.
constexpr int sort_ascending_id = 0x10000000;
constexpr int sort_descending_id = 0x20000000;
// Add/remove entries 1 to 11 are the versions 0 to 10; the text columns are their ids.
constexpr int first_version_entry = 1;

constexpr int pokemon_name_field = 0x100;
// The tab whose page ("DCN8", the skin's dex_tab_more) holds the list.
constexpr int page_tab = tab_index(dex_tab::entry);

menu_item separator() { return make_menu_item(0, MENU_ITEM_SEPARATOR, {}); }
std::uint32_t checked_if(bool on) { return on ? std::uint32_t{MENU_ITEM_CHECKED} : 0U; }

// Without a font the result is 0, so the fixed minimum widths that build() puts into its std::max
// calls decide.
int widest(const std::vector<std::string>& texts) {
    const font_set* font = font_get(0);
    int w = 0;
    if (font)
        for (const std::string& t : texts)
            w = std::max(w, list_text_width(*font, t));
    return w;
}

std::string sort_text(char from, char to) {
    return lang_get_text(text_ids::menu_sort, {.p1 = static_cast<unsigned char>(from), .p2 = static_cast<unsigned char>(to)});
}

}  // namespace

// [SECTION] Construction and filling

void where_to_find_list::build() {
    send(list_id, NOTIFY_TYPE_SETCAPTION, column_row, 0, 2);
    set_caption("cWHR", lang_get_text(text_ids::where_caption));
    // Any position other than 0 would do here; position 0 makes caption() answer "#" whatever the
    // column.
    const auto caption_width = [this](int column) { return widest({caption(1, column)}) + 8; };
    send(list_id, NOTIFY_TYPE_ADDCAPTION, where_column_place, std::max(place_width, caption_width(where_column_place)), 0);
    // The method column shows the commonest method, walking in grass or caves, in full.
    const int walking = std::clamp(widest({encounter_method_text(1)}) + 8, method_width, max_method_width);
    // The clamp to 80..108 pixels applies only to the method text; the caption's width is compared
    // afterwards, so a long caption can still make the column wider than 108.
    send(list_id, NOTIFY_TYPE_ADDCAPTION, where_column_method, std::max(walking, caption_width(where_column_method)), 0);
    // Levels of two digits each, "10–30", fit.
    const int levels = widest({lang_format_int(55) + "\x96" + lang_format_int(55)}) + 6;
    send(list_id, NOTIFY_TYPE_ADDCAPTION, where_column_levels,
         std::max({levels_width, levels, caption_width(where_column_levels)}), 1);
    // A version column is as wide as its caption and the widest chance, "100%".
    const int chance = widest({lang_get_text(text_ids::where_chance, {.p1 = 100})}) + 6;
    // Each version column is added once with its real width and taken out at once.
    // rebuild_version_columns later adds the needed ones with width 0, so this loop is the one
    // place where their widths are given. Row 0 of the version table is no version and is skipped.
    for (int v = 1; v < version_row_count; ++v) {
        const int width = std::max({version_width, chance, widest({lang_get_text(text_ids::version_caption.id(v))}) + 6});
        send(list_id, NOTIFY_TYPE_ADDCAPTION, v, width, 1);
        send(list_id, NOTIFY_TYPE_DELCAPTION, v);
    }
    send(list_id, NOTIFY_TYPE_ADDCAPTION, where_column_conditions,
         std::max(conditions_width, caption_width(where_column_conditions)), 0);
}

// Starts the list afresh for record p: all rows, in their first order, with no selection and
// scrolled to the top. The "LsWX" button calls it with the same record to undo filters, which also
// drops any sorting. The flags in m_shown survive, so the choice of versions carries over from one
// Pokémon to the next.
void where_to_find_list::fill(int p) {
    m_pokemon = p;
    // The ways are the Dex's and do not change; a window that never shows a Pokémon (the
    // start sequence's test window) never needs them.
    if (m_ways.empty())
        m_ways = all_obtain_ways(pokemon_table, encounter_table);
    m_rows = where_rows(encounter_table, p, obtain_ways_of(m_ways, p));
    // m_order maps a position on screen to an index in m_rows: {2, 0} shows row 2 first, then row
    // 0, and hides the others. Sorting and filtering work on m_order alone; m_rows keeps its full
    // size, which is how a filter is noticed later.
    m_order.resize(m_rows.size());
    for (std::size_t i = 0; i < m_order.size(); ++i)
        m_order[i] = static_cast<int>(i);
    // The groups depend on the rows, and the columns on the groups, so this must come after m_rows
    // is set and before rebuild_version_columns.
    m_groups = group_where_versions(m_rows, game_version_tree(), version_root);
    m_selected = -1;
    rebuild_version_columns();
    send("LsW|", NOTIFY_TYPE_SETVAL, 0);
    refresh();
    if (m_journal->on()) {
        std::string columns;
        for (int c : m_columns)
            columns += " " + std::to_string(c);
        m_journal->note("where of record %d rows %zu columns%s", p, m_rows.size(), columns.c_str());
    }
}

// Takes out all 23 possible version columns before adding the current ones, so none is left from
// the previous record or choice. It reads m_groups and m_shown, and must run again after either
// changes.
void where_to_find_list::rebuild_version_columns() {
    for (int v = 1; v < version_row_count; ++v)
        send(list_id, NOTIFY_TYPE_DELCAPTION, v);
    m_columns = where_version_columns(m_groups, game_version_tree(), m_shown);
    for (int v : m_columns)
        send(list_id, NOTIFY_TYPE_ADDCAPTION, v, 0, 1);
}

void where_to_find_list::refresh() {
    const int shown = row_count();
    // Fewer rows on screen than in m_rows means that a filter hides some, and only then is the
    // reset button offered.
    show("LsWX", shown != static_cast<int>(m_rows.size()));
    // The largest scroll position puts the last row at the bottom: with 30 rows shown and 12
    // visible it is 18.
    send("LsW|", NOTIFY_TYPE_SETMAX, shown - std::max(0, visible_rows(list_id)));
    redraw(list_id);
}

// `row` is a position on screen, not an index in m_rows. The row number comes from that position,
// so numbers run from 1 without gaps after sorting or filtering too. A row out of range gives an
// empty text.
std::string where_to_find_list::cell(int row, int column) const {
    if (row < 0 || row >= row_count())
        return {};
    if (column == column_row)
        return std::to_string(row + 1);
    return where_cell_text(pokemon_table, encounter_table, m_rows, m_order[static_cast<std::size_t>(row)], column,
                           game_version_tree());
}

// `position` is the column's place in the list, with 0 for the row numbers. Callers that know only
// the column id pass -1; the levels column then gets its text from where_column_caption instead of
// where_levels_caption, which is used for the list's own heading.
std::string where_to_find_list::caption(int position, int column) const {
    if (position == 0)
        return "#";
    if (is_where_version_column(column))
        return lang_get_text(text_ids::version_caption.id(column));
    if (column == where_column_levels && position >= 0)
        return lang_get_text(text_ids::where_levels_caption);
    if (column >= where_column_place && column <= where_column_levels)
        return lang_get_text(text_ids::where_column_caption.nth(column - where_column_place));
    return {};
}

// [SECTION] Selection and keyboard

void where_to_find_list::select(int row) {
    m_selected = row;
    apply_selection();
}

// Also runs after sorting and filtering, since a filter can leave fewer rows than the selected
// position.
void where_to_find_list::apply_selection() {
    clamp_and_scroll(list_id, "LsW|", m_selected, row_count());
    redraw(list_id);
}

// While this is false, on_key, on_wheel and copy_text decline, so their caller can offer the input
// elsewhere. With no row selected the list therefore takes neither keys nor the wheel, even on its
// open page.
bool where_to_find_list::focused() const {
    return m_state.detail_open && m_state.current_tab == page_tab && m_selected >= 0;
}

bool where_to_find_list::on_key(int key) {
    if (!focused())
        return false;
    // The step is worked out in 64 bits and cut to the int range before select(), so a large jump
    // cannot overflow.
    long long row = m_selected;
    if (!step_selection(key, list_id, "LsW|", row_count(), row))
        return false;
    select(static_cast<int>(std::clamp<long long>(row, INT32_MIN, INT32_MAX)));
    return true;
}

bool where_to_find_list::on_wheel(int steps) {
    // With 12 visible rows, a list of 10 declines (11 > 10), while one of 11 takes the wheel.
    if (!focused() || visible_rows(list_id) - 1 > row_count())
        return false;  // the Pokémon list scrolls instead
    // One wheel step moves three rows, and a positive step goes up: from 10 with steps 1 to 7.
    const long long v = value("LsW|") - 3LL * steps;
    set_scroll("LsW|", static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)));
    return true;
}

bool where_to_find_list::copy_text(std::string& text) const {
    if (!focused())
        return false;
    text = table_clipboard_text(clipboard_table());
    return true;
}

// [SECTION] Notifications

std::string where_to_find_list::list_hint() const {
    const int shown = row_count();
    const int total = static_cast<int>(m_rows.size());
    if (shown != total)
        return lang_get_text(text_ids::hint_where_filtered, {.p1 = shown, .p2 = total});
    return lang_get_text(text_ids::hint_where_list);
}

std::string where_to_find_list::row_hint(int row) const {
    // While a filter hides rows, the count of shown rows takes precedence over the text of the
    // single row. A filter that removed nothing leaves the counts equal, so the row texts stay.
    if (row_count() != static_cast<int>(m_rows.size()) || row < 0 || row >= row_count())
        return list_hint();
    // Place, method, conditions and levels, which the narrow columns may cut.
    std::string text;
    for (int column : {where_column_place, where_column_method, where_column_conditions, where_column_levels}) {
        const std::string c = cell(row, column);
        if (!c.empty())
            text += (text.empty() ? "" : " \x96 ") + c;
    }
    return text.empty() ? list_hint() : text;
}

bool where_to_find_list::on_notify(const char* from, int msg, int a, int x, int y, void*, tw_result& answer) {
    if (is(from, list_id)) {
        switch (msg) {
        case NOTIFY_TYPE_GETITEM:
            // For cells y is the row and x the column id; for captions a is the position and x the
            // column id.
            answer = m_state.answer(cell(y, x));
            return true;
        case NOTIFY_TYPE_GETCAPTION:
            answer = m_state.answer(caption(a, x));
            return true;
        case NOTIFY_TYPE_SETSELECTED:
            m_selected = a;
            apply_selection();
            answer = 0;
            return true;
        case NOTIFY_TYPE_GETSELECTED:
            answer = m_selected;
            return true;
        case NOTIFY_TYPE_ROWMENU:
            open_row_menu(a);
            answer = 0;
            return true;
        case NOTIFY_TYPE_CAPTIONCLICK:
            if (x == 1)
                open_caption_menu(a);
            answer = 0;
            return true;
        case NOTIFY_TYPE_MOUSEMOVE:
            hint(row_hint(a));
            answer = 1;
            return true;
        // The bar covers the part of the columns that does not fit: a virtual width of 520 in a
        // window of 400 gives a maximum of 120 and a thumb size of 400. Columns that all fit give
        // 0.
        case NOTIFY_TYPE_RESIZEHBAR: {
            const tw_result w = std::max<tw_result>(0, send(list_id, NOTIFY_TYPE_GETW));
            const tw_result virtual_w = send(list_id, NOTIFY_TYPE_GETVIRTUALW);
            send("LsW-", NOTIFY_TYPE_SETMAX, static_cast<int>(std::max<tw_result>(0, virtual_w - w)));
            send("LsW-", NOTIFY_TYPE_SETTHUMBSIZE, static_cast<int>(w));
            answer = 0;
            return true;
        }
        default:
            return false;
        }
    }
    if (!from || std::strncmp(from, "LsW", 3) != 0)
        return false;
    // The prefix test has matched three characters, so from[3] is at least the terminating zero,
    // which fits none of the cases below.
    const char c = from[3];
    switch (msg) {
    case NOTIFY_TYPE_TMRPRESSED:
        if (c == '^' || c == 'v')
            send("LsW|", NOTIFY_TYPE_CHANGEVAL, c == '^' ? -1 : 1);
        else if (c == '<' || c == '>')
            send("LsW-", NOTIFY_TYPE_CHANGEVAL, c == '<' ? -3 : 3);
        else
            return false;
        answer = 1;
        return true;
    case NOTIFY_TYPE_VALCHANGED:
        if (c != '|' && c != '-')
            return false;
        {
            // The position is read back from the bar that reported the change; the vertical one
            // sets the list's first row, the horizontal one its pixel offset.
            const auto v = static_cast<int>(send(from, NOTIFY_TYPE_GETVAL));
            if (c == '|')
                m_journal->note("scroll %s %d", list_id, v);
            send(list_id, c == '|' ? NOTIFY_TYPE_SETVAL : NOTIFY_TYPE_SETXOFFSET, v);
        }
        answer = 0;
        return true;
    case NOTIFY_TYPE_PRESSED:
        if (c == 'X') {
            fill(m_pokemon);
            answer = -3;
            return true;
        }
        if (c == '~') {
            open_add_remove_menu();
            answer = 0;
            return true;
        }
        return false;
    case NOTIFY_TYPE_MOUSEMOVE:
        if (c == 'X') {
            hint(lang_get_text(text_ids::hint_reset_filter));
            answer = 1;
            return true;
        }
        return false;
    default:
        return false;
    }
}

// [SECTION] Menus

void where_to_find_list::open_add_remove_menu() {
    menu_items items;
    for (int v = 0; v < dex_encounter_version_count; ++v)
        items.push_back(make_menu_item(first_version_entry + v, MENU_ITEM_CHECK | checked_if(((m_shown >> v) & 1) != 0),
                                       lang_get_text(text_ids::version_name.id(version_row_of(v)))));
    items.push_back(separator());
    for (int column : {where_column_method, where_column_levels, where_column_conditions}) {
        // The list itself is asked which text columns are on, so no field here has to be kept in
        // step. The place column is not offered, and on_menu_notify refuses its id too.
        const std::uint32_t on = checked_if(send(list_id, NOTIFY_TYPE_CAPTIONISON, column) == 1);
        items.push_back(make_menu_item(column, MENU_ITEM_CHECK | on,
                                       lang_get_text(text_ids::where_column_caption.nth(column - where_column_place))));
    }
    m_menus.open(items, MENU_STAYS_OPEN, DEX_MENU_ADDREMOVE_WHERE, &m_window, &m_window, -1, -1);
}

void where_to_find_list::open_caption_menu(int column) {
    std::string title = is_where_version_column(column) ? lang_get_text(text_ids::version_name.id(column)) : caption(-1, column);
    if (title.empty())
        return;  // the row numbers have no order of their own
    const bool by_name = column == where_column_place || column == where_column_conditions;
    const char lo = by_name ? 'A' : '0';
    const char hi = by_name ? 'Z' : '9';
    menu_items items{make_menu_item(0, MENU_ITEM_DISABLED, title), separator(),
                     make_menu_item(column + sort_ascending_id, 0, sort_text(lo, hi)),
                     make_menu_item(column + sort_descending_id, 0, sort_text(hi, lo))};
    if (is_where_version_column(column)) {
        items.push_back(separator());
        items.push_back(make_menu_item(column + filter_id, 0, lang_get_text(text_ids::where_filter_version)));
    }
    m_menus.open(items, MENU_TITLE, DEX_MENU_CAPTION_WHERE, &m_window, &m_window, -1, -1);
}

void where_to_find_list::open_row_menu(int row) {
    if (row < 0 || row >= row_count())
        return;
    const where_row& r = m_rows[static_cast<std::size_t>(m_order[static_cast<std::size_t>(row)])];
    if (!r.encounter())
        return;
    // One entry for each version of the shown columns that has the row.
    menu_items items;
    // Entry n of this menu stands for m_row_menu_versions[n - 1]. The versions and the place are
    // kept because the answer arrives later in on_menu_notify with nothing but the entry's id.
    m_row_menu_versions.clear();
    m_row_menu_place = r.place;
    for (int column : m_columns)
        for (int v = 0; v < dex_encounter_version_count; ++v)
            if (((tree_versions(game_version_tree(), column) >> v) & 1) != 0 && r.in(v)) {
                const std::string name = lang_get_text(text_ids::version_name.id(version_row_of(v)));
                // The id is taken from the size before the push below, so the first entry gets 1;
                // swapping the two steps would shift every id by one.
                items.push_back(make_menu_item(static_cast<int>(m_row_menu_versions.size()) + 1, 0,
                                               lang_get_text(text_ids::menu_who_else, {.p5 = name.c_str()})));
                m_row_menu_versions.push_back(v);
            }
    if (!items.empty())
        m_menus.open(items, 0, DEX_MENU_WHERE_ROW, &m_window, &m_window, -1, -1);
}

void where_to_find_list::sort_or_filter(int id) {
    const where_version_tree tree = game_version_tree();
    // Sort ids run from 0x10000000 to 0x2FFFFFFF: 0x20000003 means column 3, descending. Filter
    // ids run from 0x1000001 to 0x1000017, one for each version row; other ids, such as the
    // title's 0, change nothing.
    if (id >= sort_ascending_id && id < sort_descending_id + sort_ascending_id) {
        const bool descending = id >= sort_descending_id;
        const int column = id - (descending ? sort_descending_id : sort_ascending_id);
        sort_where_rows(m_order, m_rows, pokemon_table, encounter_table, column, descending, tree);
        m_journal->note("where sorted column %d %s first %s", column, descending ? "descending" : "ascending",
                        charset_to_utf8(cell(0, where_column_place)).c_str());
    } else if (id > filter_id && id < filter_id + version_row_count) {
        // The filter starts from the current m_order, so a second filter narrows the first and the
        // sorting order is passed on to it.
        m_order = filter_where_rows(m_order, m_rows, tree, id - filter_id);
        m_journal->note("where filtered version %d rows %d of %zu", id - filter_id, row_count(), m_rows.size());
    } else {
        return;
    }
    apply_selection();
    refresh();
}

bool where_to_find_list::on_menu_notify(int msg, int kind, int id, void*, tw_result& answer) {
    if (kind != DEX_MENU_ADDREMOVE_WHERE && kind != DEX_MENU_CAPTION_WHERE && kind != DEX_MENU_WHERE_ROW)
        return false;
    answer = 0;
    if (msg == NOTIFY_TYPE_MENU_MOUSEOVER) {
        if (kind == DEX_MENU_WHERE_ROW)
            hint(lang_get_text(text_ids::hint_who_else));
        return true;
    }
    // Other messages of these three menus count as handled, with answer 0.
    if (msg != NOTIFY_TYPE_MENU)
        return true;
    if (kind == DEX_MENU_WHERE_ROW) {
        if (id >= 1 && id <= static_cast<int>(m_row_menu_versions.size()) && m_found_here)
            m_found_here(m_row_menu_versions[static_cast<std::size_t>(id - 1)], m_row_menu_place);
        return true;
    }
    if (kind == DEX_MENU_CAPTION_WHERE) {
        sort_or_filter(id);
        return true;
    }
    if (id >= first_version_entry && id < first_version_entry + dex_encounter_version_count) {
        // Entry id 4 is version 3 and flips bit 3 (0x8). Only the columns are rebuilt: the groups
        // come from the rows alone, and the rows on screen stay as they are.
        m_shown ^= static_cast<std::uint16_t>(1u << (id - first_version_entry));
        rebuild_version_columns();
        m_journal->note("where versions shown %#x columns %zu", m_shown, m_columns.size());
    } else if (std::find(std::begin(text_columns), std::end(text_columns), id) != std::end(text_columns) &&
               id != where_column_place) {
        if (send(list_id, NOTIFY_TYPE_CAPTIONISON, id) == 1)
            send(list_id, NOTIFY_TYPE_DELCAPTION, id);
        else
            send(list_id, NOTIFY_TYPE_ADDCAPTION, id, 0, id == where_column_levels ? 1 : 0);
    }
    return true;
}

// [SECTION] Clipboard

text_table where_to_find_list::clipboard_table() const {
    text_table table;
    table.title = get_string(pokemon_table, m_pokemon, pokemon_name_field) + " \x96 " + lang_get_text(text_ids::where_caption);
    std::vector<int> columns(std::begin(text_columns), std::end(text_columns));
    columns.insert(columns.end() - 1, m_columns.begin(), m_columns.end());
    // array2control needs a non-const window, while this method is const; the message sent here
    // only asks whether a column is on.
    auto& window = const_cast<tw_skinwindow&>(m_window);
    std::vector<std::string> row;
    for (int id : columns) {
        // A column that is off is left out of the captions and the row alike, so both keep the
        // same length and order.
        if (window.array2control(list_id, NOTIFY_TYPE_CAPTIONISON, id, 0, 0, nullptr) != 1)
            continue;
        table.captions.push_back(caption(-1, id));
        row.push_back(cell(m_selected, id));
    }
    if (m_selected >= 0 && m_selected < row_count())
        table.rows.push_back(std::move(row));
    return table;
}
