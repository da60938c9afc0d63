// The clipboard's texts with a stand-in language module: a Pokémon and a move list.
#include "dex/dex_loader.h"
#include "dex/dex_table.h"
#include "dex_window/clipboard_text.h"
#include "tests/dex_list/fake_language.h"

#include <gtest/gtest.h>

namespace {

TEST(clipboard_text, colour_codes_are_dropped) {
    EXPECT_EQ(strip_colour_codes("\x01\xAB\x02\xAB\x03\xAB---"), "---");
    // A code is a byte 1, 2 or 3 with its value byte. The value may be printable, as 0x40 below,
    // and a lone code at the end yields nothing.
    EXPECT_EQ(strip_colour_codes("\x01\x40\x02\x40TM01"), "TM01");
    EXPECT_EQ(strip_colour_codes("12"), "12");
    EXPECT_EQ(strip_colour_codes("\x01"), "");
}

TEST(clipboard_text, a_pokemon_with_its_move_list) {
    fake_language language;
    clear_dex();
    set_string(pokemon_table, 25, 0x100, "Pikachu");
    set_int(pokemon_table, 25, 4, 4);
    set_int(pokemon_table, 25, 0xA, 9);
    const int stats[] = {35, 55, 30, 90, 50, 40};
    for (int i = 0; i < 6; ++i)
        set_int(pokemon_table, 25, 0x13 + i, stats[i]);
    text_table moves{"Level", {"#", "Move", "RB"}, {{"1", "Thundershock", "\x01\xAB\x02\xAB\x03\xAB---"}}};
    EXPECT_EQ(pokemon_clipboard_text(25, &moves),
              "Pikachu #25\n"
              "T2.13|1=4: Type4\n"
              "T2.14|1=9: Ab9.0 \n"
              "T2.15: T2.16 35, T2.17 55, T2.18 30, T2.19 90, T2.20 50, T2.21 40\n"
              "\n"
              "Level\n#\tMove\tRB\n1\tThundershock\t---\n");
    // Record 26 was never stored and -1 is no record; both give an empty text.
    EXPECT_EQ(pokemon_clipboard_text(26, nullptr), "");
    EXPECT_EQ(pokemon_clipboard_text(-1, nullptr), "");
    clear_dex();
}

}  // namespace
