// The `pck` command: create, list and extract round-trip through the program's own reader,
// and wrong command lines and inputs end with a message and a non-zero status.
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <sys/wait.h>

namespace {

// Runs the built program through the shell and judges it from outside, by exit status and captured
// text. Tests put files in a temporary folder, pass a command line to run_pck or run_in and
// compare the returned result. run_pck catches both output streams; run_in leaves standard output
// to the command. The captures land in the same folder, so a later run overwrites them.
// DUVI_PROGRAM_DIR has to name the program's folder.
struct result {
    int status;
    std::string out;
    std::string err;
};

// The shell splits the arguments, so a test passes an empty or spaced one by quoting it, as in
// list ''. With /dev/null as input the program cannot wait on a terminal.
result run_pck(const temp_folder& folder, const std::string& arguments) {
    const char* program_dir = std::getenv("DUVI_PROGRAM_DIR");
    // A failure here does not end the function, so the next line must replace a null pointer
    // before it becomes a std::string.
    EXPECT_NE(program_dir, nullptr);
    std::string command = "cd '" + folder.path() + "' && '" + std::string(program_dir ? program_dir : ".") +
                          "/pck' " + arguments + " >out.bin 2>err.txt </dev/null";
    int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code. A shell that did not exit normally
    // gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder.read("out.bin"), folder.read("err.txt")};
}

TEST(pck_tool, create_list_and_extract_round_trip) {
    temp_folder folder;
    std::string binary;
    for (int i = 0; i < 256; ++i)
        binary += static_cast<char>(i);
    folder.write("one.txt", "hello");
    folder.write("two.bin", binary);
    folder.write("empty", "");
    ASSERT_EQ(run_pck(folder, "create sub.pck one.txt two.bin empty").status, 0);

    result listed = run_pck(folder, "list sub.pck");
    EXPECT_EQ(listed.status, 0) << listed.err;
    std::istringstream lines(listed.out);
    int part = 0;
    long long stored = 0, inflated = 0;
    const long long sizes[] = {5, 256, 0};
    for (long long size : sizes) {
        ASSERT_TRUE(lines >> part >> stored >> inflated) << listed.out;
        EXPECT_EQ(inflated, size);
        // The stored count includes the four-byte size in front of the stream, so even the empty
        // part reaches 4.
        EXPECT_GE(stored, 4);
    }
    EXPECT_EQ(part, 2);

    EXPECT_EQ(run_pck(folder, "extract sub.pck 0").out, "hello");
    EXPECT_EQ(run_pck(folder, "extract sub.pck 1").out, binary);
    EXPECT_EQ(run_pck(folder, "extract sub.pck 2").out, "");
}

TEST(pck_tool, help_and_wrong_command_lines) {
    temp_folder folder;
    result help = run_pck(folder, "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: pck create OUT FILE..."), std::string::npos);

    folder.write("a.txt", "a");
    ASSERT_EQ(run_pck(folder, "create a.pck a.txt").status, 0);
    // Status 2 is for a command line that cannot be understood, 1 for one that fails while being
    // carried out. 4294967296 is 2 to the power 32; cut to 32 bits it would be 0, an existing
    // part. The quoted ' 1' has a leading space, which strtoul would skip but the program must
    // refuse.
    const struct {
        const char* arguments;
        int status;
        const char* message;  // expected in standard error
    } cases[] = {
        {"", 2, "usage:"},
        {"frobnicate x", 2, "usage:"},
        {"list", 2, "usage:"},
        {"extract a.pck", 2, "usage:"},
        {"extract a.pck x", 2, "bad part number x"},
        {"extract a.pck -1", 2, "bad part number -1"},
        {"extract a.pck 1", 1, "a.pck"},
        {"create out.pck missing.txt", 1, "cannot read missing.txt"},
        {"create out.pck", 1, "1 to 65535 parts"},
        {"list missing.pck", 1, "missing.pck"},
        {"list a.txt", 1, "a.txt"},
        {"list ''", 1, "pck: (no name): not an archive name"},
        {"extract '' 0", 1, "pck: (no name): not an archive name"},
        {"list sub/", 1, "pck: sub/: not an archive name"},
        {"extract a.pck 4294967296", 2, "bad part number 4294967296"},
        {"extract a.pck ' 1'", 2, "bad part number  1"},
        {"create out.pck .", 1, "cannot read .: is a folder"},
        {"create out.pck /dev/null", 1, "cannot read /dev/null: is not a regular file"},
    };
    for (const auto& c : cases) {
        result r = run_pck(folder, c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.arguments << ": " << r.err;
    }
}

// A shell command in the test's folder; its status, standard output and standard error.
result run_in(const temp_folder& folder, const std::string& command) {
    const char* program_dir = std::getenv("DUVI_PROGRAM_DIR");
    std::string pck = "'" + std::string(program_dir ? program_dir : ".") + "/pck'";
    // The shell opens err.txt before it runs the group in braces, so a command that changes or
    // deletes its folder still reports into the test's folder, and each step's errors are caught.
    std::string line = "cd '" + folder.path() + "' && PCK=" + pck + " && { " + command + "; } 2>err.txt";
    int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, "", folder.read("err.txt")};
}

TEST(pck_tool, lost_output_and_odd_places_end_with_a_message) {
    temp_folder folder;
    folder.write("a.txt", "a");
    ASSERT_EQ(run_pck(folder, "create a.pck a.txt").status, 0);
    // Writes to /dev/full fail for lack of space, and that must not pass as success. In the &&
    // chains the program runs last and gives the status; rmdir lets the next row create gone
    // again.
    const struct {
        const char* command;
        int status;
        const char* message;
    } cases[] = {
        {"$PCK list a.pck >/dev/full", 1, "pck: standard output: No space left on device"},
        {"$PCK extract a.pck 0 >/dev/full", 1, "pck: standard output: No space left on device"},
        {"$PCK --help >/dev/full", 1, "pck: standard output"},
        {"$PCK list a.pck >&-", 1, "pck: standard output"},
        // A working folder that was deleted: the archive is simply not there.
        {"mkdir gone && cd gone && rmdir ../gone && $PCK list a.pck >/dev/null", 1, "a.pck"},
        {"mkdir gone && cd gone && rmdir ../gone && $PCK extract '' 0 >/dev/null", 1, "not an archive name"},
    };
    for (const auto& c : cases) {
        result r = run_in(folder, c.command);
        EXPECT_EQ(r.status, c.status) << c.command << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.command << ": " << r.err;
    }
}

TEST(pck_tool, a_message_naming_a_long_path_is_cut_not_lost) {
    temp_folder folder;
    result r = run_pck(folder, "list " + std::string(1200, 'p'));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(std::string(100, 'p')), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("..."), std::string::npos) << r.err;
}

TEST(pck_tool, the_temporary_file_never_touches_a_file_of_the_user) {
    temp_folder folder;
    folder.write("a.txt", "a");
    folder.write("out.pck.tmp", "the user's own");
    folder.write("OUT.tmp", "the user's own too");
    ASSERT_EQ(run_pck(folder, "create out.pck a.txt").status, 0);
    EXPECT_EQ(folder.read("out.pck.tmp"), "the user's own");
    EXPECT_EQ(folder.read("OUT.tmp"), "the user's own too");
    EXPECT_EQ(run_pck(folder, "extract out.pck 0").out, "a");
    // Nothing is left beside the archive.
    result listing = run_in(folder, "LC_ALL=C ls > list.txt");
    EXPECT_EQ(listing.status, 0);
    // The shell creates err.txt and list.txt before ls runs, and out.bin comes from run_pck.
    // LC_ALL=C sorts by byte value, so OUT.tmp is first.
    EXPECT_EQ(folder.read("list.txt"), "OUT.tmp\na.txt\nerr.txt\nlist.txt\nout.bin\nout.pck\nout.pck.tmp\n");
}

TEST(pck_tool, list_marks_a_damaged_part) {
    temp_folder folder;
    // One part whose stream is garbage: size 5, then bytes that are no deflate stream.
    folder.write("bad.pck", std::string("\xA5\0\0\0\0\0\0\1\0\0\0\x10\0\0\0\x07\0\0\0\x05\xFF\xFF\xFF", 23));
    result listed = run_pck(folder, "list bad.pck");
    EXPECT_EQ(listed.status, 1);
    // The damaged part keeps its line, with 7 stored bytes: four for the size and three of
    // garbage.
    EXPECT_EQ(listed.out, "0\t7\tdamaged\n");
}

}  // namespace
