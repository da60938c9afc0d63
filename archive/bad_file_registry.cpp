// Collects bad-file reports; start-up decides from them whether the run may go on.
#include "archive/bad_file_registry.h"

#include "base/charset.h"
#include "base/output_channel.h"
#include "platform/platform.h"

#include <algorithm>

namespace {

// Matches exact values only: severity 4, for example, gets the fallback label.
const char* severity_label(int severity) {
    switch (severity) {
    case 0: return "(No problem)";
    case 3: return "(Bad)";
    case 5: return "(Sudden Death)";
    default: return "(Severity label not found)";
    }
}

}  // namespace

// Logs every report, repeats included, but keeps one merged record per file name.
void bad_file_registry::report(const std::string& name, int sector, int severity, int problem) {
    output->print("--FILE! Bad file reported! File name='%s', sector=%d, severity=%d, problem=0x%X\n",
                  name.c_str(), sector, severity, static_cast<unsigned>(problem));
    output->print_info("Neco neni v poradku se souborem '%s' (sektor %d)!! [S=%d, P=%d].\n", name.c_str(),
                       sector, severity, problem);
    // Reports of severity 0 or 1 end here: they are logged but never enter the records, so they
    // cannot raise max_severity() or appear in the dump or the user message.
    if (severity <= 1)
        return;
    auto [it, inserted] = m_records.try_emplace(name);
    bad_file_record& record = it->second;
    if (inserted) {
        // The first sector goes into both the list and the set; without the set entry a repeat of
        // it would be listed twice.
        record = {{sector}, severity, problem, {sector}};
        return;
    }
    // insert().second is false for a sector already known. Reports (sector 5, severity 3, problem
    // 2) and then (5, 5, 8) for one name leave sectors {5}, severity 5 and problems 2 | 8 = 10.
    if (record.known_sectors.insert(sector).second)
        record.sectors.push_back(sector);
    record.severity = std::max(record.severity, severity);
    record.problems |= problem;
}

// Gives 0 for an empty registry, which lies below the severity that stops the start-up.
int bad_file_registry::max_severity() const {
    int highest = 0;
    for (const auto& [name, record] : m_records)
        highest = std::max(highest, record.severity);
    return highest;
}

void bad_file_registry::dump() const {
    output->print("-Bad file dump-\n");
    if (m_records.empty())
        output->print("No bad files have been saved.\n");
    static constexpr struct {
        int flag;
        const char* label;
    } labels[] = {{BAD_FILE_NOT_FOUND, "[File not found] "},
                  {BAD_FILE_CORRUPT_HEADER, "[Corrupt header] "},
                  {BAD_FILE_CORRUPT_DATA, "[Corrupt data] "},
                  {BAD_FILE_MISSING_SECTOR, "[Missing sector] "}};
    for (const auto& [name, record] : m_records) {
        output->print("File: %s\n", name.c_str());
        output->print(" - Problem(s): ");
        // The flags are separate bits, so one record can print several labels, in table order:
        // problems 10 gives "[File not found] [Corrupt data] ".
        for (const auto& entry : labels)
            if (record.problems & entry.flag)
                output->print("%s", entry.label);
        output->print("\n");
        output->print(" - Problem severity: %d ", record.severity);
        output->print("%s", severity_label(record.severity));
        output->print("\n");
        output->print(" - Bad sector list: ");
        for (int sector : record.sectors)
            output->print("%d ", sector);
        output->print("\n");
    }
    output->print("-End of bad file dump-\n");
}

std::string bad_file_registry::user_message() const {
    std::string handles, missing, damaged;
    int handle_count = 0, missing_count = 0, damaged_count = 0;
    for (const auto& [name, record] : m_records) {
        // The '#' test comes first, so such a name counts as a handle even when its record has the
        // not-found flag.
        if (!name.empty() && name[0] == '#') {
            handles += name + "\n";
            ++handle_count;
        } else if (record.problems & BAD_FILE_NOT_FOUND) {
            missing += name + "\n";
            ++missing_count;
        } else {
            damaged += name + "\n";
            ++damaged_count;
        }
    }
    std::string message;
    if (missing_count > 0) {
        message += missing_count == 1 ? "Tento soubor nebyl nalezen. Prosim, stahni si ho:\n"
                                      : "Tyto soubory nebyly nalezeny. Prosim, stahni si je:\n";
        message += missing + "\n";
    }
    // Names with '#' are used only when no other damaged file exists; with one damaged file and
    // two '#' names, only the damaged file stays in the list.
    if (damaged_count == 0) {
        damaged = handles;
        damaged_count = handle_count;
    }
    // Damaged files are named only when none is missing: with one missing and two damaged files
    // the user reads about the missing one alone, in the singular wording.
    if (missing_count == 0 && damaged_count > 0) {
        message += damaged_count == 1 ? "V tomto souboru jsou chyby, stahni si ho prosim znovu:\n"
                                      : "V techto souborech jsou chyby, stahni si je prosim znovu:\n";
        message += damaged + "\n";
    }
    message += "Bohuzel, Orlivo se ted musi vypnout :(\n";
    return message;
}

bad_file_registry& bad_files() {
    static bad_file_registry registry;
    return registry;
}

void report_bad_file(const std::string& name, int sector, int severity, int problem) {
    bad_files().report(name, sector, severity, problem);
}

int max_bad_file_severity() { return bad_files().max_severity(); }

void dump_bad_files() { bad_files().dump(); }

void show_bad_files_message() {
    // The message is built in the program's own charset and converted only here, for the message
    // box.
    the_platform().message_box(charset_to_utf8(bad_files().user_message()), "ERROR", message_box_icon::error);
}
