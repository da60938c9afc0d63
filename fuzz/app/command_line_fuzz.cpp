// Fuzz target: any bytes as a command line. The scan must end, stay inside the text and
// leave the settings within their ranges.
#include "app/command_line.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    run_settings parsed;
    parse_command_line(std::string_view(reinterpret_cast<const char*>(data), size), parsed);
    if (parsed.output_mode < 0 || parsed.output_mode > 4)
        __builtin_trap();
    return 0;
}
