/*
 * Prints the platform's last error code with its text, cut to at most 999 bytes, to a given
 * channel.
 */
#include "app/api_error.h"

#include "platform/platform.h"

void print_api_error(output_channel& channel) {
    int code = the_platform().last_error();
    std::string text = the_platform().error_text(code);
    if (text.size() > 999)
        text.resize(999);
    channel.print("API error: %d - %s", code, text.c_str());
}
