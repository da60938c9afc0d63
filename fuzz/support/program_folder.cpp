// The fuzz targets' temporary program folder.
#include "fuzz/support/program_folder.h"

#include "platform/platform.h"

#include <cstdlib>
#include <filesystem>

namespace {

std::string& temporary_folder() {
    static std::string path;
    return path;
}

void remove_temporary_folder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing while the process exits.
    std::filesystem::remove_all(temporary_folder(), ignored);
}

}  // namespace

const std::string& make_fuzz_program_folder(const char* prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp replaces the six X characters in place, so pattern holds the real path afterwards.
    if (!mkdtemp(pattern.data()))
        std::abort();
    // Builds the static string before the handler is registered, so at exit the handler runs first
    // and still finds the path.
    temporary_folder() = pattern;
    std::atexit(remove_temporary_folder);
    set_program_folder(pattern);
    return temporary_folder();
}
