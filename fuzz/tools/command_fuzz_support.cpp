// The tools' command fuzz targets' shared folder, silence and command lines.
#include "fuzz/tools/command_fuzz_support.h"

#include "fuzz/support/program_folder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

namespace {

// Null until command_fuzz_folder has run, and command_run traps on null. Later calls return the
// first folder whatever prefix they pass.
const std::string* folder = nullptr;

}  // namespace

const std::string& command_fuzz_folder(const char* prefix) {
    if (!folder) {
        folder = &make_fuzz_program_folder(prefix);
        // The sanitizers report on a copy of standard error that the silence of a run
        // leaves open: a report made while a command runs would otherwise go nowhere.
        __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(dup(2))));
    }
    return *folder;
}

command_run::command_run()
    : m_saved_folder(open(".", O_RDONLY | O_DIRECTORY)), m_saved_out(dup(1)), m_saved_err(dup(2)) {
    if (!folder || chdir(folder->c_str()) != 0)
        __builtin_trap();
    // Text still buffered belongs to the fuzzer, so it is flushed before descriptors 1 and 2 are
    // redirected.
    std::fflush(stdout);
    std::fflush(stderr);
    int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    dup2(quiet, 2);
    close(quiet);
}

command_run::~command_run() {
    // Flushed while both descriptors still lead to /dev/null; otherwise the command's buffered
    // messages would appear after the restore.
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(m_saved_out, 1);
    dup2(m_saved_err, 2);
    close(m_saved_out);
    close(m_saved_err);
    // Uses the descriptor opened before the chdir, so it works whatever folder the command has
    // moved to.
    if (fchdir(m_saved_folder) != 0)
        __builtin_trap();
    close(m_saved_folder);
}

std::string chunk_from(const std::uint8_t* data, std::size_t size, std::size_t& at) {
    std::string chunk;
    for (; at < size && data[at] != 0; ++at)
        chunk += static_cast<char>(data[at]);
    // Also steps on when no NUL was found, so `at` can end at size + 1: "abc" read from 0 with
    // size 3 leaves 4. Callers must test at < size before computing size - at.
    ++at;
    return chunk;
}

std::vector<std::string> arguments_from(const std::uint8_t* data, std::size_t size, std::size_t& at, std::size_t max) {
    std::vector<std::string> arguments;
    // Empty words count too: the bytes a, NUL, NUL, b give "a", "" and "b".
    while (at < size && arguments.size() < max) {
        std::string word = chunk_from(data, size, at);
        arguments.push_back(word.find('/') == std::string::npos && word != ".." ? word : "x");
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
    std::string archive("\xA5\0\0\0", 4);
    put_be32(archive, parts.size());
    std::size_t table = archive.size();
    // Reserves one four-byte offset per part, filled in by the loop once each position is known.
    archive.append(4 * parts.size(), '\0');
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        std::string stored;
        put_be32(stored, part.size());
        std::size_t at = 0;
        // Runs at least once, so an empty part still gets a final block of length 0. A part of
        // 70000 bytes becomes blocks of 65535 and 4465, since the length field has 16 bits.
        do {
            std::size_t length = std::min<std::size_t>(part.size() - at, 65535);
            bool last = at + length == part.size();
            stored += static_cast<char>(last ? 1 : 0);
            stored += static_cast<char>(length & 0xFF);
            stored += static_cast<char>(length >> 8);
            // A stored block repeats its length as the one's complement, low byte first, unlike
            // the big-endian fields of the archive.
            stored += static_cast<char>(~length & 0xFF);
            stored += static_cast<char>((~length >> 8) & 0xFF);
            stored.append(part, at, length);
            at += length;
        } while (at < part.size());
        put_be32(archive, stored.size());
        std::string offset;
        // Taken after the size field is appended, so the offset points just past it. For the
        // single part "ab" the table is at 8, the size 11 at 12, and the offset is 16.
        put_be32(offset, archive.size());
        archive.replace(table + 4 * i, 4, offset);
        archive += stored;
    }
    return archive;
}

int run_command(int (*command)(int, char**), const char* tool, std::vector<std::string> arguments) {
    // Must come before the pointers are collected, as inserting can move the strings.
    arguments.insert(arguments.begin(), tool);
    std::vector<char*> argv;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    // The closing null pointer is not counted in the argument count passed below.
    argv.push_back(nullptr);
    return command(static_cast<int>(arguments.size()), argv.data());
}
