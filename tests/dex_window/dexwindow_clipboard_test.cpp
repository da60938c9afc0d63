// Ctrl+C in the Pokédex window over the real data: the shown Pokémon as text, with the move
// list of its tab, and a focused move list alone; a refusing clipboard changes nothing.
#include "dex_window/move_lists.h"
#include "platform/headless/headless_window.h"
#include "tests/dex_window/dex_window_fixture.h"

#include <gtest/gtest.h>

namespace {

using clipboard_test = real_window_test;

TEST_F(clipboard_test, copies_the_shown_pokemon_and_the_move_list_of_its_tab) {
    select(row_of(25));
    run();
    screen().type_character(3);
    run();
    const std::string& text = screen().clipboard();
    EXPECT_EQ(text.rfind("Pikachu #25\n", 0), 0u) << text;
    EXPECT_NE(text.find(" 35, "), std::string::npos) << text;  // the base stats line
    EXPECT_EQ(text.find("Thunder Shock"), std::string::npos) << "no move list on the first tab";

    // The level-up tab: its rows follow the Pokémon, with a line per move.
    window->on_control_notify("DXR7", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);
    run();
    screen().type_character(3);
    run();
    EXPECT_EQ(screen().clipboard().rfind("Pikachu #25\n", 0), 0u);
    EXPECT_NE(screen().clipboard().find("\tThunder Shock\t"), std::string::npos) << screen().clipboard();
    EXPECT_EQ(screen().clipboard().find('\x01'), std::string::npos) << "colour codes are dropped";
}

TEST_F(clipboard_test, a_focused_move_list_is_copied_alone) {
    select(row_of(25));
    window->on_control_notify("DXR7", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);
    window->on_control_notify("LstM", NOTIFY_TYPE_SETSELECTED, 0, 0, 0, nullptr);
    run();
    screen().type_character(3);
    run();
    const std::string& text = screen().clipboard();
    EXPECT_EQ(text.find("Pikachu #25"), std::string::npos) << text;
    EXPECT_NE(text.find("\tThunder Shock\t"), std::string::npos) << text;
}

TEST_F(clipboard_test, a_refusing_clipboard_keeps_what_it_had) {
    screen().refuse_clipboard(true);
    select(row_of(25));
    screen().type_character(3);
    run();
    EXPECT_EQ(screen().clipboard(), "");
}

}  // namespace
