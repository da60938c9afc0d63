// The system menu of the Pokédex window's icon key: the window commands that this window
// system offers a frameless window (restore, move, size, minimise, maximise, close), of which
// move, minimise and close apply to a window of fixed width.
#pragma once

#include "ovui/menu_item.h"

#include <string>

// The commands' ids, the original platform's system command numbers.
enum system_command : int {
    SYSTEM_COMMAND_SIZE = 0xF000,
    SYSTEM_COMMAND_MOVE = 0xF010,
    SYSTEM_COMMAND_MINIMISE = 0xF020,
    SYSTEM_COMMAND_MAXIMISE = 0xF030,
    SYSTEM_COMMAND_CLOSE = 0xF060,
    SYSTEM_COMMAND_RESTORE = 0xF120,
};

// The title entry (the about box), a separator, then the commands in the usual order with
// the unavailable ones disabled; texts from the language module.
menu_items system_menu_items();
// Whether a command is offered enabled.
bool system_command_enabled(int id);
// The status hint of an entry; empty for those without one.
std::string system_menu_hint(int id);
