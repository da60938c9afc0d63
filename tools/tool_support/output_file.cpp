// Tool outputs: checked, then written whole through a temporary file, or opened as a stream.
#include "tools/tool_support/output_file.h"

#include "platform/platform.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string shown(const std::string& path) { return path.empty() ? "(no name)" : path; }

}  // namespace

// Judges what stands at the path without opening it. A missing file passes, since both writers
// create it; a refusal leaves the path and the cause in `reason`.
bool output_path_usable(const std::string& path, std::string& reason) {
    if (path.empty()) {
        reason = "(no name): not a file name";
        return false;
    }
    std::error_code error;
    // The link itself is examined, not its target; write_output_file's rename would replace the
    // link and leave the target as it was.
    const fs::file_status status = fs::symlink_status(path, error);
    // A missing file may set `error` too, so the type decides whether this is a real failure.
    if (error && status.type() != fs::file_type::not_found) {
        reason = path + ": " + error.message();
        return false;
    }
    const char* what = nullptr;
    switch (status.type()) {
    case fs::file_type::not_found:
    case fs::file_type::regular: return true;
    case fs::file_type::directory: what = "is a folder, not a file"; break;
    case fs::file_type::symlink: what = "is a symbolic link; name the file it points at"; break;
    case fs::file_type::fifo: what = "is a named pipe, not a file"; break;
    case fs::file_type::socket: what = "is a socket, not a file"; break;
    case fs::file_type::block:
    case fs::file_type::character: what = "is a device, not a file"; break;
    default: what = "is not a regular file"; break;
    }
    reason = path + ": " + what;
    return false;
}

// The temporary shares the target's folder so that the later rename stays within one file system.
// On success the caller owns the stream and must rename or remove the file; on failure `temporary`
// is empty.
std::FILE* create_temporary_beside(const std::string& path, std::string& temporary, std::string& reason) {
    std::random_device entropy;
    int failure = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(entropy()));
        temporary = path + suffix;
        errno = 0;
        // The "x" makes fopen fail on an existing file instead of emptying it. Only that case,
        // EEXIST, is worth another random name; other errors end the loop at once.
        if (std::FILE* file = std::fopen(temporary.c_str(), "wbx"))
            return file;
        failure = errno;
        if (failure != EEXIST)
            break;
    }
    reason = "cannot create a temporary file beside " + shown(path) + ": " +
             (failure ? std::strerror(failure) : "no free name");
    temporary.clear();
    return nullptr;
}

// The target keeps its old content until the rename, so a failed write never leaves it half
// written. Each failure after the temporary is created also removes it.
bool write_output_file(const std::string& path, const std::string& bytes, std::string& reason) {
    if (!output_path_usable(path, reason))
        return false;
    std::string temporary;
    std::FILE* file = create_temporary_beside(path, temporary, reason);
    if (!file)
        return false;
    // Cleared so that an error left by an earlier call is not reported as this one's.
    errno = 0;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first so that it runs even after a short write. Its result counts because
    // buffered bytes may reach the disk, and fail, only here.
    written = std::fclose(file) == 0 && written;
    // Saved before std::remove can change errno.
    const int write_error = errno;
    if (!written) {
        std::remove(temporary.c_str());
        reason = path + ": " + (write_error ? std::strerror(write_error) : "cannot be written");
        return false;
    }
    // The library's rename replaces an existing file on every system (the C library's
    // refuses to on Windows).
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) {
        std::remove(temporary.c_str());
        reason = path + ": " + error.message();
        return false;
    }
    return true;
}

// Unlike write_output_file, this writes straight into the target, so output that stops early stays
// there. The caller closes the stream.
std::FILE* open_output_stream(const std::string& path, std::string& reason) {
    if (!output_path_usable(path, reason))
        return nullptr;
    // The platform's open never blocks and checks the type of what it opened, so a named
    // pipe put there after the check above is refused too; only then is the file emptied.
    bool not_regular = false;
    // Append mode opens without emptying, so a refused file keeps its content; after the resize to
    // 0, writing starts at the beginning.
    std::FILE* stream = the_platform().open_regular_file(path, file_access::append, not_regular);
    if (!stream) {
        reason = path + ": " +
                 (not_regular ? std::string("is not a regular file")
                              : the_platform().error_text(the_platform().last_error()));
        return nullptr;
    }
    std::error_code error;
    fs::resize_file(path, 0, error);
    if (error) {
        std::fclose(stream);
        reason = path + ": " + error.message();
        return nullptr;
    }
    return stream;
}
