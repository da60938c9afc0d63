// The encounter texts with a stand-in language module: each method and condition has its own
// text, the parameters are filled in, and a code outside the tables shows as such.
#include "dex_list/encounter_texts.h"

#include "dex/dex_encounter_codes.h"
#include "dex/dex_table.h"
#include "tests/dex_list/fake_language.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(encounter_texts, methods_and_conditions) {
    // Swaps the global language module for the rest of the test, so it has to stand before the
    // first call that fetches a text.
    fake_language lang;
    dex_table pokemon;
    set_string(pokemon, 1, 0x100, "Bulbasaur");
    set_string(pokemon, 63, 0x100, "Abra");
    // A text that two methods share makes insert return false, and the failure then prints the
    // number of the second method.
    std::set<std::string> seen;
    for (int m = 1; m < dex_encounter_method_count; ++m)
        EXPECT_TRUE(seen.insert(encounter_method_text(m)).second) << m;
    EXPECT_EQ(encounter_method_text(1), "T15.101");
    EXPECT_EQ(encounter_method_text(24), "T15.124");
    EXPECT_EQ(encounter_method_text(0), "???:0");
    EXPECT_EQ(encounter_method_text(25), "???:25");
    // Each pair is a condition code and its parameter. Coins pass the parameter on as a number in
    // slot 1; trade and starter look it up as a species and pass the name in slot 5.
    const dex_encounter_condition conditions[] = {{4, 0}, {dex_condition_coins, 180}, {dex_condition_trade, 63},
                                                  {dex_condition_starter, 1}};
    EXPECT_EQ(encounter_conditions_text(pokemon, conditions), "T15.144, T15.161|1=180, T15.160|5=Abra, T15.159|5=Bulbasaur");
    EXPECT_EQ(encounter_conditions_text(pokemon, {}), "");
    // Code 4 gave text 144 above and code 18 gives 158, both 140 higher than the code.
    EXPECT_EQ(encounter_condition_text(pokemon, {18, 0}), "T15.158");
    EXPECT_EQ(encounter_condition_text(pokemon, {0, 0}), "???:0");
    EXPECT_EQ(encounter_condition_text(pokemon, {22, 0}), "???:22");
}

TEST(encounter_texts, ways_without_an_encounter) {
    fake_language lang;
    dex_table pokemon;
    set_string(pokemon, 25, 0x100, "Pikachu");
    set_int(pokemon, 26, 0x1B, 'S');
    set_int(pokemon, 26, 0x1C, 'T');
    // The evolution method text is itself put into slot 6, so the last "|5=T10.0" belongs to the
    // nested T9.5, not to T15.170.
    EXPECT_EQ(obtain_way_text(pokemon, 26, {dex_obtain_kind::evolve, 25, 'S', 'T'}), "T15.170|5=Pikachu|6=T9.5|5=T10.0");
    EXPECT_EQ(obtain_way_text(pokemon, 172, {dex_obtain_kind::breed, 25, 0, 0}), "T15.171|5=Pikachu");
    EXPECT_EQ(obtain_way_text(pokemon, 151, {dex_obtain_kind::not_obtainable, 0, 0, 0}), "T15.172");
    EXPECT_EQ(obtain_way_text(pokemon, 252, {dex_obtain_kind::not_in_version, 0, 0, 0}), "T15.173");
    EXPECT_EQ(obtain_way_text(pokemon, 25, {dex_obtain_kind::encounter, 0, 0, 0}), "");
}

}  // namespace
