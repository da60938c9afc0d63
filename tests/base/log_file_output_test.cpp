// The log-file channel: banners, the message limit, lazy opening and appending across runs.
#include "base/log_file_output.h"
#include "base/write_folder.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

// True for the C library's 24-character calendar form, "Wed Jan  3 14:05:09 2024".
bool is_calendar_time(const std::string& t) {
    if (t.size() != 24)
        return false;
    // Only the form is checked. The underscore takes a space or a digit, since a day below 10 is
    // padded with a space, as in "Jan  3"; the colons and spaces must match exactly.
    const char* shape = "aaa aaa _d dd:dd:dd dddd";
    for (std::size_t i = 0; i < 24; ++i) {
        // isalpha and isdigit need a value in the range of unsigned char; a negative char would be
        // undefined behaviour.
        unsigned char c = static_cast<unsigned char>(t[i]);
        bool fits = shape[i] == 'a'   ? std::isalpha(c) != 0
                    : shape[i] == 'd' ? std::isdigit(c) != 0
                    : shape[i] == '_' ? (c == ' ' || std::isdigit(c) != 0)
                                      : c == static_cast<unsigned char>(shape[i]);
        if (!fits)
            return false;
    }
    return true;
}

// The log with every banner's time replaced by "<time>" (and checked for its form).
std::string masked(std::string text) {
    // After a replacement the search moves on by 4, past " AT ", to the inserted "<time>", so it
    // cannot find the same banner twice.
    for (std::size_t at = 0; (at = text.find(" AT ", at)) != std::string::npos; at += 4) {
        std::string time = text.substr(at + 4, 24);
        EXPECT_TRUE(is_calendar_time(time)) << time;
        text.replace(at + 4, 24, "<time>");
    }
    return text;
}

const std::string started = "\n\n--- (OV) LOGGING TO FILE STARTED AT <time> ---\n";
const std::string finished = "--- (OV) LOGGING TO FILE FINISHED AT <time> ---\n\n\n";

TEST(log_file_output, a_run_is_framed_by_banners_and_a_second_run_appends) {
    temp_folder folder;
    for (int run = 0; run < 2; ++run) {
        // Lives for one turn of the loop, so its destructor writes the closing banner before the
        // next run opens the file.
        log_file_output log;
        EXPECT_TRUE(log.open());
        EXPECT_FALSE(log.open()) << "already open";
        EXPECT_EQ(log.print("line %d\n", run), 7);
        EXPECT_EQ(log.print_error("error\n"), 6);
        EXPECT_EQ(log.print_info("info\n"), 5);
    }
    EXPECT_EQ(masked(folder.read("log.log")), started + "line 0\nerror\ninfo\n" + finished + started +
                                            "line 1\nerror\ninfo\n" + finished);
}

TEST(log_file_output, messages_above_the_limit_are_cut_and_marked) {
    temp_folder folder;
    {
        log_file_output log;
        log.open();
        EXPECT_EQ(log.print("%s", std::string(1000, 'a').c_str()), 1000);
        EXPECT_EQ(log.print("%s", std::string(1001, 'b').c_str()), 1000);
        EXPECT_EQ(log.print_error("%s", std::string(5000, 'c').c_str()), 1000);
    }
    std::string text = folder.read("log.log");
    EXPECT_NE(text.find(std::string(1000, 'a')), std::string::npos);
    EXPECT_NE(text.find(std::string(997, 'b') + "..."), std::string::npos);
    // Not even 998 letters in a row: the dots take the last three of the 1000 places.
    EXPECT_EQ(text.find(std::string(998, 'b')), std::string::npos);
    EXPECT_NE(text.find(std::string(997, 'c') + "..."), std::string::npos);
}

// A message cut at the limit keeps the line break it ended in, wherever that came from, so
// the next message still starts a line; one that ended in none still ends in none.
TEST(log_file_output, a_cut_message_keeps_its_line_end) {
    const std::string x(1500, 'x');
    const struct {
        const char* what;
        std::function<int(log_file_output&)> print;
        std::string cut;
    } cases[] = {
        {"line break in the format", [&](log_file_output& log) { return log.print("%s\n", x.c_str()); },
         std::string(996, 'x') + "...\n"},
        {"line break in the argument",
         [&](log_file_output& log) { return log.print_error("%s", (x + "\n").c_str()); },
         std::string(996, 'x') + "...\n"},
        {"two lines, the second cut",
         [&](log_file_output& log) { return log.print_info("a\n%s\n", x.c_str()); },
         "a\n" + std::string(994, 'x') + "...\n"},
        {"no line break", [&](log_file_output& log) { return log.print("%s", x.c_str()); },
         std::string(997, 'x') + "..."},
    };
    for (const auto& c : cases) {
        temp_folder folder;
        {
            log_file_output log;
            log.open();
            EXPECT_EQ(c.print(log), 1000) << c.what;
            log.print("next\n");
        }
        EXPECT_EQ(masked(folder.read("log.log")), started + c.cut + "next\n" + finished) << c.what;
    }
}

// A line printed in pieces reaches the file in one write, together with the whole lines
// before it: a second writer of the file can only come between lines.
TEST(log_file_output, lines_printed_in_pieces_are_written_whole) {
    temp_folder folder;
    log_file_output log;
    log.open();
    log.print("Column 1:");
    log.print("In data: {");
    for (int i = 0; i < 5; ++i)
        log.print(".");
    EXPECT_EQ(masked(folder.read("log.log")), started) << "nothing of an unfinished line is written";
    log.print("}\nand the start of the next");
    EXPECT_EQ(masked(folder.read("log.log")), started + "Column 1:In data: {.....}\n");
    log.close();
    EXPECT_EQ(masked(folder.read("log.log")), started + "Column 1:In data: {.....}\nand the start of the next" + finished)
        << "the rest is written at the close";
}

TEST(log_file_output, print_needs_an_open_file_but_errors_open_it) {
    temp_folder folder;
    {
        log_file_output log;
        // A plain line does not open the file and is lost, which the -1 reports. print_info below
        // does open it, so the start banner comes right before "first".
        EXPECT_EQ(log.print("lost\n"), -1);
        EXPECT_FALSE(log.close());
        EXPECT_EQ(log.print_info("first\n"), 6);
        EXPECT_EQ(log.print("kept\n"), 5);
    }
    EXPECT_EQ(masked(folder.read("log.log")), started + "first\nkept\n" + finished);
}

TEST(log_file_output, an_unwritable_folder_loses_lines_quietly) {
    temp_folder folder;
    folder.write("log.log/blocker", "");  // a folder where the file should be
    log_file_output log;
    // open succeeds because the file is not opened yet; the failure shows at the first write.
    // print_error tries to open it as well and also ends with -1.
    EXPECT_TRUE(log.open());
    EXPECT_EQ(log.print("lost\n"), -1);
    EXPECT_EQ(log.print_error("lost too\n"), -1);
    EXPECT_FALSE(log.close());
}

}  // namespace

namespace {

// A platform on which no program folder can be written, as for an installed program.
class read_only_program_folder : public headless_platform {
public:
    // False for every path, so the state folder has to be used despite this answer.
    bool folder_writable(const std::string&) override { return false; }
};

TEST(log_file_output, a_read_only_program_folder_logs_into_the_users_state_folder) {
    temp_folder home;
    temp_folder program;  // the last one made is the program folder
    std::unique_ptr<platform> previous = set_platform(std::make_unique<read_only_program_folder>());
    setenv("XDG_STATE_HOME", home.path().c_str(), 1);
    // Comes after the platform and the variable are set, so that the folder is chosen anew from
    // both.
    reset_write_folder();
    {
        log_file_output log;
        ASSERT_TRUE(log.open());
        log.print("line\n");
    }
    unsetenv("XDG_STATE_HOME");
    // Reset once more, after the variable is gone, so that the choice of home does not carry over
    // into later tests.
    reset_write_folder();
    set_platform(std::move(previous));

    EXPECT_FALSE(std::filesystem::exists(program.path() + "/log.log"));
    const std::string state = home.path() + "/" + program_state_name;
    // The notice about the folder stands once, after the opening banner and before the first line.
    EXPECT_EQ(masked(home.read(std::string(program_state_name) + "/log.log")),
              started + "--- (OV) The program folder " + program.path() + " cannot be written; the log is kept in " +
                  state + " ---\nline\n" + finished);
}

TEST(log_file_output, an_installed_program_folder_is_never_written_even_when_it_could_be) {
    // As root, who may write anywhere: the marker alone sends the log (and the developer
    // folder) to the state folder.
    temp_folder home;
    temp_folder program;
    program.write(installed_marker_name, "installed by the package\n");
    setenv("XDG_STATE_HOME", home.path().c_str(), 1);
    reset_write_folder();
    const write_folder where = program_write_folder();
    const std::string developer = write_path("develop/template.bin");
    {
        log_file_output log;
        ASSERT_TRUE(log.open());
        log.print("line\n");
    }
    unsetenv("XDG_STATE_HOME");
    reset_write_folder();

    const std::string state = home.path() + "/" + program_state_name;
    EXPECT_EQ(where.reason, write_reason::installed);
    EXPECT_EQ(developer, state + "/develop/template.bin");
    EXPECT_FALSE(std::filesystem::exists(program.path() + "/log.log"));
    EXPECT_EQ(masked(home.read(std::string(program_state_name) + "/log.log")),
              started + "--- (OV) The program is installed in " + program.path() + "; the log is kept in " + state +
                  " ---\nline\n" + finished);
}

TEST(log_file_output, a_writable_program_folder_keeps_the_log_beside_the_program) {
    temp_folder program;
    reset_write_folder();
    EXPECT_FALSE(program_write_folder().state_folder);
    EXPECT_EQ(program_write_folder().reason, write_reason::program_folder);
    EXPECT_EQ(write_path("log.log"), program.path() + "/log.log");
    // A folder where the marker would be marks nothing.
    std::filesystem::create_directory(program.path() + "/" + installed_marker_name);
    reset_write_folder();
    EXPECT_EQ(program_write_folder().reason, write_reason::program_folder);
}

}  // namespace
