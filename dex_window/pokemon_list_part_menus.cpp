// The Pokémon list's menus: the column menu ("LST~"), the caption menus with their sort
// entries and filter submenus, their choices and their hints.
#include "dex_window/pokemon_list_part.h"

#include "dex/dex_loader.h"
#include "dex/dex_table.h"
#include "dex_list/column_kinds.h"
#include "dex/dex_encounter_query.h"
#include "dex_list/found_in.h"
#include "dex_list/learns_move.h"
#include "dex_window/dex_ids.h"
#include "dex_window/dex_journal.h"
#include "dex_window/dex_menu_kinds.h"
#include "dex_window/dex_window_state.h"
#include "dex_window/found_in_menu.h"
#include "dex_window/learns_move_menu.h"
#include "duvi/tw_skinwindow.h"
#include "lang/lang_wrappers.h"
#include "lang/text_ids.h"
#include "ovui/tw_menu_holder.h"
#include "ovui/tw_popupmenu.h"

#include <algorithm>
#include <string>

namespace {

// A filter submenu never lists more values than this (the longest, the abilities, has 77).
constexpr std::size_t submenu_limit = 1000;

}  // namespace

bool pokemon_list_part::on_menu_notify(int msg, int kind, int id, void* ptr, tw_result& answer) {
    // A filter submenu's kind carries its mark in the top byte and the column's kind in the lower
    // 24 bits; the choice below takes them apart again.
    const bool filter = (kind & 0xFF000000) == DEX_MENU_FILTER;
    if (kind != DEX_MENU_ADDREMOVE_LIST && kind != DEX_MENU_CAPTION_LIST && !filter)
        return false;
    answer = 0;
    // What `id` and `ptr` mean depends on the message: a submenu to fill brings its item list, a
    // choice in the column menu brings the open menu. Other messages of these menus are taken with
    // answer 0.
    if (msg == NOTIFY_TYPE_MENU_MOUSEOVER)
        menu_hint(kind, id);
    else if (msg == NOTIFY_TYPE_MENU_FILLSUBMENU && kind == DEX_MENU_CAPTION_LIST)
        fill_filter_submenu(id, static_cast<menu_items*>(ptr));
    else if (msg != NOTIFY_TYPE_MENU)
        return true;
    else if (kind == DEX_MENU_ADDREMOVE_LIST)
        on_column_choice(id, static_cast<tw_popupmenu*>(ptr));
    else if (kind == DEX_MENU_CAPTION_LIST)
        on_caption_choice(id);
    else
        on_filter_choice(kind & 0xFFFFFF, id);
    return true;
}

void pokemon_list_part::open_column_menu() {
    menu_items items;
    const int row = m_state.selected_row;
    for (int k = 0; k < kind_count(); ++k) {
        // Kinds without a caption are left out, so the menu can have fewer entries than there are
        // kinds.
        const std::string caption = column_caption(k);
        if (caption.empty())
            continue;
        std::string text = caption;
        // With a row selected, each entry also shows that Pokémon's value in brackets after a tab.
        // Without one the caption stands alone.
        if (row >= 0 && row < m_state.pokemon_index.count())
            text += "\t(" + cell_text(m_state.pokemon_index, k, row) + ")";
        // The kinds of radio group 1 share the first column, so just one of them can be marked;
        // the others are switched on and off separately.
        std::uint32_t flags = kind_radio_group(k) == 1 ? MENU_ITEM_RADIO : MENU_ITEM_CHECK;
        if (send(dex_ids::pokemon_list, NOTIFY_TYPE_CAPTIONISON, k) == 1)
            flags |= MENU_ITEM_CHECKED;
        items.push_back(make_menu_item(k, flags, text));
        if (kind_menu_break(k) == 1)
            items.push_back(make_menu_item(k, MENU_ITEM_SEPARATOR, "-"));
        else if (kind_menu_break(k) == 2)
            items.push_back(make_menu_item(k, MENU_ITEM_COLUMN_BREAK, ""));
    }
    // The menu stays open after a choice, which is why `on_column_choice` has to move the radio
    // marks itself.
    m_menus.open(items, MENU_STAYS_OPEN, DEX_MENU_ADDREMOVE_LIST, &m_window, &m_window, -1, -1);
}

void pokemon_list_part::open_caption_menu(int kind) {
    if (!is_valid_kind(kind))
        return;
    menu_items items;
    // The title's id is the bare kind without sort bits, so `on_caption_choice` ignores it.
    items.push_back(make_menu_item(kind, MENU_ITEM_DISABLED, column_caption(kind)));
    const int low = kind_sort_low(kind), high = kind_sort_high(kind);
    // Both ends of the order need a text of their own; a kind that has 0 for either gets no sort
    // entries.
    if (low && high) {
        items.push_back(make_menu_item(0, MENU_ITEM_SEPARATOR, "-"));
        // The direction is packed into the id above the kind: kind 5 gives 0x10000005 ascending
        // and 0x20000005 descending. The descending entry swaps the two texts.
        items.push_back(make_menu_item(kind + dex_sort_ascending, 0,
                                  lang_get_text(text_ids::menu_sort, {.p1 = low, .p2 = high})));
        items.push_back(make_menu_item(kind + dex_sort_descending, 0,
                                  lang_get_text(text_ids::menu_sort, {.p1 = high, .p2 = low})));
    }
    int counter = -1;
    // The first label is fetched merely to learn whether the column has values to filter by. The
    // values themselves are filled in when the submenu asks for them.
    if (!submenu_item(kind, counter).empty()) {
        items.push_back(make_menu_item(0, MENU_ITEM_SEPARATOR, "-"));
        items.push_back(
            make_menu_item(kind + DEX_MENU_FILTER, MENU_ITEM_SUBMENU, lang_get_text(text_ids::menu_filter_value)));
    }
    items.push_back(make_menu_item(0, MENU_ITEM_SEPARATOR, "-"));
    items.push_back(learns_move_menu::entry());
    items.push_back(found_in_menu::entry());
    m_menus.open(items, MENU_TITLE, DEX_MENU_CAPTION_LIST, &m_window, &m_window, -1, -1);
}

void pokemon_list_part::fill_filter_submenu(int id, menu_items* items) {
    // The caller has checked the menu's kind but not the entry, so ids without the filter mark are
    // turned away here.
    if (!items || (id & 0xFF000000) != DEX_MENU_FILTER)
        return;
    const int kind = id & 0xFFFFFF;
    int counter = -1;
    // `submenu_item` moves `counter` on with each call and ends with an empty label. The counter
    // after the call becomes the item's id and comes back as `value` in `on_filter_choice`.
    for (std::string label = submenu_item(kind, counter); !label.empty() && items->size() < submenu_limit;
         label = submenu_item(kind, counter)) {
        // The abilities' marker item starts a new column of the submenu.
        if (is_submenu_marker(label))
            items->push_back(make_menu_item(counter, MENU_ITEM_COLUMN_BREAK, ""));
        else
            items->push_back(make_menu_item(counter, 0, label));
    }
    m_journal->note("submenu of kind %d: %zu items", kind, items->size());
}

void pokemon_list_part::on_column_choice(int kind, tw_popupmenu* menu) {
    if (!is_valid_kind(kind))
        return;
    if (kind_radio_group(kind) == 1) {
        // Choosing what the first column shows also decides which number a typed search means.
        m_state.search_column = kind;
        // The same digits can now mean another Pokémon: 12 may have been a record number and is
        // now the twelfth row. The search therefore runs again from the selected row.
        if (!m_state.search_text.empty())
            search(false);
        send(dex_ids::pokemon_list, NOTIFY_TYPE_SETCAPTION, kind, 0, kind_alignment(kind), nullptr);
        if (menu)
            for (int k = 0; k < kind_count(); ++k) {
                if (kind_radio_group(k) != 1)
                    continue;
                // Kinds skipped for want of a caption have no entry in the menu and are passed
                // over.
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
    // The list itself knows which columns it has, so it is asked instead of keeping a second
    // record of them here.
    if (send(dex_ids::pokemon_list, NOTIFY_TYPE_CAPTIONISON, kind) == 1)
        send(dex_ids::pokemon_list, NOTIFY_TYPE_DELCAPTION, kind);
    else
        send(dex_ids::pokemon_list, NOTIFY_TYPE_ADDCAPTION, kind, 0, kind_alignment(kind), nullptr);
}

void pokemon_list_part::on_caption_choice(int id) {
    // The top four bits hold the direction and the lower 28 the kind: 0x20000005 is kind 5,
    // descending.
    const int direction = id & 0xF0000000;
    if (direction != dex_sort_ascending && direction != dex_sort_descending)
        return;  // the title entry
    keeping_selection([&] {
        // Sorting keeps the same records, so the reset key and scroll range still hold and
        // `refresh` is not needed. `keeping_selection` redraws the list and brings the selected
        // record back into view.
        sort_by_kind(m_state.pokemon_index, id & 0x0FFFFFFF, direction == dex_sort_descending, m_state.search_column);
        const index_list& list = m_state.pokemon_index;
        m_journal->note("sorted kind %d %s first %d last %d", id & 0x0FFFFFFF,
                        direction == dex_sort_descending ? "descending" : "ascending", list.item(0),
                        list.item(list.count() - 1));
    });
    repaint_list_half();
}

void pokemon_list_part::on_filter_choice(int kind, int value) {
    if (!is_valid_kind(kind))
        return;
    // `refresh` runs inside the change so that the scrollbar already fits the shorter list when
    // the old record is selected and scrolled to.
    keeping_selection([&] {
        filter_by_kind(m_state.pokemon_index, kind, value);
        m_journal->note("filtered kind %d value %d rows %d", kind, value, m_state.pokemon_index.count());
        refresh();
    });
    repaint_list_half();
}

void pokemon_list_part::repaint_list_half() {
    // A new order or filter changes the list half only: the selected Pokémon stays, or its
    // page stays as it was, and the detail page repaints what a new fill changes itself. The
    // list half is everything left of where the right-hand edge stands in the narrow shape.
    if (m_host)
        m_window.invalidate({0, 0, m_host->list_half_width(), m_window.rect().h});
}

void pokemon_list_part::filter_learners(int move, std::uint32_t clusters) {
    finish_dex();  // the filter reads the learnsets
    keeping_selection([&] {
        // `clusters` is a set of bits: 0x5 stands for clusters 0 and 2.
        m_state.pokemon_index.filter({learns_move_predicate(move, clusters)});
        m_journal->note("learners of move %d clusters %#x rows %d", move, clusters, m_state.pokemon_index.count());
        refresh();
    });
    // The area is in the window's own coordinates, so it starts at 0, 0 and takes just the size
    // from `rect`. Unlike a column filter, this repaints the detail page too.
    const tw_rect r = m_window.rect();
    m_window.invalidate({0, 0, r.w, r.h});
}

void pokemon_list_part::filter_found(int version, int place, int method) {
    keeping_selection([&] {
        // The encounters are searched once for the whole species set, and the filter then tests
        // the records against it.
        const dex_species_set found = encounter_query().species_found(version, place, method);
        m_state.pokemon_index.filter({found_in_predicate(found)});
        m_journal->note("found in version %d place %d method %d rows %d", version, place, method,
                        m_state.pokemon_index.count());
        refresh();
    });
    const tw_rect r = m_window.rect();
    m_window.invalidate({0, 0, r.w, r.h});
}

void pokemon_list_part::show_only(const std::vector<int>& records, const std::string& hint_text) {
    keeping_selection([&] {
        std::vector<std::int32_t> kept;
        // Going through the list and not through `records` keeps the list's order and ignores
        // duplicates: with 4, 1, 9 listed, the records 9, 4, 4 leave 4, 9.
        for (std::int32_t r : m_state.pokemon_index.items())
            if (std::find(records.begin(), records.end(), r) != records.end())
                kept.push_back(r);
        m_state.pokemon_index.assign(pokemon_table, std::move(kept));
        // This has to happen inside the change, because `keeping_selection` clears the hint just
        // before. The next filter or reset removes it again.
        m_state.list_filter_hint = hint_text;
        m_journal->note("shown only %zu records rows %d", records.size(), m_state.pokemon_index.count());
        refresh();
    });
    const tw_rect r = m_window.rect();
    m_window.invalidate({0, 0, r.w, r.h});
}

void pokemon_list_part::menu_hint(int kind, int id) {
    std::string text;
    // The kind is checked before it is used as an index into `column_kinds`. Entries that match no
    // branch, such as a caption menu's title, leave the current hint standing.
    if (kind == DEX_MENU_ADDREMOVE_LIST && is_valid_kind(id)) {
        const column_kind& column = column_kinds[static_cast<std::size_t>(id)];
        text = lang_get_text(text_ids::column_description_of(column.caption_group, column.caption_index));
    } else if (kind == DEX_MENU_CAPTION_LIST && (id & 0xF0000000) == dex_sort_ascending) {
        text = lang_get_text(text_ids::hint_sort_ascending);
    } else if (kind == DEX_MENU_CAPTION_LIST && (id & 0xF0000000) == dex_sort_descending) {
        text = lang_get_text(text_ids::hint_sort_descending);
    } else {
        return;
    }
    hint(text);
}
