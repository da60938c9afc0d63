// Fuzz target: the tools' shared edges. Any text as a number with any range, and as a path
// to read (a plain name in a throw-away folder, so only its own files, or one of a few
// devices: folders, devices, missing and overlong names, never the user's files).
#include "fuzz/support/program_folder.h"
#include "tools/tool_support/tool_support.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

void check(bool condition) {
    if (!condition)
        __builtin_trap();
}

std::string folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = make_fuzz_program_folder("tool-support-fuzz");
    std::FILE* file = std::fopen((folder + "/a.txt").c_str(), "wb");
    if (file) {
        std::fputs("some text", file);
        std::fclose(file);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
    long long low = static_cast<std::int8_t>(data[0]) * 1000LL;
    long long high = low + data[1] * 100000LL;
    long long value = 7;
    if (parse_number(text, low, high, value))
        check(value >= low && value <= high);
    else
        check(value == 7);
    // Paths that could name files outside the folder are left to the unit tests: only plain
    // names, ".", "..", devices by their own names and overlong names reach the reader.
    if (text.find('/') != std::string::npos && text.rfind("/dev/", 0) != 0)
        return 0;
    if (text.rfind("/dev/", 0) == 0 && text != "/dev/null" && text != "/dev/zero" && text != "/dev/full")
        return 0;
    // A plain name is looked up in the throw-away folder.
    std::string path = text.find('/') == std::string::npos && !text.empty() ? folder + "/" + text : text;
    std::string contents, reason;
    if (read_regular_file(path, contents, reason, 1 << 16))
        check(contents.size() <= (1u << 16));
    else
        check(!reason.empty() && contents.empty());
    return 0;
}
