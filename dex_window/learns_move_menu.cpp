// The learns-a-move menus.
#include "dex_window/learns_move_menu.h"

#include "dex/dex_move_fields.h"
#include "dex/dex_table.h"
#include "dex_list/learns_move.h"
#include "dex_window/dex_menu_kinds.h"
#include "dex_window/version_table.h"
#include "duvi/notify_types.h"
#include "lang/lang_wrappers.h"

#include <string>

namespace {

// The letter sits in the second byte and the low byte stays zero: 'A' (65) gives DEX_MENU_LEARNS +
// 0x4100.
constexpr int letter_id(int letter) { return DEX_MENU_LEARNS + 256 * letter; }
constexpr int names_per_column = 10;

// Version ids share the top byte, so the upper bound keeps them out. The low byte must be zero:
// DEX_MENU_LEARNS + 0x4200 is the letter B, while + 0x4201 is refused.
bool is_letter_kind(int kind) {
    return (kind & 0xFF000000) == DEX_MENU_LEARNS && kind < DEX_MENU_LEARNS_VERSION && (kind & 0xFF) == 0 &&
           ((kind >> 8) & 0xFF) >= 'A' && ((kind >> 8) & 0xFF) <= 'Z';
}

}  // namespace

learns_move_menu::learns_move_menu(tw_skinwindow& window, tw_menu_holder& menus, dex_window_state& state,
                                   learners_handler filter)
    : dex_window_part(window, menus, state), m_filter(std::move(filter)) {}

menu_item learns_move_menu::entry() {
    return make_menu_item(DEX_MENU_LEARNS, MENU_ITEM_SUBMENU, lang_get_text(text_ids::menu_learns_move));
}

// One bit per cluster, so clusters 2 and 5 give 0x24. Cluster numbers must stay below 32 for the
// shift to be valid.
std::uint32_t learns_move_menu::clusters() const {
    if (m_version == 0)
        return all_clusters;
    std::uint32_t mask = 0;
    for (int c : version_clusters(m_version))
        mask |= 1u << c;
    return mask;
}

void learns_move_menu::fill_learns_submenu(menu_items& items) const {
    for (int letter = 'A'; letter <= 'Z'; ++letter) {
        items.push_back(make_menu_item(letter_id(letter), MENU_ITEM_SUBMENU, std::string(1, static_cast<char>(letter))));
        // Three columns of letters, as the comparison chart's name menus have them.
        if (letter == 'I' || letter == 'R')
            items.push_back(make_menu_item(0, MENU_ITEM_COLUMN_BREAK, ""));
    }
    items.push_back(make_menu_item(0, MENU_ITEM_COLUMN_BREAK, ""));
    // The row is added to the base id here and subtracted again in on_menu_notify; row 0 stands
    // for every version. The check mark is worked out at each filling, so it follows the last
    // choice.
    auto version_item = [this](int row, std::string text) {
        return make_menu_item(DEX_MENU_LEARNS_VERSION + row, MENU_ITEM_RADIO | (m_version == row ? MENU_ITEM_CHECKED : 0u),
                    std::move(text));
    };
    items.push_back(version_item(0, lang_get_text(text_ids::menu_learns_all_versions)));
    for (int leaf : version_leaves())
        items.push_back(version_item(leaf, lang_get_text(text_ids::version_name.group, leaf)));
}

// Scans the whole move table for each request and keeps record order. Record 0 is left out,
// matching the id > 0 test when a move is chosen.
void learns_move_menu::fill_letter_submenu(int letter, menu_items& items) {
    int count = 0;
    for (int m = 1; m < record_count(move_table); ++m) {
        const std::string name = get_string(move_table, m, dex_move_name_field);
        // The cast keeps bytes above 127 from turning negative. Only an exact capital first byte
        // matches, so a name that starts with anything else is in no letter's submenu.
        if (name.empty() || static_cast<unsigned char>(name[0]) != letter)
            continue;
        // Breaking before an entry rather than after it leaves no empty column: ten names give one
        // column, and the eleventh opens the second.
        if (count > 0 && count % names_per_column == 0)
            items.push_back(make_menu_item(0, MENU_ITEM_COLUMN_BREAK, ""));
        items.push_back(make_menu_item(m, 0, name));
        ++count;
    }
}

bool learns_move_menu::on_notify(const char*, int, int, int, int, void*, tw_result&) { return false; }

bool learns_move_menu::on_menu_notify(int msg, int kind, int id, void* ptr, tw_result& answer) {
    // The entry itself is reported from the caption list, its submenu's entries with kind
    // DEX_MENU_LEARNS, and the moves with their letter's kind. Anything else is left unclaimed,
    // with the answer untouched.
    const bool learns_entry = kind == DEX_MENU_CAPTION_LIST && id == DEX_MENU_LEARNS;
    if (!learns_entry && kind != DEX_MENU_LEARNS && !is_letter_kind(kind))
        return false;
    answer = 0;
    auto* items = static_cast<menu_items*>(ptr);
    switch (msg) {
    // While filling, `id` is the entry being opened and `kind` the menu it stands in, so the
    // letter is read from `id` here but tested on `kind` once a move is chosen.
    case NOTIFY_TYPE_MENU_FILLSUBMENU:
        if (items && learns_entry)
            fill_learns_submenu(*items);
        else if (items && kind == DEX_MENU_LEARNS && is_letter_kind(id))
            fill_letter_submenu((id >> 8) & 0xFF, *items);
        return true;
    case NOTIFY_TYPE_MENU:
        // The range is checked before version_is_leaf is asked, and row 0 is let through
        // separately. Choosing a version only stores it; the list is filtered when a move is
        // chosen next.
        if (kind == DEX_MENU_LEARNS && id >= DEX_MENU_LEARNS_VERSION && id < DEX_MENU_LEARNS_VERSION + version_row_count &&
            (id == DEX_MENU_LEARNS_VERSION || version_is_leaf(id - DEX_MENU_LEARNS_VERSION)))
            m_version = id - DEX_MENU_LEARNS_VERSION;
        else if (is_letter_kind(kind) && id > 0 && id < record_count(move_table) && m_filter)
            m_filter(id, clusters());
        return true;
    case NOTIFY_TYPE_MENU_MOUSEOVER:
        if (learns_entry || is_letter_kind(kind)) {
            hint(lang_get_text(text_ids::hint_learns_move));
        } else if (kind == DEX_MENU_LEARNS && id >= DEX_MENU_LEARNS_VERSION) {
            hint(lang_get_text(text_ids::hint_learns_version));
        }
        return true;
    default:
        return true;
    }
}
