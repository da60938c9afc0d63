// Fuzz target: the whole `pck` command over any archive bytes and any command line. The first
// byte chooses the command line: list, extract (the next bytes the part number), create
// from the file, or free arguments (the next bytes up to a NUL each, six at most). The rest
// is the file "f.pck" in a throw-away folder that is the working folder while the command
// runs; arguments stay inside it (a "/" in one makes it "x").
#include "archive/bad_file_registry.h"
#include "archive/pck_reader.h"
#include "fuzz/support/program_folder.h"
#include "platform/platform.h"
#include "tools/pck/pck_command.h"

#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::string* folder = nullptr;
int quiet_descriptor = -1;

// The command's own output would drown the fuzzer's log: both streams go nowhere while it
// runs (a crash is still saved as a finding by the fuzzer).
struct silenced {
    int saved_out = dup(1);
    int saved_err = dup(2);
    silenced() {
        std::fflush(stdout);
        std::fflush(stderr);
        dup2(quiet_descriptor, 1);
        dup2(quiet_descriptor, 2);
    }
    ~silenced() {
        std::fflush(stdout);
        std::fflush(stderr);
        dup2(saved_out, 1);
        dup2(saved_err, 2);
        close(saved_out);
        close(saved_err);
    }
};

}  // namespace

// The command runs in the throw-away folder; the fuzzer's own paths (corpus, findings) are
// relative to the folder it was started in, which is the working folder again afterwards.
struct inside_the_folder {
    int saved = open(".", O_RDONLY | O_DIRECTORY);
    inside_the_folder() {
        if (chdir(folder->c_str()) != 0)
            __builtin_trap();
    }
    ~inside_the_folder() {
        if (fchdir(saved) != 0)
            __builtin_trap();
        close(saved);
    }
};

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = &make_fuzz_program_folder("pck-command-fuzz");
    quiet_descriptor = open("/dev/null", O_WRONLY);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    std::size_t at = 1;
    std::vector<std::string> arguments{"pck"};
    switch (data[0] % 4) {
    case 0:
        arguments.insert(arguments.end(), {"list", "f.pck"});
        break;
    case 1: {
        std::string number;
        for (; at < size && at < 8 && data[at] != 0; ++at)
            number += static_cast<char>(data[at]);
        ++at;
        arguments.insert(arguments.end(), {"extract", "f.pck", number});
        break;
    }
    case 2:
        arguments.insert(arguments.end(), {"create", "out.pck", "f.pck"});
        break;
    default:
        while (at < size && arguments.size() < 7) {
            std::string word;
            for (; at < size && data[at] != 0; ++at)
                word += static_cast<char>(data[at]);
            ++at;
            arguments.push_back(word.find('/') == std::string::npos ? word : "x");
        }
        break;
    }
    inside_the_folder here;
    {
        std::FILE* file = std::fopen("f.pck", "wb");
        if (!file)
            return 0;
        if (at < size)
            std::fwrite(data + at, 1, size - at, file);
        std::fclose(file);
    }
    // Every run starts with no archive open and an empty registry, as a fresh process would.
    pck_archives() = pck_table{};
    bad_files() = bad_file_registry{};
    std::vector<char*> argv;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    {
        silenced quiet;
        pck_command(static_cast<int>(arguments.size()), argv.data());
    }
    set_program_folder(*folder);
    return 0;
}
