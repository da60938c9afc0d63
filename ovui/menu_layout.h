// Where the items of a popup menu go: columns measured from their texts, rows 16 pixels
// apart (separators 8), each column its width + 16 wide, the whole menu 16 pixels taller than
// its tallest column.
#pragma once

#include "ovui/menu_item.h"

#include <functional>
#include <string_view>
#include <vector>

struct menu_column {
    int x = 0;           // left edge of the column's slot (the slot is width + 16 wide)
    int width = 0;       // left width + (right width + 5 when an item has a right part)
    int left_width = 0;  // the widest left part, with 16 for an arrow and 16 for a mark
    int right_width = 0;
    bool has_right = false;
    int height = 0;      // the rows and separators
};

struct menu_place {
    int column = -1;  // -1 for a column break
    int y = 0;        // top of the item's row or separator, in menu coordinates
};

struct menu_layout {
    std::vector<menu_column> columns;
    std::vector<menu_place> places;  // one per item
    int width = 0;
    int height = 0;
};

inline constexpr int menu_row_step = 16;
inline constexpr int menu_row_h = 17;
inline constexpr int menu_separator_step = 8;
inline constexpr int menu_margin = 8;       // the frame band around the items
inline constexpr int menu_slot_extra = 16;  // a column's slot is its width + 16
inline constexpr int menu_title_lift = 6;   // a title row reaches into the frame band
inline constexpr int menu_icon_slot = 16;   // room for a mark or a submenu arrow
inline constexpr int menu_right_gap = 5;

// The left and right parts of an item's text, split at its first TAB.
std::string_view menu_left_part(const std::string& text);
std::string_view menu_right_part(const std::string& text);
bool menu_has_right_part(const std::string& text);

// Sets the separator and column-break flags of texts "-" and "|", then measures the items
// with `width_of` (the font's text width).
menu_layout measure_menu(menu_items& items, std::uint32_t menu_flags,
                         const std::function<int(std::string_view)>& width_of);
