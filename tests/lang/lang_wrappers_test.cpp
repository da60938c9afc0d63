// The text wrappers: empty while no module is loaded, and the real modules' texts and number
// formats through them.
#include "base/charset.h"
#include "lang/lang_wrappers.h"
#include "lang/language.h"
#include "tests/lang/module_folder.h"
#include "tests/support/capture_output.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace text_ids;

TEST(lang_wrappers, empty_while_unloaded) {
    // Nothing is installed or started, so the calls below must give empty texts whatever their
    // arguments, even numbers and formats that a loaded module would fill.
    module_folder folder;
    // No export is set, so a wrapper that called into the module would crash.
    EXPECT_EQ(lang_get_text(2, 0), "");
    EXPECT_EQ(lang_get_text(hint_list_filtered, {.p1 = 1, .p2 = 2}), "");
    EXPECT_EQ(lang_format_text("abc"), "");
    EXPECT_EQ(lang_format_int(5), "");
    EXPECT_EQ(lang_format_percent(5.0f), "");
    EXPECT_EQ(lang_get_type(1), "");
    EXPECT_EQ(lang_get_ability(1, 0), "");
    EXPECT_EQ(lang_get_color(0), "");
}

// Texts of a started module, in UTF-8 for readable expectations.
class real_module : public ::testing::Test {
protected:
    // The module has to be in the folder before `start_language` looks for it. A failed ASSERT
    // returns from this helper alone, not from the test that called it.
    void start(const std::string& language) {
        m_folder.install(language);
        ASSERT_TRUE(start_language());
    }
    static std::string u(const std::string& text) { return charset_to_utf8(text); }
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    static bool starts(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

    // Declared before the folder and so destroyed after it: whatever the folder's teardown writes
    // still falls within the capture.
    capture_output m_log;
    module_folder m_folder;
};

TEST_F(real_module, czech_texts) {
    start("cz");
    EXPECT_EQ(u(lang_get_text(dex_caption)), "Pokédex");
    EXPECT_EQ(u(lang_get_text(window_title)), "Pokédex");
    EXPECT_EQ(u(lang_get_text(evolution_level, {.p1 = 16})), "Úroveň 16");
    EXPECT_EQ(u(lang_get_text(evolution_trade)), "Výměna");
    // p5 takes a plain pointer. The string returned by the inner call lives until the end of the
    // full expression, so `c_str()` stays valid throughout the outer call.
    EXPECT_EQ(u(lang_get_text(evolution_trade, {.p5 = lang_get_text(trade_item_name.nth(1)).c_str()})),
              "Výměna + Kovový povlak");
    // The caption depends on whether a second type is given: p1 alone takes the singular, p1 with
    // p2 the plural.
    EXPECT_EQ(u(lang_get_text(caption_types, {.p1 = 3})), "Typ");
    EXPECT_EQ(u(lang_get_text(caption_types, {.p1 = 3, .p2 = 7})), "Typy");
    EXPECT_EQ(u(lang_get_text(menu_sort, {.p1 = 'A', .p2 = 'Z'})), "Seřadit od A do Z");
    // Compared as raw bytes, without `u`, to show that the codes 0xE1 and 0xF1 come through
    // unconverted. The literal is split after \xA3 because the following 'a' would be read as
    // another hex digit.
    EXPECT_EQ(lang_get_text(menu_sort, {.p1 = 0xE1, .p2 = 0xF1}), "Se\xA3" "adit od \xE1 do \xF1")
        << "type badges pass as they are";
    EXPECT_TRUE(starts(u(lang_get_text(hint_list_filtered, {.p1 = 12, .p2 = 386})), "Zobrazeno 12 z 386 pokémonů;"));
    // A count of one takes another form of the noun: "pokémona" here, "pokémonů" for 3 and for
    // 386.
    EXPECT_TRUE(starts(u(lang_get_text(hint_list_filtered, {.p1 = 1, .p2 = 1})), "Zobrazeno 1 z 1 pokémona;"));
    EXPECT_TRUE(starts(u(lang_get_text(hint_list_filtered, {.p1 = 3, .p2 = 3})), "Zobrazeno 3 z 3 pokémonů;"));
    EXPECT_EQ(u(lang_get_text(hint_list_pokemon, {.p5 = "Pikachu"})), "Pikachu – klepnutím zobrazíte podrobnosti");
    EXPECT_EQ(u(lang_get_text(egg_group_name.id(13))), "Ditto");
    EXPECT_EQ(u(lang_get_text(version_name.id(22))), "3. generace");
    EXPECT_EQ(u(lang_get_text(column_caption.id(29))), "Míra chycení");
    EXPECT_EQ(u(lang_get_text(column_description_of(7, 0))), "Jméno pokémona");
    EXPECT_TRUE(starts(u(lang_get_text(column_description_of(6, 29))), "Jak snadno se pokémon chytá"));
    EXPECT_TRUE(starts(u(lang_get_text(ability_description.id(26))), "Vznáší se nad zemí, takže"));
    EXPECT_EQ(u(lang_get_type(17)), "Ocelový");
    EXPECT_EQ(u(lang_get_ability(26, 0)), "Levitace");
    // Form 1 is still in the module's language; form 2 is the name in the other language, here
    // English.
    EXPECT_EQ(u(lang_get_ability(9, 1)), "Statika");
    EXPECT_EQ(u(lang_get_ability(9, 2)), "Static");
    EXPECT_EQ(u(lang_get_color(9)), "Růžová");
}

TEST_F(real_module, czech_numbers) {
    start("cz");
    EXPECT_EQ(lang_format_int(0), "0");
    EXPECT_EQ(lang_format_int(1234), "1234") << "four digits stay together";
    // Czech groups digits in threes with a no-break space (0xA0), but only from five digits on.
    // The literals are split so that the digits after \xA0 aren't taken into the escape.
    EXPECT_EQ(lang_format_int(12345), "12\xA0" "345");
    EXPECT_EQ(lang_format_int(-1059860), "-1\xA0" "059\xA0" "860");
    // The smallest int, written as a difference because 2147483648 doesn't fit an int. Its
    // positive counterpart doesn't fit either, so a formatter that simply negated it would
    // overflow.
    EXPECT_EQ(lang_format_int(-2147483647 - 1), "-2\xA0" "147\xA0" "483\xA0" "648");
    EXPECT_EQ(lang_format_percent(255 * 100.0f / 255), "100\xA0%");
    // 45 * 100 / 255 is 17.647, shown with one decimal as 17,6; a whole value such as 100 shows no
    // decimal at all.
    EXPECT_EQ(lang_format_percent(45 * 100.0f / 255), "17,6\xA0%");
    EXPECT_EQ(lang_format_percent(12.5f), "12,5\xA0%");
    // Not-a-number and infinity have no digits to show and become dashes.
    EXPECT_EQ(lang_format_percent(std::nanf("")), "---");
    EXPECT_EQ(lang_format_percent(INFINITY), "---");
    // Numbers filled into a text are grouped like those of `lang_format_int`. The prefix stops
    // before the accented letter, so it can be compared without conversion.
    EXPECT_TRUE(starts(lang_get_text(hint_list_filtered, {.p1 = 12000, .p2 = 12000}),
                       "Zobrazeno 12\xA0" "000 z 12\xA0" "000 pok"));
}

TEST_F(real_module, english_texts_and_numbers) {
    start("en");
    EXPECT_EQ(u(lang_get_text(dex_caption)), "Pokédex");
    EXPECT_EQ(lang_get_text(evolution_stone, {.p5 = lang_get_text(stone_name.nth(2)).c_str()}), "Fire Stone");
    EXPECT_TRUE(starts(lang_get_text(hint_level_filtered, {.p1 = 1, .p2 = 1}), "Showing 1 of 1 move;"));
    EXPECT_TRUE(starts(lang_get_text(hint_level_filtered, {.p1 = 2, .p2 = 7}), "Showing 2 of 7 moves;"));
    EXPECT_EQ(lang_get_text(caption_abilities, {.p1 = 65}), "Ability");
    EXPECT_EQ(lang_get_type(1), "Normal");
    // For the English module the other language is Czech, the reverse of the Czech module's form
    // 2.
    EXPECT_EQ(u(lang_get_ability(26, 2)), "Levitace");
    EXPECT_EQ(lang_get_color(7), "Grey");
    // English groups already at four digits, where Czech leaves 1234 together.
    EXPECT_EQ(lang_format_int(1234), "1,234");
    EXPECT_EQ(lang_format_int(999), "999");
    EXPECT_EQ(lang_format_percent(45 * 100.0f / 255), "17.6%");
    EXPECT_EQ(lang_format_percent(50.0f), "50%");
}

TEST_F(real_module, absent_texts_are_empty) {
    start("cz");
    EXPECT_EQ(lang_get_text(2, 28), "");
    EXPECT_EQ(lang_get_text(0, 0), "");
    EXPECT_EQ(lang_get_text(0x14, 1), "") << "tables other than the groups are not texts of GetText";
    EXPECT_EQ(lang_get_text(-1, -1), "");
    EXPECT_EQ(lang_get_type(0), "");
    // The lookups from here on step just outside each table: types run from 1 to 17, abilities
    // from 1 to 77 with forms 0 to 2, and colours from 0 to 9. Index 0 is therefore absent for
    // types and abilities but valid for colours.
    EXPECT_EQ(lang_get_type(18), "");
    EXPECT_EQ(lang_get_ability(0, 0), "");
    EXPECT_EQ(lang_get_ability(78, 0), "") << "the abilities submenu ends here";
    EXPECT_EQ(lang_get_ability(1, 3), "");
    EXPECT_EQ(lang_get_ability(1, -1), "");
    EXPECT_EQ(lang_get_color(10), "");
    EXPECT_EQ(lang_get_color(-1), "");
}

TEST_F(real_module, format_text_fills_placeholders_and_keeps_the_rest) {
    start("en");
    EXPECT_EQ(lang_format_text("Bulbasaur"), "Bulbasaur");
    EXPECT_EQ(lang_format_text(std::string("[no entry]")), "[no entry]");
    // Slot 1 takes a number, formatted in the module's style (1500 becomes 1,500), and slot 9 a
    // text.
    EXPECT_EQ(lang_format_text("{1} of {9}", {.p1 = 1500, .p9 = "all"}), "1,500 of all");
    EXPECT_EQ(lang_format_text("{5}{6}{7}{8}{9}"), "") << "missing texts are empty";
    // A brace that doesn't form a known slot is ordinary text: a letter, the number 0 and an
    // unclosed {1 are all kept as written.
    EXPECT_EQ(lang_format_text("50% {x} {0} {1"), "50% {x} {0} {1");
    // A null format gives an empty text, like an absent one.
    EXPECT_EQ(lang_format_text(nullptr), "");
}

}  // namespace
