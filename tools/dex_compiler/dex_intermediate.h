// The Dex intermediate: every value the archives will hold, by table kind, field and record.
// Its text form is one value a line, five tab-separated columns (see data/README.md):
//   int|str|entry|bits  KIND  RECORD  FIELD  VALUE
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct dex_intermediate {
    using key = std::pair<int, int>;  // table kind, field id
    template <typename T>
    using column = std::map<key, std::map<int, T>>;

    column<std::int32_t> ints;
    column<std::string> strings;  // in the program's character set
    column<std::vector<std::vector<std::int32_t>>> lists;
    column<std::vector<bool>> bits;
};

// Stores the value of one line of the text form; false with `error` set when the line is
// malformed or a string holds a character outside the program's character set.
bool add_intermediate_line(const std::string& line, dex_intermediate& out, std::string& error);

// The text of a string value as the text form writes it: backslash, tab and line break escaped.
std::string escape_intermediate_text(const std::string& text);

// The cells of a line between the separators (an empty line is one empty cell).
std::vector<std::string> split_cells(const std::string& line, char separator);

// Strict decimal number in [low, high]; false for anything else (blanks, signs alone, junk).
bool parse_intermediate_number(const std::string& text, long long low, long long high, long long& value);
