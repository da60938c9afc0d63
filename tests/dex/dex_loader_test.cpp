// Starting the Dex from the archives of a program folder.
#include "dex/dex_loader.h"

#include "archive/bad_file_registry.h"
#include "dex/dex_learnsets.h"
#include "dex/dex_table.h"
#include "dex/dex_tables.h"
#include "tests/dex/dex_table_dump.h"
#include "tests/dex/dex_test_bytes.h"
#include "tests/support/capture_output.h"
#include "tests/support/temp_folder.h"
#include "tools/dex_compiler/dex_part_writer.h"
#include "tools/pck/pck_writer.h"

#include <gtest/gtest.h>

namespace {

// The tables that start_dex fills are globals, so they are cleared on both sides of each test:
// records left by an earlier test would otherwise mix with the ones loaded here.
class dex_loader_test : public ::testing::Test {
protected:
    void SetUp() override { clear_dex(); }
    void TearDown() override { clear_dex(); }
    temp_folder folder;
    capture_output out;
};

// A part storing the name (string field 0x100) of one record.
std::string name_part(int kind, int record, const std::string& name) {
    // The body is a four-byte big-endian length followed by the bytes, so "B" becomes 00 00 00 01
    // 42. The length is taken from the name, which keeps the two in step.
    std::string part = dex_part(kind, 0x100, record, 1, "STR", 0, "");
    put_be(part, static_cast<std::uint32_t>(name.size()), 4);
    return part + name;
}

TEST_F(dex_loader_test, no_archives_leaves_the_tables_empty) {
    // Folding runs for clusters 0 to 2 even when nothing was loaded, and finding no archive does
    // not count as a bad file.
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
    // All three archives name the same record, so the name left at the end shows which one
    // prevailed. other.pck must not even appear in the log.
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
    // Only the first bit of 80 is used, and it is set: bit 0 of version 0. Folding turns it into
    // move 5 with code 101, and version 1, having no bits, copies that into the second slot.
    folder.write_archive("dx1.pck", {dex_part(0, dex_tmhm_bits_field, 25, 1, "THM", 1, "80")});
    start_dex();
    // Asserted first, so that the reads below have an entry to look at.
    ASSERT_EQ(list_size(pokemon_table, 25, dex_learnset_field), 1);
    EXPECT_EQ(get_list_value(pokemon_table, 25, dex_learnset_field, 0, 0), 5);
    EXPECT_EQ(get_list_value(pokemon_table, 25, dex_learnset_field, 0, 1), 101);
    EXPECT_EQ(get_list_value(pokemon_table, 25, dex_learnset_field, 0, 2), 101);
}

// The dump of record `number` alone ("" when the table has none).
std::string dump_record(const dex_table& table, int number) {
    const std::string all = " | " + dump_table(table) + " | ";
    const std::string start = " | r" + std::to_string(number);
    for (std::size_t at = all.find(start); at != std::string::npos; at = all.find(start, at + 1)) {
        const char next = all[at + start.size()];
        if (next == ' ')
            return all.substr(at + 3, all.find(" | ", at + 3) - at - 3);
    }
    return "";
}

// A Pokémon archive of records 1 to 40 with every column split into parts of a few records
// each, as the Dex compiler splits large columns: names, numbers, learnsets ("MV"), TM/HM
// bits, and one "MV" part whose record count is wrong (the parser does not read it).
std::vector<std::string> split_columns() {
    std::vector<std::string> parts;
    std::vector<std::vector<std::vector<std::int32_t>>> learnsets;
    for (int r = 1; r <= 40; ++r) {
        std::vector<std::vector<std::int32_t>> list;
        for (int j = 0; j < r % 5; ++j)
            list.push_back({r * 3 + j, j + 1, r % 7, 0});
        learnsets.push_back(list);
    }
    std::string error;
    for (auto& part : dex_moves_parts(0, dex_learnset_field, 1, learnsets, 24, error))
        parts.push_back(std::move(part));
    for (int first = 1; first <= 40; first += 7) {
        std::vector<std::string> names;
        std::vector<std::int32_t> numbers;
        std::vector<std::vector<bool>> bits;
        for (int r = first; r < first + 7 && r <= 40; ++r) {
            names.push_back("N" + std::to_string(r));
            numbers.push_back(r * 11);
            bits.push_back({r % 2 == 0, r % 3 == 0, true});
        }
        parts.push_back(dex_string_part(0, 0x100, first, names));
        parts.push_back(dex_int_part(0, 0x13, first, numbers));
        parts.push_back(dex_bits_part(0, dex_tmhm_bits_field, first, bits));
    }
    // Stat sets of records 30 and 31 in a part that claims a single record.
    parts.push_back(dex_part(0, 0x250, 30, 1, std::string("MV") + '\x01', 1, "07 08 ff 09 0a ff"));
    return parts;
}

// The bytes of an archive of `parts`, each part's header stored ahead of its deflated rest
// when `stored_heads` is set (as the Dex compiler writes them).
std::string archive_of(const std::vector<std::string>& parts, bool stored_heads) {
    std::string archive, error;
    EXPECT_TRUE(pck_build_archive(parts, archive, error, stored_heads ? dex_part_header_size : 0)) << error;
    return archive;
}

std::uint32_t u32_at(const std::string& bytes, std::size_t at) {
    return (std::uint32_t{static_cast<unsigned char>(bytes[at])} << 24) |
           (std::uint32_t{static_cast<unsigned char>(bytes[at + 1])} << 16) |
           (std::uint32_t{static_cast<unsigned char>(bytes[at + 2])} << 8) | static_cast<unsigned char>(bytes[at + 3]);
}

TEST_F(dex_loader_test, a_load_of_some_records_stores_what_the_full_load_stores_for_them) {
    const std::vector<std::string> parts = split_columns();
    for (const bool stored_heads : {true, false}) {
        SCOPED_TRACE(stored_heads ? "stored heads" : "deflated heads");
        folder.write("dx1.pck", archive_of(parts, stored_heads));
        clear_dex();
        start_dex();
        std::vector<std::string> full;
        for (int r = 0; r <= 41; ++r)
            full.push_back(dump_record(pokemon_table, r));
        ASSERT_NE(full[31], "");
        EXPECT_NE(full[31].find("l592=[[9,10]]"), std::string::npos) << full[31];
        const dex_record_range ranges[] = {{0, 1}, {1, 2}, {8, 9}, {25, 26}, {30, 32}, {31, 32}, {40, 41}, {41, 42}, {5, 23}};
        for (const auto& range : ranges) {
            clear_dex();
            start_dex(range);
            for (int r = 0; r <= 41; ++r)
                EXPECT_EQ(dump_record(pokemon_table, r), r >= range.first && r < range.end ? full[static_cast<std::size_t>(r)] : "")
                    << "record " << r << " of the load of " << range.first << " to " << range.end;
        }
    }
}

TEST_F(dex_loader_test, a_load_of_some_records_leaves_parts_of_other_records_unread) {
    // Parts 0 and 1 hold records 1 to 7: cutting the stored data of part 1 short after its
    // header leaves a header that names them and a stream that breaks off.
    std::string archive = archive_of({name_part(0, 2, "B"), dex_part(0, 0x13, 1, 7, "INT", 1, "01 02 03 04 05 06 07"),
                                      name_part(0, 9, "I")},
                                     true);
    const std::size_t offset = u32_at(archive, 8 + 4);
    archive[offset - 1] = static_cast<char>(4 + 5 + dex_part_header_size + 1);
    folder.write("dx1.pck", archive);
    bad_files() = bad_file_registry{};
    start_dex({9, 10});
    EXPECT_EQ(get_string(pokemon_table, 9, 0x100), "I");
    EXPECT_EQ(record_count(pokemon_table), 10);
    EXPECT_EQ(max_bad_file_severity(), 0) << "the damage lies in a part the load did not read";
    clear_dex();
    start_dex({2, 3});
    EXPECT_EQ(get_string(pokemon_table, 2, 0x100), "B");
    EXPECT_GE(max_bad_file_severity(), 3) << "a part of the records loaded is read, and its damage found";
}

TEST_F(dex_loader_test, a_part_whose_head_cannot_be_read_is_loaded_and_reported) {
    // What the registry holds for dx1.pck: sectors, severity and problems.
    auto reports = [] {
        const auto found = bad_files().records().find("dx1.pck");
        if (found == bad_files().records().end())
            return std::string("none");
        std::string text;
        for (int sector : found->second.sectors)
            text += std::to_string(sector) + " ";
        return text + "severity " + std::to_string(found->second.severity) + " problems " +
               std::to_string(found->second.problems);
    };
    for (const bool stored_heads : {true, false}) {
        SCOPED_TRACE(stored_heads ? "stored heads" : "deflated heads");
        std::string archive = archive_of({name_part(0, 2, "B"), name_part(0, 3, "C")}, stored_heads);
        // An invalid block type (the two type bits 11) as the first bits of part 0's stream.
        archive[u32_at(archive, 8) + 4] = static_cast<char>(0xFF);
        folder.write("dx1.pck", archive);
        bad_files() = bad_file_registry{};
        clear_dex();
        start_dex();
        const std::string full = reports();
        EXPECT_EQ(full, "0 severity 3 problems 2");
        bad_files() = bad_file_registry{};
        clear_dex();
        start_dex({3, 4});
        EXPECT_EQ(get_string(pokemon_table, 3, 0x100), "C");
        EXPECT_EQ(reports(), full);
    }
}

}  // namespace
