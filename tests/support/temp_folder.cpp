#include "tests/support/temp_folder.h"

#include "archive/bad_file_registry.h"
#include "archive/pck_reader.h"
#include "platform/platform.h"
#include "tools/pck/pck_writer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

temp_folder::temp_folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "duvi-test-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    if (!made)
        throw std::runtime_error("cannot create a temporary folder");
    m_path = made;
    set_program_folder(m_path);
    pck_archives() = pck_table{};
    bad_files() = bad_file_registry{};
}

temp_folder::~temp_folder() {
    set_program_folder({});
    pck_archives() = pck_table{};
    bad_files() = bad_file_registry{};
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void temp_folder::write(const std::string& relative, const std::string& bytes) const {
    std::filesystem::path full = std::filesystem::path(m_path) / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void temp_folder::write_archive(const std::string& relative, const std::vector<std::string>& parts) const {
    std::string archive, error;
    if (!pck_build_archive(parts, archive, error))
        throw std::runtime_error(error);
    write(relative, archive);
}
