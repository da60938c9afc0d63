// The archive search: patterns, prefixes, kinds of entries, and reading the current match.
#include "archive/bad_file_registry.h"
#include "archive/pck_finder.h"
#include "tests/support/capture_output.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// Small files are written to a temporary folder, a pattern is searched, and the delivered names or
// contents are compared. The helper all_matches calls next until it returns false, which also ends
// the pass: a further call to next begins again with the same pattern. Reading goes through the
// current match, and its failures end up in the shared bad_files() registry under the full name of
// the file.
std::vector<std::string> all_matches(pck_finder& finder) {
    std::vector<std::string> names;
    while (finder.next())
        names.push_back(finder.current_name());
    return names;
}

TEST(pck_finder, patterns_yield_full_names) {
    capture_output log;
    temp_folder folder;
    for (const char* file : {"dx1.pck", "DX2.PCK", "dxa.txt", "lang.pck", ".dxhidden.pck", "dex/a.pck",
                             "dex/B.pck", "dex/deeper/c.pck", "data/b.pck"})
        folder.write(file, "x");
    folder.write("dex/folder.pck/inside", "x");  // a folder whose name matches
    const struct {
        const char* pattern;
        std::vector<std::string> names;
    } cases[] = {
        {"dx*.pck", {"dx1.pck", "DX2.PCK"}},
        {"dex/*.pck", {"dex/a.pck", "dex/B.pck"}},
        {"dex\\*.PCK", {"dex/a.pck", "dex/B.pck"}},
        {"./dex//*.pck", {"dex/a.pck", "dex/B.pck"}},
        {"dx?.pck", {"dx1.pck", "DX2.PCK"}},
        {"d?1.*", {"dx1.pck"}},
        {"*", {"DX2.PCK", "dx1.pck", "dxa.txt", "lang.pck"}},
        {"lang.pck", {"lang.pck"}},
        {"none*.pck", {}},
        {"missing/*.pck", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        pck_finder finder;
        finder.search(c.pattern);
        std::vector<std::string> names = all_matches(finder);
        // Sorting both lists makes the test settle which names are found, not their order.
        std::sort(names.begin(), names.end());
        std::vector<std::string> expected = c.names;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected) << c.pattern;
    }
}

TEST(pck_finder, delivers_folders_when_asked_and_skips_dot_names) {
    capture_output log;
    temp_folder folder;
    folder.write("data/b.pck", "x");
    folder.write(".hidden/c.pck", "x");
    folder.write("skin/d.pck", "x");
    folder.write("top.pck", "x");
    pck_finder finder;
    finder.search("*");
    finder.set_want_dirs(true);
    finder.set_want_files(false);
    EXPECT_EQ(all_matches(finder), (std::vector<std::string>{"data", "skin"}));

    // A new search brings back the default switches: top.pck is delivered below although files
    // were turned off before. The switches therefore have to be set after search.
    finder.search("*");
    finder.set_want_dirs(true);
    // A name for which the filter returns false is left out.
    finder.set_filter([](const std::string& name) { return name != "skin"; });
    EXPECT_EQ(all_matches(finder), (std::vector<std::string>{"data", "top.pck"}));
}

TEST(pck_finder, reads_the_current_match_as_an_archive) {
    capture_output log;
    temp_folder folder;
    folder.write_archive("dex/a.pck", {"one", "two"});
    folder.write("dex/b.pck", "not an archive");
    pck_finder finder;
    EXPECT_EQ(finder.part_count(), 0) << "no match yet";
    ASSERT_NE(finder.load_part(0), nullptr);
    // Without a readable archive load_part gives an empty text, whereas a part number beyond an
    // open archive gives null, as load_part(2) shows below.
    EXPECT_EQ(*finder.load_part(0), "") << "an empty text without a match";

    finder.search("dex/*.pck");
    ASSERT_TRUE(finder.next());
    EXPECT_EQ(finder.current_name(), "dex/a.pck");
    EXPECT_EQ(finder.part_count(), 2);
    EXPECT_EQ(*finder.load_part(1), "two");
    EXPECT_EQ(finder.load_part(2), nullptr);

    ASSERT_TRUE(finder.next());
    // The second match opens as no archive, so it has no parts, and its bad header is what the
    // registry holds for it at the end.
    EXPECT_EQ(finder.part_count(), 0);
    EXPECT_EQ(*finder.load_part(0), "");
    EXPECT_FALSE(finder.next());
    EXPECT_EQ(finder.count(), -1);

    const auto& records = bad_files().records();
    ASSERT_EQ(records.count("dex/b.pck"), 1u);
    EXPECT_EQ(records.at("dex/b.pck").problems, BAD_FILE_CORRUPT_HEADER);
    // This record comes from asking for part 2 of an archive whose parts are 0 and 1.
    ASSERT_EQ(records.count("dex/a.pck"), 1u);
    EXPECT_EQ(records.at("dex/a.pck").problems, BAD_FILE_MISSING_SECTOR);
}

TEST(pck_finder, starts_over_after_the_end) {
    capture_output log;
    temp_folder folder;
    folder.write("a.pck", "x");
    pck_finder finder;
    finder.search("*.pck");
    EXPECT_TRUE(finder.next());
    EXPECT_FALSE(finder.next());
    EXPECT_TRUE(finder.next());
    EXPECT_EQ(finder.current_name(), "a.pck");
}

}  // namespace
