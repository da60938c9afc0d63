// The tools' shared edges: reports instead of aborts, checked numbers and files.
#include "tools/tool_support/tool_support.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>

namespace fs = std::filesystem;

int run_tool(const char* tool, const std::function<int()>& body) {
    try {
        // The body's own status passes through unchanged; 1 is returned only after a caught
        // exception. The specific handlers must precede std::exception, their base, or it would
        // take their errors first. Something thrown that does not derive from std::exception still
        // escapes.
        return body();
    } catch (const fs::filesystem_error& error) {
        std::string path = error.path1().string();
        std::fprintf(stderr, "%s: %s: %s\n", tool, path.empty() ? "(no name)" : path.c_str(),
                     error.code().message().c_str());
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "%s: out of memory\n", tool);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", tool, error.what());
    }
    return 1;
}

bool parse_number(const std::string& text, long long min, long long max, long long& value) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    long long parsed = 0;
    // from_chars skips no spaces, takes no "+" and stops at the first character that is no digit,
    // so "12x" leaves `end` short of `last` and is refused. Overflow comes back in `problem`.
    // `value` is written only on success, so callers keep their default after a failure.
    auto [end, problem] = std::from_chars(first, last, parsed, 10);
    if (text.empty() || problem != std::errc{} || end != last || parsed < min || parsed > max)
        return false;
    value = parsed;
    return true;
}

bool read_regular_file(const std::string& path, std::string& data, std::string& reason, std::uintmax_t limit) {
    // Cleared first, so a refusal before the reading starts leaves no earlier content behind.
    data.clear();
    std::string name = path.empty() ? "(no name)" : path;
    std::error_code error;
    // The type is checked before opening, since opening a pipe could block until a writer appears.
    // Links are followed, so a link to a regular file is accepted.
    fs::file_status status = fs::status(path, error);
    if (error) {
        reason = name + ": " + error.message();
        return false;
    }
    if (!fs::is_regular_file(status)) {
        reason = name + (fs::is_directory(status) ? ": is a folder, not a file" : ": is not a regular file");
        return false;
    }
    std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        reason = name + ": " + error.message();
        return false;
    }
    // The limit is inclusive, and it is tested before any content is loaded into memory.
    if (size > limit) {
        reason = name + ": larger than " + std::to_string(limit) + " bytes";
        return false;
    }
    // Stream failures are reported through the state, never as exceptions.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // A failed open need not set errno; EACCES then stands in, so that the message does not
        // report success.
        reason = name + ": " + std::strerror(errno ? errno : EACCES);
        return false;
    }
    // Running out of memory here becomes an ordinary failure with a reason instead of reaching
    // run_tool.
    try {
        data.assign(std::istreambuf_iterator<char>(in), {});
    } catch (const std::exception& failure) {
        reason = name + ": " + failure.what();
        return false;
    }
    if (in.bad()) {
        reason = name + ": cannot be read";
        return false;
    }
    return true;
}

namespace {

int first_output_error = 0;  // errno of the first write to standard output that failed

}  // namespace

void write_standard_output(const std::string& text) {
    // Zeroed so that an error left by some earlier call is not recorded as the reason. Output is
    // buffered, so a write can succeed here and fail only at the flush.
    errno = 0;
    if (std::fputs(text.c_str(), stdout) == EOF && first_output_error == 0)
        first_output_error = errno;
}

bool finish_standard_output(const char* tool) {
    errno = 0;
    // Both tests are needed: a flush can succeed after an earlier write has failed, but the
    // stream's error flag stays set.
    bool lost = std::fflush(stdout) != 0 || std::ferror(stdout);
    if (!lost)
        return true;
    // The first failed write takes precedence over the flush's errno. When both are 0 the message
    // just says "write failed".
    const int reason = first_output_error != 0 ? first_output_error : errno;
    std::fprintf(stderr, "%s: standard output: %s\n", tool, reason ? std::strerror(reason) : "write failed");
    return false;
}
