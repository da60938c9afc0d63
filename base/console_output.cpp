// The console channel over the platform's console services.
#include "base/console_output.h"

#include "base/api_error.h"
#include "base/charset.h"
#include "platform/platform.h"

console_output::~console_output() {
    if (m_is_open)
        close();
}

bool console_output::open() {
    platform& system = the_platform();
    bool made = system.console_alloc();
    m_is_open = true;
    m_out_handle = system.console_handle(console_stream::output);
    m_in_handle = system.console_handle(console_stream::input);
    if (made) {
        system.console_fill_attribute(m_out_handle, console_text_attribute);
        system.console_set_attribute(m_out_handle, console_text_attribute);
        system.console_set_title("Orlivo Console");
        // Through the virtual print, so that the tester console stays silent here.
        print("--CONS: Console started.\n");
    }
    return made;
}

bool console_output::close() {
    bool freed = the_platform().console_free();
    m_is_open = false;
    m_out_handle = -1;
    m_in_handle = -1;
    return freed;
}

int console_output::write_direct(const char* text, int length, int attribute) {
    platform& system = the_platform();
    int saved = console_default_attribute;
    bool restore = attribute >= 0 && system.console_get_attribute(m_out_handle, saved);
    if (attribute >= 0)
        system.console_set_attribute(m_out_handle, attribute);
    // The console takes UTF-8; the caller counts in characters of the program's set.
    const std::string shown = charset_to_utf8(std::string_view(text, static_cast<std::size_t>(length)));
    int written = system.console_write(m_out_handle, shown.data(), static_cast<int>(shown.size()));
    if (restore)
        system.console_set_attribute(m_out_handle, saved);
    return written == static_cast<int>(shown.size()) ? length : written < 0 ? written : -1;
}

int console_output::write_formatted(int attribute, const char* format, va_list args) {
    if (!m_is_open || m_out_handle == -1)
        return -1;
    message_buffer buffer;
    int n = format_message(buffer, format, args);
    if (n <= 0)
        return n;
    int written = write_direct(buffer, n, attribute);
    return written == n ? n : -1;
}

int console_output::print(const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = write_formatted(-1, format, args);
    va_end(args);
    return n;
}

int console_output::print_error(const char* format, ...) {
    // An error brings back a console that was closed.
    open();
    va_list args;
    va_start(args, format);
    int n = write_formatted(console_error_attribute, format, args);
    va_end(args);
    return n;
}

int console_output::print_info(const char* format, ...) {
    open();
    va_list args;
    va_start(args, format);
    int n = write_formatted(console_info_attribute, format, args);
    va_end(args);
    return n;
}

void console_output::wait_enter(const char* prompt) {
    if (!m_is_open || m_in_handle == -1)
        return;
    if (prompt && m_out_handle != -1) {
        std::string_view text = prompt;
        write_direct(text.data(), static_cast<int>(text.size() < 1000 ? text.size() : 1000), console_prompt_attribute);
    }
    // Wait for a line; an input that has ended (no terminal, a closed pipe) ends the wait too.
    char line[console_input_limit];
    while (the_platform().console_read_line(m_in_handle, line, console_input_limit) == 0) {
    }
}

bool console_output::key_pressed() {
    if (!m_is_open || m_in_handle == -1)
        return true;
    platform& system = the_platform();
    console_input_kind kinds[console_input_limit];
    // Bounded so that an endless stream of non-key records cannot hold the caller forever.
    for (int round = 0; round < 1000; ++round) {
        int n = system.console_take_input(m_in_handle, kinds, console_input_limit);
        if (n <= 0)
            return false;
        for (int i = 0; i < n; ++i)
            if (kinds[i] == console_input_kind::key)
                return true;
    }
    return false;
}

void console_output::report_api_error() { print_api_error(*this); }
