// Measuring popup menus.
#include "ovui/menu_layout.h"

#include <algorithm>

// Splits item texts at their first TAB and measures a menu in one pass over its items. Rows add to
// the open column's height and widest parts; a column break or the end of the items closes it and
// starts the next to its right. The parts are views into the item's text and must not outlive it.
std::string_view menu_left_part(const std::string& text) {
    const auto tab = text.find('\t');
    return tab == std::string::npos ? std::string_view(text) : std::string_view(text).substr(0, tab);
}

std::string_view menu_right_part(const std::string& text) {
    const auto tab = text.find('\t');
    return tab == std::string::npos ? std::string_view() : std::string_view(text).substr(tab + 1);
}

bool menu_has_right_part(const std::string& text) { return text.find('\t') != std::string::npos; }

menu_layout measure_menu(menu_items& items, std::uint32_t menu_flags,
                         const std::function<int(std::string_view)>& width_of) {
    menu_layout layout;
    layout.places.resize(items.size());
    menu_column column;
    // Starting at -6 puts the title row at y = 8 - 6 = 2; later columns start from 0 again.
    column.height = (menu_flags & MENU_TITLE) ? -menu_title_lift : 0;
    int x = 0;
    auto close_column = [&] {
        column.x = x;
        // Left 60 and right 30 give a width of 60 + 30 + 5 = 95, so the next column begins 111
        // further right.
        column.width = column.left_width + (column.has_right ? column.right_width + menu_right_gap : 0);
        x += column.width + menu_slot_extra;
        layout.columns.push_back(column);
        column = menu_column{};
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        menu_item& item = items[i];
        if (item.text == "|")
            item.item_flags |= MENU_ITEM_COLUMN_BREAK;
        if (item.text == "-")
            item.item_flags |= MENU_ITEM_SEPARATOR;
        menu_place& place = layout.places[i];
        if (item.item_flags & MENU_ITEM_COLUMN_BREAK) {
            place.column = -1;
            close_column();
            continue;
        }
        // The open column is not in the list yet, so the list's size is its index.
        place.column = static_cast<int>(layout.columns.size());
        place.y = menu_margin + column.height;
        if (item.item_flags & MENU_ITEM_SEPARATOR) {
            column.height += menu_separator_step;
            continue;
        }
        column.height += menu_row_step;
        int left = width_of(menu_left_part(item.text));
        if (item.item_flags & MENU_ITEM_SUBMENU)
            left += menu_icon_slot;
        if (menu_item_has_mark(item))
            left += menu_icon_slot;
        column.left_width = std::max(column.left_width, left);
        if (menu_has_right_part(item.text)) {
            column.has_right = true;
            column.right_width = std::max(column.right_width, width_of(menu_right_part(item.text)));
        }
    }
    // No break ends the last column, so it is closed here; an empty menu still gets one column and
    // measures 16 x 16.
    close_column();
    layout.width = x;
    int tallest = 0;
    for (const menu_column& c : layout.columns)
        tallest = std::max(tallest, c.height);
    layout.height = tallest + menu_slot_extra;
    return layout;
}
