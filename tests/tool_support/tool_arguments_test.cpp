// Every tool's command line: numbers out of range, and places that are no files, end with a
// message and the tool's wrong-argument or failure status, never an abort or a success.
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>

namespace {

struct result {
    int status;  // the exit status; 128 + the signal for a program killed by one
    std::string err;
};

// A shell command in the test's folder; $APP and $TOOLS name the program and tools folders.
result run_in(const temp_folder& folder, const std::string& command) {
    // ASSERT cannot be used in a function that returns a value, so a missing variable is recorded
    // as a failure and "." stands in below, as a string cannot be built from null.
    const char* program_dir = std::getenv("DUVI_PROGRAM_DIR");
    EXPECT_NE(program_dir, nullptr);
    // The braces let the redirections cover the whole command. They are opened before it runs, so
    // err.txt stays in the test's folder even when the command changes to another one.
    std::string line = "cd '" + folder.path() + "' && APP='" + std::string(program_dir ? program_dir : ".") +
                       "' && TOOLS='" DUVI_TOOLS_DIR "' && { " + command + "; } >out.txt 2>err.txt </dev/null";
    int status = std::system(line.c_str());
    // An abort (signal 6) gives 134, which differs from the 1 and 2 the cases expect.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), folder.read("err.txt")};
}

TEST(tool_arguments, numbers_out_of_range_are_wrong_arguments) {
    temp_folder folder;
    // Some numbers are picked to look valid once cut to 32 bits: 4294967318 is 2^32 + 22 and
    // 4294967299 is 2^32 + 3, which would turn into the accepted arguments 22 and 3. 99999999999
    // is too large for 32 bits but fits in 64.
    const struct {
        const char* command;
        int status;
        const char* message;
    } cases[] = {
        {"DUVI_PLATFORM=headless $APP/skinview 3 22 --min 99999999999x1 --png x.png", 2, "skinview"},
        {"DUVI_PLATFORM=headless $APP/skinview 3 22 --min 1x99999999999 --png x.png", 2, "skinview"},
        {"DUVI_PLATFORM=headless $APP/skinview 3 22 --min 10x --png x.png", 2, "skinview"},
        {"DUVI_PLATFORM=headless $APP/skinview 3 4294967318 --png x.png", 2, "skinview"},
        {"DUVI_PLATFORM=headless $APP/skinview 4294967299 22 --png x.png", 2, "skinview"},
        {"DUVI_PLATFORM=headless $TOOLS/duvi-demo --at 99999999999,5", 2, "duvi-demo: unknown or incomplete option '--at'"},
        {"DUVI_PLATFORM=headless $TOOLS/duvi-demo --at 5,", 2, "duvi-demo: unknown or incomplete option '--at'"},
        {"$APP/pck extract x.pck 99999999999", 2, "pck: bad part number 99999999999"},
        {"$APP/dexdump --record 4294967321", 2, "dexdump: not a record number: 4294967321"},
        {"$TOOLS/skin_compiler --source s --out o --icons 99999999999", 2, "usage: skin_compiler"},
        {"$TOOLS/font_compiler --size 99999999999", 2, "font_compiler: --size: 99999999999 is not a pixel size"},
        {"$TOOLS/font_compiler --size ''", 2, "font_compiler: --size:  is not a pixel size"},
    };
    for (const auto& c : cases) {
        result r = run_in(folder, c.command);
        EXPECT_EQ(r.status, c.status) << c.command << ": " << r.err.substr(0, 300);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.command << ": " << r.err.substr(0, 300);
    }
}

TEST(tool_arguments, places_that_are_no_files_are_reported) {
    temp_folder folder;
    // The empty manifest makes `skin` a folder that exists, which the cases then name where a file
    // is expected.
    folder.write("skin/manifest.txt", "");
    // Status 1 is expected here, not 2, since the arguments are well formed and only the places
    // are wrong. The printf call prints one x for each of 5000 numbers, far beyond the usual limit
    // for a file name. The `gone` cases delete the folder they stand in, so the tool starts
    // without a valid working directory; this also lets the next case create it again.
    const struct {
        const char* command;
        int status;
        const char* message;
    } cases[] = {
        {"$TOOLS/skin_compiler --source skin --out o --species skin", 1, "skin:0: cannot read the file: is a folder"},
        {"$TOOLS/skin_compiler --source skin --out o --dex skin", 1, "skin:0: cannot read the file: is a folder"},
        {"$TOOLS/skin_compiler --source \"$(printf 'x%.0s' $(seq 1 5000))\" --out o", 1, "File name too long"},
        {"$TOOLS/lang_compiler --out x.pck skin", 1, "lang_compiler: skin: is a folder, not a file"},
        {"$TOOLS/lang_compiler --out x.pck /dev/null", 1, "lang_compiler: /dev/null: is not a regular file"},
        {"mkdir gone && cd gone && rmdir ../gone && $APP/pck list a.pck", 1, "a.pck"},
        {"mkdir gone && cd gone && rmdir ../gone && $APP/dexdump --record 0", 1, "dexdump: no record 0"},
    };
    for (const auto& c : cases) {
        result r = run_in(folder, c.command);
        EXPECT_EQ(r.status, c.status) << c.command << ": " << r.err.substr(0, 300);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.command << ": " << r.err.substr(0, 300);
    }
}

}  // namespace
