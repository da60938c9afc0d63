// Fuzz target: `duvi-demo`'s command line and its files up to the first window, on the
// headless backend: the options, the log and the program folder, then the skin font of the
// program folder as the demo's text line loads and draws it on its first paint. The first byte chooses the command line (bits 0-1: the program folder; it and a log
// with --at from the next bytes, up to a NUL; or free arguments, up to a NUL each, six at
// most). The rest are the parts of the font archive, separated by "FNPT".
#include "base/charset.h"
#include "duvi/font.h"
#include "fuzz/tools/command_fuzz_support.h"
#include "fuzz/tools/window_tool_fuzz_support.h"
#include "tools/duvi_demo/demo_command.h"
#include "tools/duvi_demo/demo_windows.h"

namespace {

constexpr std::size_t max_parts = 8;

const std::string* folder = nullptr;

// The options the command line of the running input fills.
demo_options* parsed = nullptr;
int parse(int argc, char** argv) { return parse_demo_options(argc, argv, *parsed); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = &command_fuzz_folder("duvi-demo-command-fuzz");
    start_window_tool_fuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    std::size_t at = 1;
    std::vector<std::string> arguments{"--data", "."};
    switch (data[0] & 3) {
    case 0: break;
    case 1: arguments.insert(arguments.end(), {"--log", "log.txt", "--at", chunk_from(data, size, at)}); break;
    default: arguments = arguments_from(data, size, at, 6); break;
    }
    std::vector<std::string> parts;
    if (at < size &&
        !split_parts(std::string_view(reinterpret_cast<const char*>(data) + at, size - at), "FNPT", max_parts, parts))
        return -1;
    command_run run;
    write_archive("ovuifont.pck", parts);
    fresh_window_tool_state(*folder);
    demo_options options;
    parsed = &options;
    if (run_command(parse, "duvi-demo", arguments) >= 0)
        return 0;
    std::FILE* log = nullptr;
    if (prepare_demo(options, log) < 0) {
        std::string greeting;
        utf8_to_charset("Vítejte! Příliš žluťoučký kůň.", greeting);
        demo_text text(greeting);
        text.move({0, 0, 300, 20});
        text.show(true);
        bitmap target(300, 20);
        text.draw(&target, {0, 0, 300, 20}, 0, 0);
    }
    set_demo_log(nullptr);
    if (log)
        std::fclose(log);
    return 0;
}
