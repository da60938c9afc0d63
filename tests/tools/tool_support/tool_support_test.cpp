// Numbers with their ranges, files read only when regular, and the report of a main that
// would otherwise abort.
#include "tools/tool_support/tool_support.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace {

// Pins down the three helpers the command-line tools lean on: number parsing, file reading and the
// wrapper around a tool's main. The first two tests walk tables of cases, comparing the result and
// the output arguments, so a refusal is checked for what it leaves behind as well as for its
// return value. The last test captures standard error around failing callbacks and checks the text
// printed and the exit status.
TEST(tool_support, numbers_are_whole_decimal_texts_within_their_range) {
    using namespace std::string_literals;
    const struct {
        std::string text;
        long long min, max;
        bool ok;
        long long value;
    } cases[] = {
        {"0", 0, 9, true, 0},
        {"65535", 0, 65535, true, 65535},
        {"65536", 0, 65535, false, 0},
        {"-5", -5, 5, true, -5},
        {"-6", -5, 5, false, 0},
        {"99999999999", -2147483648LL, 2147483647LL, false, 0},
        {"4294967321", 0, 2147483647LL, false, 0},
        {"99999999999999999999999", 0, 1, false, 0},  // beyond long long
        {"", 0, 9, false, 0},
        {" 1", 0, 9, false, 0},
        {"1 ", 0, 9, false, 0},
        {"+1", 0, 9, false, 0},
        {"0x10", 0, 99, false, 0},
        {"1e3", 0, 9999, false, 0},
        {"380\0"s, 0, 999, false, 0},
        {"12abc", 0, 99, false, 0},
    };
    for (const auto& c : cases) {
        long long value = 0;
        EXPECT_EQ(parse_number(c.text, c.min, c.max, value), c.ok) << '[' << c.text << ']';
        // Failing rows expect 0, so a number that was read but is out of range, such as -6, must
        // not reach the caller.
        EXPECT_EQ(value, c.value) << '[' << c.text << ']';
    }
}

TEST(tool_support, only_regular_files_are_read) {
    temp_folder folder;
    folder.write("a.txt", "hello");
    // One byte more than the limit of 99 passed below.
    folder.write("big.bin", std::string(100, 'x'));
    std::filesystem::create_directory(folder.path() + "/sub");
    const struct {
        std::string path;
        bool ok;
        std::string reason;
    } cases[] = {
        {folder.path() + "/a.txt", true, ""},
        {folder.path() + "/sub", false, folder.path() + "/sub: is a folder, not a file"},
        {folder.path() + "/missing", false, folder.path() + "/missing: No such file or directory"},
        {"/dev/null", false, "/dev/null: is not a regular file"},
        {"", false, "(no name): No such file or directory"},
        {std::string(100000, 'n'), false, std::string(100000, 'n') + ": File name too long"},
        {folder.path() + "/big.bin", false, folder.path() + "/big.bin: larger than 99 bytes"},
    };
    for (const auto& c : cases) {
        std::string data, reason;
        EXPECT_EQ(read_regular_file(c.path, data, reason, 99), c.ok) << c.path.substr(0, 80);
        EXPECT_EQ(reason, c.reason) << c.path.substr(0, 80);
        if (c.ok) {
            EXPECT_EQ(data, "hello");
        }
    }
}

TEST(tool_support, a_thrown_failure_becomes_a_report_and_status_1) {
    testing::internal::CaptureStderr();
    int status = run_tool("tool", [] {
        return static_cast<int>(std::filesystem::file_size(std::string(100000, 'l') + "/x"));
    });
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(err.rfind("tool: " + std::string(100000, 'l') + "/x: File name too long\n", 0), 0u) << err.substr(0, 80);

    testing::internal::CaptureStderr();
    // The return type is spelled out because a body that only throws would deduce void.
    status = run_tool("tool", []() -> int { throw std::runtime_error("broken"); });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "tool: broken\n");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(run_tool("tool", [] { return 7; }), 7);
}

}  // namespace
