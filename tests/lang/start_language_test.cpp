// The real `start` over each language module, in a program folder of its own: the log lines of
// the start, and the module's Czech greeting reaching the console as UTF-8.
#include "tests/lang/module_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

// Runs `start` in `folder` with the given switches; standard output and error together.
std::string run_start(const module_folder& folder, const std::string& switches) {
    std::string command = "cd '" + folder.path() + "' && DUVI_PLATFORM=headless timeout 60 ./start " + switches +
                          " </dev/null 2>&1";
    std::string out;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, got);
        pclose(pipe);
    }
    return out;
}

struct language_run {
    const char* language;
    const char* greeting;  // as the console shows it
};

void PrintTo(const language_run& run, std::ostream* out) { *out << run.language; }

class start_with_module : public ::testing::TestWithParam<language_run> {};

TEST_P(start_with_module, logs_the_version_and_the_start) {
    module_folder folder;
    folder.copy_in(DUVI_START_PROGRAM, "start");
    std::filesystem::permissions(std::filesystem::path(folder.path()) / "start", std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    folder.install(GetParam().language);

    run_start(folder, "-cf -v");
    std::string log = read_file(folder.path() + "/log.log");
    EXPECT_NE(log.find("The version of the language subsystem is 0001.0000. "
                       "Starting language subsystem with function adress "),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("Language subsystem's test succeeded (00010000, 000004E2)."), std::string::npos);
    EXPECT_EQ(log.find("File name='lang"), std::string::npos) << "no bad-file report names the language files";

    std::string console = run_start(folder, "-cd -v");  // stops at the missing Dex, before any window
    EXPECT_NE(console.find(std::string("Language subsystem says \"") + GetParam().greeting + "\"."),
              std::string::npos)
        << console;
}

INSTANTIATE_TEST_SUITE_P(languages, start_with_module,
                         ::testing::Values(language_run{"cz", "Český jazykový modul je připraven."},
                                           language_run{"en", "English language module ready."}),
                         [](const auto& run) { return std::string(run.param.language); });

}  // namespace
