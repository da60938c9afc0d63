// Choosing the channel class by output mode.
#include "base/channel_factory.h"

#include "base/error_box_output.h"
#include "base/log_file_output.h"
#include "base/settings.h"
#include "base/tester_console_output.h"

// Turns an output mode into a newly made channel that the caller owns. A number without a case of
// its own, such as -1, gets error boxes, so the result is never null.
std::unique_ptr<output_channel> make_output_channel(int output_mode) {
    switch (output_mode) {
    case OUTPUT_MODE_CONSOLE: return std::make_unique<console_output>();
    case OUTPUT_MODE_TESTER_CONSOLE: return std::make_unique<tester_console_output>();
    case OUTPUT_MODE_MESSAGE_BOXES: return std::make_unique<message_box_output>();
    case OUTPUT_MODE_LOG_FILE: return std::make_unique<log_file_output>();
    default: return std::make_unique<error_box_output>();
    }
}
