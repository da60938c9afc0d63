// Fuzz target: the whole `icon_export` command over any command line (up to a NUL each, three
// arguments at most) in the throw-away folder the command runs in, where "icons" has the
// theme's folders for every size. The icons are drawn by code and do not depend on the
// input: one input in 64, by a hash of all its bytes, may write them all (tens of
// milliseconds with the sanitizers); the others name no such folder and stop at the first
// write, so that the command line runs at the fuzzer's pace.
#include "fuzz/tools/command_fuzz_support.h"
#include "tools/icon_export/icon_export_command.h"

#include <filesystem>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string& folder = command_fuzz_folder("icon-export-command-fuzz");
    for (int size : {16, 32, 48, 64, 128, 256})
        std::filesystem::create_directories(folder + "/icons/" + std::to_string(size) + "x" + std::to_string(size) +
                                            "/apps");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    std::size_t at = 0;
    std::vector<std::string> arguments = arguments_from(data, size, at, 3);
    for (std::string& a : arguments)
        if (hash % 64 != 0 && a == "icons")
            a = "missing";
    command_run run;
    run_command(icon_export_command, "icon_export", arguments);
    return 0;
}
