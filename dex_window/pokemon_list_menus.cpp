// The Pokémon list's menus: the column menu ("LST~"), the caption menus with their sort
// entries and filter submenus, their choices and their hints. Menu notifications that no part
// claims come here.
#include "dex_window/dexwindow.h"

#include "dex_list/learns_move.h"
#include "dex_window/learns_move_menu.h"

#include "dex_window/compare_chart_tab.h"
#include "ovui/tw_popupmenu.h"
#include "lang/lang_wrappers.h"
#include "lang/text_ids.h"
#include "dex_list/column_kinds.h"
#include "dex_window/system_menu.h"

#include <algorithm>
#include <string>

namespace {

// A filter submenu never lists more values than this (the longest, the abilities, has 77).
constexpr std::size_t submenu_limit = 1000;

}  // namespace

// Routes a menu notification by message first and by menu kind second. Hovering and submenu
// filling use the same kinds as choices, so they must return before the switch, or pointing at an
// entry would carry it out.
tw_result dexwindow::on_menu_notify(int msg, int kind, int id, void* ptr) {
    if (msg == NOTIFY_TYPE_MENU_MOUSEOVER) {
        menu_hint(kind, id);
        return 0;
    }
    if (msg == NOTIFY_TYPE_MENU_FILLSUBMENU) {
        if (kind == DEX_MENU_CAPTION_LIST)
            fill_filter_submenu(id, static_cast<menu_items*>(ptr));
        return 0;
    }
    switch (kind) {
    case DEX_MENU_ADDREMOVE_LIST:
        on_column_choice(id, static_cast<tw_popupmenu*>(ptr));
        return 0;
    case DEX_MENU_SYSTEM:
        on_system_choice(id);
        return 0;
    case DEX_MENU_CAPTION_LIST:
        on_caption_choice(id);
        return 0;
    default:
        // A filter submenu has no fixed kind: the top byte marks it as a filter and the low 24
        // bits name the column kind, matching the id that open_caption_menu gives its filter
        // entry.
        if ((kind & 0xFF000000) == DEX_MENU_FILTER)
            on_filter_choice(kind & 0xFFFFFF, id);
        return 0;
    }
}

// Offers one entry per column kind that has a caption, with the kind as its id, so
// on_column_choice can use the id directly. Kinds of radio group 1 exclude one another; the others
// are switched on and off singly.
void dexwindow::open_column_menu() {
    menu_items items;
    const int row = m_state.selected_row;
    for (int k = 0; k < kind_count(); ++k) {
        const std::string caption = column_caption(k);
        // Skipping here also drops the kind's separator or column break, so no break appears
        // without its entry.
        if (caption.empty())
            continue;
        std::string text = caption;
        // The entry also shows the selected Pokémon's value for that column. The row is checked
        // against the count because there may be no selection, or the list may be shorter than the
        // row.
        if (row >= 0 && row < m_state.pokemon_index.count())
            text += "\t(" + cell_text(m_state.pokemon_index, k, row) + ")";
        std::uint32_t flags = kind_radio_group(k) == 1 ? MENU_ITEM_RADIO : MENU_ITEM_CHECK;
        // The list control itself is asked which columns it shows, so the marks cannot drift from
        // a separate record.
        if (array2control("LIST", NOTIFY_TYPE_CAPTIONISON, k, 0, 0, nullptr) == 1)
            flags |= MENU_ITEM_CHECKED;
        items.push_back(make_menu_item(k, flags, text));
        if (kind_menu_break(k) == 1)
            items.push_back(make_menu_item(k, MENU_ITEM_SEPARATOR, "-"));
        else if (kind_menu_break(k) == 2)
            items.push_back(make_menu_item(k, MENU_ITEM_COLUMN_BREAK, ""));
    }
    m_menus.open(items, MENU_STAYS_OPEN, DEX_MENU_ADDREMOVE_LIST, this, this, -1, -1);
    note_menu(DEX_MENU_ADDREMOVE_LIST);
}

void dexwindow::note_menu(int kind) {
    if (tw_popupmenu* menu = m_menus.get()) {
        const tw_rect r = menu->rect();
        m_journal.note("menu %d open at %d,%d size %dx%d items %zu", kind, r.x, r.y, r.w, r.h, menu->items().size());
    }
}

// Builds the menu from what the column kind supports: a disabled title, two sort entries if it has
// both end labels, and a filter submenu if it has at least one value. The entry ids carry the
// action in their high bits and the kind below, which on_caption_choice and fill_filter_submenu
// take apart again.
void dexwindow::open_caption_menu(int kind) {
    if (!is_valid_kind(kind))
        return;
    menu_items items;
    items.push_back(make_menu_item(kind, MENU_ITEM_DISABLED, column_caption(kind)));
    const int low = kind_sort_low(kind), high = kind_sort_high(kind);
    if (low && high) {
        items.push_back(make_menu_item(0, MENU_ITEM_SEPARATOR, "-"));
        items.push_back(make_menu_item(kind + dex_sort_ascending, 0,
                                  lang_get_text(text_ids::menu_sort, {.p1 = low, .p2 = high})));
        // The same text serves both directions with its two ends exchanged, so ascending reads
        // from low to high and descending from high to low.
        items.push_back(make_menu_item(kind + dex_sort_descending, 0,
                                  lang_get_text(text_ids::menu_sort, {.p1 = high, .p2 = low})));
    }
    // This only probes for a first value. The counter is thrown away, and fill_filter_submenu
    // starts again from -1 when the submenu is asked for.
    int counter = -1;
    if (!submenu_item(kind, counter).empty()) {
        items.push_back(make_menu_item(0, MENU_ITEM_SEPARATOR, "-"));
        items.push_back(
            make_menu_item(kind + DEX_MENU_FILTER, MENU_ITEM_SUBMENU, lang_get_text(text_ids::menu_filter_value)));
    }
    items.push_back(make_menu_item(0, MENU_ITEM_SEPARATOR, "-"));
    items.push_back(learns_move_menu::entry());
    m_menus.open(items, MENU_TITLE, DEX_MENU_CAPTION_LIST, this, this, -1, -1);
    note_menu(DEX_MENU_CAPTION_LIST);
}

// Walks the values of one column kind with submenu_item, which moves the counter on at each call.
// The counter becomes the item's id and comes back as the value in on_filter_choice, so it has to
// be read after the call that produced the label.
void dexwindow::fill_filter_submenu(int id, menu_items* items) {
    if (!items || (id & 0xFF000000) != DEX_MENU_FILTER)
        return;
    const int kind = id & 0xFFFFFF;
    int counter = -1;
    for (std::string label = submenu_item(kind, counter); !label.empty() && items->size() < submenu_limit;
         label = submenu_item(kind, counter)) {
        // The abilities' marker item starts a new column of the submenu.
        if (is_submenu_marker(label))
            items->push_back(make_menu_item(counter, MENU_ITEM_COLUMN_BREAK, ""));
        else
            items->push_back(make_menu_item(counter, 0, label));
    }
    m_journal.note("submenu of kind %d: %zu items", kind, items->size());
}

// A radio kind replaces the column shown for its group and becomes the search column, while any
// other kind is toggled. The menu may be null, in which case only the list changes.
void dexwindow::on_column_choice(int kind, tw_popupmenu* menu) {
    if (!is_valid_kind(kind))
        return;
    if (kind_radio_group(kind) == 1) {
        // Must be set before the search runs, because search is not told the column and a typed
        // text should be looked up in the new one.
        m_state.search_column = kind;
        if (!m_state.search_text.empty())
            search(false);
        array2control("LIST", NOTIFY_TYPE_SETCAPTION, kind, 0, kind_alignment(kind), nullptr);
        if (menu)
            for (int k = 0; k < kind_count(); ++k) {
                if (kind_radio_group(k) != 1)
                    continue;
                // Kinds without a caption were never put in the menu, so a lookup can fail.
                const int index = menu->find_item(k);
                if (index < 0)
                    continue;
                if (k == kind)
                    menu->set_mark(index);
                else
                    menu->clear_mark(index);
            }
        return;
    }
    if (array2control("LIST", NOTIFY_TYPE_CAPTIONISON, kind, 0, 0, nullptr) == 1)
        array2control("LIST", NOTIFY_TYPE_DELCAPTION, kind, 0, 0, nullptr);
    else
        array2control("LIST", NOTIFY_TYPE_ADDCAPTION, kind, 0, kind_alignment(kind), nullptr);
}

void dexwindow::on_caption_choice(int id) {
    // The top four bits hold the direction and the low 28 the column kind. The title's id is the
    // bare kind, for example 5, which leaves direction 0 and returns below.
    const int direction = id & 0xF0000000;
    if (direction != dex_sort_ascending && direction != dex_sort_descending)
        return;  // the title entry
    request(TWR_BUSY, nullptr);
    // The record is taken before sorting because the selected row would stand for another Pokémon
    // afterwards; show_pokemon then finds the same one again.
    const int record = selected_record();
    sort_by_kind(m_state.pokemon_index, id & 0x0FFFFFFF, direction == dex_sort_descending, m_state.search_column);
    m_journal.note("sorted kind %d %s first %d", id & 0x0FFFFFFF,
                   direction == dex_sort_descending ? "descending" : "ascending", m_state.pokemon_index.item(0));
    show_pokemon(record, true);
    request(TWR_IDLE, nullptr);
    repaint_list_half();
}

// Narrows the current list to one value of a column, keeping the record across the change as
// on_caption_choice does. Unlike a sort, this can change the number of rows, so the list is
// refreshed before the record is shown again.
void dexwindow::on_filter_choice(int kind, int value) {
    if (!is_valid_kind(kind))
        return;
    request(TWR_BUSY, nullptr);
    const int record = selected_record();
    filter_by_kind(m_state.pokemon_index, kind, value);
    m_journal.note("filtered kind %d value %d rows %d", kind, value, m_state.pokemon_index.count());
    refresh_pokemon_list();
    show_pokemon(record, true);
    request(TWR_IDLE, nullptr);
    repaint_list_half();
}

void dexwindow::repaint_list_half() {
    // A new order or filter changes the list half only: the selected Pokémon stays, or its
    // page stays as it was, and the detail page repaints what a new fill changes itself. The
    // list half is everything left of where the right-hand edge stands in the narrow shape.
    invalidate({0, 0, std::max(0, m_rect.w - m_right_margin), m_rect.h});
}

// Keeps the Pokémon that learn the move in the given version clusters, where bit k stands for
// cluster k: 0x6 means clusters 1 and 2. It follows the same steps as on_filter_choice but
// repaints the whole window, not just the list half.
void dexwindow::filter_learners(int move, std::uint32_t clusters) {
    request(TWR_BUSY, nullptr);
    const int record = selected_record();
    m_state.pokemon_index.filter({learns_move_predicate(move, clusters)});
    m_journal.note("learners of move %d clusters %#x rows %d", move, clusters, m_state.pokemon_index.count());
    refresh_pokemon_list();
    show_pokemon(record, true);
    request(TWR_IDLE, nullptr);
    invalidate({0, 0, m_rect.w, m_rect.h});
}

// Finds the hint for the entry under the mouse. Entries without one, such as the title of a
// caption menu, return early, so hint is not called with an empty text for them.
void dexwindow::menu_hint(int kind, int id) {
    std::string text;
    if (kind == DEX_MENU_ADDREMOVE_LIST && is_valid_kind(id)) {
        // The validity test in the condition above guards this index, since the id comes straight
        // from the menu.
        const column_kind& column = column_kinds[static_cast<std::size_t>(id)];
        text = lang_get_text(text_ids::column_description_of(column.caption_group, column.caption_index));
    } else if (kind == DEX_MENU_SYSTEM) {
        text = system_menu_hint(id);
        if (text.empty())
            return;
    } else if (kind == DEX_MENU_CAPTION_LIST && (id & 0xF0000000) == dex_sort_ascending) {
        text = lang_get_text(text_ids::hint_sort_ascending);
    } else if (kind == DEX_MENU_CAPTION_LIST && (id & 0xF0000000) == dex_sort_descending) {
        text = lang_get_text(text_ids::hint_sort_descending);
    } else {
        return;
    }
    hint(text);
}
