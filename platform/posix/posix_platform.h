// System services that every POSIX backend shares: files, folders, libraries, errors,
// the terminal as console, and the millisecond clock. Backends add windows and boxes.
#pragma once

#include "platform/platform.h"

class posix_platform : public platform {
public:
    std::string executable_path() override;
    bool list_directory(const std::string& folder, std::vector<platform_dir_entry>& out) override;

    const char* library_suffix() const override { return ".so"; }
    void* load_library(const std::string& path) override;
    void* find_symbol(void* library, const char* name) override;

    int last_error() override;
    std::string error_text(int code) override;

    bool console_alloc() override;
    bool console_free() override;
    bool console_write(const char* text, int length) override;
    int console_attribute() override { return m_attribute; }
    void console_set_attribute(int attribute) override;
    void console_fill_attribute(int attribute) override;
    void console_set_title(const char* title) override;
    bool console_key_pending() override;
    std::string console_read_line(int max) override;

    std::uint32_t milliseconds() override;

private:
    bool m_console = false;
    int m_attribute = 0x07;
    int m_last_error = 0;
};
