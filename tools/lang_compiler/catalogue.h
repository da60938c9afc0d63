// The text catalogue of one language: its readable source, the checks against the program's
// list of texts, and the parts of "lang.pck" made from it.
//
// Source format (UTF-8, one entry a line, '#' starts a comment line):
//   [module]        library = <module base name>, greeting = <text said at start>
//   [group N]       N = 1 to 0x13: `number = text` for lang_get_text(N, number)
//   [types]         `type number = name`
//   [abilities]     `ability number = name | short name | name in the other language`
//   [colours]       `colour number = name`
// Numbers are decimal or 0x-hexadecimal. A text may be put in double quotes to keep blanks
// at its ends; escapes: \n \t \\ \" \xHH (a byte of the program's character set, e.g. a type
// badge) and \uHHHH (a Unicode character, e.g. \u00A0 for a no-break space).
#pragma once

#include "lang/module/text_part.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

struct catalogue {
    std::string library;
    std::map<int, lang_module::text_table> parts;  // part number of "lang.pck" -> its texts
};

struct catalogue_error {
    int line = 0;  // 0: the file as a whole
    std::string message;
};

// Reads a catalogue source; texts come out in the program's character set. Problems are
// appended to `errors` (parsing goes on, so that one run shows them all).
void parse_catalogue(std::string_view source, catalogue& out, std::vector<catalogue_error>& errors);

// Every text the program asks for is there, with the placeholders its caller fills.
void check_catalogue(const catalogue& texts, std::vector<catalogue_error>& errors);

// The parts of "lang.pck": the BASE part, then one text part per table.
std::vector<std::string> catalogue_archive_parts(const catalogue& texts);
