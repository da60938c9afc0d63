// The real `start` over each language module, in a program folder of its own: the log lines of
// the start, and the module's greeting reaching the console as UTF-8, on standard error and on
// a terminal.
#include "tests/lang/module_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Runs `start -cd -v` in `folder` on a terminal of its own (a pseudo-terminal), answering its
// prompt for Enter; what the terminal showed.
std::string run_in_terminal(const module_folder& folder) {
    int terminal = -1;
    pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child < 0)
        return {};
    if (child == 0) {
        if (chdir(folder.path().c_str()) == 0) {
            setenv("DUVI_PLATFORM", "headless", 1);
            execl("./start", "./start", "-cd", "-v", static_cast<char*>(nullptr));
        }
        _exit(127);
    }
    std::string shown;
    bool answered = false;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd wait{terminal, POLLIN, 0};
        if (poll(&wait, 1, 100) <= 0)
            continue;
        char buffer[4096];
        ssize_t got = read(terminal, buffer, sizeof buffer);
        if (got <= 0)
            break;  // the program ended and the terminal closed
        shown.append(buffer, static_cast<std::size_t>(got));
        if (!answered && shown.find("<enter>") != std::string::npos) {
            answered = write(terminal, "\n", 1) == 1;
        }
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(terminal);
    return shown;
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

    // Both runs stop at the missing Dex, before any window.
    const std::string greeting = std::string("Language subsystem says \"") + GetParam().greeting + "\".";
    std::string console = run_start(folder, "-cd -v");
    EXPECT_NE(console.find(greeting), std::string::npos) << console;
    std::string terminal = run_in_terminal(folder);
    EXPECT_NE(terminal.find(greeting), std::string::npos) << terminal;
}

INSTANTIATE_TEST_SUITE_P(languages, start_with_module,
                         ::testing::Values(language_run{"cz", "Český jazykový modul je připraven."},
                                           language_run{"en", "English language module ready."}),
                         [](const auto& run) { return std::string(run.param.language); });

}  // namespace
