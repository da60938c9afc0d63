// The process-wide registry of missing and damaged files, its log dump and the user message.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

// Problem flags of a report.
enum bad_file_problem : int {
    BAD_FILE_MISSING_SECTOR = 1,
    BAD_FILE_CORRUPT_DATA = 2,
    BAD_FILE_CORRUPT_HEADER = 4,
    BAD_FILE_NOT_FOUND = 8,
};

struct bad_file_record {
    std::vector<int> sectors;  // distinct, in the order first reported; -1 is the whole file
    int severity = 0;
    int problems = 0;
    // The same sectors for the distinctness check: an archive of 65,535 damaged parts
    // would otherwise cost a search of the list per report, seconds in all.
    std::set<int> known_sectors;
};

class bad_file_registry {
public:
    void report(const std::string& name, int sector, int severity, int problem);
    int max_severity() const;
    void dump() const;
    // The text of the user message box (see show_bad_files_message).
    std::string user_message() const;

    const std::map<std::string, bad_file_record>& records() const { return m_records; }

private:
    std::map<std::string, bad_file_record> m_records;  // byte-wise key order
};

// The one registry of the run. Tests may assign a fresh registry to it.
bad_file_registry& bad_files();

void report_bad_file(const std::string& name, int sector, int severity, int problem);
int max_bad_file_severity();
void dump_bad_files();
void show_bad_files_message();
