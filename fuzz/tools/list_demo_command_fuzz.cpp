// Fuzz target: `list-demo`'s command line and its archives up to the window: the options,
// the journal, the program folder, its Dex and its language module. The first byte chooses
// the command line (bits 0-1: the program folder; it and a journal file; or free arguments,
// up to a NUL each, four at most). The rest are parts separated by "DXPT": the first is the
// BASE part of "lang.pck" (which names the module, never a library of this folder), the
// others the parts of a Dex archive.
#include "dex/dex_loader.h"
#include "fuzz/tools/command_fuzz_support.h"
#include "fuzz/tools/window_tool_fuzz_support.h"
#include "lang/language.h"
#include "lang/language_choice.h"
#include "tools/list_demo/list_demo_command.h"

namespace {

// As in the dexdump target: a Dex part may declare far more records than its bytes hold.
constexpr std::size_t max_parts = 32;
constexpr std::int64_t max_records_per_byte = 16;
constexpr std::int64_t max_record_floor = 4096;

const std::string* folder = nullptr;

// The options the command line of the running input fills.
list_demo_options* parsed = nullptr;
int parse(int argc, char** argv) { return parse_list_demo_options(argc, argv, *parsed); }

bool part_too_costly(const std::string& part) {
    if (part.size() < 12)
        return false;
    auto byte = [&](std::size_t i) { return std::uint32_t{static_cast<unsigned char>(part[i])}; };
    std::int64_t declared = static_cast<std::int32_t>(byte(8) << 24 | byte(9) << 16 | byte(10) << 8 | byte(11));
    return declared > max_record_floor + max_records_per_byte * static_cast<std::int64_t>(part.size());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = &command_fuzz_folder("list-demo-command-fuzz");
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
    case 1: arguments.insert(arguments.end(), {"--log", "journal.txt"}); break;
    default: arguments = arguments_from(data, size, at, 4); break;
    }
    std::vector<std::string> parts;
    if (at < size &&
        !split_parts(std::string_view(reinterpret_cast<const char*>(data) + at, size - at), "DXPT", max_parts, parts))
        return -1;
    for (const std::string& part : parts)
        if (part_too_costly(part))
            return -1;
    std::vector<std::string> language, dex;
    for (std::size_t i = 0; i < parts.size(); ++i)
        (i == 0 ? language : dex).push_back(parts[i]);
    command_run run;
    write_archive("lang.pck", language);
    write_archive("dxa.pck", dex);
    // Without --data the demo reads "app" beside the tool's folder: the tool's folder is
    // "tool" in the throw-away folder, so that this stays inside it too (and holds nothing).
    fresh_window_tool_state(*folder + "/tool");
    clear_dex();
    reset_language();
    reset_language_choice();
    list_demo_options options;
    parsed = &options;
    if (run_command(parse, "list-demo", arguments) >= 0)
        return 0;
    std::FILE* log = nullptr;
    prepare_list_demo(options, log);
    if (log && log != stdout)
        std::fclose(log);
    return 0;
}
