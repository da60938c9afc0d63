// The "API error" line shared by every channel.
#include "base/api_error.h"

#include "platform/platform.h"

void print_api_error(output_channel& channel) {
    int code = the_platform().last_error();
    std::string text = the_platform().error_text(code);
    // The system's texts end with a line break; keep the line whole and within the limit.
    if (text.size() > 900)
        text.resize(900);
    if (text.empty() || text.back() != '\n')
        text += '\n';
    channel.print("API error: %d - %s", code, text.c_str());
}
