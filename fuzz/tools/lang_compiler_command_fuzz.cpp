// Fuzz target: the whole `lang_compiler` command. The input up to the first NUL is the
// catalogue's text, the rest a few more arguments (up to a NUL each); the catalogue lies in
// the throw-away folder the command runs in, and the archive is written there.
#include "fuzz/tools/command_fuzz_support.h"
#include "tools/lang_compiler/lang_compiler_command.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    command_fuzz_folder("lang-compiler-fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    std::string catalogue = chunk_from(data, size, at);
    std::vector<std::string> arguments{"--out", "out.pck", "catalogue.txt"};
    std::vector<std::string> more = arguments_from(data, size, at, 3);
    arguments.insert(arguments.end(), more.begin(), more.end());
    command_run run;
    write_file("catalogue.txt", catalogue);
    run_command(lang_compiler_command, "lang_compiler", arguments);
    return 0;
}
