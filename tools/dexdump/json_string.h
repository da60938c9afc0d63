// A UTF-8 text as a JSON string, for dexdump's lines.
#pragma once

#include <string>

// Appends `utf8` quoted, with quotes, backslashes and control characters escaped.
void append_json_string(std::string& out, const std::string& utf8);
