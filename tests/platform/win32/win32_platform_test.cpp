// The Win32 backend on the system itself (run under Wine on a build machine): paths,
// folder listings and searches, libraries and their errors, the state folder, console text
// in files and pipes, and the window system where a display is there.
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_text.h"
#include "platform/win32/win32_window.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Runs the Win32 platform, text and window classes against the live system and compares their
// answers with files, environment variables and Win32 calls made directly. The platform tests
// build their own win32_platform and mostly work in a scratch folder that vanishes with the test.
// The window tests share a fixture holding one window and a recorder that collects its events.
// Events and timer calls arrive while dispatch_events runs, so a test acts, pumps the loop and
// then looks at the recorder. Where delivery may take time, the pump repeats a bounded number of
// times, so a lost event fails a check instead of hanging the run.
class scratch_folder {
public:
    scratch_folder() {
        // The process id keeps test programs running side by side apart, and the serial keeps
        // folders within one process apart: process 1234 gets duvi-win32-1234-0, then
        // duvi-win32-1234-1.
        m_path = fs::temp_directory_path() / ("duvi-win32-" + std::to_string(GetCurrentProcessId()) + "-" +
                                              std::to_string(serial()++));
        fs::create_directories(m_path);
    }
    ~scratch_folder() {
        // The overload with an error code does not throw for a file that cannot be removed; an
        // exception leaving a destructor would end the whole test program.
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    std::string path() const { return m_path.string(); }
    void write(const std::string& name, const std::string& bytes) const {
        // Makes the folders on the way, so writing "sub/inner.txt" also creates "sub".
        fs::create_directories((m_path / name).parent_path());
        // The unnamed stream closes at the end of the statement, so the bytes are on file before
        // the next call looks at them. Binary mode keeps "\n" from becoming "\r\n".
        std::ofstream(m_path / name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        // Binary again, so that the comparison sees the exact bytes; a missing file reads as an
        // empty string.
        std::ifstream in(m_path / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    static int& serial() {
        static int n = 0;
        return n;
    }
    fs::path m_path;
};

// Marks folders with a trailing slash, so one comparison checks both name and kind. The order is
// left as received, which lets the search test check the sorting too.
std::vector<std::string> names(const std::vector<platform_dir_entry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries)
        out.push_back(e.name + (e.is_dir ? "/" : ""));
    return out;
}

TEST(win32_platform, the_executable_path_names_this_program_and_its_folder_holds_it) {
    win32_platform system;
    const std::string path = system.executable_path();
    // Must stop the test here: for a shorter path the subtraction below would wrap around and
    // substr would throw.
    ASSERT_GT(path.size(), 4u);
    EXPECT_EQ(path.substr(path.size() - 4), ".exe");
    EXPECT_TRUE(fs::is_regular_file(path)) << path;
}

TEST(win32_platform, a_listing_has_every_entry_with_its_kind_and_fails_for_a_missing_folder) {
    win32_platform system;
    scratch_folder folder;
    folder.write("b.pck", "x");
    folder.write("sub/inner.txt", "y");
    std::vector<platform_dir_entry> entries;
    ASSERT_TRUE(system.list_directory(folder.path(), entries));
    std::vector<std::string> listed = names(entries);
    // The listing's own order is not part of the check. Sorted by bytes, "../" comes before "./",
    // because '.' is 0x2E and '/' is 0x2F.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"../", "./", "b.pck", "sub/"}));
    // Forward slashes are folder separators as well.
    ASSERT_TRUE(system.list_directory(folder.path() + "/sub", entries));
    // The three are ".", ".." and "inner.txt". The vector still held four entries from the first
    // listing, so this also shows that a listing replaces the old contents; appending would give
    // seven.
    EXPECT_EQ(entries.size(), 3u);
    EXPECT_FALSE(system.list_directory(folder.path() + "\\missing", entries));
}

TEST(win32_platform, a_search_ignores_case_sorts_and_matches_long_names_only) {
    win32_platform system;
    scratch_folder folder;
    for (const char* name : {"Zeta.PCK", "alpha.pck", "beta.pckx", "gamma.txt"})
        folder.write(name, "x");
    std::vector<platform_dir_entry> found;
    ASSERT_TRUE(system.find_entries(folder.path() + "\\*.pck", found));
    // "beta.pckx" has the short name BETA~1.PCK, which the system's own search matches.
    EXPECT_EQ(names(found), (std::vector<std::string>{"alpha.pck", "Zeta.PCK"}));
    // The question mark stands for exactly one character, so "beta" and "Zeta" fit while "alpha"
    // and "gamma" do not.
    ASSERT_TRUE(system.find_entries(folder.path() + "/?ETA.*", found));
    EXPECT_EQ(names(found), (std::vector<std::string>{"beta.pckx", "Zeta.PCK"}));
}

TEST(win32_platform, a_folder_is_writable_only_when_a_file_can_be_made_in_it) {
    win32_platform system;
    scratch_folder folder;
    EXPECT_TRUE(system.folder_writable(folder.path()));
    EXPECT_FALSE(system.folder_writable(folder.path() + "\\missing"));
    EXPECT_FALSE(system.folder_writable(""));
    std::vector<platform_dir_entry> entries;
    ASSERT_TRUE(system.list_directory(folder.path(), entries));
    // Only "." and ".." may remain.
    EXPECT_EQ(entries.size(), 2u) << "the probe leaves nothing behind";
}

TEST(win32_platform, libraries_report_their_failures_through_the_last_error) {
    win32_platform system;
    scratch_folder folder;
    // Starts as true so that the check below proves the call itself writes false.
    bool damaged = true;
    EXPECT_EQ(system.load_library(folder.path() + "\\missing.dll", damaged), nullptr);
    EXPECT_FALSE(damaged) << "a missing library is no damaged one";
    // Kept at once, because later calls on the same object may replace the last error.
    const int missing = system.last_error();
    EXPECT_EQ(missing, ERROR_MOD_NOT_FOUND);
    EXPECT_FALSE(system.error_text(missing).empty());

    folder.write("text.dll", "not a library");
    EXPECT_EQ(system.load_library(folder.path() + "/text.dll", damaged), nullptr);
    EXPECT_NE(system.last_error(), 0);
    EXPECT_TRUE(damaged) << "a file that is there but does not load";

    // This library is mapped into every Win32 process, so the load needs no file of the test's
    // own.
    void* kernel = system.load_library("kernel32.dll", damaged);
    ASSERT_NE(kernel, nullptr);
    EXPECT_NE(system.find_symbol(kernel, "GetTickCount"), nullptr);
    EXPECT_EQ(system.find_symbol(kernel, "NoSuchExport"), nullptr);
    EXPECT_EQ(system.last_error(), ERROR_PROC_NOT_FOUND);
    EXPECT_EQ(system.find_symbol(nullptr, "GetTickCount"), nullptr);
    EXPECT_STREQ(system.library_suffix(), ".dll");
}

TEST(win32_platform, the_user_locale_is_the_systems_default_in_the_posix_form) {
    win32_platform system;
    const std::string locale = system.user_locale();
    wchar_t name[LOCALE_NAME_MAX_LENGTH];
    // The returned length counts the closing null, so more than 1 means a name that is not empty.
    ASSERT_GT(GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH), 1);
    std::string expected = win32_text::to_utf8(name);
    // Windows writes "en-US" where the expected form is "en_US".
    std::replace(expected.begin(), expected.end(), '-', '_');
    EXPECT_EQ(locale, expected);
    EXPECT_EQ(locale.find('-'), std::string::npos);
    EXPECT_GE(locale.size(), 2u) << "a language code at least";
}

TEST(win32_platform, the_state_folder_is_made_below_local_app_data_for_plain_names_only) {
    win32_platform system;
    scratch_folder folder;
    wchar_t saved[MAX_PATH] = L"";
    // Zero means that the variable was not set; the restoring line at the end depends on this.
    DWORD had = GetEnvironmentVariableW(L"LOCALAPPDATA", saved, MAX_PATH);
    // The environment belongs to the whole process, so the old value has to be back before other
    // tests run.
    SetEnvironmentVariableW(L"LOCALAPPDATA", win32_text::from_path(folder.path()).c_str());
    const std::string made = system.user_state_folder("duvi-dex");
    EXPECT_EQ(made, folder.path() + "\\duvi-dex");
    EXPECT_TRUE(fs::is_directory(made));
    // Separators, dots and a drive prefix could lead out of the state folder's parent; each such
    // name has to give an empty path.
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "c:x"})
        EXPECT_EQ(system.user_state_folder(bad), "") << bad;
    // A null value deletes the variable, which restores the state in which it was not set.
    SetEnvironmentVariableW(L"LOCALAPPDATA", had ? saved : nullptr);
}

TEST(win32_platform, console_text_goes_to_a_file_as_utf8_with_its_length_reported) {
    win32_platform system;
    scratch_folder folder;
    const std::wstring file = win32_text::from_path(folder.path() + "\\err.txt");
    HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    HANDLE old = GetStdHandle(STD_ERROR_HANDLE);
    SetStdHandle(STD_ERROR_HANDLE, h);
    // "Žluťoučký", in UTF-8 as every text crosses the platform interface.
    const std::string text = "\xC5\xBD" "lu\xC5\xA5ou\xC4\x8Dk\xC3\xBD\n";
    // The length is counted in UTF-8 bytes: the text has 10 characters with its line break, but 14
    // bytes, as four letters take two bytes each.
    const int written = system.console_write(2, text.data(), static_cast<int>(text.size()));
    int attribute = 0;
    EXPECT_TRUE(system.console_set_attribute(2, 0x1E)) << "a file takes no colours but keeps them";
    EXPECT_TRUE(system.console_get_attribute(2, attribute));
    // The old handle goes back before the file is closed, so standard error never names a closed
    // handle.
    SetStdHandle(STD_ERROR_HANDLE, old);
    CloseHandle(h);
    EXPECT_EQ(written, static_cast<int>(text.size()));
    EXPECT_EQ(attribute, 0x1E);
    EXPECT_EQ(folder.read("err.txt"), "\xC5\xBD" "lu\xC5\xA5ou\xC4\x8Dk\xC3\xBD\n");
    // An unknown stream number and a null text are both refused with -1.
    EXPECT_EQ(system.console_write(7, "x", 1), -1);
    EXPECT_EQ(system.console_write(2, nullptr, 1), -1);
}

TEST(win32_text, program_text_reaches_utf16_and_comes_back) {
    // The program's texts cross the platform interface as UTF-8.
    const std::string czech = "P\xC5\x99\xC3\xAD\xC5\xA1" "ern\xC4\x9B";  // "Příšerně"
    const std::wstring wide = win32_text::from_program(czech);
    EXPECT_EQ(wide, L"P\u0159\u00ED\u0161ern\u011B");
    EXPECT_EQ(win32_text::to_program(wide), czech);
    // The literal is split before "b" because a hex escape takes in every hex digit that follows;
    // unsplit, "\xADb" would be read as one escape.
    EXPECT_EQ(win32_text::to_program(L"a\u4E2Db"), "a\xE4\xB8\xAD" "b");
    EXPECT_EQ(win32_text::to_utf8(win32_text::from_utf8("Pok\xC3\xA9" "dex")), "Pok\xC3\xA9" "dex");
}

// The window system needs a display; without one (Wine without X) these cases are skipped.
struct recorder : platform_window_handler {
    virtual ~recorder() = default;
    // Keeps a copy, so that tests can examine events after the dispatch that delivered them.
    void on_platform_event(const platform_event& e) override { events.push_back(e); }
    int count(platform_event_type type) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [type](auto& e) { return e.type == type; }));
    }
    std::vector<platform_event> events;
};

// GoogleTest builds a new fixture for each test, so every case starts with a window of its own and
// an empty recorder.
class win32_window_test : public ::testing::Test {
protected:
    void SetUp() override {
        window = windows.create_window(window_kind::application, &handler, {40, 50, 120, 80});
        if (!window)
            GTEST_SKIP() << "no display for windows";
    }
    void TearDown() override {
        // TearDown also runs after SetUp has skipped the test, when there is no window to destroy.
        // Destroying it here comes before the handler it reports to goes away.
        if (window)
            windows.destroy_window(window);
    }
    win32_windows windows;
    recorder handler;
    platform_window window = 0;
};

TEST_F(win32_window_test, rectangles_shapes_and_paints_are_kept_as_asked) {
    platform_rect r = windows.window_rect(window);
    EXPECT_EQ(r.x, 40);
    EXPECT_EQ(r.w, 120);
    windows.set_window_rect(window, {10, 20, 200, 100});
    r = windows.window_rect(window);
    EXPECT_EQ(r.x, 10);
    EXPECT_EQ(r.y, 20);
    EXPECT_EQ(r.w, 200);
    EXPECT_EQ(r.h, 100);

    platform_rect box;
    EXPECT_FALSE(windows.window_shape_box(window, box));
    // The first strip is row 0 without two pixels at either end, x 2 to 198; the second covers
    // rows 1 to 99 in full. Their common box is therefore 200 by 100.
    windows.set_window_shape(window, {{2, 0, 196, 1}, {0, 1, 200, 99}});
    ASSERT_TRUE(windows.window_shape_box(window, box));
    EXPECT_EQ(box.w, 200);
    EXPECT_EQ(box.h, 100);
    windows.clear_window_shape(window);
    EXPECT_FALSE(windows.window_shape_box(window, box));

    // The system sends no paint requests to a hidden window, so it is shown before the
    // invalidation.
    windows.show_window(window, true);
    windows.invalidate_window(window, {5, 5, 10, 10});
    windows.dispatch_events();
    ASSERT_GE(handler.count(platform_event_type::paint), 1);
    std::vector<std::uint32_t> pixels(200 * 100, 0x00FF8000u);
    windows.present(window, pixels.data(), 200, 100, {0, 0, 200, 100});
    // Of the 500 by 500 asked for, only 50 by 20 pixels lie within the 200 by 100 surface.
    windows.present(window, pixels.data(), 200, 100, {150, 80, 500, 500});  // cut to the surface
}

TEST_F(win32_window_test, posted_events_come_first_and_timers_run_from_the_loop) {
    platform_event posted;
    posted.type = platform_event_type::key_down;
    posted.window = window;
    posted.key = 0x41;
    windows.post_event(posted);
    int ticks = 0;
    windows.set_timer(window, 7, 10, [&] { ++ticks; });
    EXPECT_EQ(ticks, 0) << "nothing runs outside dispatch_events";
    windows.dispatch_events();
    ASSERT_FALSE(handler.events.empty());
    // The posted key has to be the very first event recorded, ahead of whatever the system itself
    // queued for the window.
    EXPECT_EQ(handler.events.front().key, 0x41);
    // Gives the timer up to 50 rounds and leaves at the first tick.
    for (int i = 0; i < 50 && ticks == 0; ++i) {
        windows.wait_events(50);
        windows.dispatch_events();
    }
    EXPECT_GE(ticks, 1);
    windows.kill_timer(window, 7);
    const int after = ticks;
    // Sleeps past several timer intervals, then dispatches once more, so a tick left over after
    // the kill would show up.
    Sleep(30);
    windows.dispatch_events();
    EXPECT_EQ(ticks, after);
}

TEST_F(win32_window_test, cursors_and_icons_are_made_from_complete_images_only) {
    // Four pixels for 2 by 2, with opaque, fully transparent and half transparent alpha among
    // them.
    platform_image image{2, 2, {0xFF000000u, 0x00000000u, 0xFFFFFFFFu, 0x80FF0000u}};
    EXPECT_GT(windows.create_cursor(image, 1, 1), 0);
    EXPECT_GT(windows.create_icon(image), 0);
    // A 4 by 4 image needs 16 pixels and this one has a single one, so both calls must return 0.
    platform_image broken{4, 4, {0xFF000000u}};
    EXPECT_EQ(windows.create_cursor(broken, 0, 0), 0);
    EXPECT_EQ(windows.create_icon(broken), 0);
    windows.set_cursor(platform_cursor_wait);
    windows.set_cursor(99);  // unknown: the arrow
}

TEST_F(win32_window_test, ctrl_c_asks_the_shown_windows_without_owner_to_close) {
    recorder owned_handler;
    platform_window owned = windows.create_window(window_kind::popup, &owned_handler, {0, 0, 20, 20});
    windows.set_window_owner(owned, window);
    std::vector<std::uint32_t> pixels(120 * 80, 0);
    windows.show_window(window, true);
    windows.present(window, pixels.data(), 120, 80, {0, 0, 120, 80});
    // The owned window is shown as well; were it hidden, its missing close event would say nothing
    // about ownership.
    windows.show_window(owned, true);
    windows.present(owned, pixels.data(), 20, 20, {0, 0, 20, 20});
    bool handled = false;
    // The system calls the handler on a thread of its own.
    std::thread([&] { handled = win32_windows::close_for_console_break(CTRL_C_EVENT); }).join();
    EXPECT_TRUE(handled);
    // The close request was made on another thread, but its event reaches the recorder through
    // this thread's loop.
    for (int i = 0; i < 20 && handler.count(platform_event_type::close) == 0; ++i) {
        windows.wait_events(20);
        windows.dispatch_events();
    }
    EXPECT_EQ(handler.count(platform_event_type::close), 1);
    EXPECT_EQ(owned_handler.count(platform_event_type::close), 0) << "owned windows go with their owner";
    // Its handler is a local of this test, so the window must go before the test returns.
    windows.destroy_window(owned);
    std::thread([&] { handled = win32_windows::close_for_console_break(CTRL_CLOSE_EVENT); }).join();
    EXPECT_FALSE(handled) << "closing the console ends the program as the system does";
}

TEST_F(win32_window_test, a_closing_window_gives_the_keyboard_back_to_the_window_before_it) {
    std::vector<std::uint32_t> pixels(120 * 80, 0);
    const auto show = [&](platform_window w, const char* title) {
        windows.set_window_title(w, title);
        windows.show_window(w, true);
        windows.present(w, pixels.data(), 120, 80, {0, 0, 120, 80});
        windows.focus_window(w);
        windows.dispatch_events();
    };
    // Activation under Wine follows the X server's focus events: up to a second for them.
    const auto active_title = [&] {
        wchar_t text[32] = {};
        for (int i = 0; i < 50; ++i) {
            windows.wait_events(20);
            windows.dispatch_events();
            // GetActiveWindow sees only windows of the calling thread, so the text stays empty
            // while another program is active, and the loop tries again.
            GetWindowTextW(GetActiveWindow(), text, 32);
            if (text[0])
                break;
        }
        return std::wstring(text);
    };
    show(window, "main");
    // The first round hides the box and the second destroys it; the main window has to become
    // active again after both.
    for (bool destroy : {false, true}) {
        platform_window about = windows.create_window(window_kind::application, &handler, {60, 60, 120, 80});
        show(about, "about");
        if (active_title() != L"about") {
            // Wine without a window manager does not always activate a window it shows.
            windows.destroy_window(about);
            GTEST_SKIP() << "the system did not activate the box";
        }
        if (destroy)
            windows.destroy_window(about);
        else
            windows.show_window(about, false);
        windows.dispatch_events();
        EXPECT_EQ(active_title(), L"main") << (destroy ? "destroyed" : "hidden");
        windows.destroy_window(about);
    }
}

TEST_F(win32_window_test, the_system_menu_is_the_systems_own_and_its_close_comes_back_as_a_close_event) {
    windows.show_window(window, true);
    const std::vector<platform_system_command> menu = windows.system_menu(window);
    auto has = [&](std::uint32_t id) {
        // An entry counts only if it has a text too, since a menu cannot show a command without
        // one.
        return std::any_of(menu.begin(), menu.end(), [id](const platform_system_command& c) {
            return c.id == id && !c.utf8_text.empty();
        });
    };
    EXPECT_TRUE(has(SC_CLOSE));
    EXPECT_TRUE(has(SC_MOVE));
    EXPECT_TRUE(has(SC_MINIMIZE));
    for (const platform_system_command& c : menu) {
        if (c.id == SC_CLOSE) {
            EXPECT_FALSE(c.grayed);
        }
    }
    EXPECT_TRUE(windows.system_menu(window + 100).empty()) << "an unknown window has none";

    // The command must come back as an event for the program to decide on, so the loop below pumps
    // until it is recorded.
    windows.run_system_command(window, SC_CLOSE);
    for (int i = 0; i < 20 && handler.count(platform_event_type::close) == 0; ++i) {
        windows.wait_events(20);
        windows.dispatch_events();
    }
    EXPECT_EQ(handler.count(platform_event_type::close), 1);
    EXPECT_NE(windows.window_rect(window).w, 0) << "the program decides; the window is still there";
}

}  // namespace
