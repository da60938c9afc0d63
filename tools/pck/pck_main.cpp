// `pck`: create, list and extract ".pck" archives.
#include "base/stream_output.h"
#include "archive/pck_reader.h"
#include "platform/platform.h"
#include "tools/pck/pck_writer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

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
    reason = "cannot read " + std::string(path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    auto size = std::filesystem::file_size(path, error);
    if (error)
        return false;
    if (size > pck_max_part_size) {
        reason = std::string(path) + " is larger than a part may be (" + std::to_string(pck_max_part_size) + " bytes)";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    data.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

// The reader names archives relative to the program folder: point it at the archive's folder.
int open_archive(const char* path) {
    std::filesystem::path full = std::filesystem::absolute(path);
    set_program_folder(full.parent_path().string());
    return pck_open(full.filename().string(), PCK_MODE_DEFLATED, 3);
}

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
        if (!inflated) {
            std::printf("%d\t%lld\tdamaged\n", i, stored);
            status = 1;
            continue;
        }
        std::printf("%d\t%lld\t%zu\n", i, stored, inflated->size());
    }
    return status;
}

int extract(const char* path, const char* number) {
    char* end = nullptr;
    long part = std::strtol(number, &end, 10);
    if (*number == '\0' || *end != '\0' || part < 0 || part > 65535) {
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
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    static stream_output errors(stderr);
    output = &errors;
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0))
        return usage(stdout);
    if (argc >= 3 && std::strcmp(argv[1], "create") == 0)
        return create(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "list") == 0)
        return list(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "extract") == 0)
        return extract(argv[2], argv[3]);
    return usage(stderr);
}
