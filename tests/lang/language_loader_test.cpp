// Starting the language module: the BASE part's failures, loading the library named there,
// resolving the exports, and the callback's four operations.
#include "archive/bad_file_registry.h"
#include "archive/pck_reader.h"
#include "base/charset.h"
#include "base/settings.h"
#include "lang/base_part.h"
#include "lang/lang_wrappers.h"
#include "lang/language.h"
#include "lang/module/lang_data_layout.h"
#include "platform/platform.h"
#include "tests/lang/module_folder.h"
#include "tests/support/capture_output.h"

#include <gtest/gtest.h>

namespace {

// Drives start_language and language_callback against throw-away program folders and checks the
// return value, the printed log and the bad-file registry. A test first creates capture_output and
// module_folder, then puts a lang.pck and perhaps a library in place, and then makes its calls.
// Part 0 of lang.pck names the library, which is looked up in the same folder; once started, the
// library asks for the other parts through the callback. The language object is shared by the
// whole process, so the folder resets it when created and when destroyed.
std::string suffix() { return the_platform().library_suffix(); }

// Null means that nothing was reported for the name. The pointer leads into the registry's own
// map, so it must not be kept once the registry is emptied.
const bad_file_record* record_of(const std::string& name) {
    auto found = bad_files().records().find(name);
    return found == bad_files().records().end() ? nullptr : &found->second;
}

TEST(language_loader, missing_archive) {
    capture_output log;
    module_folder folder;
    EXPECT_FALSE(start_language());
    EXPECT_NE(log.printed.find("--LANG: Language PCK not found!\n"), std::string::npos);
    const bad_file_record* record = record_of("lang.pck");
    ASSERT_TRUE(record);
    // Sector -1 stands for the file as a whole, since the parts count from 0.
    EXPECT_EQ(record->sectors, std::vector<int>{-1});
    EXPECT_EQ(record->severity, 3);
    EXPECT_TRUE(record->problems & BAD_FILE_NOT_FOUND);
    EXPECT_FALSE(the_language().loaded);
}

TEST(language_loader, damaged_base_parts) {
    struct damaged {
        const char* what;
        std::string base;
        const char* message;
    };
    // Sixteen zero bytes, a four-byte length and two bytes of name make 22 bytes. The length asks
    // for at least 32 bytes where two remain, so the size check must refuse it before the name is
    // read.
    std::string n_past_end = std::string(16, '\0') + std::string("\0\0\0\x20", 4) + "cz";
    const damaged cases[] = {
        {"19 bytes", std::string(19, 'b'), "--LANG: Language PCK's BASE sector is corrupt [check 1]!\n"},
        {"N + 4 past the end", n_past_end, "--LANG: Language PCK's BASE sector is corrupt [check 2]!\n"},
        {"a name with a parent folder", make_base_part("../cz"),
         "--LANG: Language PCK's BASE sector is corrupt [check 2]!\n"},
        {"a name with a folder", make_base_part("lib/cz"), "--LANG: Language PCK's BASE sector is corrupt [check 2]!\n"},
    };
    // A new folder in each round resets the language object, so no case starts with the archive or
    // the library name of the case before it.
    for (const damaged& c : cases) {
        capture_output log;
        module_folder folder;
        folder.write_archive("lang.pck", {c.base});
        EXPECT_FALSE(start_language()) << c.what;
        EXPECT_NE(log.printed.find(c.message), std::string::npos) << c.what << "\n" << log.printed;
        const bad_file_record* record = record_of("lang.pck");
        ASSERT_TRUE(record) << c.what;
        EXPECT_EQ(record->sectors, std::vector<int>{0}) << c.what;
        EXPECT_EQ(record->problems, BAD_FILE_CORRUPT_DATA) << c.what;
        // The name keeps its preset value, because a BASE part that fails a check must not change
        // which library is looked for.
        EXPECT_EQ(language_module_name(), "lang" + suffix()) << c.what << ": the name is not replaced";
        // A library that was tried and not found would have added a second record under its own
        // name.
        EXPECT_EQ(bad_files().records().size(), 1u) << c.what << ": no library was tried";
    }
}

// Two starts from one archive: the first lacks the library and must fail under the name taken from
// part 0, "cz" plus the suffix; the second has it in place.
TEST(language_loader, name_from_the_base_part_is_loaded_from_the_program_folder) {
    capture_output log;
    module_folder folder;
    folder.write_archive("lang.pck", {make_base_part("cz")});
    EXPECT_FALSE(start_language());
    EXPECT_NE(log.printed.find("Language DLL not found!\n"), std::string::npos);
    EXPECT_EQ(language_module_name(), "cz" + suffix());
    const bad_file_record* record = record_of("cz" + suffix());
    ASSERT_TRUE(record) << "the new name is used in the report";
    EXPECT_EQ(record->sectors, std::vector<int>{-1});
    EXPECT_EQ(record->problems, BAD_FILE_NOT_FOUND);

    // The same name with the library in place: found, started, and its data requests go to
    // this archive, which lacks the module's parts.
    reset_language();
    // The built library is lang_cz, but it is stored as plain "cz", because that is the name this
    // archive's BASE part gives.
    folder.copy_in(built_module("cz"), "cz" + suffix());
    EXPECT_TRUE(start_language());
    EXPECT_TRUE(the_language().loaded);
    const bad_file_record* parts = record_of("lang.pck");
    ASSERT_TRUE(parts);
    // The start still succeeds: a part that the module misses is recorded against lang.pck and
    // does not undo the loading.
    EXPECT_EQ(parts->sectors, std::vector<int>{lang_module::module_part}) << "the module's greeting part is missing";
}

// A file that exists but cannot be used must get a different problem flag from one that is absent.
// The flags are compared for equality, so a damaged module that was also marked as not found would
// fail here.
TEST(language_loader, damaged_data_is_reported_as_damaged_not_as_missing) {
    // The real library is read once and cut below to a twentieth of its size, which leaves a file
    // with a genuine beginning and no usable rest.
    const std::string module = read_file(built_module("cz"));
    const struct {
        const char* what;
        std::string archive;      // the bytes of lang.pck
        std::string module_bytes; // the bytes of cz.so; none when empty
        const char* name;         // the file the registry names
        int problems;
    } cases[] = {
        {"a module cut to 5 %", "", module.substr(0, module.size() / 20), "cz", BAD_FILE_CORRUPT_DATA},
        {"a module of text", "", std::string(200, 'x'), "cz", BAD_FILE_CORRUPT_DATA},
        {"no module", "", "", "cz", BAD_FILE_NOT_FOUND},
        {"lang.pck with a bad header", std::string(20, 'x'), "", "lang.pck", BAD_FILE_CORRUPT_HEADER},
        {"lang.pck with a bad part 0", std::string("\xA5\0\0\0\0\0\0\1\0\0\0\x10\0\0\0\x04\0\0\0\x05", 20),
         "", "lang.pck", BAD_FILE_CORRUPT_DATA},
    };
    for (const auto& c : cases) {
        capture_output log;
        module_folder folder;
        // An empty archive field asks for a good lang.pck naming "cz", so that the start gets as
        // far as the library. The other rows write their raw bytes and must fail before that.
        if (c.archive.empty())
            folder.write_archive("lang.pck", {make_base_part("cz")});
        else
            folder.write("lang.pck", c.archive);
        if (!c.module_bytes.empty())
            folder.write("cz" + suffix(), c.module_bytes);
        EXPECT_FALSE(start_language()) << c.what;
        EXPECT_FALSE(the_language().loaded) << c.what;
        // The table holds "cz" without the suffix, which is known at run time; lang.pck is already
        // a full file name.
        std::string name = std::string(c.name) == "cz" ? "cz" + suffix() : c.name;
        const bad_file_record* record = record_of(name);
        ASSERT_TRUE(record) << c.what;
        EXPECT_EQ(record->problems, c.problems) << c.what;
        EXPECT_EQ(record->severity, 3) << c.what;
    }
}

// The exports are resolved before the module is started, so a missing one must stop everything:
// the version line, printed at the start, may not appear.
TEST(language_loader, module_without_del_stays_unloaded) {
    capture_output log;
    module_folder folder;
    folder.copy_in(test_module("lang_without_del"), "nodel" + suffix());
    folder.write_archive("lang.pck", {make_base_part("nodel")});
    EXPECT_FALSE(start_language());
    EXPECT_NE(log.printed.find("Del not found in language DLL!\n"), std::string::npos);
    EXPECT_EQ(log.printed.find("The version of the language subsystem"), std::string::npos);
    const language& lang = the_language();
    EXPECT_FALSE(lang.loaded);
    // The pointers found so far stay set although the start failed. A non-null pointer therefore
    // does not show that the module runs; the loaded flag does.
    EXPECT_TRUE(lang.get_version && lang.start && lang.get_text && lang.format_text && lang.format_int &&
                lang.format_float && lang.format_percent && lang.get_type && lang.get_ability && lang.get_color)
        << "the ten exports before Del were found";
    const bad_file_record* record = record_of("nodel" + suffix());
    ASSERT_TRUE(record);
    // The file is there but unusable, so it is recorded as corrupt, and with -1 because the fault
    // belongs to no single part.
    EXPECT_EQ(record->sectors, std::vector<int>{-1});
    EXPECT_EQ(record->problems, BAD_FILE_CORRUPT_DATA);
}

TEST(language_loader, real_module_starts_once) {
    capture_output log;
    module_folder folder;
    folder.install("cz");
    ASSERT_TRUE(start_language());
    EXPECT_TRUE(the_language().loaded);
    // The log shows this number as two groups of four hexadecimal digits, the upper and lower 16
    // bits: 0x00010000 becomes 0001.0000.
    EXPECT_EQ(the_language().version, 0x00010000u);
    EXPECT_NE(log.printed.find("The version of the language subsystem is 0001.0000. Starting language subsystem "
                               "with function adress "),
              std::string::npos);
    EXPECT_NE(log.printed.find("Language subsystem's test succeeded (00010000, 000004E2).\n"), std::string::npos);
    const std::string greeting = "Language subsystem says \"Český jazykový modul je připraven.\".\n";
    // The log is not kept in UTF-8, while the literal above is, so the log is converted before the
    // search.
    EXPECT_NE(charset_to_utf8(log.printed).find(greeting), std::string::npos);
    EXPECT_TRUE(bad_files().records().empty());

    // The length of the log is noted so that the second call can be shown to print nothing, which
    // it would do if it started the module again.
    std::size_t printed = log.printed.size();
    EXPECT_TRUE(start_language()) << "a second call finds the module started";
    EXPECT_EQ(log.printed.size(), printed);
}

// Rebuilds the real archive with one part cut in half. A damaged text part must cost its own texts
// and nothing else, with one report however many texts are asked for.
TEST(language_loader, damaged_text_part_gives_empty_texts_and_one_report) {
    capture_output log;
    module_folder folder;
    folder.copy_in(built_archive("cz"), "built.pck");
    int built = pck_open("built.pck", PCK_MODE_DEFLATED, 3);
    std::vector<std::string> parts;
    for (int part = 0; part < lang_module::part_count; ++part)
        parts.push_back(*pck_load_part(built, part, 3));
    // Group numbers are part numbers, so this cut affects the texts of lang_get_text(2, ...) and
    // leaves group 1 readable.
    parts[2].resize(parts[2].size() / 2);  // group 2 cut short
    folder.write_archive("lang.pck", parts);
    // Part 0 was copied unchanged from the built archive and still names lang_cz, so the library
    // has to carry that name here.
    folder.copy_in(built_module("cz"), "lang_cz" + suffix());
    ASSERT_TRUE(start_language());

    EXPECT_EQ(lang_get_text(2, 0), "");
    // The module remembers that the part failed. A second request to the archive would print the
    // corrupt-section line again, which the search from first + 1 below would find.
    EXPECT_EQ(lang_get_text(2, 11), "") << "the part is asked for once";
    EXPECT_NE(lang_get_text(1, 1), "") << "other parts are still read";
    const std::string line = "Language subsystem says the file's corrupt at section 2.\n";
    std::size_t first = log.printed.find(line);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(log.printed.find(line, first + 1), std::string::npos);
    const bad_file_record* record = record_of("lang.pck");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->sectors, std::vector<int>{2});
    EXPECT_EQ(record->problems, BAD_FILE_CORRUPT_DATA);
}

// There is no reset_language between the two starts: a failed open must not be remembered, or the
// archive installed afterwards would never be seen.
TEST(language_loader, reopens_the_archive_after_a_failed_start) {
    capture_output log;
    module_folder folder;
    EXPECT_FALSE(start_language());
    folder.install("cz");
    EXPECT_TRUE(start_language());
}

// Calls the callback directly, without a module. Operation 0 prints two numbers as eight
// hexadecimal digits each, 1 prints a text, and 3 takes a part number in its last argument;
// numbers outside the known operations return 0.
TEST(language_callback, log_operations) {
    capture_output log;
    module_folder folder;
    const char* text = "ahoj";
    EXPECT_EQ(language_callback(0, 0x12345678, 0x9ABCDEF0), 1);
    EXPECT_EQ(language_callback(1, reinterpret_cast<intptr_t>(text), 0), 1);
    // A null text is printed as an empty one and still counts as handled.
    EXPECT_EQ(language_callback(1, 0, 0), 1);
    EXPECT_EQ(language_callback(3, 0, 4), 1);
    EXPECT_EQ(language_callback(4, 0, 0), 0);
    EXPECT_EQ(language_callback(-1, 0, 0), 0);
    std::string expected = "Language subsystem's test succeeded (12345678, 9ABCDEF0).\n"
                           "Language subsystem says \"ahoj\".\n"
                           "Language subsystem says \"\".\n"
                           "Language subsystem says the file's corrupt at section 4.\n";
    // The start of the log alone is compared, which leaves room for further lines, such as those
    // of the bad-file report made by operation 3.
    EXPECT_EQ(log.printed.substr(0, expected.size()), expected);
    const bad_file_record* record = record_of("lang.pck");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->sectors, std::vector<int>{4});
    EXPECT_EQ(record->problems, BAD_FILE_CORRUPT_DATA);
}

// start_language is not called here, so the callback has to open lang.pck itself on the first
// request for data.
TEST(language_callback, data_requests) {
    capture_output log;
    module_folder folder;
    folder.write_archive("lang.pck", {"p0", "p1", "p2", "part three", "p4"});
    // The setting is global, so it is put back before the test ends; otherwise later tests would
    // run with it on.
    settings.verbose = true;

    // The 99 is a marker: it must be replaced by the real length on success and by 0 on failure.
    std::uint32_t length = 99;
    intptr_t bytes = language_callback(2, reinterpret_cast<intptr_t>(&length), 3);
    ASSERT_NE(bytes, 0);
    // The string is built from pointer and length, because the bytes of a part need not end in a
    // zero.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), length), "part three");
    EXPECT_NE(log.printed.find("Language subsystem requests datafile section 3.\n"), std::string::npos);
    EXPECT_NE(language_callback(2, 0, 1), 0) << "the length pointer may be null";
    EXPECT_TRUE(bad_files().records().empty());

    // Part 7 of five: the reader reports a missing sector, the callback corrupt data.
    length = 99;
    EXPECT_EQ(language_callback(2, reinterpret_cast<intptr_t>(&length), 7), 0);
    EXPECT_EQ(length, 0u);
    // A failed request must also cope with a null length pointer, since it has a zero to store
    // there.
    EXPECT_EQ(language_callback(2, 0, 7), 0);
    settings.verbose = false;
    const bad_file_record* record = record_of("lang.pck");
    ASSERT_TRUE(record);
    // Part 7 was asked for twice but is listed once, and both problem flags gather in the same
    // record.
    EXPECT_EQ(record->sectors, std::vector<int>{7});
    EXPECT_EQ(record->problems, BAD_FILE_MISSING_SECTOR | BAD_FILE_CORRUPT_DATA);
    EXPECT_EQ(record->severity, 3);
}

// With no lang.pck at all, the request must still return 0 and clear the length. The missing file
// and the failed request each leave their flag in one record.
TEST(language_callback, data_request_without_archive) {
    capture_output log;
    module_folder folder;
    std::uint32_t length = 5;
    EXPECT_EQ(language_callback(2, reinterpret_cast<intptr_t>(&length), 1), 0);
    EXPECT_EQ(length, 0u);
    const bad_file_record* record = record_of("lang.pck");
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->problems & BAD_FILE_NOT_FOUND);
    EXPECT_TRUE(record->problems & BAD_FILE_CORRUPT_DATA);
}

}  // namespace
