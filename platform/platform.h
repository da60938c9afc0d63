// The one interface between the program and the operating system. Everything above this
// folder calls the system only through `platform`; backends live in mirrored folders
// (sdl/ and win32/ for the desktop, headless/ for tests) with the same file names.
#pragma once

#include <cstdint>
#include <cstdio>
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

// How open_regular_file opens a file.
enum class file_access { read, append };

// Which end of the console a handle stands for.
enum class console_stream { input, output };

// What one pending console input record was; only key events count as key presses.
enum class console_input_kind { key, mouse, focus, other };

// Console colours: low nibble foreground, high nibble background, with the original
// console's bits (1 blue, 2 green, 4 red, 8 bright).
inline constexpr int console_default_attribute = 0x07;

class window_system;

// The desktop's window system (SDL2 on X11, Win32) or the in-process one with its test clock.
enum class window_backend_kind { desktop, in_process };

class platform {
public:
    virtual ~platform() = default;

    // [SECTION] Files and folders
    // Full path of the running executable, links resolved; its folder is the program's data
    // folder.
    virtual std::string executable_path() = 0;
    // The characters that separate folders in a path ("/" on POSIX, where a backslash is an
    // ordinary character of a name).
    virtual const char* path_separators() const = 0;
    // Opens `path` as a C stream only when it is a regular file, without ever waiting on it:
    // a named pipe, a device or a folder is refused (`not_regular` set), as is a missing or
    // unreadable file (the reason is the last error). `append` opens for appending in text
    // mode and creates the file; otherwise it is opened for reading without translation.
    virtual std::FILE* open_regular_file(const std::string& path, file_access access, bool& not_regular) = 0;
    // Every entry of `folder` (an absolute path), "." and ".." included, in the system's order.
    // False when the folder cannot be read.
    virtual bool list_directory(const std::string& folder, std::vector<platform_dir_entry>& out) = 0;
    // The entries matching `wildcard_path`: a folder, a slash or backslash, and a last
    // component in which `*` and `?` are wildcards matched without regard to case. Sorted by
    // name (ignoring case) so every run visits the same order. False when the folder cannot
    // be read.
    virtual bool find_entries(const std::string& wildcard_path, std::vector<platform_dir_entry>& out);
    // Whether the user may create files in `folder`.
    virtual bool folder_writable(const std::string& folder) = 0;
    // The user's folder for the state of the program called `name` (logs and such), made if
    // it does not exist yet; empty when there is none or it cannot be made.
    virtual std::string user_state_folder(const std::string& name) = 0;
    // The user's locale ("cs_CZ", "en_US") where the system keeps one apart from the
    // environment's LC_ALL, LC_MESSAGES and LANG (Windows); empty where they are the locale.
    virtual std::string user_locale() { return {}; }

    // [SECTION] Libraries
    // The handle of the running program itself (what `app_resources` keeps as its instance).
    virtual void* module_instance() = 0;
    // Suffix of a shared library on this platform (".so", ".dll").
    virtual const char* library_suffix() const = 0;
    // Null on failure (the reason is the last error); the library is never unloaded. A file
    // that is there but is no whole library of this platform (cut short, not a library) is
    // refused before the system loader maps it, with `damaged` set.
    virtual void* load_library(const std::string& path, bool& damaged) = 0;
    virtual void* find_symbol(void* library, const char* name) = 0;

    // [SECTION] Errors
    // The calling thread's last system error code and its text.
    virtual int last_error() = 0;
    virtual std::string error_text(int code) = 0;

    // [SECTION] Console: the terminal the program runs in (standard error without one).
    // Texts are UTF-8; attributes are shown as terminal colours where the terminal has them.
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
    // Text and caption are UTF-8.
    virtual void message_box(const std::string& text, const std::string& caption, message_box_icon icon) = 0;

    // [SECTION] Time
    virtual std::uint32_t milliseconds() = 0;

    // [SECTION] Windows
    // Which window system goes with this backend. The second half of the interface, windows
    // and input with the loop's dispatch and wait, is `the_windows()` below, in a library of
    // its own (platform_window): this half knows no window system, so that a program without
    // windows (the command-line tools) links and loads none.
    virtual window_backend_kind window_backend() const { return window_backend_kind::desktop; }
};

// The backend in use: chosen on first use by the environment variable DUVI_PLATFORM
// ("sdl" or on Windows "win32", the default, or "headless").
platform& the_platform();
// Replaces the backend (tests install a headless backend of their own). Returns the old one.
std::unique_ptr<platform> set_platform(std::unique_ptr<platform> backend);

// The folder of `path`: everything before its last separator ("/" for a path in the root,
// "." for a path without a folder).
std::string folder_of_path(const std::string& path, std::string_view separators);
// The executable's folder, computed once from executable_path() and the backend's separators.
const std::string& program_folder();
// Overrides the program folder (tests point it at a folder of fixtures). Empty restores it.
void set_program_folder(const std::string& folder);
// `relative` below the program folder, with forward or backward slashes between folders.
std::string program_path(const std::string& relative);
// Loads a shared library that lies directly in the program folder; null on failure, and for
// a name with a folder in it, which could reach outside the program folder. `damaged` tells
// a library that is there but broken from one that is missing.
void* load_program_library(const std::string& name, bool& damaged);

// Message boxes through the window system: the window library installs its way of showing
// one when it makes its window system (the_windows()), and the desktop backends' boxes go
// there; true when a box was shown. Without one (before the window system, or in a program
// without windows) nothing is shown and the backend prints the text on standard error.
using window_message_box = bool (*)(const std::string& text, const std::string& caption, message_box_icon icon);
void set_window_message_box(window_message_box shower);
bool show_window_message_box(const std::string& text, const std::string& caption, message_box_icon icon);

// A read-only stream over bytes in memory (which must outlive it); null on failure. Where the
// system cannot read a stream from memory, the bytes go to an anonymous temporary file.
std::FILE* open_memory_stream(const void* data, std::size_t size);

// `*` matches any run of characters, `?` any one character; letters match regardless of case.
bool wildcard_match(std::string_view pattern, std::string_view name);

// [SECTION] Windows
//
// Borderless top-level windows at screen positions, their input, timers, cursors, shapes and
// the final copy of a 32-bit surface to the screen. The toolkit does everything else itself:
// it routes input down its own window tree, keeps its own capture and drag state and paints
// into its own surfaces. Events reach the window's handler only from dispatch_events(), on
// the thread that runs the loop.

// Handles are small positive numbers; 0 means none.
using platform_window = std::int32_t;
using platform_cursor = std::int32_t;
using platform_icon = std::int32_t;

// The system's wait cursor, accepted by set_cursor; 0 there is the system arrow.
inline constexpr platform_cursor platform_cursor_wait = -1;

struct platform_rect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t w = 0;
    std::int32_t h = 0;
};

struct platform_point {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// An image for a cursor or an icon: rows top-down, pixels 0xAARRGGBB (alpha 0 transparent).
struct platform_image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Application windows have a taskbar entry; popups (menus, message windows) do not.
enum class window_kind { application, popup };

// Held-button flags of mouse events (the original platform's MK_ values).
enum platform_button_flag : std::uint32_t {
    PLATFORM_BUTTON_LEFT = 0x01,
    PLATFORM_BUTTON_RIGHT = 0x02,
    PLATFORM_BUTTON_SHIFT = 0x04,
    PLATFORM_BUTTON_CONTROL = 0x08,
    PLATFORM_BUTTON_MIDDLE = 0x10,
};

enum class platform_event_type {
    mouse_move,   // x, y, buttons
    button_down,  // button, x, y, buttons (the pressed button included), double_click
    button_up,    // button, x, y, buttons (the released button no longer included)
    wheel,        // wheel, x, y, buttons
    key_down,     // key, repeat
    key_up,       // key
    character,    // character, alt, extended
    close,        // the user asked to close the window
    paint,        // area: the part of the window to bring back to the screen
};

// One event for one window. Mouse positions are relative to the window's top-left corner
// (negative or beyond its size while the mouse is captured); screen_x/screen_y are the same
// point on the screen. Key codes are the original platform's virtual-key numbers.
struct platform_event {
    platform_event_type type = platform_event_type::mouse_move;
    platform_window window = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t screen_x = 0;
    std::int32_t screen_y = 0;
    std::uint32_t buttons = 0;
    std::int32_t button = 0;     // 0 left, 1 right, 2 middle
    bool double_click = false;   // a second press within the double-click time and distance
    std::int32_t wheel = 0;      // signed delta, 120 per notch, positive away from the user
    std::int32_t key = 0;
    bool repeat = false;         // key_down produced by auto-repeat
    std::uint32_t character = 0; // Unicode code point (control characters 8, 9, 13, 27 too)
    bool alt = false;            // character typed with Alt held
    bool extended = false;       // character from an extended key (numeric keypad Enter, /)
    platform_rect area;
};

// One entry of the system's own window menu, in the system's order: its command number
// (0 for a separator), its label as the system has it ("&" marks included) and whether the
// system shows it unavailable now.
struct platform_system_command {
    std::uint32_t id = 0;
    std::string utf8_text;
    bool grayed = false;
};

class platform_window_handler {
public:
    virtual void on_platform_event(const platform_event& event) = 0;

protected:
    ~platform_window_handler() = default;
};

class window_system {
public:
    virtual ~window_system() = default;

    // Windows. A new window is hidden; rectangles are in screen coordinates. Operations on
    // an unknown handle do nothing. Destroying a window kills its timers and drops its
    // pending events.
    virtual platform_window create_window(window_kind kind, platform_window_handler* handler,
                                          const platform_rect& rect) = 0;
    virtual void destroy_window(platform_window window) = 0;
    virtual void show_window(platform_window window, bool shown) = 0;
    virtual void set_window_rect(platform_window window, const platform_rect& rect) = 0;
    virtual platform_rect window_rect(platform_window window) = 0;
    // An owned window stays above its owner and has no taskbar entry; 0 makes it unowned.
    virtual void set_window_owner(platform_window window, platform_window owner) = 0;
    virtual void set_window_title(platform_window window, const std::string& utf8_title) = 0;
    virtual void set_window_icon(platform_window window, platform_icon icon) = 0;
    virtual void minimize_window(platform_window window) = 0;
    virtual void focus_window(platform_window window) = 0;
    // The part of the desktop that windows may cover (without panels and task bars).
    virtual platform_rect work_area() = 0;

    // Shapes. The outline is a list of rectangles in window coordinates (one per row span
    // serves well); points outside it are not part of the window, clicks included.
    virtual void set_window_shape(platform_window window, const std::vector<platform_rect>& outline) = 0;
    virtual void clear_window_shape(platform_window window) = 0;
    // The bounding box of the window's outline, in window coordinates; false without one.
    virtual bool window_shape_box(platform_window window, platform_rect& box) = 0;

    // Painting. invalidate_window marks an area for a later paint event (areas merge until
    // then, and paint events come after all other pending input). present copies `area` of a
    // 32-bit surface (pixels 0x00RRGGBB, rows bottom-up, width x height) to the screen; the
    // backend keeps the copy, so an uncovered area needs nothing but another present.
    virtual void invalidate_window(platform_window window, const platform_rect& area) = 0;
    virtual void present(platform_window window, const std::uint32_t* pixels, int width, int height,
                         const platform_rect& area) = 0;
    // The same with every pixel shown `scale` x `scale` times, for a window `scale` times the
    // surface's size (area in the surface's pixels). A backend that can enlarge straight into
    // its screen copy does so and answers true; false (the default) leaves the enlarging to
    // the caller.
    virtual bool present_scaled(platform_window, const std::uint32_t*, int, int, const platform_rect&, int) {
        return false;
    }

    // Input. A posted event is delivered before any input that is still waiting. While a
    // window holds the capture it receives every mouse event.
    virtual void post_event(const platform_event& event) = 0;
    virtual void set_capture(platform_window window) = 0;
    virtual void release_capture() = 0;
    virtual platform_point cursor_position() = 0;

    // Cursors and icons from the executable's own images; 0 on failure.
    virtual platform_cursor create_cursor(const platform_image& image, int hot_x, int hot_y) = 0;
    virtual platform_icon create_icon(const platform_image& image) = 0;
    // 0 shows the system arrow, platform_cursor_wait the system wait cursor.
    virtual void set_cursor(platform_cursor cursor) = 0;

    // Timers: `callback` runs from dispatch_events every `period_ms` (at least 10) until the
    // timer is killed. Setting a timer again with the same window and id replaces it.
    virtual void set_timer(platform_window window, std::uintptr_t id, int period_ms,
                           std::function<void()> callback) = 0;
    virtual void kill_timer(platform_window window, std::uintptr_t id) = 0;
    // The clock the timers run on, in milliseconds; what controls that time themselves read,
    // so that their times and the timers agree (the test backend's clock moves only when a
    // test moves it).
    virtual std::uint32_t milliseconds() = 0;

    // The screen's density in dots per inch as the window system reports it (96 when it
    // reports none); it chooses the whole-window scale (scaled_windows.h).
    virtual int screen_dpi() { return 96; }

    // The system clipboard: replaces its content with a plain text; false when the window
    // system refuses (or has no clipboard).
    virtual bool set_clipboard_text(const std::string& /*utf8_text*/) { return false; }

    // A modal message box (UTF-8 texts) that returns when the user closed it; false when the
    // window system has none or cannot show it (no display), so that the caller prints it.
    virtual bool show_message_box(const std::string& /*text*/, const std::string& /*caption*/,
                                  message_box_icon /*icon*/) {
        return false;
    }

    // The system menu of an application window (restore, move, size, minimise, maximise,
    // close), for a menu of the program's own; empty where the window system has none.
    virtual std::vector<platform_system_command> system_menu(platform_window /*window*/) { return {}; }
    // Carries out one of its commands on the window as the system does (a close comes back as
    // a close event).
    virtual void run_system_command(platform_window /*window*/, std::uint32_t /*id*/) {}

    // A rubber-band outline on the screen (the sizer's); showing it again moves it.
    virtual void show_outline(const platform_rect& rect) = 0;
    virtual void hide_outline() = 0;

    // The loop: deliver everything that is waiting (posted events, input, paints, due
    // timers) and return when nothing is left; wait until something arrives or the time
    // passes (a due timer ends the wait early).
    virtual void dispatch_events() = 0;
    virtual void wait_events(int timeout_ms) = 0;

    // Connects to the display now rather than at the first window; false with the reason
    // when there is none (no DISPLAY, or nothing answering there). Every other operation
    // then does nothing.
    virtual bool start(std::string& reason) = 0;
};

// The window system of the backend in use (sdl, win32 or headless, as `the_platform()`), made on
// first use and made again when the backend was replaced; scaled as DUVI_SCALE or the
// screen's density asks (scaled_windows.h).
window_system& the_windows();
// The line to log when DUVI_SCALE could not be used (empty otherwise), once the_windows()
// was made.
const std::string& window_scale_warning();
// The size at scale 1 of the largest window the program will show, before the first use of
// the_windows(): the scale the density chooses is lowered until that window fits the
// screen's work area (scaled_windows.h).
void set_window_scale_fit(int width, int height);
