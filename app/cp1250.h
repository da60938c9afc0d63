// Code page 1250 (Central European) to and from UTF-8. The program stores its Czech texts
// in 1250; terminals, sources and tools speak UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The Unicode character of a 1250 byte; U+FFFD for the five bytes the code page leaves empty.
char32_t cp1250_to_unicode(unsigned char byte);
// The 1250 byte of a character, or -1 when the code page has none.
int unicode_to_cp1250(char32_t c);

std::string cp1250_to_utf8(std::string_view text);
// False (with the byte offset of the offending character in `bad_at`) when the text is not
// valid UTF-8 or holds a character that code page 1250 lacks.
bool utf8_to_cp1250(std::string_view text, std::string& out, std::size_t* bad_at = nullptr);
