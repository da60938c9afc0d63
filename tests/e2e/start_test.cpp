// The real `start` in a folder of its own: the "-ok" check over a good and a damaged
// archive, the stop with its exit code and messages, "-f", and the console channels.
#include "tools/dex_compiler/dex_part_writer.h"
#include "tools/pck/pck_writer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <set>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_bytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A program folder holding a copy of `start`, a good "a.pck" with three parts and
// "data/b.pck" whose part 1 is damaged.
class start_folder : public ::testing::Test {
protected:
    void SetUp() override {
        const char* program_dir = std::getenv("DUVI_PROGRAM_DIR");
        ASSERT_NE(program_dir, nullptr) << "DUVI_PROGRAM_DIR names the built program folder";
        std::string pattern = (fs::temp_directory_path() / "duvi-start-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        fs::copy_file(fs::path(program_dir) / "start", m_folder / "start");

        std::string archive, error;
        ASSERT_TRUE(pck_build_archive({"first", "second", "third"}, archive, error)) << error;
        write_bytes(m_folder / "a.pck", archive);
        ASSERT_TRUE(pck_build_archive({"zero", "one", "two"}, archive, error)) << error;
        std::size_t at = archive.find(pck_compress_part("one"));
        ASSERT_NE(at, std::string::npos);
        archive[at + 4] = '\xFF';  // a reserved deflate block type
        write_bytes(m_folder / "data" / "b.pck", archive);
    }

    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    // Runs start with `arguments` on the headless backend, without input; the exit status. The
    // backend closes the Pokédex window after a second of its clock, which ends the run.
    int run(const std::string& arguments) {
        std::string command = "cd '" + m_folder.string() +
                              "' && DUVI_PLATFORM=headless DUVI_HEADLESS_CLOSE_MS=1000 timeout 120 ./start " +
                              arguments + " </dev/null >stdout.txt 2>stderr.txt";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string log() const { return read_text(m_folder / "log.log"); }
    std::string errors() const { return read_text(m_folder / "stderr.txt"); }

    fs::path m_folder;
};

// The exit code 0xBAD as a POSIX parent sees it: its low byte.
constexpr int stopped = 0xBAD & 0xFF;

void expect_lines(const std::string& text, const std::vector<std::string>& lines) {
    std::size_t from = 0;
    for (const std::string& line : lines) {
        std::size_t at = text.find(line, from);
        EXPECT_NE(at, std::string::npos) << "missing or out of order: [" << line << "]\n" << text;
        if (at != std::string::npos)
            from = at + line.size();
    }
}

TEST_F(start_folder, the_check_finds_the_damaged_part_and_stops) {
    EXPECT_EQ(run("-ok -cf"), stopped);
    std::string text = log();
    expect_lines(text, {"--- (OV) LOGGING TO FILE STARTED AT ",
                        "Kontrola souboru...\n",
                        "Checking all .pck files thanks to -ok switch:\n",
                        "Dir ./:\n",
                        "  File a.pck: 3 parts\n",
                        "Dir data/:\n",
                        "  File data/b.pck: 3 parts\n",
                        " ! Part 1 of file data/b.pck is corrupt!\n",
                        "Check done.\n",
                        "Zkontrolovano.\n",
                        "-Bad file dump-\n",
                        "File: data/b.pck\n - Problem(s): [Corrupt data] \n - Problem severity: 3 (Bad)\n"
                        " - Bad sector list: 1 \n",
                        "-End of bad file dump-\n",
                        "There were some bad files, stopping program.\n",
                        "Jeden nebo vice potrebnych souboru nebylo nalezeno, nebo v nich byly chyby.\n",
                        "Terminating.\n",
                        "--- (OV) LOGGING TO FILE FINISHED AT "});
    EXPECT_EQ(text.find("a.pck\n - Problem"), std::string::npos) << "the good archive is not in the dump";
    // The headless backend prints the user message box on standard error.
    expect_lines(errors(), {"[ERROR] ", "Bohuzel, Orlivo se ted musi vypnout :(\n"});
}

TEST_F(start_folder, ignoring_bad_files_runs_on_to_a_normal_end) {
    EXPECT_EQ(run("-ok -cf -f"), 0);
    std::string text = log();
    expect_lines(text, {" ! Part 1 of file data/b.pck is corrupt!\n",
                        "-Bad file dump-\n",
                        "There were some bad files, but the ignore option is turned on.\n",
                        "-Bad file dump-\n",
                        "There were some bad files, but the ignore option is turned on.\n",
                        "--- (OV) LOGGING TO FILE FINISHED AT "});
    EXPECT_EQ(text.find("stopping program"), std::string::npos);
    EXPECT_EQ(errors().find("[ERROR]"), std::string::npos);
}

TEST_F(start_folder, a_second_run_appends_to_the_log) {
    run("-cf");
    run("-cf");
    std::string text = log();
    std::size_t first = text.find("LOGGING TO FILE STARTED");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(text.find("LOGGING TO FILE STARTED", first + 1), std::string::npos);
}

TEST_F(start_folder, the_console_without_a_terminal_is_standard_error) {
    // The stop path waits for Enter in console mode; an input that has ended lets it go on.
    EXPECT_EQ(run("-ok -cd"), stopped);
    expect_lines(errors(), {"--CONS: Console started.\n", "Dir data/:\n", " ! Part 1 of file data/b.pck is corrupt!\n",
                            "Terminating.\n", "Press <enter> to continue..."});
    EXPECT_FALSE(fs::exists(m_folder / "log.log"));
}

TEST_F(start_folder, the_tester_console_shows_only_errors_and_messages) {
    EXPECT_EQ(run("-ok -ct"), stopped);
    std::string text = errors();
    expect_lines(text, {"--- TESTER INFO ---\n", "Kontrola souboru...\n", "Zkontrolovano.\n",
                        "Jeden nebo vice potrebnych souboru nebylo nalezeno"});
    EXPECT_EQ(text.find("--CONS:"), std::string::npos);
    EXPECT_EQ(text.find("Dir ./:"), std::string::npos);
    EXPECT_EQ(text.find("Press <enter>"), std::string::npos) << "only the console waits";
}

// A copy of the whole built program folder, below a folder whose name holds a backslash, so
// that every run also shows that the program finds its folder by "/" alone.
class full_program : public ::testing::Test {
protected:
    void SetUp() override {
        const char* program_dir = std::getenv("DUVI_PROGRAM_DIR");
        ASSERT_NE(program_dir, nullptr);
        std::string pattern = (fs::temp_directory_path() / "duvi-full-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_outer = pattern;
        m_folder = m_outer / "app\\copy";
        fs::create_directories(m_folder);
        // Without the two language archives beside it, "lang.pck" is the language archive
        // whatever the locale of the machine (which would otherwise choose one of them).
        for (const auto& entry : fs::directory_iterator(program_dir)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && name != "lang_cz.pck" && name != "lang_en.pck")
                fs::copy_file(entry.path(), m_folder / name);
        }
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(m_outer, ignored);
    }
    // Runs start with `arguments` and the environment `environment` (headless unless it says
    // otherwise); the exit status, or -1 when it did not end by itself within 60 seconds.
    int run(const std::string& arguments, const std::string& environment = "DUVI_PLATFORM=headless") {
        std::string command = "cd '" + m_folder.string() + "' && env " + environment + " timeout 60 ./start " +
                              arguments + " </dev/null >stdout.txt 2>stderr.txt";
        int status = std::system(command.c_str());
        return WIFEXITED(status) && WEXITSTATUS(status) != 124 ? WEXITSTATUS(status) : -1;
    }
    std::string log() const { return read_text(m_folder / "log.log"); }
    std::string errors() const { return read_text(m_folder / "stderr.txt"); }

    fs::path m_outer;
    fs::path m_folder;
};

TEST_F(full_program, missing_and_damaged_data_stop_the_run_with_the_user_message) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> arrange;
        const char* dump;  // the record of the bad file in the log's dump
    } cases[] = {
        {"no Dex archive at all",
         [](const fs::path& f) {
             fs::remove(f / "dxpokemon.pck");
             fs::remove(f / "dxmoves.pck");
         },
         "File: dxpokemon.pck\n - Problem(s): [File not found] \n"},
        {"no font archive", [](const fs::path& f) { fs::remove(f / "ovuifont.pck"); },
         "File: ovuifont.pck\n - Problem(s): [File not found] \n"},
        {"no icon archive", [](const fs::path& f) { fs::remove(f / "pkdxicos.pck"); },
         "File: pkdxicos.pck\n - Problem(s): [File not found] \n"},
        {"no palette archive", [](const fs::path& f) { fs::remove(f / "ovuinpal.pck"); },
         "File: ovuinpal.pck\n - Problem(s): [File not found] \n"},
        {"a language module cut to 4 kB", [](const fs::path& f) { fs::resize_file(f / "lang_cz.so", 4096); },
         "File: lang_cz.so\n - Problem(s): [Corrupt data] \n"},
        {"a language module cut to 5 %",
         [](const fs::path& f) { fs::resize_file(f / "lang_cz.so", fs::file_size(f / "lang_cz.so") / 20); },
         "File: lang_cz.so\n - Problem(s): [Corrupt data] \n"},
        {"a damaged lang.pck", [](const fs::path& f) { write_bytes(f / "lang.pck", std::string(64, 'x')); },
         "File: lang.pck\n - Problem(s): [Corrupt header] \n"},
        {"a named pipe as archive", [](const fs::path& f) { mkfifo((f / "dxextra.pck").c_str(), 0600); },
         "File: dxextra.pck\n - Problem(s): [Corrupt header] \n"},
        // A Pokémon table whose only record has a name and nothing else would be an empty list.
        {"a Pokémon archive without a whole Pokémon",
         [](const fs::path& f) {
             std::string error;
             EXPECT_TRUE(pck_write_archive((f / "dxpokemon.pck").string(),
                                           {dex_string_part(0, 0x100, 1, {"Bulbasaur"})}, error))
                 << error;
         },
         "File: dxpokemon.pck\n - Problem(s): [Corrupt data] \n"},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        c.arrange(m_folder);
        EXPECT_EQ(run("-cf"), stopped) << c.what << "\n" << errors();
        std::string text = log();
        expect_lines(text, {"-Bad file dump-\n", c.dump, "There were some bad files, stopping program.\n"});
        // The headless backend prints the user message box on standard error.
        expect_lines(errors(), {"[ERROR] ", "Bohuzel, Orlivo se ted musi vypnout :(\n"});
        EXPECT_FALSE(fs::exists(m_outer / "log.log")) << c.what << ": nothing is written above the program folder";
    }
}

// A Dex archive that cannot be opened is reported once, by its name: asking the failed
// handle for its parts would add a report naming the handle ("#FFFFFFFF").
TEST_F(full_program, an_archive_that_cannot_be_opened_is_named_once) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> arrange;
        const char* report;
    } cases[] = {
        {"a named pipe", [](const fs::path& f) { mkfifo((f / "dxpokemon.pck").c_str(), 0600); },
         "File name='dxpokemon.pck', sector=-1, severity=3, problem=0x4"},
        // The search for Dex archives passes over folders: it is missing.
        {"a folder", [](const fs::path& f) { fs::create_directory(f / "dxpokemon.pck"); },
         "File name='dxpokemon.pck', sector=-1, severity=3, problem=0x8"},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        fs::remove(m_folder / "dxpokemon.pck");
        c.arrange(m_folder);
        EXPECT_EQ(run("-cf"), stopped) << c.what;
        const std::string text = log();
        EXPECT_NE(text.find(c.report), std::string::npos) << c.what;
        EXPECT_EQ(text.find("File name='#"), std::string::npos) << c.what << ": a handle is no file name";
    }
}

TEST_F(full_program, the_check_covers_what_is_missing_too) {
    fs::remove(m_folder / "ovuidxbg.pck");
    EXPECT_EQ(run("-ok -cf"), stopped);
    expect_lines(log(), {"Check done.\n", "File: ovuidxbg.pck\n - Problem(s): [File not found] \n"});
}

TEST_F(full_program, no_display_is_said_and_ends_with_a_failure) {
    for (const char* environment : {"-u DISPLAY DUVI_PLATFORM=sdl", "DISPLAY=:9999 DUVI_PLATFORM=sdl"}) {
        for (const char* arguments : {"-cf", "", "-cd"}) {
            fs::remove(m_folder / "log.log");
            int status = run(arguments, environment);
            EXPECT_NE(status, 0) << environment << arguments;
            EXPECT_NE(status, -1) << environment << arguments << ": it ends by itself";
            std::string said = errors();
            std::size_t at = said.find("The display cannot be opened: ");
            EXPECT_NE(at, std::string::npos) << environment << arguments << "\n" << said;
            EXPECT_EQ(said.find("The display cannot be opened: ", at + 1), std::string::npos) << "said once";
            if (std::string(arguments) == "-cf") {
                EXPECT_NE(log().find("The display cannot be opened: "), std::string::npos) << environment;
            }
        }
    }
}

TEST_F(full_program, a_log_that_cannot_be_written_is_said_once) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> arrange;
    } cases[] = {
        {"a named pipe", [](const fs::path& f) { mkfifo((f / "log.log").c_str(), 0600); }},
        {"a folder", [](const fs::path& f) { fs::create_directory(f / "log.log"); }},
        {"the full device", [](const fs::path& f) { fs::create_symlink("/dev/full", f / "log.log"); }},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        c.arrange(m_folder);
        fs::remove(m_folder / "dxmoves.pck");  // a short run: it stops at the first check
        EXPECT_EQ(run("-cf"), stopped) << c.what;
        std::string text = errors();
        std::size_t at = text.find("The log file ");
        ASSERT_NE(at, std::string::npos) << c.what << "\n" << text;
        EXPECT_NE(text.find("log.log cannot be written: ", at), std::string::npos) << c.what << "\n" << text;
        EXPECT_EQ(text.find("The log file ", at + 1), std::string::npos) << c.what << ": said once";
    }
}

// DUVI_SCALE is read when the window system is made, before the output channel exists; an
// unusable value is still said in the log, once, and the run goes on at the screen's density.
TEST_F(full_program, an_unusable_scale_is_said_in_the_log) {
    for (const char* value : {"7", "0", "two", "2x"}) {
        fs::remove(m_folder / "log.log");
        const std::string environment =
            std::string("DUVI_PLATFORM=headless DUVI_HEADLESS_CLOSE_MS=100 DUVI_SCALE='") + value + "'";
        EXPECT_EQ(run("-cf", environment), 0) << value << "\n" << errors();
        const std::string text = log();
        const std::string line = std::string("--DUVI: DUVI_SCALE \"") + value + "\" is not 1, 2 or 3; the screen's density decides.\n";
        const std::size_t at = text.find(line);
        EXPECT_NE(at, std::string::npos) << value;
        EXPECT_EQ(text.find(line, at + 1), std::string::npos) << value << ": said once";
    }
}

// The window's journal goes only to a regular file: a named pipe (read or not), a folder or a
// device is refused with a message, and the run neither waits on it nor fails for it.
TEST_F(full_program, a_journal_that_is_no_regular_file_is_refused) {
    const struct {
        const char* what;
        const char* path;
        std::function<void(const fs::path&)> arrange;
        const char* reader;  // a shell command run beside start, or empty
    } cases[] = {
        {"a named pipe", "journal", [](const fs::path& f) { mkfifo((f / "journal").c_str(), 0600); }, ""},
        {"a named pipe with a reader", "journal", [](const fs::path& f) { mkfifo((f / "journal").c_str(), 0600); },
         "(timeout 30 cat journal >/dev/null &);"},
        {"a folder", "journal", [](const fs::path& f) { fs::create_directory(f / "journal"); }, ""},
        {"a device", "/dev/null", [](const fs::path&) {}, ""},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        c.arrange(m_folder);
        const std::string command = "cd '" + m_folder.string() + "' && " + c.reader +
                                    " env DUVI_PLATFORM=headless DUVI_HEADLESS_CLOSE_MS=100 DUVI_DEX_JOURNAL='" +
                                    c.path + "' timeout 60 ./start -cf </dev/null >stdout.txt 2>stderr.txt";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.what;
        EXPECT_EQ(WEXITSTATUS(status), 0) << c.what << ": 124 is a run that waited on the journal\n" << errors();
        const std::string line = std::string("The journal ") + c.path + " cannot be written: ";
        EXPECT_NE(errors().find(line), std::string::npos) << c.what << "\n" << errors();
        EXPECT_NE(log().find(line), std::string::npos) << c.what;
    }
}

// Two runs in one program folder append to one "log.log": the lines of both, each whole, so
// every line of the shared log is a line that one run alone writes too.
TEST_F(full_program, two_runs_at_once_mix_their_logs_only_between_lines) {
    // Times, addresses and handles differ from run to run: lines are compared without digits
    // (hexadecimal ones too).
    auto lines_without_digits = [](const std::string& text) {
        std::vector<std::string> lines;
        std::string line;
        for (char c : text) {
            if (c == '\n') {
                lines.push_back(line);
                line.clear();
            } else if ((c < '0' || c > '9') && (c < 'A' || c > 'F')) {
                line += c;
            }
        }
        lines.push_back(line);
        return lines;
    };
    const std::string environment = "DUVI_PLATFORM=headless DUVI_HEADLESS_CLOSE_MS=500";
    ASSERT_EQ(run("-cf", environment), 0) << errors();
    const std::vector<std::string> alone = lines_without_digits(log());
    const std::set<std::string> known(alone.begin(), alone.end());
    fs::remove(m_folder / "log.log");
    const std::string one = "env " + environment + " timeout 60 ./start -cf </dev/null";
    const std::string command =
        "cd '" + m_folder.string() + "' && { " + one + " & " + one + " & wait; } >stdout.txt 2>stderr.txt";
    ASSERT_EQ(std::system(command.c_str()), 0) << errors();
    const std::vector<std::string> both = lines_without_digits(log());
    EXPECT_EQ(both.size(), 2 * alone.size() - 1);
    int broken = 0;
    for (const std::string& line : both)
        if (!known.count(line) && ++broken <= 5)
            ADD_FAILURE() << "a line no run writes: " << line.substr(0, 200);
    EXPECT_EQ(broken, 0);
}

TEST_F(full_program, a_log_that_fills_the_disk_is_said_once) {
    // A file size limit of 2 kB stands for a full disk: writes beyond it fail (EFBIG), and the
    // verbose trace of the start is far longer.
    fs::remove(m_folder / "dxmoves.pck");
    std::string command = "cd '" + m_folder.string() + "' && trap '' XFSZ && ulimit -f 2 && "
                          "DUVI_PLATFORM=headless timeout 60 ./start -cf -v </dev/null >stdout.txt 2>stderr.txt";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), stopped);
    std::string text = errors();
    std::size_t at = text.find("log.log cannot be written: File too large\n");
    EXPECT_NE(at, std::string::npos) << text;
    EXPECT_EQ(text.find("The log file ", at + 1), std::string::npos) << "said once\n" << text;
}

}  // namespace
