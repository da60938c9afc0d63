// The program folders of the loader tests.
#include "tests/lang/module_folder.h"

#include "lang/language.h"
#include "platform/platform.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The built program folder: as the test runner names it, else as the build configured it.
std::string program_dir() {
    // A variable that is set but empty still counts as set; the built-in folder is used when it is
    // absent altogether.
    const char* dir = std::getenv("DUVI_PROGRAM_DIR");
    return dir ? dir : DUVI_BUILT_PROGRAM_DIR;
}

}  // namespace

std::string built_module(const std::string& language) {
    return program_dir() + "/lang_" + language + the_platform().library_suffix();
}

std::string built_archive(const std::string& language) {
    return std::string(DUVI_LANG_DATA_DIR) + "/lang_" + language + ".pck";
}

std::string test_module(const std::string& name) {
    return std::string(DUVI_TEST_MODULE_DIR) + "/" + name + the_platform().library_suffix();
}

std::string read_file(const std::string& path) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
    // not an error.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

module_folder::module_folder() { reset_language(); }

// This runs before the base class's destructor, so the language object is reset while temp_folder
// is still intact.
module_folder::~module_folder() { reset_language(); }

void module_folder::copy_in(const std::string& source, const std::string& name) const {
    // An existing file of that name is replaced, and a missing source throws.
    std::filesystem::copy_file(source, std::filesystem::path(path()) / name,
                               std::filesystem::copy_options::overwrite_existing);
}

void module_folder::install(const std::string& language) const {
    // The library keeps its language in its name, because the archive's BASE part refers to it so;
    // the archive itself becomes lang.pck.
    copy_in(built_module(language), "lang_" + language + the_platform().library_suffix());
    copy_in(built_archive(language), "lang.pck");
}
