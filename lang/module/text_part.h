// The text parts of "lang.pck" as the language modules store them: numbered texts in one
// part, read by the module's own parser and written by the catalogue compiler.
//
// Layout (big-endian): the four bytes "LTX1", a 32-bit count, then for each text a 32-bit
// number, a 32-bit length and that many bytes. Numbers are unique; nothing follows the last.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace lang_module {

using text_table = std::map<std::uint32_t, std::string>;

// False when the bytes are not a whole, well-formed text part; `out` is then empty.
bool parse_text_part(std::string_view bytes, text_table& out);

std::string encode_text_part(const text_table& texts);

}  // namespace lang_module
