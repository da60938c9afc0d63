// Fuzz target: the whole `skin_compiler` command over a skin of one picture. After the first
// byte the input up to a NUL names the source (see below), up to the next the species file,
// then the manifest, the rest a few more arguments (up to a NUL each). Everything lies in the throw-away folder the command runs in.
// No icons are asked for (drawing them costs milliseconds an input; the species file still
// makes one for every species it names).
#include "fuzz/tools/command_fuzz_support.h"
#include "tools/skin_compiler/skin_command.h"

#include <filesystem>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string& folder = command_fuzz_folder("skin-command-fuzz");
    std::filesystem::create_directories(folder + "/skin");
    command_run run;
    write_file("skin/a.pic", "archive 2\npicture dot 2 2\n  fill #204060\nend\npalette 0 dot\nimage 1 dot palette=0\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // One input in 64, by a hash of all its bytes, builds the skin (which draws at least one
    // icon: tens of milliseconds with the sanitizers); the others name their own source,
    // which is missing, a file or the species file itself, so that the command line and the
    // refusals run at the fuzzer's pace. A hash rather than one byte: the mutations of a
    // building input would otherwise nearly all build again.
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    std::size_t at = 1;
    bool build = hash % 64 == 0;
    std::string source = chunk_from(data, size, at);
    if (build)
        source = "skin";
    if (!build && (source.find('/') != std::string::npos || source == "." || source == ".." || source == "skin"))
        source = "missing";
    std::string species = chunk_from(data, size, at);
    std::string manifest = chunk_from(data, size, at);
    std::vector<std::string> arguments{"--source", source, "--out", "out", "--icons", "0", "--species", "species.tsv"};
    std::vector<std::string> more = arguments_from(data, size, at, 4);
    arguments.insert(arguments.end(), more.begin(), more.end());
    command_run run;
    write_file("species.tsv", species);
    write_file("skin/manifest.txt", manifest);
    run_command(skin_compiler_command, "skin_compiler", arguments);
    return 0;
}
