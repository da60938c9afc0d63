// The cell texts of the Pokémon list's column kinds: numbers and percentages in the language
// module's formats, type badges, ability names, heights and weights with units, egg groups,
// pre-evolution names and shortened entry texts.
#pragma once

#include "dex_list/index_list.h"

#include <string>

// The font's badge of a type (0xE0 + type); the no-type badge for type 0.
char type_glyph(int type);
// The badge in its type's colour: the glyph between the list's colour codes.
std::string type_badge(int type);
// An egg group as one character: 1 to 9, then A to F for 10 to 15.
char egg_group_char(int group);

// Cell text builders: (list, row, field) -> text. Rows outside the list read as no record.
std::string cell_number(const index_list& list, int row, int field);
std::string cell_record_number(const index_list& list, int row, int field);
std::string cell_row_number(const index_list& list, int row, int field);
std::string cell_number_or_dashes(const index_list& list, int row, int field);
std::string cell_percent(const index_list& list, int row, int field);
std::string cell_formatted_text(const index_list& list, int row, int field);
std::string cell_types(const index_list& list, int row, int field);
std::string cell_abilities_short(const index_list& list, int row, int field);
std::string cell_abilities_other(const index_list& list, int row, int field);
std::string cell_height(const index_list& list, int row, int field);
std::string cell_weight(const index_list& list, int row, int field);
std::string cell_colour(const index_list& list, int row, int field);
std::string cell_egg_groups(const index_list& list, int row, int field);
std::string cell_pre_evolution(const index_list& list, int row, int field);
std::string cell_evolution_method(const index_list& list, int row, int field);
std::string cell_short_entry(const index_list& list, int row, int field);

// The ability names of a record in one variant, "first/second" when it has two.
std::string abilities_text(int first, int second, int variant);
// A measure in small units (centimetres, grams) split into big and small units: "1 m 50 cm".
std::string measure_text(int value, int per_big_unit, const char* big_unit, const char* small_unit);
