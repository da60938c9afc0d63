// The `dexdump` command: wrong folders, wrong numbers and lost output end with a message and
// a non-zero status instead of an empty success.
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

// The exit status of the shell line and what the command wrote to standard error. A status of -1
// means the shell did not exit normally, and it matches none of the expected 0, 1 and 2.
struct result {
    int status;
    std::string err;
};

// A shell command in the test's folder with $DEXDUMP naming the program.
result run_in(const temp_folder& folder, const std::string& command) {
    const char* program_dir = std::getenv("DUVI_PROGRAM_DIR");
    EXPECT_NE(program_dir, nullptr);
    // The braces make one group, so the redirection covers a command of several parts. The shell
    // opens err.txt in the test's folder before the group starts, so a command that changes folder
    // itself, as the one with rmdir does, still leaves its messages where they are read below.
    std::string line = "cd '" + folder.path() + "' && DEXDUMP='" + std::string(program_dir ? program_dir : ".") +
                       "/dexdump' && { " + command + "; } 2>err.txt";
    int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder.read("err.txt")};
}

TEST(dexdump_tool, wrong_folders_numbers_and_lost_output_fail_with_a_message) {
    temp_folder folder;
    folder.write("file.txt", "not a folder");
    // This has to be written before the chmod takes the folder's permissions away.
    folder.write("locked/x", "");
    ::chmod((folder.path() + "/locked").c_str(), 0);
    bool locks_work = ::geteuid() != 0;  // the superuser reads every folder
    // Status 2 stands for a refused argument and 1 for a run that fails. 4294967321 is 2^32 + 25,
    // which would pass as record 25 if it were cut to 32 bits. /dev/full refuses writes for lack
    // of space, so its cases show that lost output is noticed.
    const struct {
        const char* command;
        int status;
        const char* message;
    } cases[] = {
        {"$DEXDUMP --dir missing >/dev/null", 1, "dexdump: missing: No such file or directory"},
        {"$DEXDUMP --dir file.txt >/dev/null", 1, "dexdump: file.txt: Not a directory"},
        {"$DEXDUMP --dir '' >/dev/null", 2, "dexdump: --dir needs a folder"},
        {"$DEXDUMP --record 4294967321 >/dev/null", 2, "not a record number: 4294967321"},
        {"$DEXDUMP --record -1 >/dev/null", 2, "not a record number: -1"},
        {"$DEXDUMP --record 1x >/dev/null", 2, "not a record number: 1x"},
        {"$DEXDUMP >/dev/full", 1, "dexdump: standard output: No space left on device"},
        {"$DEXDUMP --encounters >/dev/full", 1, "dexdump: standard output: No space left on device"},
        {"$DEXDUMP --help >/dev/full", 1, "dexdump: standard output"},
        {"mkdir gone && cd gone && rmdir ../gone && $DEXDUMP --dir . --record 0 >/dev/null", 1, "dexdump: no record 0"},
    };
    for (const auto& c : cases) {
        result r = run_in(folder, c.command);
        EXPECT_EQ(r.status, c.status) << c.command << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.command << ": " << r.err;
    }
    if (locks_work) {
        result r = run_in(folder, "$DEXDUMP --dir locked >/dev/null");
        // EXPECT, unlike ASSERT, goes on after a failure, so the chmod below still gives the
        // folder its permissions back.
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_NE(r.err.find("dexdump: locked: Permission denied"), std::string::npos) << r.err;
    }
    ::chmod((folder.path() + "/locked").c_str(), 0700);
}

// The encounter rows of one Pokémon: Snorlax woken by the Poké Flute, its conditions and the
// starter's name spelt as the table spells it.
TEST(dexdump_tool, encounters_of_one_pokemon) {
    temp_folder folder;
    result r = run_in(folder, "$DEXDUMP --encounters --record 143 > out.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string out = folder.read("out.txt");
    EXPECT_NE(out.find("{\"record\": 143, \"version\": \"red\", \"location\": \"Route 12\", \"area\": \"\", "
                       "\"method\": \"pokeflute\", \"conditions\": [], \"min_level\": 30, \"max_level\": 30, "
                       "\"chance\": 100}\n"),
              std::string::npos)
        << out;
    // No row of another record may slip in. The search text has no comma after the number, so it
    // rules out 250 to 259 as well.
    EXPECT_EQ(out.find("\"record\": 25"), std::string::npos);
    r = run_in(folder, "$DEXDUMP --encounters --record 243 > out.txt");
    EXPECT_NE(folder.read("out.txt").find("\"conditions\": [\"starter-squirtle\", \"story-progress-beat-elite-four-round-two\"]"),
              std::string::npos)
        << folder.read("out.txt");
}

}  // namespace
