// The "-ok" check: every archive of the program folder and its direct sub-folders, with the
// failing parts listed and reported.
#include "archive/bad_file_registry.h"
#include "archive/data_file_check.h"
#include "tests/support/capture_output.h"
#include "tests/support/temp_folder.h"
#include "tools/pck/pck_writer.h"

#include <gtest/gtest.h>

namespace {

// An archive of three parts whose part 1 has a broken deflate stream.
std::string archive_with_bad_part_1() {
    std::string bytes, error;
    pck_build_archive({"zero", "one", "two"}, bytes, error);
    // Compressing the same text again yields the bytes stored for part 1, which gives its position
    // without reading the table.
    std::string second = pck_compress_part("one");
    std::size_t at = bytes.find(second);
    // The first 4 bytes of a stored part are its inflated size. Writing behind them breaks the
    // stream but leaves the table intact, so the archive still opens and counts 3 parts.
    bytes[at + 4] = '\xFF';
    bytes[at + 5] = '\xFF';
    return bytes;
}

TEST(data_file_check, lists_every_archive_and_the_corrupt_parts) {
    capture_output log;
    temp_folder folder;
    folder.write_archive("a.pck", {"a0", "a1", "a2"});
    folder.write("data/b.pck", archive_with_bad_part_1());
    folder.write("data/readme.txt", "not an archive");
    folder.write("empty/.keep", "");
    folder.write(".hidden/h.pck", "damaged");
    folder.write("data/deeper/d.pck", "damaged");
    folder.write("bad.pck", "damaged");
    check_all_data_files();

    std::string listing;
    // Reports print their "--FILE!" lines in between the listing, so those are filtered out here.
    // A last line without a newline would be dropped too.
    for (std::size_t at = 0, end; (end = log.printed.find('\n', at)) != std::string::npos; at = end + 1) {
        std::string line = log.printed.substr(at, end - at + 1);
        if (line.rfind("--FILE!", 0) != 0)
            listing += line;
    }
    EXPECT_EQ(listing, "Checking all .pck files thanks to -ok switch:\n"
                       "Dir ./:\n"
                       "  File a.pck: 3 parts\n"
                       "  File bad.pck: 0 parts\n"
                       "Dir data/:\n"
                       "  File data/b.pck: 3 parts\n"
                       " ! Part 1 of file data/b.pck is corrupt!\n"
                       "Dir empty/:\n"
                       "Check done.\n");
    // The texts of the reports stand between these two messages, so just the first 20 and the last
    // 15 characters are compared.
    EXPECT_EQ(log.infos.substr(0, 20), "Kontrola souboru...\n");
    EXPECT_EQ(log.infos.substr(log.infos.size() - 15), "Zkontrolovano.\n");

    // Both "damaged" files that must stay unread would have added a record of their own if opened.
    const auto& records = bad_files().records();
    EXPECT_EQ(records.size(), 2u) << "nothing two folders deep or in a dot folder is read";
    ASSERT_EQ(records.count("data/b.pck"), 1u);
    // The part number is recorded as the sector.
    EXPECT_EQ(records.at("data/b.pck").sectors, std::vector<int>{1});
    EXPECT_EQ(records.at("data/b.pck").severity, 3);
    ASSERT_EQ(records.count("bad.pck"), 1u);
    EXPECT_EQ(records.at("bad.pck").problems, BAD_FILE_CORRUPT_HEADER);
}

}  // namespace
