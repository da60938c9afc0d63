// The item record of popup menus: what an owner hands to `open_menu`, with its flags.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class triwindow;

enum menu_item_flag : std::uint32_t {
    MENU_ITEM_SEPARATOR = 0x01,     // set by the builder too, for the text "-"
    MENU_ITEM_DISABLED = 0x02,      // grey, not highlighted, cannot be chosen
    MENU_ITEM_COLUMN_BREAK = 0x04,  // set by the builder too, for the text "|"
    MENU_ITEM_CHECK = 0x08,         // choosing it toggles MENU_ITEM_CHECKED
    MENU_ITEM_RADIO = 0x10,         // a mark that only the owner sets or clears
    MENU_ITEM_CHECKED = 0x20,       // the mark is visible
    MENU_ITEM_SUBMENU = 0x40,       // an arrow; resting on the item opens the submenu
};

// `menu_flags` of a menu.
enum menu_style : std::uint32_t {
    MENU_STAYS_OPEN = 0x01,  // a choice does not close the menu
    MENU_TITLE = 0x02,       // the first item is a title
};

struct menu_item;
using menu_items = std::vector<menu_item>;

struct menu_item {
    std::int32_t item_id = 0;    // reported when the item is chosen or hovered
    std::uint32_t item_flags = 0;
    // A TAB splits the text into a left part and a right part shown right-aligned in a
    // second column; "-" makes a separator and "|" a column break.
    std::string text;
    menu_items submenu;               // may stay empty until the owner fills it on demand
    std::uint32_t submenu_flags = 0;  // the menu_flags the submenu opens with
    triwindow* row = nullptr;         // the window that shows the item (while built)
    triwindow* mark = nullptr;        // the check mark of a check or radio item
};

// An item as owners build their menus: its id, flags and text.
inline menu_item make_menu_item(std::int32_t id, std::uint32_t flags, std::string text) {
    menu_item item;
    item.item_id = id;
    item.item_flags = flags;
    item.text = std::move(text);
    return item;
}

inline bool menu_item_has_mark(const menu_item& item) {
    return (item.item_flags & (MENU_ITEM_CHECK | MENU_ITEM_RADIO)) != 0;
}
