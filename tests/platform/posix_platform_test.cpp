// The system half of the platform: wildcards, directory search, the terminal colours, the
// console's input on a pipe, libraries and errors.
#include "platform/headless/headless_platform.h"
#include "platform/posix/posix_platform.h"
#include "platform/posix/posix_terminal.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <elf.h>
#include <fstream>
#include <link.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The pattern has to cover the whole name, and case is ignored on both sides. A star may stand for
// nothing, as in dx*.pck against dx.pck, while a question mark takes exactly one character. The
// row with many stars and no b in the name has a great number of ways to split it, and has to fail
// after all of them.
TEST(wildcard_match, stars_question_marks_and_case) {
    const struct {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.pck", "dx1.pck", true},   {"*.pck", "DX1.PCK", true},   {"*.pck", "dx1.pckx", false},
        {"*.pck", ".pck", true},      {"dx*.pck", "dx.pck", true},  {"dx*.pck", "adx1.pck", false},
        {"?", "a", true},             {"?", "", false},             {"??", "a", false},
        {"*", "", true},              {"*", "anything", true},      {"", "", true},
        {"", "a", false},             {"a*b*c", "aXbYc", true},     {"a*b*c", "aXbY", false},
        {"*a*a*a*a*b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false},  {"**x", "x", true},
        {"l?ng.PcK", "LANG.pck", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wildcard_match(c.pattern, c.name), c.match) << c.pattern << " / " << c.name;
}

TEST(posix_platform, finds_entries_sorted_regardless_of_case) {
    temp_folder folder;
    // The file in sub matches the pattern by its name but must not be found: the search stays in
    // the one folder.
    for (const char* file : {"b.pck", "A.pck", "c.txt", "sub/x.pck"})
        folder.write(file, "x");
    headless_platform system;
    std::vector<platform_dir_entry> found;
    ASSERT_TRUE(system.find_entries(folder.path() + "/*.PCK", found));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].name, "A.pck");
    EXPECT_EQ(found[1].name, "b.pck");
    // The same vector is used again, so the single entry also shows that the two found before were
    // dropped.
    ASSERT_TRUE(system.find_entries(folder.path() + "/s*", found));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0].is_dir);
    // A folder that does not exist is a failure, not an empty success, and it still clears the
    // entry left in the vector.
    EXPECT_FALSE(system.find_entries(folder.path() + "/none/*", found));
    EXPECT_TRUE(found.empty());
}

// The low four bits are the text colour, the high four the background. Console colours count blue
// as 1 and red as 4, terminal ones the other way round, and 8 means bright. So 0x1B has text 8 +
// 3, bright cyan, 96, and background 1, blue, 44. The plain 0x07 becomes a bare reset, which
// leaves the terminal's own colours.
TEST(posix_terminal, console_attributes_become_terminal_colours) {
    EXPECT_EQ(posix_terminal::colour_sequence(0x1B), "\x1b[0;96;44m");   // light cyan on blue
    EXPECT_EQ(posix_terminal::colour_sequence(0xEC), "\x1b[0;91;103m");  // light red on yellow
    EXPECT_EQ(posix_terminal::colour_sequence(0x3A), "\x1b[0;92;46m");   // light green on cyan
    EXPECT_EQ(posix_terminal::colour_sequence(0x1F), "\x1b[0;97;44m");   // bright white on blue
    EXPECT_EQ(posix_terminal::colour_sequence(0x07), "\x1b[0m");
}

// Owns both ends of a pipe. An end of -1 counts as closed, so a test that closes one itself must
// set it to -1, or the destructor would close that descriptor number a second time.
struct pipe_ends {
    int read = -1, write = -1;
    pipe_ends() {
        int ends[2];
        if (pipe(ends) == 0)
            read = ends[0], write = ends[1];
    }
    ~pipe_ends() {
        if (read >= 0)
            close(read);
        if (write >= 0)
            close(write);
    }
    // The member write hides the system call of that name, hence the leading colons.
    void put(const std::string& bytes) const { EXPECT_EQ(::write(write, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }
};

TEST(posix_platform, console_input_sorts_keys_from_focus_and_mouse_reports) {
    headless_platform system;
    pipe_ends input;
    console_input_kind kinds[100];
    EXPECT_EQ(system.console_take_input(input.read, kinds, 100), 0) << "nothing pending, no wait";
    // Two focus reports, then a mouse report in the old form, whose three bytes after the M (a
    // space, a, b) belong to it, and one in the numbered form. Were a and b taken for keys, the
    // count would be more than 4.
    input.put("\x1b[I\x1b[O\x1b[M ab\x1b[<0;10;5M");
    ASSERT_EQ(system.console_take_input(input.read, kinds, 100), 4);
    EXPECT_EQ(kinds[0], console_input_kind::focus);
    EXPECT_EQ(kinds[1], console_input_kind::focus);
    EXPECT_EQ(kinds[2], console_input_kind::mouse);
    EXPECT_EQ(kinds[3], console_input_kind::mouse);
    input.put("k");
    ASSERT_EQ(system.console_take_input(input.read, kinds, 100), 1);
    EXPECT_EQ(kinds[0], console_input_kind::key);
}

TEST(posix_platform, console_line_input_and_its_end) {
    headless_platform system;
    pipe_ends input;
    input.put("first line that is long\nsecond\n");
    char line[8];
    // The limit counts bytes and no terminating zero is added, so all 8 places of the buffer hold
    // text.
    EXPECT_EQ(system.console_read_line(input.read, line, 8), 8) << "keeps up to the limit";
    EXPECT_EQ(std::string(line, 8), "first li");
    // The rest of the long line was thrown away with the first read: this one starts at the next
    // line. The 7 bytes include the line feed.
    EXPECT_EQ(system.console_read_line(input.read, line, 8), 7);
    EXPECT_EQ(std::string(line, 7), "second\n");
    close(input.write);
    // Keeps the destructor from closing the descriptor again.
    input.write = -1;
    EXPECT_EQ(system.console_read_line(input.read, line, 8), -1) << "ended input";
}

TEST(posix_platform, console_writes_pass_utf8_through) {
    headless_platform system;
    pipe_ends output;
    const char czech[] = "\xC5\xA0\xC5\xBE";  // S-caron, z-caron
    EXPECT_EQ(system.console_write(output.write, czech, 4), 4);
    char bytes[8] = {};
    // The buffer has room for more than 4 bytes, so anything added to the text would show in the
    // count.
    ASSERT_EQ(read(output.read, bytes, sizeof bytes), 4);
    EXPECT_EQ(std::string(bytes, 4), "\xC5\xA0\xC5\xBE");
    EXPECT_EQ(system.console_write(-1, czech, 4), -1);
}

TEST(posix_platform, a_missing_library_has_an_error_text) {
    headless_platform system;
    temp_folder folder;
    folder.write("broken.so", "not a library");
    // Starts as true so that the call has to clear it: a missing file is not a damaged one.
    bool damaged = true;
    EXPECT_EQ(system.load_library(folder.path() + "/none.so", damaged), nullptr);
    EXPECT_EQ(system.last_error(), ENOENT);
    EXPECT_FALSE(damaged);
    EXPECT_EQ(load_program_library("broken.so", damaged), nullptr);
    // Read from the_platform() and not from system, since the load just above was not made through
    // that object.
    int code = the_platform().last_error();
    EXPECT_NE(code, 0);
    EXPECT_FALSE(the_platform().error_text(code).empty());
    EXPECT_NE(system.module_instance(), nullptr);
    EXPECT_FALSE(system.executable_path().empty());
}

// The cut is at the last character that is one of the separators. A file directly under the root
// keeps the root as its folder, and a path without a separator, or an empty one, gives the current
// folder, so the result is never empty.
TEST(program_folder, only_the_platforms_separators_cut_the_path) {
    const struct {
        const char* path;
        const char* separators;
        const char* folder;
    } cases[] = {
        {"/home/u/app\\copy/start", "/", "/home/u/app\\copy"},  // a backslash is part of a name here
        {"/home/u/app/start", "/", "/home/u/app"},
        {"/start", "/", "/"},
        {"start", "/", "."},
        {"", "/", "."},
        {"C:\\games\\dex/start.exe", "\\/", "C:\\games\\dex"},
        {"C:\\games\\start.exe", "\\/", "C:\\games"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(folder_of_path(c.path, c.separators), c.folder) << c.path;
    // The real executable's folder holds the executable.
    headless_platform system;
    std::string path = system.executable_path();
    // The folder comes without its final slash and the rest of the path starts with it, so
    // /home/u/app and /start join to the whole path again.
    EXPECT_EQ(folder_of_path(path, system.path_separators()) + path.substr(path.rfind('/')), path);
}

// The program folder's language module: a real library of this machine.
std::string real_module() {
    // Without the variable the module is looked for in the current folder. A file that cannot be
    // read gives an empty string, which the caller has to check for.
    const char* program_dir = std::getenv("DUVI_PROGRAM_DIR");
    std::ifstream in(std::string(program_dir ? program_dir : ".") + "/lang_cz.so", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Where the last loadable segment of an ELF image ends: what the loader maps. Beyond it
// lie only sections the loader never touches (symbols, debugging information).
std::size_t loaded_extent(const std::string& image) {
    // The image must hold a whole ELF file of this machine's word size, as the header and its
    // table are read without checking the length. They are copied out because the string's bytes
    // need not be aligned for these structures.
    ElfW(Ehdr) header{};
    std::memcpy(&header, image.data(), sizeof header);
    std::size_t end = 0;
    for (int i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment{};
        std::memcpy(&segment, image.data() + header.e_phoff + i * sizeof segment, sizeof segment);
        // The size in the file counts, not the size in memory, which may be larger: the
        // zero-filled part of a segment has no bytes in the file.
        if (segment.p_type == PT_LOAD)
            end = std::max<std::size_t>(end, segment.p_offset + segment.p_filesz);
    }
    return end;
}

TEST(posix_platform, a_library_cut_short_is_refused_before_it_is_mapped) {
    const std::string whole = real_module();
    // Stops here when the module could not be read, before loaded_extent reads its header.
    ASSERT_GT(whole.size(), 1000u);
    const std::size_t extent = loaded_extent(whole);
    ASSERT_GT(extent, 0u);
    headless_platform system;
    temp_folder folder;
    // Each would map and then fault (SIGBUS) at the first touch of a page past the end.
    for (int percent : {1, 5, 10, 25, 50, 75, 90, 99}) {
        std::string name = "cut" + std::to_string(percent) + ".so";
        // Multiplied before dividing, to keep the cut exact to a byte: 99 percent of an extent of
        // 20050 is 19849, while dividing first would give 19800.
        folder.write(name, whole.substr(0, extent * static_cast<std::size_t>(percent) / 100));
        bool damaged = false;
        EXPECT_EQ(system.load_library(folder.path() + "/" + name, damaged), nullptr) << percent << " %";
        EXPECT_TRUE(damaged) << percent << " %";
        EXPECT_EQ(system.last_error(), ELIBBAD) << percent << " %";
        EXPECT_FALSE(system.error_text(ELIBBAD).empty());
    }
    // Three ways to be no library: no bytes at all, text long enough that its length alone does
    // not give it away, and a genuine header of 64 bytes with nothing of what it describes behind
    // it.
    const struct {
        const char* name;
        std::string bytes;
    } broken[] = {
        {"empty.so", ""},
        {"text.so", "not a library at all, but long enough to hold an ELF header of 64 bytes......"},
        {"header.so", whole.substr(0, 64)},
    };
    for (const auto& b : broken) {
        folder.write(b.name, b.bytes);
        bool damaged = false;
        EXPECT_EQ(system.load_library(folder.path() + "/" + b.name, damaged), nullptr) << b.name;
        EXPECT_TRUE(damaged) << b.name;
    }
    // Cut only after the loaded extent, the library is whole for the loader.
    folder.write("whole.so", whole.substr(0, extent + (whole.size() - extent) / 2));
    // Starts as true, so the load that succeeds has to clear it.
    bool damaged = true;
    EXPECT_NE(system.load_library(folder.path() + "/whole.so", damaged), nullptr);
    EXPECT_FALSE(damaged);
}

TEST(posix_platform, libraries_load_only_from_the_program_folder_itself) {
    temp_folder folder;  // the program folder of this test
    // A real library, so that the first name in the list is refused for its path and not for what
    // the file holds.
    folder.write("sub/x.so", real_module());
    // Separators of either kind, the dot names, an empty name and an absolute path are all
    // refused.
    for (const char* name : {"sub/x.so", "sub\\x.so", "../x.so", "..", ".", "", "/tmp/x.so"}) {
        bool damaged = true;
        EXPECT_EQ(load_program_library(name, damaged), nullptr) << name;
        // The name was refused, not the file, so nothing is reported as damaged.
        EXPECT_FALSE(damaged) << name;
    }
}

TEST(posix_platform, only_regular_files_open_and_never_wait) {
    headless_platform system;
    temp_folder folder;
    folder.write("a.pck", "data");
    // Opening a pipe in the ordinary way waits for the other end, so a wrong open would hang the
    // test instead of failing it.
    ASSERT_EQ(::mkfifo((folder.path() + "/pipe.pck").c_str(), 0600), 0);
    ::mkdir((folder.path() + "/dir.pck").c_str(), 0700);
    // Two answers are told apart: something is there but is no regular file, or nothing could be
    // opened at all. Append creates a missing file, yet not a missing folder.
    const struct {
        std::string path;
        file_access access;
        bool opens;
        bool not_regular;
    } cases[] = {
        {folder.path() + "/a.pck", file_access::read, true, false},
        {folder.path() + "/a.pck", file_access::append, true, false},
        {folder.path() + "/new.log", file_access::append, true, false},
        {folder.path() + "/pipe.pck", file_access::read, false, true},   // no writer: would block
        {folder.path() + "/pipe.pck", file_access::append, false, true}, // no reader: would block
        {folder.path() + "/dir.pck", file_access::read, false, true},
        {"/dev/zero", file_access::read, false, true},
        {folder.path() + "/missing.pck", file_access::read, false, false},
        {folder.path() + "/none/new.log", file_access::append, false, false},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of what is expected, so a call that leaves it alone fails the
        // check.
        bool not_regular = !c.not_regular;
        std::FILE* file = system.open_regular_file(c.path, c.access, not_regular);
        EXPECT_EQ(file != nullptr, c.opens) << c.path;
        EXPECT_EQ(not_regular, c.not_regular) << c.path;
        if (file)
            std::fclose(file);
    }
    // A stream that opened reads and writes normally, without the non-blocking flag.
    bool not_regular = false;
    std::FILE* log = system.open_regular_file(folder.path() + "/a.pck", file_access::append, not_regular);
    ASSERT_NE(log, nullptr);
    std::fputs("+more", log);
    std::fclose(log);
    // The table's append to the same file wrote nothing, so the text is still the first data with
    // the addition at its end.
    EXPECT_EQ(folder.read("a.pck"), "data+more");
}

// The desktop's boxes go to the window system once it installed its way of showing them;
// before that (and when it cannot show one) the text goes to standard error.
TEST(posix_platform, message_boxes_go_through_the_window_system_or_to_standard_error) {
    // Both are static so that the lambda below can use them without capturing anything. They
    // outlive the test, so the list is cleared at each run.
    static std::vector<std::string> shown;
    static bool can_show = true;
    shown.clear();
    posix_platform desktop;
    const struct {
        bool installed;
        bool shows;
        const char* printed;
    } cases[] = {{false, false, "[Caption] no window system\n"}, {true, true, ""}, {true, false, "[Caption] cannot show\n"}};
    const char* texts[] = {"no window system", "shown", "cannot show"};
    // The return value tells whether the box was shown; on false the platform prints the text
    // itself.
    const window_message_box box = [](const std::string& text, const std::string& caption, message_box_icon) {
        if (can_show)
            shown.push_back(caption + "|" + text);
        return can_show;
    };
    // Texts and cases go together by index: nothing installed, installed and showing, installed
    // but unable to show. The middle one alone must leave standard error empty.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        can_show = cases[i].shows;
        set_window_message_box(cases[i].installed ? box : nullptr);
        testing::internal::CaptureStderr();
        desktop.message_box(texts[i], "Caption", message_box_icon::error);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), cases[i].printed) << texts[i];
    }
    // The installed function is shared by the whole program, so it is taken out again for the
    // tests that follow.
    set_window_message_box(nullptr);
    EXPECT_EQ(shown, std::vector<std::string>{"Caption|shown"});
}

TEST(the_platform, the_environment_chooses_the_backend) {
    const char* before = std::getenv("DUVI_PLATFORM");
    // Copied because setenv and unsetenv may invalidate the text that getenv returned; before then
    // serves just to tell whether the variable was set.
    std::string saved = before ? before : "";
    const struct {
        const char* value;  // null: unset
        bool headless;
    } cases[] = {{"headless", true}, {"sdl", false}, {nullptr, false}, {"other", false}};
    for (const auto& c : cases) {
        if (c.value)
            setenv("DUVI_PLATFORM", c.value, 1);
        else
            unsetenv("DUVI_PLATFORM");
        auto previous = set_platform(nullptr);  // the next use chooses again
        platform& chosen = the_platform();
        EXPECT_EQ(dynamic_cast<headless_platform*>(&chosen) != nullptr, c.headless) << (c.value ? c.value : "unset");
        // Holds for the headless choice too, as that platform is itself a posix_platform; the cast
        // above is what tells them apart.
        EXPECT_NE(dynamic_cast<posix_platform*>(&chosen), nullptr) << (c.value ? c.value : "unset");
        EXPECT_EQ(chosen.window_backend(), c.headless ? window_backend_kind::in_process : window_backend_kind::desktop)
            << (c.value ? c.value : "unset");
        // Puts back the platform the other tests use. The reference chosen must not be used after
        // this, since the platform it names is replaced.
        set_platform(std::move(previous));
    }
    // A variable that was unset before is removed again, not left as an empty text.
    if (before)
        setenv("DUVI_PLATFORM", saved.c_str(), 1);
    else
        unsetenv("DUVI_PLATFORM");
}

}  // namespace
