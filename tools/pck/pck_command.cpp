// The `pck` command: create, list and extract ".pck" archives.
#include "tools/pck/pck_command.h"

#include "base/stream_output.h"
#include "archive/pck_reader.h"
#include "platform/platform.h"
#include "tools/pck/pck_writer.h"
#include "tools/tool_support/tool_support.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Picks a subcommand by its name and argument count and turns its result into the exit status.
// Creating gathers the files' contents in memory and hands them to the writer, while listing and
// extracting open the archive through the shared reader and fetch parts by handle. During a run
// the global output channel leads to standard error, which keeps its messages out of the listing
// or the extracted bytes.
int usage(std::FILE* to) {
    std::fputs("usage: pck create OUT FILE...   one part per FILE, in order (part 0 first)\n"
               "       pck list ARCHIVE         part number, stored and inflated size, one line a part\n"
               "       pck extract ARCHIVE N    part N's inflated bytes to standard output\n"
               "       pck --help               this text\n"
               "An archive holds 1 to 65535 parts of at most 16777215 bytes, each stored as raw\n"
               "deflate after its size. Exit status: 0 done, 1 a file could not be read or written\n"
               "or a part is damaged, 2 a wrong command line.\n",
               to);
    return to == stdout ? 0 : 2;
}

// A part's contents; false with a reason for a file that cannot be read or is too large
// for a part (checked before reading, so a huge file is never loaded).
bool read_file(const char* path, std::string& data, std::string& reason) {
    if (!read_regular_file(path, data, reason, pck_max_part_size)) {
        // The oversize case is recognised only by the words ": larger than" in the reason, so this
        // test depends on the wording of read_regular_file's message.
        if (reason.find(": larger than") != std::string::npos)
            reason = std::string(path) + " is larger than a part may be (" + std::to_string(pck_max_part_size) + " bytes)";
        else
            reason = "cannot read " + reason;
        return false;
    }
    return true;
}

// Opened where the user's path points and named by that path in every report, so that a
// message about "sub/a.pck" or "/tmp" says so rather than "a.pck" or "tmp".
int open_archive(const char* path) {
    // The file name is empty for an empty path and for one that ends in a slash, such as "sub/";
    // both are refused before the reader is asked.
    if (std::filesystem::path(path).filename().empty()) {
        std::fprintf(stderr, "pck: %s: not an archive name\n", *path ? path : "(no name)");
        return -1;
    }
    return pck_archives().open_path(path, PCK_MODE_DEFLATED, 3);
}

// Parts start at argv[3], so argv[3] becomes part 0. Nothing is written until every file has been
// read, so an unreadable one leaves OUT as it was. Without any FILE the list is empty and
// pck_write_archive refuses it, which gives status 1, not 2.
int create(int argc, char** argv) {
    std::vector<std::string> parts;
    for (int i = 3; i < argc; ++i) {
        std::string data, reason;
        if (!read_file(argv[i], data, reason)) {
            std::fprintf(stderr, "pck: %s\n", reason.c_str());
            return 1;
        }
        parts.push_back(std::move(data));
    }
    std::string error;
    if (!pck_write_archive(argv[2], parts, error)) {
        std::fprintf(stderr, "pck: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

int list(const char* path) {
    int handle = open_archive(path);
    if (handle < 0)
        return 1;
    int count = pck_part_count(handle, 3);
    int status = 0;
    for (int i = 0; i < count; ++i) {
        long long stored = pck_archives().stored_length(handle, i);
        const std::string* inflated = pck_load_part(handle, i, 3);
        // A damaged part still gets its line, with the stored size, and the loop goes on to the
        // parts after it; only the final status remembers the damage.
        if (!inflated) {
            std::printf("%d\t%lld\tdamaged\n", i, stored);
            status = 1;
            continue;
        }
        std::printf("%d\t%lld\t%zu\n", i, stored, inflated->size());
    }
    return finish_standard_output("pck") ? status : 1;
}

int extract(const char* path, const char* number) {
    long long part = 0;
    // A number that does not parse within the range counts as a wrong command line (2); one that
    // parses but whose part cannot be loaded ends with 1 below.
    if (!parse_number(number, 0, 65535, part)) {
        std::fprintf(stderr, "pck: bad part number %s\n", number);
        return 2;
    }
    int handle = open_archive(path);
    if (handle < 0)
        return 1;
    const std::string* data = pck_load_part(handle, static_cast<int>(part), 3);
    if (!data)
        return 1;
    std::fwrite(data->data(), 1, data->size(), stdout);
    return finish_standard_output("pck") ? 0 : 1;
}

int run(int argc, char** argv) {
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0))
        return usage(stdout) == 0 && finish_standard_output("pck") ? 0 : 1;
    if (argc >= 3 && std::strcmp(argv[1], "create") == 0)
        return create(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "list") == 0)
        return list(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "extract") == 0)
        return extract(argv[2], argv[3]);
    // Reached by a missing or unknown command and by a wrong argument count, such as "extract"
    // without its part number.
    return usage(stderr);
}

}  // namespace

int pck_command(int argc, char** argv) {
    // Being static, the channel is built on the first call and reused by later ones in the same
    // process; the caller's own channel is put back after the run.
    static stream_output errors(stderr);
    output_channel* previous = output;
    output = &errors;
    int status = run(argc, argv);
    output = previous;
    return status;
}
