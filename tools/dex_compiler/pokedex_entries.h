// The Pokédex entry texts (string field 0x180) from the reference data's flavour-text table
// (species_id, version_id, language_id, flavor_text): the English entry of Emerald, or of
// FireRed where Emerald has none. Read at build time only; the texts are never committed.
#pragma once

#include "tools/dex_compiler/dex_tables_reader.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

// An entry as one paragraph for the program: a word hyphenated across a line break (soft
// hyphen, then the break) joined again; line breaks, page breaks and runs of blanks made into
// one space; no blanks at the ends; every "{" doubled, so that the language module's text
// formatting gives the text back unchanged.
std::string pokedex_entry_text(std::string_view flavor_text);

// Appends one "str" line of field 0x180 for every Pokémon of `numbers` that has an entry;
// false with `error` ("FILE:LINE: what") when the table is missing or malformed.
bool read_pokedex_entries(const std::string& path, const std::set<int>& numbers, std::vector<dex_source_line>& out,
                          std::string& error);
