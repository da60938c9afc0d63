// The skin sources' tokenizer: words, fields, quotes and comments.
#include "tools/skin_compiler/source_text.h"

#include <gtest/gtest.h>

namespace {

// Exercises the tokenizer that turns source text into numbered lines of words and named fields,
// and the range-checked number parser. The tokenizer returns an error on failure and fills the
// caller's list otherwise, so the tests check the returned value before they look at the lines.
TEST(SourceText, SplitsWordsFieldsQuotesAndComments) {
    std::vector<source_line> lines;
    auto error = split_source("a.tpl",
                              "# a comment line\n"
                              "\n"
                              "label \"LST|\" x=10 title=\"two words\" #c03028 # trailing comment\n"
                              "text 1 2 \"say \\\"hi\\\"\"\r\n",
                              lines);
    ASSERT_FALSE(error);
    ASSERT_EQ(lines.size(), 2u);
    // The comment and the blank line produce no entry but still count, so messages name the right
    // place in the file.
    EXPECT_EQ(lines[0].number, 3);
    // "#c03028" stays a word, while "# " followed by text starts a comment. Fields such as x=10
    // are kept apart from the words.
    EXPECT_EQ(lines[0].words, (std::vector<std::string>{"label", "LST|", "#c03028"}));
    ASSERT_NE(lines[0].field("title"), nullptr);
    EXPECT_EQ(*lines[0].field("title"), "two words");
    EXPECT_EQ(*lines[0].field("x"), "10");
    // This line ends in CR LF, and the carriage return must not stick to the last word.
    EXPECT_EQ(lines[1].words.back(), "say \"hi\"");
}

TEST(SourceText, UnterminatedQuoteNamesItsLine) {
    std::vector<source_line> lines;
    auto error = split_source("b.pic", "picture a 1 1\n  text 0 0 9 ink \"open\n", lines);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->text(), "b.pic:2: unterminated quoted text");
}

TEST(SourceText, NumbersInRange) {
    struct row {
        std::string text;
        long long low, high;
        bool ok;
        long long value;
    };
    // Both bounds are inclusive, and "010" is ten, not octal eight. Explicit lengths keep the NUL
    // bytes inside the text, and "1\0" is split from "5" because "\05" would be read as one octal
    // escape. The last number does not fit in 64 bits and must be refused, not wrapped.
    const row rows[] = {{"255", 0, 255, true, 255}, {"256", 0, 255, false, 0}, {"0x1F", 0, 255, true, 31},
                        {"010", 0, 255, true, 10},  {"-3", -5, 5, true, -3},   {"1e3", 0, 9999, false, 0},
                        {"", 0, 1, false, 0},       {"12abc", 0, 99, false, 0},
                        {std::string("380\0", 4), 0, 999, false, 0}, {std::string("1\0" "5", 3), 0, 99, false, 0},
                        {"99999999999999999999", 0, 1LL << 62, false, 0}};
    for (const row& r : rows) {
        long long value = 0;
        EXPECT_EQ(parse_int(r.text, r.low, r.high, value), r.ok) << r.text;
        // After a refusal nothing is expected of the output value.
        if (r.ok) {
            EXPECT_EQ(value, r.value) << r.text;
        }
    }
}

}  // namespace
