// The system half on Windows, written against the Win32 API: files and folders, libraries,
// errors, the console, message boxes and the clock. The test backend builds on it too.
#pragma once

#include "platform/platform.h"

class win32_platform : public platform {
public:
    win32_platform();
    ~win32_platform() override;

    std::string executable_path() override;
    const char* path_separators() const override { return "\\/"; }
    std::FILE* open_regular_file(const std::string& path, file_access access, bool& not_regular) override;
    bool list_directory(const std::string& folder, std::vector<platform_dir_entry>& out) override;
    bool folder_writable(const std::string& folder) override;
    // %LOCALAPPDATA%\name, made when missing.
    std::string user_state_folder(const std::string& name) override;
    // The user's default locale, "cs-CZ" written as "cs_CZ".
    std::string user_locale() override;

    void* module_instance() override;
    const char* library_suffix() const override { return ".dll"; }
    // The system loader refuses a damaged library itself (it maps nothing it has not
    // checked); a file that is there but does not load counts as damaged.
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

    void message_box(const std::string& text, const std::string& caption, message_box_icon icon) override;

    std::uint32_t milliseconds() override;

private:
    bool m_console = false;
    bool m_allocated = false;      // the console is ours (AllocConsole), not the parent's
    int m_attribute = console_default_attribute;
    int m_saved_attribute = -1;    // the console's colours before the program changed them
    std::wstring m_saved_title;
    bool m_title_changed = false;
};
