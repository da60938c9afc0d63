// The program's character set and its conversion to and from UTF-8.
//
// Texts are stored in code page 1250 (Central European), as the Czech texts need, with one
// change forced by the skin font: the font holds the 17 type badges and the no-type badge at
// codes 0xE1 to 0xF2 and the evolution symbols at 0xF4 to 0xFB, where code page 1250 keeps
// ten Czech letters (a, c, d, e, e, i, n, r, u, u with their accents). Those ten letters are
// moved to codes that Czech never uses (the five codes 1250 leaves empty and five Polish and
// Romanian letters), so every Czech text shows correctly in the window and on a terminal.
// Every text compiler, the console and the font compiler use this one table.
#pragma once

#include "platform/utf8.h"

#include <cstddef>
#include <string>
#include <string_view>

// First and last codes of the font's badge and symbol glyphs (0xF3 stays the letter o-acute).
inline constexpr unsigned char charset_type_glyph_first = 0xE1;  // type 1 (Normal); type n at 0xE0 + n
inline constexpr unsigned char charset_no_type_glyph = 0xF2;
inline constexpr unsigned char charset_symbol_first = 0xF4;
inline constexpr unsigned char charset_symbol_last = 0xFB;

// True for the codes that draw a badge or symbol rather than a letter.
bool charset_is_glyph_code(unsigned char byte);

// The Unicode character of a byte; U+FFFD for badge and symbol codes and for the codes that
// stand for no character.
char32_t charset_to_unicode(unsigned char byte);
// The byte of a character, or -1 when the character set has none.
int unicode_to_charset(char32_t c);

std::string charset_to_utf8(std::string_view text);
// False (with the byte offset of the offending character in `bad_at`) when the text is not
// valid UTF-8, holds a NUL or holds a character that the character set lacks.
bool utf8_to_charset(std::string_view text, std::string& out, std::size_t* bad_at = nullptr);
