// The evolution method texts, row by row, with a stand-in language module.
#include "dex_list/evolution_method_text.h"

#include "dex/dex_table.h"
#include "tests/dex_list/fake_language.h"

#include <gtest/gtest.h>

namespace {

TEST(evolution_method_text, every_row_of_the_table) {
    fake_language lang;
    struct method_case {
        int method;
        int parameter;
        std::string expected;
    };
    // A known pair gives a group 9 text, with the stone or trade item as a nested text in slot 5.
    // A known method with an unknown parameter falls back to the parameter in decimal, so 'Q'
    // shows as 81. An unknown method shows as the character of its low byte. The last row proves
    // that the whole parameter is compared: 0x100 + 'T' is 340, and its low byte alone would match
    // 'T'.
    const method_case cases[] = {
        {'-', 0, "T9.0"},
        {'-', 'X', "T9.0"},
        {'L', 16, "T9.1|1=16"},
        {'H', ' ', "T9.2"},
        {'H', 'N', "T9.3"},
        {'H', 'D', "T9.4"},
        {'H', 'Q', ":<Happiness>: :<81>:"},
        {'S', 'T', "T9.5|5=T10.0"},
        {'S', 'M', "T9.5|5=T10.1"},
        {'S', 'F', "T9.5|5=T10.2"},
        {'S', 'L', "T9.5|5=T10.3"},
        {'S', 'S', "T9.5|5=T10.4"},
        {'S', 'W', "T9.5|5=T10.5"},
        {'S', 0, ":<Stone>: :<0>:"},
        {'T', ' ', "T9.6"},
        {'T', 'K', "T9.6|5=T11.0"},
        {'T', 'M', "T9.6|5=T11.1"},
        {'T', 'D', "T9.6|5=T11.2"},
        {'T', 'U', "T9.6|5=T11.3"},
        {'T', 'T', "T9.6|5=T11.4"},
        {'T', 'S', "T9.6|5=T11.5"},
        {'T', 'Z', ":<Trade>: :<90>:"},
        {'W', '<', "T9.7"},
        {'W', '>', "T9.8"},
        {'W', '=', "T9.9"},
        {'W', 'N', "T9.10"},
        {'W', 20, ":<Lv.20>: :<20>:"},
        {'X', 'M', "T9.11"},
        {'X', 'F', "T9.12"},
        {'X', 'Q', ":<Lv. 7>: :<81>:"},
        {'C', 'B', "T9.13"},
        {'C', 'X', ":<ContestStat>: :<88>:"},
        {'Q', 5, "???:Q"},
        {0x1234 + 'S', 'T', "???:" + std::string(1, static_cast<char>(0x34 + 'S'))},
        {'S', 0x100 + 'T', ":<Stone>: :<340>:"},
    };
    for (const auto& c : cases) {
        // A new table for each row, so that no value of the row before can stay in species 3.
        dex_table table;
        set_int(table, 3, 0x1B, c.method);
        set_int(table, 3, 0x1C, c.parameter);
        EXPECT_EQ(evolution_method_text(table, 3), c.expected) << "method " << c.method << " parameter " << c.parameter;
    }
}

TEST(evolution_method_text, a_record_without_a_method_is_unknown) {
    fake_language lang;
    dex_table table;
    // The method of a missing record reads as 0 and is shown as a character, so the text ends in a
    // zero byte. Adding '\0' to a std::string keeps that byte, while a plain literal would be cut
    // off before it.
    EXPECT_EQ(evolution_method_text(table, 12), std::string("???:") + '\0');
}

}  // namespace
