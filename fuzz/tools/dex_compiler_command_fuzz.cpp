// Fuzz target: the whole `dex_compiler` command over the Dex tables or an intermediate. The
// first byte chooses the command line (bits 0-1: the tables, the intermediate, or free
// arguments, up to a NUL each, six at most), bit 2 adds --entries, bit 3 --intermediate. Then
// come the tables in the order the compiler reads them (dex_table_files) and the
// flavour-text table, up to a NUL each, and the rest is the intermediate. The tables lie in
// "t", everything in the throw-away folder the command runs in; the archives go to "o".
#include "fuzz/tools/command_fuzz_support.h"
#include "tools/dex_compiler/dex_compiler_command.h"
#include "tools/dex_compiler/dex_tables_reader.h"

#include <filesystem>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string& folder = command_fuzz_folder("dex-compiler-command-fuzz");
    std::filesystem::create_directories(folder + "/t");
    std::filesystem::create_directories(folder + "/o");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    std::size_t at = 1;
    std::vector<std::string> arguments{"--out", "o"};
    switch (data[0] & 3) {
    case 0: arguments.insert(arguments.end(), {"--tables", "t"}); break;
    case 1: arguments.push_back("in.txt"); break;
    default: arguments = arguments_from(data, size, at, 6); break;
    }
    if (data[0] & 4)
        arguments.insert(arguments.end(), {"--entries", "e.csv"});
    if (data[0] & 8)
        arguments.insert(arguments.end(), {"--intermediate", "i.txt"});
    const std::vector<std::string>& table_files = dex_table_files();
    std::vector<std::string> tables;
    for (std::size_t i = 0; i < table_files.size(); ++i)
        tables.push_back(chunk_from(data, size, at));
    std::string entries = chunk_from(data, size, at);
    std::string intermediate =
        at < size ? std::string(reinterpret_cast<const char*>(data) + at, size - at) : std::string();
    command_run run;
    for (std::size_t i = 0; i < table_files.size(); ++i)
        write_file("t/" + table_files[i], tables[i]);
    write_file("e.csv", entries);
    write_file("in.txt", intermediate);
    run_command(dex_compiler_command, "dex_compiler", arguments);
    return 0;
}
