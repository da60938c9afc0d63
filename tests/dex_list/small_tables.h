// Small hand-made Dex tables for the list model tests.
#pragma once

#include "dex/dex_table.h"

#include <initializer_list>
#include <string>
#include <utility>

// A record that the Pokémon list shows (completeness of at least 2): a name, a type and base
// stats, and then the given int fields.
inline void add_record(dex_table& table, int number, const std::string& name,
                       std::initializer_list<std::pair<int, int>> ints = {}) {
    set_string(table, number, 0x100, name);
    set_int(table, number, 4, 1);
    set_int(table, number, 5, 0);
    for (int field = 0x13; field <= 0x18; ++field)
        set_int(table, number, field, 50);
    for (const auto& [field, value] : ints)
        set_int(table, number, field, value);
}
