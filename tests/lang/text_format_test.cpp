// The module's own pieces: filling placeholders, checking them, and the text-part format.
#include "lang/module/text_format.h"
#include "lang/module/text_part.h"

#include <gtest/gtest.h>

namespace {

using namespace lang_module;

// Checks the module's text pieces in memory, with no archive or library. Two rule sets, English
// and Czech, go into the formatting functions and supply the separators and the plural chooser.
// Expansion leaves a malformed placeholder in the text, whereas check_placeholders reports it, so
// a mistake can be found before a text is used. The last tests encode text tables and parse them
// back, whole and damaged.
int two_forms(unsigned long long n) { return n == 1 ? 0 : 1; }
// Zero and everything from 5 up take the last form, so 12345 selects index 2.
int three_forms(unsigned long long n) { return n == 1 ? 0 : (n >= 2 && n <= 4) ? 1 : 2; }

// The third field is the least number of digits that gets grouped: 1000 becomes "1,000" here but
// stays "1000" under the Czech rules, which begin at five digits.
const number_rules english = {".", ",", 4, "%", &two_forms};
const number_rules czech = {",", " ", 5, " %", &three_forms};

TEST(placeholders, expansion) {
    // Numbers 0 to 2 fill {1} to {3} and text 0 fills {5}. Slots {4} and {6} stay unset, so they
    // count as zero and empty and take the second branch of a choice.
    placeholder_values values;
    values.numbers[0] = 1;
    values.numbers[1] = 12345;
    // A character travels as a number; {3:c} turns it back into a letter, while an unset {4:c}
    // prints nothing.
    values.numbers[2] = 'Z';
    values.texts[0] = "Eevee";
    struct expansion {
        const char* text;
        const char* expected;
    };
    const expansion cases[] = {
        {"plain text", "plain text"},
        {"{1} and {2}", "1 and 12 345"},
        {"{5} / {6}", "Eevee / "},
        {"{3:c}{4:c}", "Z"},
        {"{1?one|many}, {4?one|none}, {4?only}", "one, none, "},
        {"{5?has {5}|empty}, {6?has|empty}", "has Eevee, empty"},
        {"{1#kus|kusy|kusů} {2#kus|kusy|kusů}", "kus kusů"},
        {"{2#x}", "x"},
        {"{{1} {{", "{1} {"},
        {"}{", "}{"},
        {"{0} {x} {1 {1:d} {5:c} {5#a|b} {1?a|b|c}", "{0} {x} {1 {1:d} {5:c} {5#a|b} {1?a|b|c}"},
        {"{1?{2?a|b}|c}", "{1?a|c}"},  // only the outer brace is copied; the inner choice is read
        {"{1?open", "{1?open"},
        {"{", "{"},
        {"{9", "{9"},
    };
    for (const expansion& c : cases)
        EXPECT_EQ(expand_placeholders(c.text, values, czech), c.expected) << c.text;
}

TEST(placeholders, check) {
    struct checked {
        const char* text;
        bool well_formed;
        // The position of the outermost bad placeholder: "ok {x}" gives 3, but "{5?a {x}}" gives
        // 0, where the enclosing choice begins.
        std::size_t bad_at;
        unsigned used;
    };
    const checked cases[] = {
        {"no placeholder", true, 0, 0},
        {"{1} {5} {{ }", true, 0, (1u << 1) | (1u << 5)},
        {"{2?Types|Type} {3#a|b|c} {5?{6} {4:c}}", true, 0, (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6)},
        {"ok {x}", false, 3, 0},
        {"{1?a|{2?b|c}}", false, 0, 0},
        {"{5#a|b}", false, 0, 0},
        {"{6:c}", false, 0, 0},
        {"{1?a|b|c}", false, 0, 0},
        {"{1?a", false, 0, 0},
        {"{5?a {x}}", false, 0, 0},
    };
    for (const checked& c : cases) {
        placeholder_check result = check_placeholders(c.text);
        EXPECT_EQ(result.well_formed, c.well_formed) << c.text;
        // The position has a meaning for a malformed text and the mask for a well-formed one, so
        // the other field is not checked.
        if (!c.well_formed)
            EXPECT_EQ(result.bad_at, c.bad_at) << c.text;
        else
            EXPECT_EQ(result.used, c.used) << c.text;
    }
}

TEST(number_formats, integers_and_percentages) {
    EXPECT_EQ(format_integer(0, english), "0");
    EXPECT_EQ(format_integer(999, english), "999");
    EXPECT_EQ(format_integer(1000, english), "1,000");
    EXPECT_EQ(format_integer(-1000, english), "-1,000");
    EXPECT_EQ(format_integer(1000, czech), "1000");
    EXPECT_EQ(format_integer(10000, czech), "10 000");
    // The lowest value has no positive counterpart in its type, so the literal needs the
    // subtraction and the formatter cannot simply negate it.
    EXPECT_EQ(format_integer(-9223372036854775807LL - 1, english), "-9,223,372,036,854,775,808");
    EXPECT_EQ(format_percent(87.5f, czech), "87,5 %");
    EXPECT_EQ(format_percent(0.04f, english), "0%");
    EXPECT_EQ(format_percent(-0.04f, english), "0%") << "no minus before a zero";
    // 12.25 is exact in binary and lies halfway between 12.2 and 12.3; the tie goes to the even
    // digit.
    EXPECT_EQ(format_percent(-12.25f, english), "-12.2%");
    EXPECT_EQ(format_percent(123456.0f, czech), "123 456 %");
    // 39 digits, 12 separators and the percent sign make 52 characters, so a small fixed buffer
    // would not do.
    EXPECT_EQ(format_percent(3.4e38f, english).size(), 52u) << "the largest float is written out in full";
    EXPECT_EQ(format_float(2.5f, czech), "2,5");
    EXPECT_EQ(format_float(1.0f / 3, english), "0.33");
}

TEST(text_parts, round_trip) {
    // The limits of the format: the lowest and highest number, an empty text, and a zero byte
    // inside a text, which needs the explicit length 3.
    text_table texts = {{0, "zero"}, {7, ""}, {0xFFFFFFFFu, std::string("a\0b", 3)}};
    text_table read;
    ASSERT_TRUE(parse_text_part(encode_text_part(texts), read));
    EXPECT_EQ(read, texts);
    // The table still holds the three entries from before, so an empty result shows that parsing
    // replaces the contents.
    ASSERT_TRUE(parse_text_part(encode_text_part({}), read));
    EXPECT_TRUE(read.empty());
}

TEST(text_parts, damaged_parts_are_refused) {
    using std::string_literals::operator""s;
    // This part has 30 bytes: 4 of magic, 4 of count, then twice a number, a length and three
    // letters. Cutting at 6 therefore ends inside the count, and at 14 inside the first entry's
    // header.
    std::string good = encode_text_part({{1, "one"}, {2, "two"}});
    struct damaged {
        const char* what;
        std::string bytes;
    };
    const damaged cases[] = {
        {"empty", ""},
        {"other magic", "LTX2" + good.substr(4)},
        {"no count", "LTX1"},
        {"cut in the count", good.substr(0, 6)},
        {"cut in an entry's header", good.substr(0, 14)},
        {"cut in a text", good.substr(0, good.size() - 1)},
        {"bytes after the last text", good + "x"},
        {"a length past the end", "LTX1\0\0\0\1\0\0\0\1\x7F\xFF\xFF\xFF" "abc"s},
        {"a count larger than the texts", "LTX1\xFF\xFF\xFF\xFF\0\0\0\1\0\0\0\0"s},
        {"a number twice", "LTX1\0\0\0\2\0\0\0\1\0\0\0\0\0\0\0\1\0\0\0\0"s},
    };
    for (const damaged& c : cases) {
        // The stale entry shows that a refused part also clears the table, so a caller cannot go
        // on with old or half-read texts.
        text_table read = {{9, "stale"}};
        EXPECT_FALSE(parse_text_part(c.bytes, read)) << c.what;
        EXPECT_TRUE(read.empty()) << c.what;
    }
}

}  // namespace
