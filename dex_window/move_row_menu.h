// What a move row's right-click menu was opened on, for the parts that add entries of their
// own to it (the egg list's "How to breed it"): the menu is the move lists', the entries and
// their choices are the adding part's.
#pragma once

#include "ovui/menu_item.h"

#include <functional>
#include <vector>

struct move_row_context {
    const char* list = nullptr;  // "LstM", "LstE" or "LstT"
    int pokemon = -1;            // whose learnset the list shows (the egg-move parent for "LstE")
    int move = 0;
    std::vector<int> version_columns;  // the version rows of the list's columns, as shown
};

// Adds entries after the menu's own; their ids must not be move numbers (1..1023).
using move_row_menu_extension = std::function<void(const move_row_context& row, menu_items& items)>;
