// The move lists of the detail page: their rows, cells and captions, the version columns,
// the keyboard selection, the reset buttons and the column, caption and egg-move parent menus.
#include "dex_window/move_lists.h"

#include "dex/dex_move_fields.h"
#include "dex/dex_fields.h"
#include "dex/dex_table.h"
#include "dex_list/learns_move.h"
#include "dex_window/dex_journal.h"
#include "dex_window/dex_tabs.h"
#include "dex_window/evolution_family.h"
#include "dex_window/dex_menu_kinds.h"
#include "dex_window/dex_window_state.h"
#include "dex_window/move_cell_text.h"
#include "dex_window/move_columns.h"
#include "dex_window/move_sort.h"
#include "dex_window/version_groups.h"
#include "dex_window/version_table.h"
#include "duvi/font.h"
#include "ovui/menu_item.h"
#include "duvi/notify_types.h"
#include "ovui/tw_menu_holder.h"
#include "ovui/tw_popupmenu.h"
#include "duvi/tw_skinwindow.h"
#include "lang/lang_wrappers.h"
#include "ovui/list_text.h"

#include <algorithm>
#include <cstring>

namespace {

// The menu kinds (dex_menu_kinds.h) count on the level, egg and TM/HM lists' add/remove
// menus being 5, 7, 9 and their caption menus 6, 8, 10.
static_assert(DEX_MENU_ADDREMOVE_EGG == DEX_MENU_ADDREMOVE_LEVEL + 2 && DEX_MENU_CAPTION_MACHINE == DEX_MENU_CAPTION_LEVEL + 4);

// Menu entry ids of the caption menus: the column id plus one of these.
constexpr int filter_id = 0x1000000;
// Column ids end at 0x404, far below these offsets, so subtracting the offset gives the column
// back: 0x20000100 is the name column sorted downwards.
constexpr int sort_ascending_id = 0x10000000;
constexpr int sort_descending_id = 0x20000000;
// The last version row that belongs to the first generation, which has no egg moves.
constexpr int last_first_generation_row = 5;
// Ids of the add/remove menus above this are columns, at or below it version leaves.
constexpr int last_leaf_entry = 24;

constexpr int version_column_width = 30;
constexpr int name_column_width = 75;

// Learn codes that put an entry into a list, by the meaning of the codes: levels 1 to 100
// (1 is level 0) and the code for moves listed with the level moves; TMs and HMs 101 to 200
// and tutors. (Taking "below 100" and "100 to 199" instead would move a level-100 move
// among the TMs and drop HM 50.)
bool in_level_list(int code) { return (code >= 1 && code <= 100) || code == 252; }
// An entry may belong to several lists: one with code 5 in one cluster and 120 in another is both
// a level and a machine move.
bool in_machine_list(int code) { return (code >= 101 && code <= 200) || code == 251; }
bool in_egg_list(int code) { return code == 250; }

menu_item separator(int id = 0) { return make_menu_item(id, MENU_ITEM_SEPARATOR, {}); }

std::uint32_t checked_if(bool on) { return on ? std::uint32_t{MENU_ITEM_CHECKED} : 0U; }

std::string sort_text(char from, char to) {
    return lang_get_text(text_ids::menu_sort, {.p1 = static_cast<unsigned char>(from), .p2 = static_cast<unsigned char>(to)});
}

// The widest learn code a version column shows (codes 1 to 252), so that "TM50" or the egg
// text is not cut at the column's edge; 0 without a font.
int widest_learn_code() {
    // Without a font the result 0 makes build() fall back on version_column_width, the larger of
    // 30 and 0 + 5.
    const font_set* font = font_get(0);
    if (!font)
        return 0;
    int widest = 0;
    for (int code = 1; code <= 252; ++code)
        widest = std::max(widest, list_text_width(*font, learn_code_text(code)));
    return widest;
}

// The widest cell of a move data column over the move table; 0 without a font.
int move_data_width(int column) {
    const font_set* font = font_get(0);
    if (!font)
        return 0;
    // A cell shows one field of the move: each value the moves have is measured once.
    const int field = move_data_field(column);
    std::vector<int> measured;
    int widest = 0;
    for (int move = 1; move < record_count(move_table); ++move) {
        if (field < 0 || !move_table.record(move))
            continue;  // an empty cell
        const int value = get_int(move_table, move, field);
        if (std::find(measured.begin(), measured.end(), value) != measured.end())
            continue;
        measured.push_back(value);
        widest = std::max(widest, list_text_width(*font, move_data_value_text(column, value)));
    }
    return widest;
}

}  // namespace

// [SECTION] Construction

void move_lists::build() {
    // Sets the first column of each list; the columns added below follow it. The TM/HM list starts
    // with the machine number, the others with the entry number.
    for (int l = 0; l < list_kinds; ++l) {
        const int first = l == machine ? move_column_machine : move_column_entry;
        send(m_lists[l].id, NOTIFY_TYPE_SETCAPTION, first, 0, 2);
    }
    // A column is as wide as its caption, and no narrower than the codes it shows.
    const int narrowest = std::max(version_column_width, widest_learn_code() + 5);
    // Version rows serve as column ids. Row 0 is left out, as column id 0 is the entry number.
    for (int v = 1; v < version_row_count; ++v) {
        const int width = std::max(narrowest, text_width(lang_get_text(text_ids::version_caption.id(v))) + 5);
        for (const move_list& list : m_lists)
            send(list.id, NOTIFY_TYPE_ADDCAPTION, v, width, 1);
    }
    for (const move_list& list : m_lists)
        send(list.id, NOTIFY_TYPE_ADDCAPTION, move_column_name, name_column_width, 0);
    // The move's own data sits after its name, laid out now (as wide as its caption and its
    // widest cell) and hidden until the add/remove menu shows it.
    for (int column : move_data_columns) {
        // The measured width is passed only here: choose_column later adds the column back with
        // width 0. Position -1 asks move_caption for the full caption instead of "#".
        const int width = std::max(move_data_width(column), text_width(move_caption(-1, column))) + 8;
        // The damage class, being a word, takes the alignment value of the name column; the others
        // take that of the version columns.
        const int align = column == move_column_class ? 0 : 1;
        for (const move_list& list : m_lists) {
            send(list.id, NOTIFY_TYPE_ADDCAPTION, column, width, align);
            send(list.id, NOTIFY_TYPE_DELCAPTION, column);
        }
    }
    // The two vectors run in parallel: flag i belongs to leaf i, and the add/remove menu uses i +
    // 1 as the entry id. These ids have to stay at or below last_leaf_entry, or choose_column
    // would take them for columns.
    m_version_leaves = ::version_leaves();
    m_version_shown.assign(m_version_leaves.size(), true);
}

// [SECTION] Filling

void move_lists::fill(int p) {
    m_pokemon = p;
    for (int l : {level, machine}) {
        fill_list(l);
        m_lists[l].selected = -1;
        set_scroll(control(l, '|').c_str(), 0);
    }
}

void move_lists::show_pokemon(int p) {
    fill(p);
    // Egg moves belong to the Pokémon itself when it has any, else to its family's base form.
    const int parent = get_int(pokemon_table, p, dex_pokemon_has_egg_moves_field) != 0 ? p : evolution_base(pokemon_table, p);
    show("BRD~", get_int(pokemon_table, parent, dex_pokemon_has_egg_moves_field) != 0);
    m_filling = true;
    show_egg_moves(parent);
    m_filling = false;
}

void move_lists::tab_shown(int tab) {
    // The move numbers of the list in the order it shows them, so that a script can find a
    // move's row, then each row's learn codes in the version columns the list shows (in
    // column order, comma-separated), so that it can read what each column says.
    if (!m_journal->on())
        return;
    const int list = list_by_name(tab_move_list(tab));
    if (list < 0)
        return;
    const move_list& l = m_lists[list];
    const learnset_view learnset = learnset_of(list);
    std::string moves;
    for (int r : l.rows)
        moves += " " + std::to_string(learnset.code(r, 0));
    m_journal->note("move list %s moves%s", l.id, moves.c_str());
    std::vector<int> columns;
    for (int v = 1; v < version_row_count; ++v)
        if (send(l.id, NOTIFY_TYPE_CAPTIONISON, v) == 1)
            columns.push_back(v);
    std::string codes;
    for (int r : l.rows) {
        codes += ' ';
        for (std::size_t i = 0; i < columns.size(); ++i)
            codes += (i ? "," : "") + std::to_string(learnset.code(r, version_at(columns[i]).cluster));
    }
    m_journal->note("move codes %s%s", l.id, codes.c_str());
}

bool move_lists::on_key(int key) {
    const char* focused = focused_list(m_state.current_tab);
    if (!focused)
        return false;
    const int l = list_by_name(focused);
    long long row = m_lists[l].selected;
    if (!step_selection(key, focused, control(l, '|').c_str(), static_cast<int>(m_lists[l].rows.size()), row))
        return false;
    select(focused, static_cast<int>(std::clamp<long long>(row, INT32_MIN, INT32_MAX)));
    return true;
}

bool move_lists::on_wheel(int steps) {
    const char* focused = focused_list(m_state.current_tab);
    if (!focused)
        return false;
    const int l = list_by_name(focused);
    if (visible_rows(focused) - 1 > static_cast<int>(m_lists[l].rows.size()))
        return false;  // the Pokémon list scrolls instead
    const std::string bar = control(l, '|');
    const long long v = value(bar.c_str()) - 3LL * steps;
    set_scroll(bar.c_str(), static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)));
    return true;
}

bool move_lists::copy_text(std::string& text) const {
    if (const char* focused = focused_list(m_state.current_tab)) {
        text = table_clipboard_text(clipboard_table(focused));
        return true;
    }
    const char* shown = m_state.detail_open ? tab_move_list(m_state.current_tab) : nullptr;
    if (!shown)
        return false;
    const text_table moves = clipboard_table(shown);
    text = pokemon_clipboard_text(m_state.chosen_record(), &moves);
    return true;
}

void move_lists::show_egg_moves(int e) {
    if (e == m_egg_parent)
        return;
    const std::string name = get_string(pokemon_table, e, dex_pokemon_name_field);
    const std::string caption = lang_get_text(text_ids::caption_egg_moves, {.p5 = name.c_str()});
    set_caption("cEGG", caption);
    m_egg_parent = e;
    fill_list(egg);
    m_lists[egg].selected = -1;
    set_scroll(control(egg, '|').c_str(), 0);
    // The egg list's columns are grouped by the parent's own learnset, whose versions may
    // teach differently from the displayed Pokémon's. A new Pokémon's page rebuilds every
    // list's columns once it is filled; a parent chosen on the page rebuilds them now.
    m_egg_version_groups = ::group_versions(learnset_of(egg));
    if (!m_filling)
        rebuild_version_columns();
    if (m_journal)
        m_journal->note("egg moves of record %d rows %zu", e, m_lists[egg].rows.size());
}

int move_lists::pokemon_of(int list) const { return list == egg ? m_egg_parent : m_pokemon; }

void move_lists::fill_list(int list) {
    const learnset_view learnset = learnset_of(list);
    // One test per list decides which learn codes bring an entry in.
    bool (*const wanted)(int) = list == level ? in_level_list : list == egg ? in_egg_list : in_machine_list;
    move_list& l = m_lists[list];
    // Rebuilding from the learnset drops any filter and any sorting, which is what the reset
    // button relies on.
    l.rows.clear();
    for (int r = 0; r < learnset.size(); ++r)
        for (int k = 1; k < learnset.values(r); ++k)
            if (wanted(learnset.code(r, k))) {
                l.rows.push_back(r);
                // One matching cluster is enough. Without the break, a move learnt in three
                // clusters would fill three rows.
                break;
            }
    // The unfiltered count. Filters shorten rows but leave total alone, and the difference is how
    // the list is known to be filtered.
    l.total = static_cast<int>(l.rows.size());
    refresh_move_list(list);
}

void move_lists::refresh_move_list(int list) {
    const move_list& l = m_lists[list];
    const int shown = static_cast<int>(l.rows.size());
    show(control(list, 'X').c_str(), shown != l.total);
    // An empty list says so instead of showing bare captions.
    std::string empty = shown == 0 ? lang_get_text(text_ids::move_list_empty) : std::string();
    send(l.id, NOTIFY_TYPE_SETTEXT, 0, 0, 0, empty.data());
    const int visible = std::max<tw_result>(0, send(l.id, NOTIFY_TYPE_GETVISIBLE));
    send(control(list, '|').c_str(), NOTIFY_TYPE_SETMAX, shown - visible);
    send(l.id, NOTIFY_TYPE_REDRAW);
}

// [SECTION] Version columns

void move_lists::group_versions() {
    // The grouping follows the displayed Pokémon, not the egg parent, so all three lists share one
    // set of version columns.
    m_version_groups = ::group_versions(learnset_view::of(pokemon_table, m_state.displayed_pokemon));
    rebuild_version_columns();
}

void move_lists::rebuild_version_columns() {
    for (int v = 1; v < version_row_count; ++v)
        for (const move_list& list : m_lists)
            send(list.id, NOTIFY_TYPE_DELCAPTION, v, version_column_width, 1);
    for (int row : version_columns(m_version_groups, m_version_leaves, m_version_shown)) {
        send("LstM", NOTIFY_TYPE_ADDCAPTION, row, version_column_width, 1);
        send("LstT", NOTIFY_TYPE_ADDCAPTION, row, version_column_width, 1);
    }
    for (int row : version_columns(m_egg_version_groups, m_version_leaves, m_version_shown))
        if (row > last_first_generation_row)
            send("LstE", NOTIFY_TYPE_ADDCAPTION, row, version_column_width, 1);
    note_version_columns();
}

void move_lists::note_version_columns() {
    // Leaves before the loops, which send one query per list and version row just to write a line.
    if (!m_journal || !m_journal->on())
        return;
    std::string line = "version columns";
    for (const move_list& list : m_lists) {
        line += std::string(" ") + list.id + ":";
        // Asks the lists themselves rather than m_version_shown, so the line records what is
        // really on display.
        for (int v = 1; v < version_row_count; ++v)
            if (send(list.id, NOTIFY_TYPE_CAPTIONISON, v) == 1)
                line += " " + std::to_string(v);
    }
    m_journal->note("%s", line.c_str());
}

// [SECTION] Selection and keyboard

const char* move_lists::focused_list(int tab) const {
    const int l = list_by_name(tab_move_list(tab));
    return l >= 0 && m_lists[l].selected >= 0 ? m_lists[l].id : nullptr;
}

// Accepts the lists alone: "LstM" passes, while the scroll bar "LsM|" gives -1, although list_of
// knows both.
int move_lists::list_by_name(const char* list) {
    return list && std::strncmp(list, "Lst", 3) == 0 ? list_of(list) : -1;
}

int move_lists::list_of(const char* id) {
    // The lists are "LstM", "LstE", "LstT"; their controls share the stems "LsM", "LsE", "LsT".
    if (!id || std::strlen(id) < 4 || std::strncmp(id, "Ls", 2) != 0)
        return -1;
    // A small t marks a list, with its letter in fourth place ("LstE"); otherwise the letter is
    // third ("LsE|"). The length test above also lets on_notify read the fourth character.
    switch (id[2] == 't' ? id[3] : id[2]) {
    case 'M':
        return level;
    case 'E':
        return egg;
    case 'T':
        return machine;
    default:
        return -1;
    }
}

// The suffix picks the control: '|' is the scroll bar, 'X' the reset button and '~' the button of
// the add/remove menu.
std::string move_lists::control(int list, char suffix) const { return std::string(m_lists[list].stem) + suffix; }

int move_lists::selected(const char* list) const {
    const int l = list_by_name(list);
    return l < 0 ? -1 : m_lists[l].selected;
}

int move_lists::row_count(const char* list) const {
    const int l = list_by_name(list);
    return l < 0 ? 0 : static_cast<int>(m_lists[l].rows.size());
}

void move_lists::select(const char* list, int row) {
    const int l = list_by_name(list);
    if (l < 0)
        return;
    // Any row number may be passed, since apply_selection brings it into range.
    m_lists[l].selected = row;
    apply_selection(l);
}

void move_lists::apply_selection(int list) {
    move_list& l = m_lists[list];
    clamp_and_scroll(l.id, control(list, '|').c_str(), l.selected, static_cast<int>(l.rows.size()));
    redraw(l.id);
}

// [SECTION] Notifications

std::string move_lists::level_hint(int row) const {
    const move_list& l = m_lists[level];
    const int shown = static_cast<int>(l.rows.size());
    // A filtered list reports how many rows are left before the move under the mouse is
    // considered.
    if (shown != l.total)
        return lang_get_text(text_ids::hint_level_filtered, {.p1 = shown, .p2 = l.total});
    if (row >= 0 && row < shown) {
        const int move = learnset_of(level).code(l.rows[static_cast<std::size_t>(row)], 0);
        if (move != 0) {
            const std::string name = move_name(move);
            return lang_get_text(text_ids::hint_level_move, {.p5 = name.c_str()});
        }
    }
    return lang_get_text(text_ids::hint_level_list);
}

bool move_lists::on_notify(const char* from, int msg, int a, int x, int y, void*, tw_result& answer) {
    if (is(from, "BRD~")) {
        if (msg != NOTIFY_TYPE_PRESSED)
            return false;
        open_parent_menu();
        answer = 0;
        return true;
    }
    const int list = list_of(from);
    if (list < 0)
        return false;
    const char suffix = from[3];
    if (from[2] == 't') {
        move_list& l = m_lists[list];
        switch (msg) {
        case NOTIFY_TYPE_GETITEM:
            answer = m_state.answer(move_cell_text(learnset_of(list), l.rows, x, y));
            return true;
        case NOTIFY_TYPE_GETCAPTION:
            answer = m_state.answer(move_caption(a, x));
            return true;
        case NOTIFY_TYPE_SETSELECTED:
            l.selected = a;
            apply_selection(list);
            answer = 0;
            return true;
        case NOTIFY_TYPE_GETSELECTED:
            answer = l.selected;
            return true;
        case NOTIFY_TYPE_ROWMENU:
            open_row_menu(list, a);
            answer = 0;
            return true;
        case NOTIFY_TYPE_CAPTIONCLICK:
            if (x == 1)
                open_caption_menu(list, a);
            answer = 0;
            return true;
        case NOTIFY_TYPE_MOUSEMOVE:
            if (list != level)
                return false;
            hint(level_hint(a));
            answer = 1;
            return true;
        default:
            return false;
        }
    }
    switch (suffix) {
    case 'X':
        if (msg == NOTIFY_TYPE_PRESSED) {
            fill_list(list);
            answer = -3;
            return true;
        }
        if (msg == NOTIFY_TYPE_MOUSEMOVE && list != machine) {
            hint(lang_get_text(text_ids::hint_reset_filter));
            answer = 1;
            return true;
        }
        return false;
    case '~':
        if (msg != NOTIFY_TYPE_PRESSED)
            return false;
        open_add_remove_menu(list);
        answer = 0;
        return true;
    default:
        return false;
    }
}

// [SECTION] Menus

void move_lists::open_add_remove_menu(int list) {
    const char* id = m_lists[list].id;
    menu_items items;
    // The check mark comes from asking the list for its columns, so no separate record of the
    // first column has to be kept in step.
    const auto first_column = [&](text_ids::text_id text, int column) {
        const std::uint32_t on = checked_if(send(id, NOTIFY_TYPE_CAPTIONISON, column) == 1);
        items.push_back(make_menu_item(column, MENU_ITEM_RADIO | on, lang_get_text(text)));
    };
    first_column(text_ids::move_column_entry, move_column_entry);
    first_column(text_ids::move_column_number, move_column_move);
    first_column(text_ids::move_column_row, move_column_row);
    if (list == machine)
        first_column(text_ids::caption_machine_number, move_column_machine);
    items.push_back(separator());
    // The entry id is the place in m_version_leaves plus 1, not the version row: the third leaf
    // has id 3 whatever its row. Leaves skipped for the egg list still count, so the ids mean the
    // same in all three menus.
    for (std::size_t i = 0; i < m_version_leaves.size(); ++i) {
        const int leaf = m_version_leaves[i];
        if (list == egg && leaf <= last_first_generation_row)
            continue;
        // The flags are shared, so switching a version off in one list's menu removes it from the
        // others too.
        const std::uint32_t on = checked_if(i < m_version_shown.size() && m_version_shown[i]);
        items.push_back(make_menu_item(static_cast<int>(i) + 1, MENU_ITEM_CHECK | on, lang_get_text(text_ids::version_name.id(leaf))));
    }
    items.push_back(separator(9));
    const std::uint32_t name_on = checked_if(send(id, NOTIFY_TYPE_CAPTIONISON, move_column_name) == 1);
    items.push_back(make_menu_item(move_column_name, MENU_ITEM_CHECK | name_on, lang_get_text(text_ids::move_column_name)));
    items.push_back(separator());
    for (int column : move_data_columns) {
        const std::uint32_t on = checked_if(send(id, NOTIFY_TYPE_CAPTIONISON, column) == 1);
        items.push_back(make_menu_item(column, MENU_ITEM_CHECK | on, lang_get_text(text_ids::move_data_menu.nth(move_data_index(column)))));
    }
    // The menu kind carries the list: 5, 7 or 9 for level, egg and TM/HM. on_menu_notify reads the
    // list back from it.
    m_menus.open(items, MENU_STAYS_OPEN, DEX_MENU_ADDREMOVE_LEVEL + 2 * list, &m_window, &m_window, -1, -1);
}

void move_lists::open_caption_menu(int list, int column) {
    std::string title;
    if (is_version_column(column))
        title = lang_get_text(text_ids::version_name.id(column));
    else if (is_move_data_column(column))
        title = lang_get_text(text_ids::move_data_menu.nth(move_data_index(column)));
    // Columns without a longer menu name, such as the move name or the entry number, use their
    // full caption.
    if (title.empty())
        title = move_caption(-1, column);
    // Only the name column is offered as A to Z; the others sort by number.
    const bool by_name = column == move_column_name;
    const char lo = by_name ? 'A' : '0';
    const char hi = by_name ? 'Z' : '9';
    menu_items items{make_menu_item(0, MENU_ITEM_DISABLED, title), separator(),
                     make_menu_item(column + sort_ascending_id, 0, sort_text(lo, hi)),
                     make_menu_item(column + sort_descending_id, 0, sort_text(hi, lo))};
    // Only a version column can be filtered, because the filter works on that version's learn
    // codes.
    if (is_version_column(column)) {
        items.push_back(separator());
        items.push_back(make_menu_item(column + filter_id, 0, lang_get_text(text_ids::menu_filter_version)));
    }
    m_menus.open(items, MENU_TITLE, DEX_MENU_CAPTION_LEVEL + 2 * list, &m_window, &m_window, -1, -1);
}

void move_lists::open_parent_menu() {
    menu_items items;
    for (int r : m_state.family)
        if (get_int(pokemon_table, r, dex_pokemon_has_egg_moves_field) != 0)
            items.push_back(make_menu_item(r, MENU_ITEM_RADIO | checked_if(r == m_egg_parent),
                                           get_string(pokemon_table, r, dex_pokemon_name_field)));
    if (!items.empty())
        m_menus.open(items, 0, DEX_MENU_PARENT, &m_window, &m_window, -1, -1);
}

void move_lists::choose_column(int list, int id, void* menu_ptr) {
    const char* list_id = m_lists[list].id;
    // These ids replace the first column. They are tested first because 0x200 to 0x202 also lie
    // above last_leaf_entry and would otherwise be switched on and off like ordinary columns.
    const bool radio = id == move_column_entry || id == move_column_move || id == move_column_row ||
                       (id == move_column_machine && list == machine);
    if (radio) {
        // The menu stays open after a choice, so its radio marks are moved here: all are cleared,
        // then the chosen entry is marked.
        if (auto* menu = static_cast<tw_popupmenu*>(menu_ptr)) {
            for (int i = 0; i < static_cast<int>(menu->items().size()); ++i)
                if (menu->item_flags_at(i) & MENU_ITEM_RADIO)
                    menu->clear_mark(i);
            if (const int chosen = menu->find_item(id); chosen >= 0)
                menu->set_mark(chosen);
        }
        send(list_id, NOTIFY_TYPE_SETCAPTION, id, 0, 2);
    } else if (id > last_leaf_entry) {
        // The list's own answer decides between hiding and showing, so choosing the entry again
        // undoes it.
        if (send(list_id, NOTIFY_TYPE_CAPTIONISON, id) == 1)
            send(list_id, NOTIFY_TYPE_DELCAPTION, id);
        else
            send(list_id, NOTIFY_TYPE_ADDCAPTION, id, 0, 2);
    } else if (id >= 1 && id <= static_cast<int>(m_version_shown.size())) {
        // Ids start at 1 and flags at 0. The rebuild then updates the version columns of all three
        // lists.
        m_version_shown[static_cast<std::size_t>(id - 1)] = !m_version_shown[static_cast<std::size_t>(id - 1)];
        rebuild_version_columns();
    }
}

void move_lists::sort_or_filter(int list, int id) {
    move_list& l = m_lists[list];
    const learnset_view learnset = learnset_of(list);
    if (id >= sort_ascending_id && id < sort_descending_id + sort_ascending_id) {
        const bool descending = id >= sort_descending_id;
        const int column = id - (descending ? sort_descending_id : sort_ascending_id);
        m_window.request(TWR_BUSY, nullptr);
        sort_move_list(l.rows, learnset, column, descending);
        m_window.request(TWR_IDLE, nullptr);
        if (m_journal && m_journal->on()) {
            // The keys in the new order, so that a script can see the order and not only its
            // first row: a version column's codes, else the move numbers.
            const int cluster = is_version_column(column) ? version_at(column).cluster : 0;
            std::string keys;
            for (int r : l.rows)
                keys += " " + std::to_string(learnset.code(r, cluster));
            m_journal->note("moves %s sorted column %d %s first %d keys%s", l.id, column,
                            descending ? "descending" : "ascending", l.rows.empty() ? 0 : learnset.code(l.rows.front(), 0),
                            keys.c_str());
        }
    } else if (id > filter_id && id <= filter_id + version_root) {
        l.rows = filter_by_version(l.rows, learnset, id - filter_id);
        if (m_journal)
            m_journal->note("moves %s filtered version %d rows %zu of %d", l.id, id - filter_id, l.rows.size(), l.total);
    } else {
        return;
    }
    apply_selection(list);
    refresh_move_list(list);
}

bool move_lists::on_menu_notify(int msg, int kind, int id, void* ptr, tw_result& answer) {
    if (kind == DEX_MENU_MOVE_ROW) {
        answer = 0;
        // Passes on the clusters stored when the row menu was opened, since the entry id has room
        // for the move only.
        if (msg == NOTIFY_TYPE_MENU && m_learners && id > 0 && id < record_count(move_table))
            m_learners(id, m_row_menu_clusters);
        else if (msg == NOTIFY_TYPE_MENU_MOUSEOVER)
            hint(lang_get_text(text_ids::hint_who_learns));
        return true;
    }
    // Relies on the kinds 5 to 10 being consecutive, with the add/remove and caption menus taking
    // turns.
    const bool ours = (kind >= DEX_MENU_ADDREMOVE_LEVEL && kind <= DEX_MENU_CAPTION_MACHINE) || kind == DEX_MENU_PARENT;
    if (!ours)
        return false;
    answer = 0;
    const bool add_remove = kind != DEX_MENU_PARENT && (kind - DEX_MENU_ADDREMOVE_LEVEL) % 2 == 0;
    // The move data entries explain themselves; the other entries leave no hint of them behind.
    if (msg == NOTIFY_TYPE_MENU_MOUSEOVER && add_remove)
        hint(is_move_data_column(id) ? lang_get_text(text_ids::move_data_hint.nth(move_data_index(id))) : std::string());
    // Other messages of these menus are claimed with answer 0 but change nothing.
    if (msg != NOTIFY_TYPE_MENU)
        return true;
    if (kind == DEX_MENU_PARENT) {
        show_egg_moves(id);
        return true;
    }
    // Kind 8 is 3 above the first: 3 / 2 gives list 1, the egg list, and the remainder 1 its
    // caption menu. Kind 9 gives list 2 and its add/remove menu.
    const int list = (kind - DEX_MENU_ADDREMOVE_LEVEL) / 2;
    if ((kind - DEX_MENU_ADDREMOVE_LEVEL) % 2 == 0)
        choose_column(list, id, ptr);
    else
        sort_or_filter(list, id);
    return true;
}

text_table move_lists::clipboard_table(const char* list_id) const {
    text_table table;
    const int list = list_by_name(list_id);
    if (list < 0)
        return table;
    const move_list& l = m_lists[list];
    // The columns in the order the window first lays them out; a column counts while the
    // list shows it.
    std::vector<int> columns;
    for (int id : {move_column_entry, move_column_move, move_column_row, move_column_machine, move_column_name})
        columns.push_back(id);
    for (int v = 1; v < version_row_count; ++v)
        columns.push_back(v);
    for (int id : move_data_columns)
        columns.push_back(id);
    auto& window = const_cast<tw_skinwindow&>(m_window);
    for (int id : columns) {
        if (window.array2control(l.id, NOTIFY_TYPE_CAPTIONISON, id, 0, 0, nullptr) != 1)
            continue;
        table.captions.push_back(move_caption(-1, id));
        for (std::size_t r = 0; r < l.rows.size(); ++r) {
            if (table.rows.size() <= r)
                table.rows.resize(r + 1);
            // Plain text has no type badges: the type column copies as the type's name.
            const learnset_view learnset = learnset_of(list);
            if (id == move_column_type)
                table.rows[r].push_back(lang_get_type(get_int(move_table, learnset.code(l.rows[r], 0), dex_move_type_field)));
            else
                table.rows[r].push_back(move_cell_text(learnset, l.rows, id, static_cast<int>(r)));
        }
    }
    // The list is named as the hint names its tab.
    const dex_tab_row* tab = tab_of_move_list(l.id);
    table.title = tab ? lang_get_text(tab->hint) : std::string();
    return table;
}

std::uint32_t move_lists::shown_clusters(const char* list_id) const {
    const int list = list_by_name(list_id);
    std::uint32_t mask = 0;
    const std::vector<int>& groups = list == egg ? m_egg_version_groups : m_version_groups;
    for (int row : version_columns(groups, m_version_leaves, m_version_shown)) {
        if (list == egg && row <= last_first_generation_row)
            continue;
        for (int c : version_clusters(row))
            mask |= 1u << c;
    }
    // A list that shows no version column stands for every version.
    return mask != 0 ? mask : all_clusters;
}

void move_lists::open_row_menu(int list, int row) {
    const move_list& l = m_lists[list];
    if (row < 0 || row >= static_cast<int>(l.rows.size()))
        return;
    const int move = learnset_of(list).code(l.rows[static_cast<std::size_t>(row)], 0);
    const std::string name = get_string(move_table, move, dex_move_name_field);
    if (move <= 0 || name.empty())
        return;
    m_row_menu_clusters = shown_clusters(l.id);
    menu_items items(1);
    items[0].item_id = move;
    items[0].text = lang_get_text(text_ids::menu_who_learns, {.p5 = name.c_str()});
    if (m_row_menu_extension) {
        // The version columns as the list shows them, in their order.
        move_row_context row_context{l.id, pokemon_of(list), move, {}};
        for (int v : version_columns(m_version_groups, m_version_leaves, m_version_shown))
            if (send(l.id, NOTIFY_TYPE_CAPTIONISON, v) == 1)
                row_context.version_columns.push_back(v);
        m_row_menu_extension(row_context, items);
    }
    m_menus.open(items, 0, DEX_MENU_MOVE_ROW, &m_window, &m_window, -1, -1);
}
