// The console channel: the program's own console (here the terminal it runs in), ordinary
// text in light cyan on blue, errors and important messages in their own colours.
#pragma once

#include "base/output_channel.h"

// Console colours of the channel (low nibble foreground, high nibble background).
inline constexpr int console_text_attribute = 0x1B;    // light cyan on blue
inline constexpr int console_error_attribute = 0xEC;   // light red on yellow
inline constexpr int console_info_attribute = 0x3A;    // light green on cyan
inline constexpr int console_prompt_attribute = 0x1F;  // bright white on blue

// Line input and pending input records are read in chunks of this size.
inline constexpr int console_input_limit = 100;

class console_output : public output_channel {
public:
    console_output() = default;
    ~console_output() override;
    console_output(const console_output&) = delete;
    console_output& operator=(const console_output&) = delete;

    // Makes the console; true only when it was newly made. The handles are fetched either way.
    bool open() override;
    bool close() override;
    int print(const char* format, ...) override DUVI_PRINTF(2);
    int print_error(const char* format, ...) override DUVI_PRINTF(2);
    int print_info(const char* format, ...) override DUVI_PRINTF(2);
    void wait_enter(const char* prompt) override;
    // Consumes pending input; true when a key event was among it.
    bool key_pressed() override;
    void report_api_error() override;

protected:
    // Writes text straight into the console, in `attribute` when it is not -1 (the previous
    // attribute is put back afterwards). The number written, or -1.
    int write_direct(const char* text, int length, int attribute);

private:
    int write_formatted(int attribute, const char* format, va_list args) DUVI_VPRINTF(3);

    bool m_is_open = false;
    int m_out_handle = -1;
    int m_in_handle = -1;
};
