// Fuzz target: the whole `dexdump` command over a program folder holding one Dex archive.
// The first byte chooses the command line (bits 0-1: the records, the moves, one record
// whose number is the next bytes up to a NUL, or free arguments, up to a NUL each, five at
// most), bit 2 adds --verbose, and bit 3 takes the rest as the archive's bytes instead of its
// parts. Parts are separated by "DXPT" and written as a real archive, so that the mutations
// reach the Dex parts rather than stop at the archive's header.
#include "archive/bad_file_registry.h"
#include "archive/pck_reader.h"
#include "base/output_channel.h"
#include "dex/dex_loader.h"
#include "fuzz/tools/command_fuzz_support.h"
#include "platform/platform.h"
#include "tools/dexdump/dexdump_command.h"

#include <string_view>

namespace {

// The work one input may cause. A part may declare far more records than its bytes hold
// (an INT part of width 0 makes one record per declared count from 20 bytes), and every
// record is printed as JSON; beyond these caps an input adds cost, not coverage. A real part
// of 386 records of one byte is 402 bytes long; the seeds' parts are real ones cut to 48.
constexpr std::size_t max_parts = 8;
constexpr std::uint32_t max_archive_parts = 64;
constexpr std::int64_t max_records_per_byte = 1;
constexpr std::int64_t max_record_floor = 64;

std::uint32_t big_endian(std::string_view bytes, std::size_t at) {
    return (std::uint32_t{static_cast<unsigned char>(bytes[at])} << 24) |
           (std::uint32_t{static_cast<unsigned char>(bytes[at + 1])} << 16) |
           (std::uint32_t{static_cast<unsigned char>(bytes[at + 2])} << 8) |
           std::uint32_t{static_cast<unsigned char>(bytes[at + 3])};
}

bool part_too_costly(std::string_view part) {
    if (part.size() < 12)
        return false;
    std::int64_t declared = static_cast<std::int32_t>(big_endian(part, 8));
    return declared > max_record_floor + max_records_per_byte * static_cast<std::int64_t>(part.size());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    command_fuzz_folder("dexdump-command-fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    std::size_t at = 1;
    std::vector<std::string> arguments{"--dir", "."};
    switch (data[0] & 3) {
    case 0: break;
    case 1: arguments.push_back("--moves"); break;
    case 2: arguments.insert(arguments.end(), {"--record", chunk_from(data, size, at)}); break;
    default: arguments = arguments_from(data, size, at, 5); break;
    }
    if (data[0] & 4)
        arguments.push_back("--verbose");
    const std::string_view rest =
        at < size ? std::string_view(reinterpret_cast<const char*>(data) + at, size - at) : std::string_view();
    std::string archive;
    if (data[0] & 8) {
        if (rest.size() >= 8 && big_endian(rest, 4) > max_archive_parts)
            return -1;
        archive = rest;
    } else {
        std::vector<std::string> parts;
        for (std::size_t from = 0;;) {
            std::size_t end = rest.find("DXPT", from);
            std::string_view part = rest.substr(from, end == std::string_view::npos ? end : end - from);
            if (parts.size() == max_parts || part_too_costly(part))
                return -1;
            parts.emplace_back(part);
            if (end == std::string_view::npos)
                break;
            from = end + 4;
        }
        archive = stored_archive(parts);
    }
    command_run run;
    write_file("dxa.pck", archive);
    // Every run starts as a fresh process would: no archive open, an empty registry, empty
    // tables, and the throw-away folder as the program folder (--dir may have moved it).
    pck_archives() = pck_table{};
    bad_files() = bad_file_registry{};
    clear_dex();
    set_program_folder(command_fuzz_folder("dexdump-command-fuzz"));
    run_command(dexdump_command, "dexdump", arguments);
    output = &default_output_channel();
    return 0;
}
