// The system half on POSIX systems: files, folders, libraries, errors, the terminal as
// console, message boxes and the millisecond clock. The desktop backend is this half with the
// SDL window system (platform/sdl/) beside it; the test backend builds on it too.
#pragma once

#include "platform/platform.h"
#include "platform/posix/posix_terminal.h"

class posix_platform : public platform {
public:
    ~posix_platform() override;

    std::string executable_path() override;
    const char* path_separators() const override { return "/"; }
    std::FILE* open_regular_file(const std::string& path, file_access access, bool& not_regular) override;
    bool list_directory(const std::string& folder, std::vector<platform_dir_entry>& out) override;
    bool folder_writable(const std::string& folder) override;
    // $XDG_STATE_HOME/name, else ~/.local/state/name (HOME, else the password database).
    std::string user_state_folder(const std::string& name) override;

    void* module_instance() override;
    const char* library_suffix() const override { return ".so"; }
    void* load_library(const std::string& path, bool& damaged) override;
    void* find_symbol(void* library, const char* name) override;

    int last_error() override;
    std::string error_text(int code) override;

    bool console_alloc() override;
    bool console_free() override;
    int console_handle(console_stream which) override;
    int console_write(int handle, const char* text, int length) override;
    bool console_get_attribute(int handle, int& attribute) override;
    bool console_set_attribute(int handle, int attribute) override;
    bool console_fill_attribute(int handle, int attribute) override;
    bool console_set_title(const char* title) override;
    int console_take_input(int handle, console_input_kind* kinds, int max) override;
    int console_read_line(int handle, char* buffer, int max) override;

    // Through the window system (SDL's box), else on standard error.
    void message_box(const std::string& text, const std::string& caption, message_box_icon icon) override;

    std::uint32_t milliseconds() override;

private:
    posix_terminal m_terminal;
    bool m_console = false;
    int m_attribute = console_default_attribute;
    std::string m_library_error;  // what the dynamic loader said about the last failure
};
