// How a Pokémon evolves from its pre-evolution, as a text of the language module: for the
// list's evolution-method column and the labels of the evolution view.
#pragma once

#include <string>

class dex_table;

// Built from the method (field 0x1B) and its parameter (field 0x1C) of the record.
std::string evolution_method_text(const dex_table& table, int record);
// The same on the Pokémon table.
std::string evolution_method_text(int record);
