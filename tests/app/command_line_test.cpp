// The command-line parser: every consequence of the one-pass scan, and the joined command line.
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

struct command_case {
    std::string text;
    int output_mode;
    bool verbose;
    bool ignore_bad_files;
    bool check_all_files;
};

TEST(command_line, switches_and_their_consequences) {
    using namespace std::string_literals;
    const command_case cases[] = {
        {"", 3, false, false, false},
        {"-v", 0, true, false, false},
        {"-cd", 0, false, false, false},
        {"-ct", 1, false, false, false},
        {"-cm", 2, false, false, false},
        {"-ce", 3, false, false, false},
        {"-cf", 4, false, false, false},
        {"-cx", 3, false, false, false},              // an unknown channel letter sets nothing
        {"-c", 3, false, false, false},
        {"-cfd", 4, false, false, false},             // only the first letter after -c counts
        {"-cf -v", 4, true, false, false},            // -v keeps a log file chosen before it
        {"-v -cf", 4, true, false, false},
        {"-v -cm", 2, true, false, false},
        {"-cm -v", 0, true, false, false},
        {"-fv", 0, true, true, false},                // letters after one "-" combine
        {"-fok", 3, false, true, true},
        {"-ok", 3, false, false, true},
        {"-ox", 3, false, false, false},
        {"-okv", 3, false, false, true},              // after -ok the switch has ended
        {"-xv", 3, false, false, false},              // an unrecognised letter ends the switch
        {"-f -ok -cf", 4, false, true, true},
        {"\"-v\"", 3, false, false, false},           // inside quotes "-" starts nothing
        {"\"a -v\" -f", 3, false, true, false},
        {"name-v", 0, true, false, false},            // a "-" inside a word starts a switch
        {"-f\t-v", 0, true, true, false},
        {"-\tv", 3, false, false, false},             // a tab is no separator, but ends the switch
        {"\\-v", 3, false, false, false},             // an escaped "-" is plain text
        {"-\\v", 3, false, false, false},             // so is the letter after a backslash
        {"\\\\-v", 3, false, false, false},           // a skipped backslash escapes again
        {"-v\\", 0, true, false, false},              // a last backslash: the scan still ends
        {"-V -F -OK -CF", 3, false, false, false},    // letters are lower case only
        {"-f\0-v"s, 3, false, true, false},           // the scan stops at a NUL
    };
    for (const auto& c : cases) {
        run_settings parsed;
        parse_command_line(c.text, parsed);
        EXPECT_EQ(parsed.output_mode, c.output_mode) << '[' << c.text << ']';
        EXPECT_EQ(parsed.verbose, c.verbose) << '[' << c.text << ']';
        EXPECT_EQ(parsed.ignore_bad_files, c.ignore_bad_files) << '[' << c.text << ']';
        EXPECT_EQ(parsed.check_all_files, c.check_all_files) << '[' << c.text << ']';
    }
}

TEST(command_line, scans_at_most_the_limit) {
    // "-v" as the last two characters within the limit, then one character beyond it.
    std::string text(command_line_limit - 2, ' ');
    text += "-v";
    run_settings within;
    parse_command_line(text, within);
    EXPECT_TRUE(within.verbose);

    text.insert(0, " ");
    run_settings beyond;
    parse_command_line(text, beyond);
    EXPECT_FALSE(beyond.verbose);
}

TEST(command_line, any_bytes_are_safe) {
    std::string text;
    for (int i = 0; i < 4096; ++i)
        text += static_cast<char>((i * 7919) & 0xFF);
    run_settings parsed;
    parse_command_line(text, parsed);
    EXPECT_GE(parsed.output_mode, 0);
    EXPECT_LE(parsed.output_mode, 4);
}

TEST(command_line, joins_arguments_as_one_text) {
    const struct {
        std::vector<const char*> argv;
        std::string line;
    } cases[] = {
        {{"start"}, ""},
        {{"start", "-cf", "-v"}, "-cf -v"},
        {{"start", "a b"}, "\"a b\""},
        {{"start", ""}, "\"\""},
        {{"start", "say \"hi\""}, "\"say \\\"hi\\\"\""},
        {{"start", "c:\\dir\\"}, "c:\\dir\\"},
        {{"start", "a b\\"}, "\"a b\"\\"},
        {{"start", "a b\\\\"}, "\"a b\"\\\\"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(join_arguments(static_cast<int>(c.argv.size()), c.argv.data()), c.line);

    // An argument holding a space stays one word: its "-" is inside quotes.
    const char* argv[] = {"start", "x -v", "-f"};
    run_settings parsed;
    parse_command_line(join_arguments(3, argv), parsed);
    EXPECT_FALSE(parsed.verbose);
    EXPECT_TRUE(parsed.ignore_bad_files);
}

TEST(command_line, joining_then_scanning_gives_back_the_switches) {
    // Whatever the other arguments hold, the switches around them keep their meaning.
    const std::vector<const char*> others[] = {
        {"a b\\"}, {"a b\\\\"}, {"dir\\"}, {"\\"}, {"\\\\\\"}, {"\""}, {"x\\\""}, {"\"a b\""},
        {""}, {"\t\\"}, {"say \"hi\\\" -v\\"}, {"-\\"}, {"a b\\", "c d\\"},
    };
    const char* switches[][2] = {{"-cf", "-ok"}, {"-v", "-f"}, {"-cm", "-fok"}};
    for (const auto& other : others) {
        for (const auto& pair : switches) {
            run_settings expected;
            parse_command_line(std::string(pair[0]) + " " + pair[1], expected);
            std::vector<const char*> argv{"start", pair[0]};
            argv.insert(argv.end(), other.begin(), other.end());
            argv.push_back(pair[1]);
            std::string line = join_arguments(static_cast<int>(argv.size()), argv.data());
            run_settings parsed;
            parse_command_line(line, parsed);
            EXPECT_EQ(parsed.output_mode, expected.output_mode) << '[' << line << ']';
            EXPECT_EQ(parsed.verbose, expected.verbose) << '[' << line << ']';
            EXPECT_EQ(parsed.ignore_bad_files, expected.ignore_bad_files) << '[' << line << ']';
            EXPECT_EQ(parsed.check_all_files, expected.check_all_files) << '[' << line << ']';
        }
    }
}

}  // namespace
