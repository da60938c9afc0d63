// The console channels: colours, the start line and the tester header, the message limit,
// line input and the key check.
#include "base/console_output.h"
#include "base/tester_console_output.h"
#include "tests/base/fake_console_platform.h"

#include <gtest/gtest.h>

namespace {

using kinds = std::vector<console_input_kind>;

// The fake notes each write with the attribute in force, so the list shows both order and colour.
// The last plain line is back in 1B, which proves that the error and info colours do not stick.
// The start line comes first because open itself writes it.
TEST(console_output, opens_in_its_colours_and_writes_each_kind_in_its_own) {
    fake_console_platform::installed fake;
    console_output console;
    EXPECT_TRUE(console.open());
    EXPECT_EQ(fake.console().filled, 0x1B);
    EXPECT_EQ(fake.console().title, "Orlivo Console");
    EXPECT_EQ(console.print("plain %d\n", 1), 8);
    EXPECT_EQ(console.print_error("bad\n"), 4);
    EXPECT_EQ(console.print_info("note\n"), 5);
    console.print("after\n");
    EXPECT_EQ(fake.console().writes, (std::vector<std::string>{"[1B]--CONS: Console started.\n", "[1B]plain 1\n",
                                                               "[EC]bad\n", "[3A]note\n", "[1B]after\n"}));
    EXPECT_FALSE(console.open()) << "a console is already there";
}

TEST(console_output, writes_the_program_character_set_to_the_console_as_utf8) {
    fake_console_platform::installed fake;
    console_output console;
    ASSERT_TRUE(console.open());
    // S-caron and z-caron: the count is in characters of the program's set.
    EXPECT_EQ(console.print("\x8A\x9E\n"), 3);
    // Three stored bytes become five: each letter takes two bytes in UTF-8 and the newline one,
    // while print still counts three.
    EXPECT_EQ(fake.console().writes.back(), "[1B]\xC5\xA0\xC5\xBE\n");
}

TEST(console_output, tester_console_shows_its_header_and_no_print_lines) {
    fake_console_platform::installed fake;
    tester_console_output tester;
    EXPECT_TRUE(tester.open());
    // 0 means that the channel drops the text; a closed console_output answers -1 instead.
    EXPECT_EQ(tester.print("hidden\n"), 0);
    tester.print_error("bad\n");
    tester.print_info("note\n");
    EXPECT_EQ(fake.console().writes,
              (std::vector<std::string>{"[1B]--- TESTER INFO ---\n", "[EC]bad\n", "[3A]note\n"}));
}

TEST(console_output, messages_above_the_limit_are_cut_and_marked) {
    fake_console_platform::installed fake;
    console_output console;
    console.open();
    // Drops the start line, so that the indexes below begin with the first long message.
    fake.console().writes.clear();
    const std::string longest(1000, 'x'), too_long(1001, 'y');
    EXPECT_EQ(console.print("%s", longest.c_str()), 1000);
    // The 1000 includes the marker: 997 characters are kept and three dots follow. A message of
    // exactly 1000 passes whole.
    EXPECT_EQ(console.print("%s", too_long.c_str()), 1000);
    EXPECT_EQ(console.print_error("%s", std::string(1200, 'z').c_str()), 1000);
    EXPECT_EQ(console.print("%s", ""), 0);
    // Four calls but three entries, since the empty message reaches the console as no write at
    // all.
    ASSERT_EQ(fake.console().writes.size(), 3u);
    EXPECT_EQ(fake.console().writes[0], "[1B]" + longest);
    EXPECT_EQ(fake.console().writes[1], "[1B]" + std::string(997, 'y') + "...");
    EXPECT_EQ(fake.console().writes[2], "[EC]" + std::string(997, 'z') + "...");
}

TEST(console_output, a_closed_console_writes_nothing_until_an_error_reopens_it) {
    fake_console_platform::installed fake;
    console_output console;
    EXPECT_EQ(console.print("never opened\n"), -1);
    EXPECT_TRUE(console.key_pressed()) << "a closed console answers true";
    console.open();
    EXPECT_TRUE(console.close());
    EXPECT_FALSE(fake.console().console);
    EXPECT_EQ(console.print("closed\n"), -1);
    // Cleared so that the list below shows only what the reopening writes. The start line comes
    // again, yet print_error returns 6, the length of its own text.
    fake.console().writes.clear();
    EXPECT_EQ(console.print_error("error\n"), 6);
    EXPECT_TRUE(fake.console().console) << "the error made a new console";
    EXPECT_EQ(fake.console().writes, (std::vector<std::string>{"[1B]--CONS: Console started.\n", "[EC]error\n"}));
}

TEST(console_output, key_check_consumes_pending_records) {
    const struct {
        const char* description;
        std::deque<kinds> input;
        bool pressed;
        std::size_t left;  // batches still pending afterwards
    } cases[] = {
        {"nothing pending", {}, false, 0},
        {"only mouse and focus events", {{console_input_kind::mouse, console_input_kind::focus}, {console_input_kind::other}}, false, 0},
        {"a key event", {{console_input_kind::mouse, console_input_kind::key}, {console_input_kind::key}}, true, 1},
    };
    // The fake hands out one batch per call. Without a key the channel has to read on until
    // nothing is pending; in the last row it stops after the first batch, which holds a key, so
    // one batch stays.
    for (const auto& c : cases) {
        fake_console_platform::installed fake;
        console_output console;
        console.open();
        fake.console().input = c.input;
        EXPECT_EQ(console.key_pressed(), c.pressed) << c.description;
        EXPECT_EQ(fake.console().input.size(), c.left) << c.description;
    }
}

TEST(console_output, wait_enter_prompts_and_reads_a_line) {
    fake_console_platform::installed fake;
    console_output console;
    console.open();
    fake.console().writes.clear();
    // Two reads give 0, which is not yet a line, and the third gives 2 and ends the wait.
    fake.console().line_results = {0, 0, 2};
    console.wait_enter("Press <enter> to continue...");
    EXPECT_EQ(fake.console().writes, std::vector<std::string>{"[1F]Press <enter> to continue..."});
    EXPECT_EQ(fake.console().attribute, 0x1B) << "the attribute comes back";
    EXPECT_EQ(fake.console().line_reads, 3) << "reads until a line came";

    // An input that has ended (no terminal, closed pipe) ends the wait instead of hanging.
    fake.console().line_reads = 0;
    console.wait_enter(nullptr);
    // The script is used up, so the fake answers -1 at once; a second read would mean that the
    // wait loops.
    EXPECT_EQ(fake.console().line_reads, 1);
}

}  // namespace
