// The tools' command fuzz targets' shared folder, silence and command lines.
#include "fuzz/tools/command_fuzz_support.h"

#include "fuzz/support/program_folder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sanitizer/common_interface_defs.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs a tool's command inside the fuzzing process, in a throw-away folder whose scratch places
// are put back before each run and checked after it. command_fuzz_folder has to come first,
// because it sets the shared folder path that everything else uses; a command_run built without it
// traps. Fuzz bytes become arguments and file contents through chunk_from and arguments_from,
// stored_archive wraps parts as an archive, and run_command makes the call while a command_run is
// alive.
const std::string* folder = nullptr;

// One place of the scratch folder: its name, the kind it must have, and how it is made.
struct scratch_place {
    const char* name;
    fs::file_type kind;
    bool (*make)(const std::string& path);
};

bool make_file(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    return file && std::fputs("data\n", file) >= 0 && std::fclose(file) == 0;
}
bool make_folder(const std::string& path) { return mkdir(path.c_str(), 0700) == 0; }
bool make_fifo(const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }
bool make_socket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path and its closing NUL must both fit, so a path exactly as long as sun_path is refused
    // too.
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = s >= 0 && bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    // Closing the descriptor leaves the socket's name in the folder, and that name is all the
    // scratch place needs.
    if (s >= 0)
        close(s);
    return bound;
}
bool make_null_device(const std::string& path) { return mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; }
// A relative link target is resolved from the link's own folder, so this one leads to
// scratch/file.
bool make_file_link(const std::string& path) { return symlink("file", path.c_str()) == 0; }
bool make_folder_link(const std::string& path) { return symlink("d", path.c_str()) == 0; }
bool make_dangling_link(const std::string& path) { return symlink("missing", path.c_str()) == 0; }

const scratch_place scratch_places[] = {
    {"file", fs::file_type::regular, make_file},
    {"d", fs::file_type::directory, make_folder},
    {"fifo", fs::file_type::fifo, make_fifo},
    {"socket", fs::file_type::socket, make_socket},
    {"null", fs::file_type::character, make_null_device},
    {"link", fs::file_type::symlink, make_file_link},
    {"dirlink", fs::file_type::symlink, make_folder_link},
    {"dangling", fs::file_type::symlink, make_dangling_link},
};

bool root() { return geteuid() == 0; }

fs::file_type kind_of(const std::string& path) {
    std::error_code error;
    // symlink_status does not follow links, so a link is reported as a link whatever it points to.
    // A missing path gives not_found, which matches no place and so leads to it being made again.
    return fs::symlink_status(path, error).type();
}

std::string scratch_path(const char* name) { return *folder + "/" + command_fuzz_scratch + "/" + name; }

// Brings the scratch folder back to exactly its places, each of its kind, "d" empty.
void restore_scratch() {
    const std::string scratch = *folder + "/" + command_fuzz_scratch;
    std::error_code error;
    // A command may have removed the scratch folder or put a file or link in its stead; a link is
    // removed itself, not what it points to.
    if (kind_of(scratch) != fs::file_type::directory) {
        fs::remove_all(scratch, error);
        fs::create_directory(scratch, error);
    }
    for (const auto& entry : fs::directory_iterator(scratch, error)) {
        const std::string name = entry.path().filename().string();
        bool planted = false;
        for (const scratch_place& place : scratch_places)
            planted = planted || name == place.name;
        if (!planted)
            fs::remove_all(entry.path(), error);
    }
    for (const scratch_place& place : scratch_places) {
        const std::string path = scratch_path(place.name);
        if (place.kind == fs::file_type::character && !root())
            continue;
        const bool regular = place.kind == fs::file_type::regular;
        // A regular file is remade every time, because its kind cannot show whether a command
        // changed its contents.
        if (kind_of(path) != place.kind || regular) {
            // The old entry has to go first: mkdir, mkfifo, bind, mknod and symlink all fail on a
            // name that exists. Nothing happens here if the place is already missing.
            fs::remove_all(path, error);
            if (!place.make(path))
                __builtin_trap();
        }
    }
    // Done after the loop, when "d" is certain to be a real folder again; one that kept its kind
    // may still hold files from the last run.
    for (const auto& entry : fs::directory_iterator(scratch_path("d"), error))
        fs::remove_all(entry.path(), error);
}

// After a run: every place that is no regular file is still there and of its kind.
void check_scratch() {
    for (const scratch_place& place : scratch_places) {
        // Tools may overwrite or remove a regular file, and without root the null device was never
        // made, so neither is checked.
        if (place.kind == fs::file_type::regular || (place.kind == fs::file_type::character && !root()))
            continue;
        if (kind_of(scratch_path(place.name)) != place.kind) {
            std::fprintf(stderr, "the command replaced or removed %s/%s, which is no regular file\n",
                         command_fuzz_scratch, place.name);
            __builtin_trap();
        }
    }
}

}  // namespace

const std::string& command_fuzz_folder(const char* prefix) {
    // Only the first call's prefix counts; later calls return the same folder.
    if (!folder) {
        folder = &make_fuzz_program_folder(prefix);
        restore_scratch();
        // The sanitizers report on a copy of standard error that the silence of a run
        // leaves open: a report made while a command runs would otherwise go nowhere.
        __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(dup(2))));
    }
    return *folder;
}

command_run::command_run()
    : m_saved_folder(open(".", O_RDONLY | O_DIRECTORY)), m_saved_out(dup(1)), m_saved_err(dup(2)) {
    // The initializers have already opened the old working folder, which must happen before this
    // chdir for the destructor to find its way back.
    if (!folder || chdir(folder->c_str()) != 0)
        __builtin_trap();
    restore_scratch();
    // Text buffered before the run is flushed now, while descriptors 1 and 2 still lead to the
    // real outputs; later it would be lost in /dev/null.
    std::fflush(stdout);
    std::fflush(stderr);
    int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    dup2(quiet, 2);
    close(quiet);
}

command_run::~command_run() {
    // The command's leftover text is flushed while output is still silenced, otherwise it would
    // appear on the restored streams.
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(m_saved_out, 1);
    dup2(m_saved_err, 2);
    close(m_saved_out);
    close(m_saved_err);
    if (fchdir(m_saved_folder) != 0)
        __builtin_trap();
    close(m_saved_folder);
    // Comes last so that its message reaches the restored standard error.
    check_scratch();
}

std::string chunk_from(const std::uint8_t* data, std::size_t size, std::size_t& at) {
    std::string chunk;
    for (; at < size && data[at] != 0; ++at)
        chunk += static_cast<char>(data[at]);
    // Steps past the NUL, or to size + 1 when the bytes ran out, so callers must test at < size
    // before subtracting. With "ab", NUL, "c" the first call returns "ab" and leaves at = 3; the
    // second returns "c" and leaves at = 5 for a size of 4.
    ++at;
    return chunk;
}

namespace {

// Whether a path names a place inside the working folder: relative, and no part "..".
bool stays_inside(const std::string& word) {
    if (!word.empty() && word[0] == '/')
        return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = word.find('/', start);
        // Whole parts are compared, so "a/../b" is refused but "..a" passes. After a trailing
        // slash start equals the length, which compare accepts as an empty part.
        if (word.compare(start, end == std::string::npos ? std::string::npos : end - start, "..") == 0)
            return false;
        if (end == std::string::npos)
            return true;
        start = end + 1;
    }
}

}  // namespace

std::vector<std::string> arguments_from(const std::uint8_t* data, std::size_t size, std::size_t& at, std::size_t max) {
    std::vector<std::string> arguments;
    while (at < size && arguments.size() < max) {
        std::string word = chunk_from(data, size, at);
        // Two NULs in a row give an empty argument, which is kept as it is.
        arguments.push_back(stays_inside(word) ? word : "x");
    }
    return arguments;
}

void write_file(const std::string& name, const std::string& bytes) {
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (!file)
        return;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

namespace {

void put_be32(std::string& out, std::size_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

}  // namespace

std::string stored_archive(const std::vector<std::string>& parts) {
    // Layout: four fixed bytes, the part count, a table with one offset per part, then each part's
    // stored length and data. The table is filled with zeros first, as the offsets are known only
    // once the parts are appended.
    std::string archive("\xA5\0\0\0", 4);
    put_be32(archive, parts.size());
    std::size_t table = archive.size();
    archive.append(4 * parts.size(), '\0');
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        std::string stored;
        put_be32(stored, part.size());
        std::size_t at = 0;
        // The body runs once even for an empty part, which still needs a final block of length 0.
        // A part of 70000 bytes gives a block of 65535 and a last one of 4465.
        do {
            std::size_t length = std::min<std::size_t>(part.size() - at, 65535);
            bool last = at + length == part.size();
            // Bit 0 marks the final block and the zero type bits mean stored. The length and its
            // complement follow, low byte first, unlike the big-endian archive fields.
            stored += static_cast<char>(last ? 1 : 0);
            stored += static_cast<char>(length & 0xFF);
            stored += static_cast<char>(length >> 8);
            stored += static_cast<char>(~length & 0xFF);
            stored += static_cast<char>((~length >> 8) & 0xFF);
            stored.append(part, at, length);
            at += length;
        } while (at < part.size());
        put_be32(archive, stored.size());
        std::string offset;
        // Taken after the length field is appended, so the offset points at the data behind it.
        // For the single part "abc" the header and table take 12 bytes, the length 4, and the
        // offset is 16.
        put_be32(offset, archive.size());
        archive.replace(table + 4 * i, 4, offset);
        archive += stored;
    }
    return archive;
}

int run_command(int (*command)(int, char**), const char* tool, std::vector<std::string> arguments) {
    // The name goes in before any pointer is taken, because inserting can move the strings. argv
    // points into this function's own copies, so the command may modify them.
    arguments.insert(arguments.begin(), tool);
    std::vector<char*> argv;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    // The closing null is not counted in argc, which comes from arguments.
    argv.push_back(nullptr);
    return command(static_cast<int>(arguments.size()), argv.data());
}
