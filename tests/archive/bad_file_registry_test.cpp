// The registry: merging reports, the log dump and the user message.
#include "archive/bad_file_registry.h"
#include "tests/support/capture_output.h"

#include <gtest/gtest.h>

namespace {

// The tests feed reports to a registry and read the outcome back as text, from the dump or from
// user_message. A capture_output object has to exist before the first report, because report
// prints at once; clearing its text afterwards leaves the dump alone to be compared. Together the
// cases settle which reports are kept, how those about one file merge, and which files the closing
// message names.
TEST(bad_file_registry, merges_reports_of_one_file_and_dumps_them) {
    capture_output log;
    bad_file_registry registry;
    registry.report("b.pck", 3, 3, BAD_FILE_CORRUPT_DATA);
    // The second report hits the same file and sector. The dump then lists sector 3 once, both
    // problems, and severity 3, so a later and milder report does not lower the severity.
    registry.report("b.pck", 3, 2, BAD_FILE_MISSING_SECTOR);
    EXPECT_EQ(log.printed,
              "--FILE! Bad file reported! File name='b.pck', sector=3, severity=3, problem=0x2\n"
              "--FILE! Bad file reported! File name='b.pck', sector=3, severity=2, problem=0x1\n");
    EXPECT_EQ(log.infos, "Neco neni v poradku se souborem 'b.pck' (sektor 3)!! [S=3, P=2].\n"
                         "Neco neni v poradku se souborem 'b.pck' (sektor 3)!! [S=2, P=1].\n");
    EXPECT_EQ(registry.max_severity(), 3);
    log.printed.clear();
    registry.dump();
    EXPECT_EQ(log.printed, "-Bad file dump-\n"
                           "File: b.pck\n"
                           " - Problem(s): [Corrupt data] [Missing sector] \n"
                           " - Problem severity: 3 (Bad)\n"
                           " - Bad sector list: 3 \n"
                           "-End of bad file dump-\n");
}

TEST(bad_file_registry, low_severity_is_printed_but_not_kept) {
    capture_output log;
    bad_file_registry registry;
    // Severity 1 leaves the maximum at 0, while the label test below finds a report of severity 2
    // in the dump, so keeping starts at 2.
    registry.report("x", 1, 1, BAD_FILE_NOT_FOUND);
    EXPECT_EQ(registry.max_severity(), 0);
    log.printed.clear();
    registry.dump();
    EXPECT_EQ(log.printed, "-Bad file dump-\nNo bad files have been saved.\n-End of bad file dump-\n");
}

TEST(bad_file_registry, severity_labels) {
    const struct {
        int severity;
        const char* line;
    } cases[] = {{2, " - Problem severity: 2 (Severity label not found)\n"},
                 {3, " - Problem severity: 3 (Bad)\n"},
                 {5, " - Problem severity: 5 (Sudden Death)\n"}};
    for (const auto& c : cases) {
        capture_output log;
        // A new registry per case is needed because the file name repeats and a merged record
        // keeps its highest severity.
        bad_file_registry registry;
        registry.report("f", -1, c.severity, BAD_FILE_NOT_FOUND);
        log.printed.clear();
        registry.dump();
        EXPECT_NE(log.printed.find(c.line), std::string::npos) << c.severity;
    }
}

TEST(bad_file_registry, user_message_names_missing_files_first) {
    capture_output log;
    // One missing file hides the damaged ones: in the first case b.pck is not named. A "#" name
    // counts as damaged even when reported as not found. The wording turns plural when two names
    // are listed.
    const struct {
        const char* description;
        std::vector<std::pair<std::string, int>> reports;
        const char* message;
    } cases[] = {
        {"one missing and one damaged",
         {{"a.pck", BAD_FILE_NOT_FOUND}, {"b.pck", BAD_FILE_CORRUPT_DATA}},
         "Tento soubor nebyl nalezen. Prosim, stahni si ho:\na.pck\n\nBohuzel, Orlivo se ted musi vypnout :(\n"},
        {"two damaged",
         {{"a.pck", BAD_FILE_CORRUPT_DATA}, {"b.pck", BAD_FILE_CORRUPT_HEADER}},
         "V techto souborech jsou chyby, stahni si je prosim znovu:\na.pck\nb.pck\n\n"
         "Bohuzel, Orlivo se ted musi vypnout :(\n"},
        {"two missing",
         {{"a.pck", BAD_FILE_NOT_FOUND}, {"b.pck", BAD_FILE_NOT_FOUND}},
         "Tyto soubory nebyly nalezeny. Prosim, stahni si je:\na.pck\nb.pck\n\n"
         "Bohuzel, Orlivo se ted musi vypnout :(\n"},
        {"only invalid handles",
         {{"#A", BAD_FILE_NOT_FOUND}},
         "V tomto souboru jsou chyby, stahni si ho prosim znovu:\n#A\n\nBohuzel, Orlivo se ted musi vypnout :(\n"},
        {"empty", {}, "Bohuzel, Orlivo se ted musi vypnout :(\n"},
    };
    for (const auto& c : cases) {
        bad_file_registry registry;
        // Severity 3 is high enough for the report to be kept; a dropped one would leave the
        // message without names.
        for (const auto& [name, problem] : c.reports)
            registry.report(name, -1, 3, problem);
        EXPECT_EQ(registry.user_message(), c.message) << c.description;
    }
}

}  // namespace
