// The kinds of the Pokédex window's popup menus: a menu reports its choices, hovered entries
// and submenu requests with its kind, so that the window knows which menu spoke.
#pragma once

enum dex_menu_kind : int {
    DEX_MENU_ADDREMOVE_LIST = 1,
    DEX_MENU_SYSTEM = 2,
    DEX_MENU_CAPTION_LIST = 3,
    DEX_MENU_TYPECHART = 4,
    DEX_MENU_ADDREMOVE_LEVEL = 5,
    DEX_MENU_CAPTION_LEVEL = 6,
    DEX_MENU_ADDREMOVE_EGG = 7,
    DEX_MENU_CAPTION_EGG = 8,
    DEX_MENU_ADDREMOVE_MACHINE = 9,
    DEX_MENU_CAPTION_MACHINE = 10,
    DEX_MENU_STATSET = 11,
    DEX_MENU_PARENT = 12,
    DEX_MENU_CHARTSTYLE = 13,
    // Beyond the fixed menus: a move row's menu of the move lists (who learns the move).
    DEX_MENU_MOVE_ROW = 14,
    // The detail page's picture (its animation setting).
    DEX_MENU_PICTURE = 15,
    // The where-to-find list's add/remove menu, caption menu and row menu (who else is found
    // at the row's place).
    DEX_MENU_ADDREMOVE_WHERE = 16,
    DEX_MENU_CAPTION_WHERE = 17,
    DEX_MENU_WHERE_ROW = 18,
    // The chains of fathers of an egg move in one version (how to breed it).
    DEX_MENU_BREED_CHAINS = 19,
    // The kinds below carry a number in their low bits (a column kind, a selector position,
    // a letter and a position).
    DEX_MENU_FILTER = 0x1000000,
    DEX_MENU_MEASURE = 0x2000000,
    DEX_MENU_SLOT = 0x3000000,
    DEX_MENU_SLOT_LETTER = 0x4000000,
    // The "learns a move" submenu of the Pokémon list's caption menus, its letter submenus
    // (+ 256 x letter) and its version choices (DEX_MENU_LEARNS_VERSION + version row, 0 for
    // every version).
    DEX_MENU_LEARNS = 0x5000000,
    DEX_MENU_LEARNS_VERSION = 0x5FF0000,
    // The "found in" submenu of the Pokémon list's caption menus; its version submenus
    // (+ 65536 x (version + 2), version -1 for every version) with their letter submenus (+ 256 x
    // letter). Choices are a place index (in a letter submenu) or a method code.
    DEX_MENU_FOUND_IN = 0x6000000,
    // "How to breed it" of the egg list's row menu and its answers (+ answer index), and each
    // chain of the chains' menu (+ chain index), whose submenu holds the chain's steps.
    DEX_MENU_BREED = 0x7000000,
    DEX_MENU_BREED_CHAIN = 0x7100000,
};
