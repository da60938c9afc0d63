// Fuzz target: the whole `font_compiler` command over any font file. The first byte chooses
// the command line (bits 0-1: the font and the archive; the same with --size and --baseline
// from the next bytes, up to a NUL each; or free arguments, up to a NUL each, four at most),
// and the rest is the font "f.ttf" in the throw-away folder the command runs in. The seeds
// are bitmap fonts in a text form that FreeType reads: a few glyphs in a few hundred bytes.
#include "fuzz/tools/command_fuzz_support.h"
#include "tools/font_compiler/font_compiler_command.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    command_fuzz_folder("font-compiler-command-fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    std::size_t at = 1;
    std::vector<std::string> arguments{"--font", "f.ttf", "--out", "o.pck"};
    switch (data[0] & 3) {
    case 0: break;
    case 1: {
        std::string pixels = chunk_from(data, size, at);
        std::string baseline = chunk_from(data, size, at);
        arguments.insert(arguments.end(), {"--size", pixels, "--baseline", baseline});
        break;
    }
    default: arguments = arguments_from(data, size, at, 4); break;
    }
    command_run run;
    write_file("f.ttf", at < size ? std::string(reinterpret_cast<const char*>(data) + at, size - at) : "");
    run_command(font_compiler_command, "font_compiler", arguments);
    return 0;
}
