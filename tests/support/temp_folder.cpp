// The throw-away program folder of one test.
#include "tests/support/temp_folder.h"

#include "tests/support/program_folder.h"
#include "tools/pck/pck_writer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

// If no folder can be made, the exception leaves the constructor before the program folder is
// switched, and the destructor does not run.
temp_folder::temp_folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "duvi-test-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    if (!made)
        throw std::runtime_error("cannot create a temporary folder");
    m_path = made;
    use_program_folder(m_path);
}

// The archive table is reset before the files disappear, so it no longer refers to them.
temp_folder::~temp_folder() {
    leave_program_folder();
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void temp_folder::write(const std::string& relative, const std::string& bytes) const {
    // `relative` must not start with "/", since joining an absolute path would drop m_path. For
    // "skin/manifest.txt" the folder `skin` is created first.
    std::filesystem::path full = std::filesystem::path(m_path) / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string temp_folder::read(const std::string& relative) const {
    std::ifstream in(std::filesystem::path(m_path) / relative, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void temp_folder::write_archive(const std::string& relative, const std::vector<std::string>& parts) const {
    std::string archive, error;
    // A failed build throws the writer's own message before any file is written.
    if (!pck_build_archive(parts, archive, error))
        throw std::runtime_error(error);
    write(relative, archive);
}
