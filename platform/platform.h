// The one interface between the program and the operating system. Everything above this
// folder calls the system only through `platform`; backends live in mirrored folders
// (sdl/, headless/, later win32/) with the same file names.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct platform_dir_entry {
    std::string name;
    bool is_dir = false;
};

enum class message_box_icon { error, information };

// Which end of the console a handle stands for.
enum class console_stream { input, output };

// What one pending console input record was; only key events count as key presses.
enum class console_input_kind { key, mouse, focus, other };

// Console colours: low nibble foreground, high nibble background, with the original
// console's bits (1 blue, 2 green, 4 red, 8 bright).
inline constexpr int console_default_attribute = 0x07;

class platform {
public:
    virtual ~platform() = default;

    // [SECTION] Files and folders
    // Full path of the running executable; its folder is the program's data folder.
    virtual std::string executable_path() = 0;
    // Every entry of `folder` (an absolute path), "." and ".." included, in the system's order.
    // False when the folder cannot be read.
    virtual bool list_directory(const std::string& folder, std::vector<platform_dir_entry>& out) = 0;
    // The entries matching `spec`: a folder, a slash or backslash, and a last component in
    // which `*` and `?` are wildcards matched without regard to case. Sorted by name (ignoring
    // case) so every run visits the same order. False when the folder cannot be read.
    virtual bool find_entries(const std::string& spec, std::vector<platform_dir_entry>& out);

    // [SECTION] Libraries
    // The handle of the running program itself (what `app_resources` keeps as its instance).
    virtual void* module_instance() = 0;
    // Suffix of a shared library on this platform (".so", ".dll").
    virtual const char* library_suffix() const = 0;
    // Null on failure (the reason is the last error); the library is never unloaded.
    virtual void* load_library(const std::string& path) = 0;
    virtual void* find_symbol(void* library, const char* name) = 0;

    // [SECTION] Errors
    // The calling thread's last system error code and its text.
    virtual int last_error() = 0;
    virtual std::string error_text(int code) = 0;

    // [SECTION] Console: the terminal the program runs in (standard error without one).
    // Texts are in the program's character set (app/charset.h) and converted for the
    // terminal; attributes are shown as terminal colours where the terminal has them.
    // True when a console was newly made (false while one is already there).
    virtual bool console_alloc() = 0;
    virtual bool console_free() = 0;
    // The handle of one end of the console, or -1 when there is none.
    virtual int console_handle(console_stream which) = 0;
    // Writes `length` characters; the number written, or -1 on failure.
    virtual int console_write(int handle, const char* text, int length) = 0;
    virtual bool console_get_attribute(int handle, int& attribute) = 0;
    virtual bool console_set_attribute(int handle, int attribute) = 0;
    // Gives every cell of the console (as far as the terminal allows) the attribute.
    virtual bool console_fill_attribute(int handle, int attribute) = 0;
    virtual bool console_set_title(const char* title) = 0;
    // Takes up to `max` pending input records without waiting and reports their kinds;
    // the number taken, 0 when nothing is pending.
    virtual int console_take_input(int handle, console_input_kind* kinds, int max) = 0;
    // Waits for one line of input and keeps up to `max` characters of it in `buffer`. The
    // number of characters read, or -1 when the input has ended or failed.
    virtual int console_read_line(int handle, char* buffer, int max) = 0;

    // [SECTION] Message boxes (modal; return when the user closed the box)
    // Text and caption are in the program's character set.
    virtual void message_box(const std::string& text, const std::string& caption, message_box_icon icon) = 0;

    // [SECTION] Time and the main loop
    virtual std::uint32_t milliseconds() = 0;
    // Waits until input arrives or `timeout_ms` pass.
    virtual void wait_for_input(int timeout_ms) = 0;
    // Dispatches every pending event; returns when the queue is empty.
    virtual void pump_events() = 0;
};

// The backend in use: chosen on first use by the environment variable DUVI_PLATFORM
// ("sdl", the default, or "headless").
platform& the_platform();
// Replaces the backend (tests install a headless backend of their own). Returns the old one.
std::unique_ptr<platform> set_platform(std::unique_ptr<platform> backend);

// The executable's folder, computed once from executable_path(): cut at the last backslash,
// then at the last forward slash of what remains.
const std::string& program_folder();
// Overrides the program folder (tests point it at a folder of fixtures). Empty restores it.
void set_program_folder(const std::string& folder);
// `relative` below the program folder, with forward or backward slashes between folders.
std::string program_path(const std::string& relative);
// Loads a shared library named relative to the program folder; null on failure.
void* load_program_library(const std::string& relative);

// `*` matches any run of characters, `?` any one character; letters match regardless of case.
bool wildcard_match(std::string_view pattern, std::string_view name);
