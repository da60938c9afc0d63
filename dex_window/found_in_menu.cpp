// The found-in menus. A submenu reports with the id of the entry that opened it as its kind:
// the "found in" entry's submenu has kind DEX_MENU_FOUND_IN, a version's DEX_MENU_FOUND_IN +
// 65536 x (version + 1), a letter's that + 256 x letter.
#include "dex_window/found_in_menu.h"

#include "base/charset.h"
#include "dex/dex_encounter_query.h"
#include "dex_list/found_in.h"
#include "dex_window/dex_menu_kinds.h"
#include "dex_window/where_versions.h"
#include "dex_window/dex_journal.h"
#include "duvi/notify_types.h"
#include "ovui/tw_menu_holder.h"
#include "ovui/tw_popupmenu.h"
#include "lang/lang_wrappers.h"

#include <string>

namespace {

// Versions count from dex_any_version (-1), so that its kind differs from the entry's own.
constexpr int version_id(int version) { return DEX_MENU_FOUND_IN + 0x10000 * (version + 2); }
constexpr int letter_id(int version, int letter) { return version_id(version) + 256 * letter; }

// The version (dex_any_version for every one) of a version or letter kind, or -2.
int version_of(int kind) {
    if ((kind & 0xFF000000) != DEX_MENU_FOUND_IN)
        return -2;
    const int v = ((kind >> 16) & 0xFF) - 2;
    return v >= dex_any_version && v < dex_encounter_version_count && (kind & 0xFF) == 0 ? v : -2;
}
int letter_of(int kind) { return (kind >> 8) & 0xFF; }
bool is_version_kind(int kind) { return version_of(kind) != -2 && letter_of(kind) == 0; }
bool is_letter_kind(int kind) {
    const int l = letter_of(kind);
    return version_of(kind) != -2 && ((l >= 'A' && l <= 'Z') || l == '#');
}

void add_entries(const std::vector<found_in_entry>& entries, int version, menu_items& items) {
    for (const found_in_entry& e : entries)
        switch (e.kind) {
        case found_in_entry::title:
            items.push_back(make_menu_item(0, MENU_ITEM_DISABLED, e.label));
            break;
        case found_in_entry::letter:
            items.push_back(make_menu_item(letter_id(version, e.value), MENU_ITEM_SUBMENU, e.label));
            break;
        case found_in_entry::column_break:
            items.push_back(make_menu_item(0, MENU_ITEM_COLUMN_BREAK, ""));
            break;
        case found_in_entry::place:
        case found_in_entry::method:
            items.push_back(make_menu_item(e.value, 0, e.label));
            break;
        }
}

}  // namespace

void found_in_menu::note_submenu(int id, const menu_items& items) const {
    if (!m_journal->on())
        return;
    // The submenu opens beside the deepest open menu, which asks for it; its entries by text
    // (in UTF-8, as the journal's reader sees text), so that a script finds a place or a letter.
    const tw_popupmenu* open = m_menus.get();
    while (open && open->submenu_open())
        open = open->submenu_open();
    const tw_rect r = open ? open->rect() : tw_rect{};
    std::string texts;
    for (const menu_item& item : items)
        texts += (texts.empty() ? "" : "|") + charset_to_utf8(item.text);
    m_journal->note("found in submenu %#x: %zu items beside menu at %d,%d size %dx%d: %s", id, items.size(), r.x, r.y,
                    r.w, r.h, texts.c_str());
}

found_in_menu::found_in_menu(tw_skinwindow& window, tw_menu_holder& menus, dex_window_state& state, found_handler filter)
    : dex_window_part(window, menus, state), m_filter(std::move(filter)) {}

menu_item found_in_menu::entry() {
    return make_menu_item(DEX_MENU_FOUND_IN, MENU_ITEM_SUBMENU, lang_get_text(text_ids::menu_found_in));
}

bool found_in_menu::on_menu_notify(int msg, int kind, int id, void* ptr, tw_result& answer) {
    const bool found_entry = kind == DEX_MENU_CAPTION_LIST && id == DEX_MENU_FOUND_IN;
    if (!found_entry && kind != DEX_MENU_FOUND_IN && version_of(kind) == -2)
        return false;
    answer = 0;
    const encounter_query query;
    auto* items = static_cast<menu_items*>(ptr);
    switch (msg) {
    case NOTIFY_TYPE_MENU_FILLSUBMENU:
        if (!items)
            return true;
        if (found_entry) {
            items->push_back(make_menu_item(version_id(dex_any_version), MENU_ITEM_SUBMENU,
                                            lang_get_text(text_ids::menu_found_all_versions)));
            for (int v = 0; v < dex_encounter_version_count; ++v)
                items->push_back(make_menu_item(version_id(v), MENU_ITEM_SUBMENU,
                                                lang_get_text(text_ids::version_name.id(version_row_of(v)))));
        } else if (is_version_kind(id)) {
            add_entries(found_in_version_entries(query, version_of(id)), version_of(id), *items);
        } else if (is_letter_kind(id)) {
            add_entries(found_in_place_entries(query, version_of(id), letter_of(id)), version_of(id), *items);
        }
        note_submenu(id, *items);
        return true;
    case NOTIFY_TYPE_MENU:
        if (!m_filter)
            return true;
        if (is_version_kind(kind) && id > 0 && id < dex_encounter_method_count)
            m_filter(version_of(kind), dex_any_place, id);
        else if (is_letter_kind(kind) && id >= 0 && id < encounter_table.place_count())
            m_filter(version_of(kind), id, dex_any_method);
        return true;
    case NOTIFY_TYPE_MENU_MOUSEOVER:
        hint(lang_get_text(text_ids::hint_found_in));
        return true;
    default:
        return true;
    }
}
