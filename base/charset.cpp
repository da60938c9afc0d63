// The program's character set (code page 1250 with ten Czech letters moved) and UTF-8.
#include "base/charset.h"

#include <array>

namespace {

// Code page 1250: the Unicode character of each byte 0x80..0xFF; 0 where it defines none.
constexpr std::array<char16_t, 128> cp1250_high_half = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The ten Czech letters that the font's glyph codes displace, and the codes they move to.
struct moved_letter {
    char16_t letter;
    unsigned char code;
};
constexpr moved_letter moved_letters[] = {
    {u'\u00E1', 0x81},  // a-acute, empty in 1250
    {u'\u010D', 0x83},  // c-caron, empty in 1250
    {u'\u00E9', 0x88},  // e-acute, empty in 1250
    {u'\u011B', 0x90},  // e-caron, empty in 1250
    {u'\u00ED', 0x98},  // i-acute, empty in 1250
    {u'\u010F', 0xA5},  // d-caron, in place of A-ogonek
    {u'\u0148', 0xB9},  // n-caron, in place of a-ogonek
    {u'\u0159', 0xA3},  // r-caron, in place of L-stroke
    {u'\u016F', 0xB3},  // u-ring, in place of l-stroke
    {u'\u00FA', 0xAA},  // u-acute, in place of S-cedilla
};

// The whole upper half of the character set, built once from 1250 and the moves.
struct high_table {
    std::array<char16_t, 128> unicode{};
    constexpr high_table() {
        for (int i = 0; i < 128; ++i)
            unicode[i] = cp1250_high_half[i];
        for (int code = charset_type_glyph_first; code <= charset_symbol_last; ++code)
            if (code != 0xF3)
                unicode[code - 0x80] = 0;
        for (const auto& moved : moved_letters)
            unicode[moved.code - 0x80] = moved.letter;
    }
};
constexpr high_table high_half;

void put_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

bool charset_is_glyph_code(unsigned char byte) {
    return byte >= charset_type_glyph_first && byte <= charset_symbol_last && byte != 0xF3;
}

char32_t charset_to_unicode(unsigned char byte) {
    if (byte < 0x80)
        return byte;
    char16_t c = high_half.unicode[byte - 0x80];
    return c ? c : 0xFFFD;
}

int unicode_to_charset(char32_t c) {
    if (c < 0x80)
        return static_cast<int>(c);
    if (c == 0xFFFD)
        return -1;
    for (int i = 0; i < 128; ++i)
        if (high_half.unicode[i] == c)
            return 0x80 + i;
    return -1;
}

std::string charset_to_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Runs of ASCII (nearly every log line is one) are the same bytes in UTF-8: copied whole.
    for (std::size_t i = 0; i < text.size();) {
        std::size_t ascii_end = i;
        while (ascii_end < text.size() && static_cast<unsigned char>(text[ascii_end]) < 0x80)
            ++ascii_end;
        out.append(text.data() + i, ascii_end - i);
        if (ascii_end < text.size())
            put_utf8(out, charset_to_unicode(static_cast<unsigned char>(text[ascii_end++])));
        i = ascii_end;
    }
    return out;
}

bool utf8_to_charset(std::string_view text, std::string& out, std::size_t* bad_at) {
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        std::size_t start = i;
        // A malformed sequence decodes to U+FFFD, which the character set lacks as well.
        // A NUL would end the text early wherever the program reads it.
        int mapped = unicode_to_charset(utf8_next(text, i));
        if (mapped <= 0) {
            if (bad_at)
                *bad_at = start;
            return false;
        }
        out += static_cast<char>(mapped);
    }
    return true;
}
