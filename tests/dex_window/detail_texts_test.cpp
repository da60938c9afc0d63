// The detail page's text forms, with a stand-in language module that formats numbers plainly.
#include "dex_window/detail_texts.h"
#include "tests/dex_list/fake_language.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

TEST(detail_texts, sizes_in_metric_and_imperial_units) {
    fake_language language;
    struct case_ {
        std::function<std::string(int)> form;
        int value;
        std::string expected;
    };
    // Metric heights are in centimetres and weights in grams; imperial heights are in inches, 28
    // being 2 * 12 + 4, and weights in tenths of a pound. When the smaller unit is zero it is left
    // out but the space before it stays, as in "2 m ". A height of 0 gives no text, while 0 pounds
    // is still written.
    const case_ cases[] = {
        {height_metric_text, 70, "70 cm"},       {height_metric_text, 200, "2 m "},
        {height_metric_text, 0, ""},             {height_metric_text, 205, "2 m 5 cm"},
        {height_imperial_text, 28, "2' 4''"},    {height_imperial_text, 24, "2' "},
        {height_imperial_text, 5, "5''"},        {weight_metric_text, 6900, "6 kg 900 g"},
        {weight_metric_text, 500, "500 g"},      {weight_metric_text, 2000, "2 kg "},
        // Pounds: the module's number with its decimal mark, in the module's text of the unit.
        {weight_imperial_text, 3, "T2.100|5=0.3"},     {weight_imperial_text, 152, "T2.100|5=15.2"},
        {weight_imperial_text, 0, "T2.100|5=0"},       {weight_imperial_text, 1201, "T2.100|5=120.1"},
        {weight_imperial_text, 20944, "T2.100|5=2094.4"},
    };
    for (const case_& c : cases)
        EXPECT_EQ(c.form(c.value), c.expected) << c.value;
}

TEST(detail_texts, names_in_capitals) {
    // Only letters change; dots, spaces, hyphens and apostrophes stay as they are.
    EXPECT_EQ(name_in_capitals("Mr. Mime"), "MR. MIME");
    EXPECT_EQ(name_in_capitals("Ho-Oh"), "HO-OH");
    EXPECT_EQ(name_in_capitals("Farfetch'd"), "FARFETCH'D");
    EXPECT_EQ(name_in_capitals(""), "");
}

TEST(detail_texts, egg_groups_as_a_digit_and_a_name) {
    fake_language language;
    // The digit is hexadecimal, so group 13 starts with D. Group 15 still has a text here,
    // although the page empties its second group for it.
    EXPECT_EQ(egg_group_text(13), "D - T16.13 ");
    EXPECT_EQ(egg_group_text(1), "1 - T16.1 ");
    EXPECT_EQ(egg_group_text(15), "F - T16.15 ");
}

TEST(detail_texts, base_stat_gauge_and_level_100_range) {
    fake_language language;
    struct case_ {
        int base, gauge;
        const char *hp_low, *hp_high, *low, *high;
    };
    // Base 100 gives 2 * 100 + 110 = 310 for HP and 2 * 100 + 5 = 205 otherwise, with the highest
    // 94 above. Base 0 skips the formula and gives 1 throughout.
    const case_ cases[] = {
        {0, 0, "1", "1", "1", "1"},
        {1, 2, "1", "1", "7", "101"},  // HP of base 1 is Shedinja's: always 1
        {2, 4, "114", "208", "9", "103"},
        {100, 161, "310", "404", "205", "299"},
        {255, 255, "620", "714", "515", "609"},
    };
    for (const case_& c : cases) {
        EXPECT_EQ(stat_gauge_value(c.base), c.gauge) << c.base;
        EXPECT_EQ(stat_lowest_text(c.base, true), c.hp_low) << c.base;
        EXPECT_EQ(stat_highest_text(c.base, true), c.hp_high) << c.base;
        EXPECT_EQ(stat_lowest_text(c.base, false), c.low) << c.base;
        EXPECT_EQ(stat_highest_text(c.base, false), c.high) << c.base;
    }
    // Damaged data of any size stays inside the int range.
    EXPECT_EQ(stat_gauge_value(INT_MIN), INT_MIN);
    // Twice INT_MAX does not fit an int, so the result is held at the largest one.
    EXPECT_EQ(stat_highest_text(INT_MAX, true), std::to_string(INT_MAX));
}

TEST(detail_texts, catch_rate_share_of_the_highest_rate) {
    EXPECT_FLOAT_EQ(catch_rate_share(255), 100.0f);
    // 45 * 100 / 255 is 17.647, compared with a tolerance because the fraction does not end.
    EXPECT_NEAR(catch_rate_share(45), 17.647f, 0.001f);
}

}  // namespace
