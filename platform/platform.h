// The one interface between the program and the operating system. Everything above this
// folder calls the system only through `platform`; backends live in mirrored folders
// (sdl/, headless/, later win32/) with the same file names.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct platform_dir_entry {
    std::string name;
    bool is_dir = false;
};

enum class message_box_icon { error, information };

class platform {
public:
    virtual ~platform() = default;

    // [SECTION] Files and folders
    // Full path of the running executable; its folder is the program's data folder.
    virtual std::string executable_path() = 0;
    // Every entry of `folder` (an absolute path), "." and ".." included, in the system's order.
    // False when the folder cannot be read.
    virtual bool list_directory(const std::string& folder, std::vector<platform_dir_entry>& out) = 0;

    // [SECTION] Libraries
    // Suffix of a shared library on this platform (".so", ".dll").
    virtual const char* library_suffix() const = 0;
    // Null on failure; the library is never unloaded.
    virtual void* load_library(const std::string& path) = 0;
    virtual void* find_symbol(void* library, const char* name) = 0;

    // [SECTION] Errors
    // The calling thread's last system error code and its text.
    virtual int last_error() = 0;
    virtual std::string error_text(int code) = 0;

    // [SECTION] Console: the terminal the program runs in (standard error without one).
    // Attributes are the original console's colour bytes (low nibble foreground, high background).
    // Texts are code page 1250 and converted for the terminal.
    virtual bool console_alloc() = 0;   // true when a console was newly made
    virtual bool console_free() = 0;
    virtual bool console_write(const char* text, int length) = 0;
    virtual int console_attribute() = 0;
    virtual void console_set_attribute(int attribute) = 0;
    virtual void console_fill_attribute(int attribute) = 0;
    virtual void console_set_title(const char* title) = 0;
    // Consumes pending input without blocking; true when a key event was among it.
    virtual bool console_key_pending() = 0;
    // Blocks until a line was entered (up to `max` characters are kept).
    virtual std::string console_read_line(int max) = 0;

    // [SECTION] Message boxes (modal; return when the user closed the box)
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
