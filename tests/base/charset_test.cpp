// The character set: code page 1250 with the letters the font's badges displace moved.
#include "base/charset.h"

#include <gtest/gtest.h>

namespace {

TEST(charset, czech_round_trips_and_avoids_the_glyph_codes) {
    const std::string czech = "Příliš žluťoučký kůň úpěl ďábelské ódy. ŘÍŠE Ňadra Ď";
    std::string stored;
    ASSERT_TRUE(utf8_to_charset(czech, stored));
    for (unsigned char byte : stored)
        EXPECT_FALSE(charset_is_glyph_code(byte)) << std::hex << int(byte);
    EXPECT_EQ(charset_to_utf8(stored), czech);
}

TEST(charset, maps_single_characters) {
    const struct {
        char32_t unicode;
        int code;
    } cases[] = {{U'A', 'A'}, {U'\u0161', 0x9A}, {U'\u00F3', 0xF3}, {U'\u00E1', 0x81},
                 {U'\u0148', 0xB9}, {U'\u00A0', 0xA0}, {U'\u0105', -1}, {U'\u4E00', -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(unicode_to_charset(c.unicode), c.code) << std::hex << unsigned(c.unicode);
        if (c.code >= 0) {
            EXPECT_EQ(charset_to_unicode(static_cast<unsigned char>(c.code)), c.unicode);
        }
    }
    EXPECT_EQ(charset_to_unicode(0xE1), U'\uFFFD') << "type badge";
    EXPECT_TRUE(charset_is_glyph_code(0xE1));
    EXPECT_TRUE(charset_is_glyph_code(0xFB));
    EXPECT_FALSE(charset_is_glyph_code(0xF3));
}

TEST(charset, rejects_bad_utf8_with_its_offset) {
    const struct {
        std::string text;
        std::size_t at;
    } cases[] = {{"ab\xC3", 2},
                 {"a\x80", 1},
                 {"x\xE4\xB8\x80", 1},
                 {"\xC3(", 0},
                 {"ab\xC1\x81", 2},               // "A" in an overlong form
                 {"a\xC0\x80", 1},                // NUL in an overlong form
                 {"\xE0\x80\xAFx", 0},            // "/" in three bytes
                 {"\xED\xA0\x80", 0},             // a surrogate
                 {std::string("a\0b", 3), 1}};   // a NUL itself
    for (const auto& c : cases) {
        std::string out;
        std::size_t at = 99;
        EXPECT_FALSE(utf8_to_charset(c.text, out, &at));
        EXPECT_EQ(at, c.at);
    }
}

TEST(charset, utf8_next_decodes_and_always_moves_on) {
    const struct {
        std::string text;
        std::u32string decoded;
    } cases[] = {
        {"a\xC5\xA0\xE2\x82\xAC\xF0\x9F\x98\x80", U"a\u0160\u20AC\U0001F600"},
        {"\x80x", U"\uFFFDx"},          // a stray continuation byte
        {"\xC5(", U"\uFFFD("},          // a lead byte without its continuation
        {"\xE2\x82", U"\uFFFD"},        // cut off at the end
        {"\xFFz", U"\uFFFDz"},
        {"\xC1\x81", U"\uFFFD"},        // overlong forms
        {"\xC0\x80", U"\uFFFD"},
        {"\xE0\x81\x81", U"\uFFFD"},
        {"\xF0\x80\x81\x81", U"\uFFFD"},
        {"\xED\xBF\xBF", U"\uFFFD"},    // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD"}, // beyond U+10FFFF
        {"\xDF\xBF\xEF\xBF\xBD", U"\u07FF\uFFFD"},  // the last two-byte and a real U+FFFD
    };
    for (const auto& c : cases) {
        std::u32string decoded;
        for (std::size_t at = 0; at < c.text.size();)
            decoded += utf8_next(c.text, at);
        EXPECT_EQ(decoded, c.decoded) << c.text;
    }
}

}  // namespace
