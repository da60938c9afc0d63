// Readable skin sources: lines of words and name=value fields, with comments, and the error
// value that names the file, line and field of a refused source.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct source_error {
    std::string file;
    int line = 0;
    std::string field;
    std::string message;

    std::string text() const;
};

// One line of a source: its positional words and its fields, both in order of appearance.
struct source_line {
    std::string file;
    int number = 0;
    std::vector<std::string> words;
    std::vector<std::pair<std::string, std::string>> fields;

    source_error error(const std::string& field, const std::string& message) const {
        return {file, number, field, message};
    }
    const std::string* field(const std::string& name) const;
};

// Splits a source into lines. A "#" at the start of a word followed by a blank (or the end of
// the line) begins a comment, so colours such as #c03028 are words. Words in double quotes
// may hold blanks; \" and \\ escape inside them. A word name=value is a field. Blank and
// comment-only lines are dropped. An unterminated quote is an error.
std::optional<source_error> split_source(const std::string& file, const std::string& text,
                                         std::vector<source_line>& lines);

// The pieces of `text` between the separators; two separators in a row make an empty piece,
// and a text without one is one piece.
std::vector<std::string> split_at(const std::string& text, char separator);

// Numbers of the sources: decimal, or hexadecimal with 0x; false when `text` is neither or
// lies outside [low, high].
bool parse_int(const std::string& text, long long low, long long high, long long& value);
bool parse_real(const std::string& text, double& value);
