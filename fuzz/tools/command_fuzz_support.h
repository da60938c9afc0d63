// What the fuzz targets of the tools' commands share: a throw-away folder that is the working
// folder while a command runs, silence while it runs, and a command line from bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Makes the throw-away folder (once), with the scratch folder in it; its path.
const std::string& command_fuzz_folder(const char* prefix);

// The scratch folder "scratch" of the throw-away folder holds one of each kind of place a
// path can name, so that the arguments can reach the faults of path handling:
//   scratch/file      a regular file           scratch/link      a link to "file"
//   scratch/d/        a folder                 scratch/dirlink   a link to "d"
//   scratch/fifo      a named pipe             scratch/dangling  a link to nothing
//   scratch/socket    a socket                 scratch/null      the null device (made
//                                                                 only when run as root)
// Every run starts with exactly these (anything a command made there is removed, anything
// it changed is made again). A command that replaced one that is no regular file by
// anything else, or removed it, is a finding: tools refuse such outputs.
inline constexpr const char* command_fuzz_scratch = "scratch";

// While it lives: the working folder is the throw-away one, and standard output and standard
// error go nowhere (the command's messages would drown the fuzzer's log; a crash is still
// saved as a finding). The fuzzer's own paths, relative to where it started, work again
// afterwards.
class command_run {
public:
    command_run();
    ~command_run();
    command_run(const command_run&) = delete;
    command_run& operator=(const command_run&) = delete;

private:
    int m_saved_folder;
    int m_saved_out;
    int m_saved_err;
};

// Up to `max` arguments from `data` from `at` on, each up to a NUL. Relative paths with
// folders are kept (the scratch folder's places among them); an absolute path and a path
// with a ".." part become "x", so that no command reaches outside the throw-away folder (a
// program folder of ".." would read, and load libraries from, the system's temporary
// folder), and the scratch folder's links point only inside it. `at` moves past them.
std::vector<std::string> arguments_from(const std::uint8_t* data, std::size_t size, std::size_t& at, std::size_t max);

// The bytes from `at` up to the next NUL (or the end); `at` moves past the NUL.
std::string chunk_from(const std::uint8_t* data, std::size_t size, std::size_t& at);

// Writes `bytes` to `name` in the working folder.
void write_file(const std::string& name, const std::string& bytes);

// The bytes of a ".pck" archive of `parts`, each stored in uncompressed deflate blocks: the
// reader inflates them as any other, and building them costs nothing beside the compressor's
// set-up, which would take most of a fast target's time.
std::string stored_archive(const std::vector<std::string>& parts);

// Runs `command` with "tool" and `arguments` as its command line.
int run_command(int (*command)(int, char**), const char* tool, std::vector<std::string> arguments);
