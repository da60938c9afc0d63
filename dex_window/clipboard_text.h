// What Ctrl+C puts on the clipboard: the shown Pokémon as plain text (name, number, types,
// abilities, base stats) and a move list as tab-separated rows, in UTF-8 for the clipboard.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A list as the window shows it: its title, its column captions and its cell texts.
struct text_table {
    std::string title;
    std::vector<std::string> captions;
    std::vector<std::vector<std::string>> rows;
};

// The list's cell texts carry colour codes (a byte 1, 2 or 3 followed by a value); the
// clipboard gets the text alone.
std::string strip_colour_codes(std::string_view text);
// Title, captions and rows, one line each, the cells separated by tabs.
std::string table_clipboard_text(const text_table& table);
// The Pokémon of a record, then the move list when one is given; empty for no record.
std::string pokemon_clipboard_text(int record, const text_table* moves);
