// UTF-8, the encoding of every text that crosses the platform interface.
#pragma once

#include <cstddef>
#include <string_view>

// Decodes the UTF-8 character at `at` (which must lie inside the text) and moves `at` past
// it. A malformed or cut-off sequence, an overlong form, a surrogate or a value beyond
// U+10FFFF gives U+FFFD, with `at` past the bytes that belonged
// to it, so that a caller walking the text always gets on.
char32_t utf8_next(std::string_view text, std::size_t& at);
