// A fresh program folder for one test: a temporary folder that the archive reader treats as
// the executable's folder, with a fresh archive table and bad-file registry. Removed again at
// the end of the test.
#pragma once

#include <string>
#include <vector>

class temp_folder {
public:
    temp_folder();
    ~temp_folder();
    temp_folder(const temp_folder&) = delete;
    temp_folder& operator=(const temp_folder&) = delete;

    const std::string& path() const { return m_path; }
    // Writes `bytes` to `relative` (folders are created as needed).
    void write(const std::string& relative, const std::string& bytes) const;
    // Writes an archive whose parts hold `parts` (through the real archive writer).
    void write_archive(const std::string& relative, const std::vector<std::string>& parts) const;
    // The bytes of `relative`; empty when there is no such file.
    std::string read(const std::string& relative) const;

private:
    std::string m_path;
};
