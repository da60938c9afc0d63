// The Pokémon list: selection, search, questions, hints, keys and the keys beside it.
#include "dex_window/pokemon_list_part.h"
#include "dex/dex_fields.h"

#include "dex/dex_table.h"
#include "dex_list/column_kinds.h"
#include "dex_window/can_breed.h"
#include "dex_window/clipboard_text.h"
#include "dex_window/dex_ids.h"
#include "dex_window/dex_journal.h"
#include "dex_window/dex_window_state.h"
#include "duvi/tw_skinwindow.h"
#include "lang/lang_wrappers.h"
#include "lang/text_ids.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using dex_ids::pokemon_list;
constexpr const char* list_bar = "LST|";
constexpr const char* list_hbar = "LST-";
// Records shown in the list: those with at least this completeness.
constexpr int listed_completeness = 2;
constexpr int vk_f3 = 0x72;  // the original platform's F3: find the next match

// Sizes asked of the toolkit are held at zero or above, since a negative answer would make the
// thumb negative and, in `count - visible`, a scroll range longer than the list.
int non_negative(tw_result v) { return v < 0 ? 0 : static_cast<int>(v); }

// Changes a to z and leaves all other bytes alone, so accented letters of the one-byte character
// set still have to match exactly.
std::string upper_ascii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The leading decimal number of a search text, cut to the digits read; false when the text
// does not start with a digit. Long runs of digits stop before they overflow.
bool leading_number(std::string& text, int& n) {
    // The cast matters: `isdigit` is undefined for negative values, which characters from 128 up
    // have where `char` is signed.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])))
        return false;
    std::size_t digits = 0;
    long long value = 0;
    // At most nine digits are read, so the value stays below 1000000000 and fits an int.
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])) && digits < 9) {
        value = value * 10 + (text[digits] - '0');
        ++digits;
    }
    // The caller's string is changed: "25x" becomes "25" with n = 25. `search` stores the cut text
    // on purpose, and `select_row` passes the live search text itself.
    text.resize(digits);
    n = static_cast<int>(value);
    return true;
}

// The number the first column shows in row r for the search: the record number (kind 3),
// the row number (kind 4) or the field of kinds 0 to 2.
int shown_number(const index_list& list, int kind, int r) {
    // A row outside the list answers -1, which matches no search because `leading_number` yields
    // no negative number.
    if (r < 0 || r >= list.count())
        return -1;
    switch (kind) {
    case 3:
        return list.item(r);
    case 4:
        return r + 1;
    default:
        return list.row_int(r, kind_field(kind));
    }
}

}  // namespace

void pokemon_list_part::build() {
    const int visible = non_negative(visible_rows(pokemon_list));
    // The range ends where the last record stands at the bottom: 100 records with 20 visible rows
    // give 80. A list shorter than the view gives 0 instead of a negative range.
    send(list_bar, NOTIFY_TYPE_SETMAX, std::max(0, m_state.pokemon_index.count() - visible));
    send(list_bar, NOTIFY_TYPE_SETTHUMBSIZE, visible);
    set_scroll(list_bar, 0);
    const int width = non_negative(send(pokemon_list, NOTIFY_TYPE_GETW));
    send(list_hbar, NOTIFY_TYPE_SETMAX, 0);
    send(list_hbar, NOTIFY_TYPE_SETTHUMBSIZE, width);
    set_scroll(list_hbar, 0);

    // The first column is set, the others are added behind it. `on_column_choice` follows the same
    // split: number kinds replace the first column, the rest are added or removed.
    send(pokemon_list, NOTIFY_TYPE_SETCAPTION, 0, 0, kind_alignment(0));
    send(pokemon_list, NOTIFY_TYPE_ADDCAPTION, 5, 75, kind_alignment(5));
    send(pokemon_list, NOTIFY_TYPE_ADDCAPTION, 6, 50, kind_alignment(6));
}

// Call it after the index has its new contents. It does not choose a row and puts the list back to
// the top, so `keeping_selection` selects the record again afterwards.
void pokemon_list_part::refresh() {
    const int rows = m_state.pokemon_index.count();
    // The reset key depends on the count alone: a filter that drops no record leaves it hidden.
    show("LSTX", rows != m_state.full_count);
    if (rows > 0) {
        send(pokemon_list, NOTIFY_TYPE_SETTEXT);
    } else {
        // The text is kept in a named string because the message carries a pointer to its buffer,
        // which must stay alive during `send`.
        std::string empty = lang_get_text(text_ids::list_empty);
        send(pokemon_list, NOTIFY_TYPE_SETTEXT, 0, 0, 0, empty.data());
    }
    const int visible = non_negative(visible_rows(pokemon_list));
    send(list_bar, NOTIFY_TYPE_SETMAX, std::max(0, rows - visible));
    send(list_bar, NOTIFY_TYPE_SETTHUMBSIZE, visible);
    set_scroll(list_bar, 0);
    redraw(pokemon_list);
    // The host is told last, when the index, scrollbar and list already agree.
    if (m_host)
        m_host->pokemon_list_changed();
}

// [SECTION] Selection and search

void pokemon_list_part::select_row(bool scroll) {
    // Callers put the wanted row into `m_state.selected_row` first. `row` refers to that same
    // field, so the clamping below corrects the shared selection in place.
    const index_list& list = m_state.pokemon_index;
    int& row = m_state.selected_row;
    if (scroll)
        clamp_and_scroll(pokemon_list, list_bar, row, list.count());
    else
        row = clamp_row(row, list.count());
    redraw(pokemon_list);
    // The search text stays only while it still describes the selected row.
    std::string& text = m_state.search_text;
    if (!text.empty()) {
        int n = 0;
        if (leading_number(text, n)) {
            // With the row number as search column, a typed 12 stays while row 11 (shown as 12) is
            // selected and is cleared as soon as another row is.
            if (shown_number(list, m_state.search_column, row) != n)
                text.clear();
        } else {
            // Both sides are upper-cased, so "pik" still describes PIKACHU. A typed text longer
            // than the name cannot be its beginning and is cleared.
            const std::string name = upper_ascii(list.row_text(row, dex_pokemon_name_field));
            const std::string typed = upper_ascii(text);
            if (row < 0 || typed.size() > name.size() || name.compare(0, typed.size(), typed) != 0)
                text.clear();
        }
    }
    // The record is stored before `show_tab` so that the page opens on the new Pokémon.
    // `parent_search` later takes its partner from here.
    m_state.current_pokemon = list.item(row);
    // Selecting the same row again, as each typed letter may do, adds no further journal line.
    if (row != m_noted_row)
        m_journal->note("selected %d record %d", row, m_state.current_pokemon);
    m_noted_row = row;
    if (m_host)
        m_host->show_tab();
}

void pokemon_list_part::select_pokemon(int number, bool scroll) {
    // A record that is not listed ends with no row selected and returns before `select_row`, so
    // the open page, the current Pokémon and the search text stay as they were.
    m_state.selected_row = number < 0 ? -1 : m_state.pokemon_index.index_of(number);
    if (m_state.selected_row < 0) {
        redraw(pokemon_list);
        return;
    }
    select_row(scroll);
}

bool pokemon_list_part::search(bool next) {
    const index_list& list = m_state.pokemon_index;
    // While typing, the search begins at the selected row itself, so a longer text keeps the row
    // if it still fits. F3 begins one row further on.
    const int start = m_state.selected_row + (next ? 1 : 0);
    std::string text = m_state.search_text;
    int n = 0;
    int found = -1;
    if (leading_number(text, n)) {
        m_state.search_text = text;
        // The number the first column shows, from the start row on and round to the top.
        for (int i = 0; i < list.count() && found < 0; ++i) {
            // Starting at row 8 of 10, the rows tried are 8, 9, 0 and so on to 7. The selected row
            // comes last for F3, so a sole match is found again. An empty list skips the loop and
            // with it the division by zero.
            const int r = (std::max(0, start) + i) % list.count();
            if (shown_number(list, m_state.search_column, r) == n)
                found = r;
        }
    } else {
        // A text that does not start with a digit is looked up in the names, whatever number the
        // first column shows.
        found = list.find_text(m_state.search_text, dex_pokemon_name_field, start);
    }
    // A failed search leaves the selection alone, but a number has already been cut to its digits
    // in the state; `on_char` puts the old text back.
    if (found < 0)
        return false;
    m_state.selected_row = found;
    select_row(true);
    m_journal->note("search \"%s\" row %d record %d", m_state.search_text.c_str(), found, list.item(found));
    return true;
}

// This follows the selected row, while `m_state.current_pokemon` keeps the last opened record even
// when a filter has removed its row.
int pokemon_list_part::selected_record() const { return m_state.pokemon_index.item(m_state.selected_row); }

// [SECTION] Notifications

bool pokemon_list_part::on_notify(const char* from, int msg, int a, int x, int y, void*, tw_result& answer) {
    switch (msg) {
    case NOTIFY_TYPE_PRESSED:
        return on_pressed(from, a, answer);
    case NOTIFY_TYPE_MOUSEMOVE:
        if (!on_hint(from, a))
            return false;
        answer = 1;
        return true;
    case NOTIFY_TYPE_CAPTIONCLICK:
        if (!is(from, pokemon_list))
            return false;
        m_journal->note("caption click kind %d button %d", a, x);
        // For a caption click `a` is the column's kind and `x` the button. Clicks with other
        // buttons are noted and count as handled.
        if (x == 1)
            open_caption_menu(a);
        answer = 0;
        return true;
    case NOTIFY_TYPE_SETSELECTED:
    case NOTIFY_TYPE_GETSELECTED:
    case NOTIFY_TYPE_GETITEM:
    case NOTIFY_TYPE_GETCAPTION:
    case NOTIFY_TYPE_GETHILITED:
        if (!is(from, pokemon_list))
            return false;
        answer = on_question(msg, a, x, y);
        return true;
    default:
        return false;
    }
}

tw_result pokemon_list_part::on_question(int msg, int a, int x, int y) {
    const index_list& list = m_state.pokemon_index;
    switch (msg) {
    case NOTIFY_TYPE_SETSELECTED:
        // The row is stored as received; `select_row` brings it into range.
        m_state.selected_row = a;
        select_row(true);
        return 0;
    case NOTIFY_TYPE_GETSELECTED:
        return m_state.selected_row;
    case NOTIFY_TYPE_GETITEM:
        // The row is checked before the cell is read, so a question about a row outside the list
        // gets an empty text.
        return m_state.answer(y < 0 || y >= list.count() ? std::string() : cell_text(list, x, y));
    case NOTIFY_TYPE_GETCAPTION:
        return m_state.answer(a == 0 ? std::string("#") : column_short_caption(x));
    default: {  // NOTIFY_TYPE_GETHILITED: the typed part of the search column
        std::string text = m_state.search_text;
        int n = 0;
        // The answer is a number of characters: with 25 typed, x = 0 in a row that shows 25
        // answers 2, and 0 in a row that shows another number.
        if (leading_number(text, n))
            return x == 0 && shown_number(list, m_state.search_column, y) == n ? static_cast<tw_result>(text.size()) : 0;
        return x == 1 ? static_cast<tw_result>(text.size()) : 0;
    }
    }
}

bool pokemon_list_part::on_pressed(const char* from, int a, tw_result& answer) {
    // The answer is settled first: opening a member of the evolution view rebuilds the view,
    // and `from` (the member's hotspot's id) goes with it. The reset key and the parent search
    // leave the press to the key itself.
    answer = is(from, "LSTX") || is(from, "BRDS") ? NOTIFY_REJECTED : 0;
    if (is(from, "LST~")) {
        open_column_menu();
    } else if (is(from, "cEVO")) {
        // Here `a` is a record number, not a row. If a filter hides that record, the list loses
        // its selection and the host opens the page directly, leaving the filter in place.
        m_state.selected_row = m_state.pokemon_index.index_of(a);
        redraw(pokemon_list);
        if (m_state.selected_row >= 0)
            select_row(true);
        else if (m_host)
            m_host->show_detail(a);
    } else if (is(from, "LSTX")) {
        reset_list();
    } else if (is(from, "BRDS")) {
        parent_search();
    } else {
        return false;
    }
    return true;
}

bool pokemon_list_part::on_hint(const char* from, int a) {
    using namespace text_ids;
    if (is(from, "LSTX") || is(from, "LsMX") || is(from, "LsEX")) {
        hint(lang_get_text(hint_reset_filter));
    } else if (is(from, "BRDS")) {
        hint(lang_get_text(hint_parent_search));
    } else if (is(from, "LST^") || is(from, "LSTv") || is(from, "LST|") || is(from, "LST<") || is(from, "LST>") ||
               is(from, "LST-")) {
        // An empty hint replaces the text left by the area the pointer came from.
        hint("");
    } else if (is(from, "cEVO")) {
        hint(get_string(pokemon_table, a, dex_pokemon_name_field));
        // The cursor's number travels in the pointer value itself; it is not an address to read
        // from.
        m_window.request(TWR_SETCURSOR, reinterpret_cast<void*>(std::intptr_t{1}));
    } else if (is(from, pokemon_list)) {
        const index_list& list = m_state.pokemon_index;
        // On a shortened list the filter hint takes precedence over the name under the pointer. A
        // text set by `show_only` replaces the general count.
        if (list.count() != m_state.full_count) {
            hint(m_state.list_filter_hint.empty()
                     ? lang_get_text(hint_list_filtered, {.p1 = list.count(), .p2 = m_state.full_count})
                     : m_state.list_filter_hint);
            m_journal->note("list hint %d of %d", list.count(), m_state.full_count);
        } else {
            const std::string name = a >= 0 && a < list.count() ? list.row_text(a, dex_pokemon_name_field) : std::string();
            hint(name.empty() ? lang_get_text(hint_list) : lang_get_text(hint_list_pokemon, {.p5 = name.c_str()}));
        }
    } else {
        return false;
    }
    return true;
}

// [SECTION] Keyboard and wheel

bool pokemon_list_part::on_key(int key) {
    if (key == vk_f3) {
        // F3 counts as handled even when nothing matches.
        search(true);
        return true;
    }
    // The row is stepped in 64 bits and cut to the int range before it is stored; `select_row`
    // then limits it to the list.
    long long row = m_state.selected_row;
    if (!step_selection(key, pokemon_list, list_bar, m_state.pokemon_index.count(), row))
        return false;
    m_state.selected_row = static_cast<int>(std::clamp<long long>(row, INT32_MIN, INT32_MAX));
    select_row(true);
    return true;
}

bool pokemon_list_part::on_char(unsigned character) {
    std::string& text = m_state.search_text;
    const std::string before = text;
    switch (character) {
    case 8:
        if (!text.empty())
            text.pop_back();
        break;
    case 13:
    case 27:
        text.clear();
        break;
    default:
        // Characters of the program's one-byte character set; the search text stays as long
        // as a name can be (longer texts find nothing anyway).
        if (character >= 32 && character < 256 && text.size() < dex_window_state::answer_limit)
            text.push_back(static_cast<char>(character));
        break;
    }
    // Input that matches nothing is undone: after "PIK", a letter that fits no name leaves "PIK".
    // After a number, a letter is dropped by the cut to digits, so "25" and "x" give "25".
    if (!search(false))
        text = before;
    redraw(pokemon_list);
    return true;
}

bool pokemon_list_part::on_wheel(int steps) {
    // A step moves three rows, with positive steps going towards the top: from 10, two steps lead
    // to 4. The sum is made in 64 bits so that a large step count cannot overflow.
    const long long v = value(list_bar) - 3LL * steps;
    set_scroll(list_bar, static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)));
    return true;
}

bool pokemon_list_part::copy_text(std::string& text) const {
    text = pokemon_clipboard_text(m_state.chosen_record(), nullptr);
    return true;
}

// [SECTION] Resetting and breeding

void pokemon_list_part::keeping_selection(const std::function<void()>& change) {
    m_window.request(TWR_BUSY, nullptr);
    // The record is remembered, not the row, because sorting and filtering move records to other
    // rows. It has to be read before `change` runs.
    const int record = selected_record();
    // The old filter's hint goes before the change, so that `show_only` can set its own inside it.
    m_state.list_filter_hint.clear();
    change();
    select_pokemon(record, true);
    m_window.request(TWR_IDLE, nullptr);
}

void pokemon_list_part::reset_list() {
    keeping_selection([this] {
        // The index is built anew from the table, since records dropped by a filter are no longer
        // in it.
        m_state.pokemon_index.build_index(pokemon_table, listed_completeness);
        m_journal->note("filter reset rows %d", m_state.pokemon_index.count());
        refresh();
    });
}

void pokemon_list_part::parent_search() {
    keeping_selection([this] {
        // The partner is the Pokémon on the page, which may differ from the selected row.
        const int partner = m_state.current_pokemon;
        std::vector<std::int32_t> kept;
        // Only the records listed now are tried, so the search narrows an earlier filter and keeps
        // its order. Without a current Pokémon nothing is kept and the list becomes empty.
        for (std::int32_t r : m_state.pokemon_index.items())
            if (partner >= 0 && can_breed(pokemon_table, r, partner))
                kept.push_back(r);
        m_state.pokemon_index.assign(pokemon_table, std::move(kept));
        m_journal->note("parent search rows %d", m_state.pokemon_index.count());
        refresh();
    });
}
