// Starting the Dex from the archives of a program folder.
#include "dex/dex_loader.h"

#include "archive/bad_file_registry.h"
#include "dex/dex_learnsets.h"
#include "dex/dex_table.h"
#include "dex/dex_tables.h"
#include "tests/dex/dex_test_bytes.h"
#include "tests/support/capture_output.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

class dex_loader_test : public ::testing::Test {
protected:
    void SetUp() override { clear_dex(); }
    void TearDown() override { clear_dex(); }
    temp_folder folder;
    capture_output out;
};

// A part storing the name (string field 0x100) of one record.
std::string name_part(int kind, int record, const std::string& name) {
    std::string part = dex_part(kind, 0x100, record, 1, "STR", 0, "");
    put_be(part, static_cast<std::uint32_t>(name.size()), 4);
    return part + name;
}

TEST_F(dex_loader_test, no_archives_leaves_the_tables_empty) {
    start_dex();
    EXPECT_EQ(record_count(pokemon_table), 0);
    EXPECT_EQ(out.printed,
              "--DEX: Starting Dex\n"
              "--DEX: Incorporating TM/HM data for version cluster 0.\n"
              "--DEX: Incorporating TM/HM data for version cluster 1.\n"
              "--DEX: Incorporating TM/HM data for version cluster 2.\n");
    EXPECT_EQ(max_bad_file_severity(), 0);
}

// The program's start leaves the fold for later: the learnsets are as the archives gave
// them until finish_dex, which folds once; clearing the Dex drops a fold still to do.
TEST_F(dex_loader_test, a_deferred_fold_waits_for_finish_dex_and_runs_once) {
    const std::string folds = "--DEX: Incorporating TM/HM data for version cluster 0.\n"
                              "--DEX: Incorporating TM/HM data for version cluster 1.\n"
                              "--DEX: Incorporating TM/HM data for version cluster 2.\n";
    start_dex(dex_fold::deferred);
    EXPECT_EQ(out.printed, "--DEX: Starting Dex\n");
    // TM 1 in Red and Blue for record 1, as a "THM" part would store it.
    set_list_value(pokemon_table, 1, dex_tmhm_bits_field, 0, 0, 1);
    EXPECT_EQ(list_size(pokemon_table, 1, dex_learnset_field), 0);
    out.printed.clear();
    finish_dex();
    EXPECT_EQ(out.printed, folds);
    EXPECT_EQ(list_size(pokemon_table, 1, dex_learnset_field), 1);
    out.printed.clear();
    finish_dex();
    EXPECT_EQ(out.printed, "");
    EXPECT_EQ(list_size(pokemon_table, 1, dex_learnset_field), 1);

    clear_dex();
    start_dex(dex_fold::at_start);
    EXPECT_EQ(out.printed, "--DEX: Starting Dex\n" + folds);
    clear_dex();
    start_dex(dex_fold::deferred);
    clear_dex();
    out.printed.clear();
    finish_dex();
    EXPECT_EQ(out.printed, "");
}

TEST_F(dex_loader_test, parts_go_to_the_table_of_their_kind) {
    folder.write_archive("dx1.pck", {name_part(0, 25, "Pika"), name_part(1, 85, "Tb"), name_part(2, 1, "K")});
    start_dex();
    EXPECT_EQ(get_string(pokemon_table, 25, 0x100), "Pika");
    EXPECT_EQ(get_string(move_table, 85, 0x100), "Tb");
    // Kind 2 has no table: its part is skipped as unknown.
    EXPECT_NE(out.printed.find("--DEX: Unknown dex part 2!\n"), std::string::npos);
    EXPECT_NE(out.printed.find("--DEX: Loading file dx1.pck\n--DEX: Opened file dx1.pck as 0\n"
                               "--DEX: There are 3 parts in the file.\n"),
              std::string::npos);
    EXPECT_NE(out.printed.find("--DEX: Closed file dx1.pck.\n"), std::string::npos);
}

TEST_F(dex_loader_test, archives_of_the_dex_folder_win) {
    folder.write_archive("dex/a.pck", {name_part(0, 1, "B")});
    folder.write_archive("dx1.pck", {name_part(0, 1, "A")});
    folder.write_archive("other.pck", {name_part(0, 1, "C")});
    start_dex();
    EXPECT_EQ(get_string(pokemon_table, 1, 0x100), "B");
    EXPECT_NE(out.printed.find("--DEX: Loading file dex/a.pck\n"), std::string::npos);
    EXPECT_EQ(out.printed.find("other.pck"), std::string::npos);
}

TEST_F(dex_loader_test, unknown_and_empty_parts_are_skipped) {
    folder.write_archive("dx1.pck", {dex_part(4, 0x100, 1, 1, "STR", 0, "00000001 41"), "", name_part(0, 2, "B")});
    start_dex();
    EXPECT_EQ(get_string(pokemon_table, 2, 0x100), "B");
    for (const auto& row : dex_tables())
        EXPECT_EQ(get_string(*row.table, 1, 0x100), "") << row.name;
    EXPECT_NE(out.printed.find("--DEX: Unknown dex part 0!\n"), std::string::npos);
    EXPECT_NE(out.printed.find("--DEX: Empty dex part 1!\n"), std::string::npos);
    EXPECT_EQ(out.infos, "Neznamy dex pro soubor dx1.pck, \x83" "ast 0!\n"
                         "Prazdny dex soubor dx1.pck, \x83\x81st 1!\n");
}

TEST_F(dex_loader_test, damaged_archive_is_reported_and_loading_goes_on) {
    folder.write("dx0.pck", "not an archive");
    folder.write_archive("dx1.pck", {name_part(0, 2, "B")});
    start_dex();
    EXPECT_EQ(get_string(pokemon_table, 2, 0x100), "B");
    EXPECT_GE(max_bad_file_severity(), 3);
    EXPECT_NE(out.printed.find("--DEX: Opened file dx0.pck as -1\n"), std::string::npos);
    // The archive is reported once, by its name: the failed handle is asked for nothing.
    EXPECT_NE(out.printed.find("File name='dx0.pck'"), std::string::npos);
    EXPECT_EQ(out.printed.find("File name='#"), std::string::npos);
    EXPECT_NE(out.printed.find("--DEX: Opened file dx0.pck as -1\n--DEX: There are 0 parts in the file.\n--DEX: Closed file dx0.pck.\n"),
              std::string::npos);
}

TEST_F(dex_loader_test, tmhm_bits_are_folded_in_after_loading) {
    folder.write_archive("dx1.pck", {dex_part(0, dex_tmhm_bits_field, 25, 1, "THM", 1, "80")});
    start_dex();
    ASSERT_EQ(list_size(pokemon_table, 25, dex_learnset_field), 1);
    EXPECT_EQ(get_list_value(pokemon_table, 25, dex_learnset_field, 0, 0), 5);
    EXPECT_EQ(get_list_value(pokemon_table, 25, dex_learnset_field, 0, 1), 101);
    EXPECT_EQ(get_list_value(pokemon_table, 25, dex_learnset_field, 0, 2), 101);
}

}  // namespace
