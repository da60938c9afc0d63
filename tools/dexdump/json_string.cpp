// JSON strings for dexdump.
#include "tools/dexdump/json_string.h"

#include <cstdio>

void append_json_string(std::string& out, const std::string& utf8) {
    out += '"';
    // Runs of characters that need no escape go in whole.
    std::size_t plain = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const auto byte = static_cast<unsigned char>(c);
        // The test uses the unsigned byte: where char is signed, UTF-8 bytes from 0x80 up are
        // negative and would pass for control characters.
        if (c != '"' && c != '\\' && byte >= 0x20)
            continue;
        out.append(utf8, plain, i - plain);
        // With a"b, "a" goes out at i = 1 and plain becomes 2, leaving "b" to the last append.
        plain = i + 1;
        if (byte >= 0x20) {
            out += '\\';
            out += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        }
    }
    out.append(utf8, plain, utf8.size() - plain);
    out += '"';
}
