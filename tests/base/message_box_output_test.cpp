// The message-box channels and the channel chosen for each output mode.
#include "base/channel_factory.h"
#include "base/console_output.h"
#include "base/error_box_output.h"
#include "base/log_file_output.h"
#include "base/tester_console_output.h"
#include "tests/base/fake_console_platform.h"

#include <gtest/gtest.h>

namespace {

// The fake platform records each box as its title, a bar and the text. An error box channel never
// opens, and print and print_info return 0 and record no box. print_error returns the length of
// the formatted text: "broken file\n" has 12 characters, the line end included.
TEST(message_box_output, error_boxes_show_only_errors) {
    fake_console_platform::installed fake;
    error_box_output boxes;
    EXPECT_FALSE(boxes.open());
    EXPECT_EQ(boxes.print("log line\n"), 0);
    EXPECT_EQ(boxes.print_info("info\n"), 0);
    EXPECT_EQ(boxes.print_error("broken %s\n", "file"), 12);
    EXPECT_EQ(fake.console().boxes, std::vector<std::string>{"!!!|broken file\n"});
}

// This channel adds print_info to what gets a box, under a title of its own, while print still
// shows nothing. The list is compared in order, so boxes must appear in the order of the calls.
TEST(message_box_output, message_boxes_show_errors_and_important_messages) {
    fake_console_platform::installed fake;
    message_box_output boxes;
    boxes.print("log line\n");
    boxes.print_info("info\n");
    boxes.print_error("error\n");
    EXPECT_EQ(fake.console().boxes, (std::vector<std::string>{"Tester Info|info\n", "!!!|error\n"}));
}

TEST(message_box_output, boxes_show_the_program_character_set_as_utf8) {
    fake_console_platform::installed fake;
    error_box_output boxes;
    // In Windows-1252 the bytes 8A and 9E are S and z with a caron. Each becomes two bytes in
    // UTF-8, C5 A0 and C5 BE.
    boxes.print_error("\x8A\x9E\n");
    EXPECT_EQ(fake.console().boxes, std::vector<std::string>{"!!!|\xC5\xA0\xC5\xBE\n"});
}

TEST(message_box_output, a_text_above_the_limit_is_cut_and_marked) {
    fake_console_platform::installed fake;
    message_box_output boxes;
    // The limit counts the mark: 997 characters and three dots make 1000, and the result is the
    // length of the cut text, not the 1500 asked for.
    EXPECT_EQ(boxes.print_error("%s", std::string(1500, 'x').c_str()), 1000);
    ASSERT_EQ(fake.console().boxes.size(), 1u);
    EXPECT_EQ(fake.console().boxes[0], "!!!|" + std::string(997, 'x') + "...");
}

TEST(channel_factory, each_output_mode_makes_its_channel) {
    // The null pointer passed as kind only carries a type, which decltype turns into the target of
    // the dynamic_cast. Such a cast also accepts derived classes, so the EXPECT_FALSE lines are
    // needed to narrow down which class a mode makes.
    auto is = [](int mode, auto* kind) {
        auto channel = make_output_channel(mode);
        return dynamic_cast<decltype(kind)>(channel.get()) != nullptr;
    };
    EXPECT_TRUE(is(0, static_cast<console_output*>(nullptr)));
    EXPECT_FALSE(is(0, static_cast<tester_console_output*>(nullptr)));
    EXPECT_TRUE(is(1, static_cast<tester_console_output*>(nullptr)));
    EXPECT_TRUE(is(2, static_cast<message_box_output*>(nullptr)));
    EXPECT_FALSE(is(2, static_cast<error_box_output*>(nullptr)));
    EXPECT_TRUE(is(3, static_cast<error_box_output*>(nullptr)));
    EXPECT_TRUE(is(4, static_cast<log_file_output*>(nullptr)));
    // A mode below 0 or above 4 gets the same channel as mode 3 instead of a null pointer.
    EXPECT_TRUE(is(-1, static_cast<error_box_output*>(nullptr)));
    EXPECT_TRUE(is(5, static_cast<error_box_output*>(nullptr)));
}

TEST(output_channel, the_default_channel_is_an_error_box_channel) {
    EXPECT_NE(dynamic_cast<error_box_output*>(&default_output_channel()), nullptr);
}

}  // namespace
