// Fuzz target: the whole `pck` command over any archive bytes and any command line. The first
// byte chooses the command line: list, extract (the next bytes up to a NUL the part number),
// create from the file, or free arguments (the next bytes up to a NUL each, six at most). The
// rest is the file "f.pck" in the throw-away folder the command runs in.
#include "archive/bad_file_registry.h"
#include "archive/pck_reader.h"
#include "fuzz/tools/command_fuzz_support.h"
#include "tools/pck/pck_command.h"

namespace {

constexpr std::uint32_t max_parts = 512;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    command_fuzz_folder("pck-command-fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    std::size_t at = 1;
    std::vector<std::string> arguments;
    switch (data[0] % 4) {
    case 0: arguments = {"list", "f.pck"}; break;
    case 1: arguments = {"extract", "f.pck", chunk_from(data, size, at)}; break;
    case 2: arguments = {"create", "out.pck", "f.pck"}; break;
    default: arguments = arguments_from(data, size, at, 6); break;
    }
    // Listing costs a read and a report per part: an archive that claims tens of thousands
    // of parts costs seconds an input and adds nothing that a few hundred do not show.
    if (size >= at + 8) {
        std::uint32_t parts = (std::uint32_t{data[at + 4]} << 24) | (std::uint32_t{data[at + 5]} << 16) |
                              (std::uint32_t{data[at + 6]} << 8) | std::uint32_t{data[at + 7]};
        if (parts > max_parts)
            return -1;
    }
    command_run run;
    write_file("f.pck", at < size ? std::string(reinterpret_cast<const char*>(data) + at, size - at) : "");
    // Every run starts with no archive open and an empty registry, as a fresh process would.
    pck_archives() = pck_table{};
    bad_files() = bad_file_registry{};
    run_command(pck_command, "pck", arguments);
    return 0;
}
