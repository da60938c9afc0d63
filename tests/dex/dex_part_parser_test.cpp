// The Dex part parser: what each tag stores and what each fault prints.
#include "dex/dex_part_parser.h"

#include "base/settings.h"
#include "tests/dex/dex_table_dump.h"
#include "tests/dex/dex_test_bytes.h"
#include "tests/support/capture_output.h"
#include "tools/dex_compiler/dex_part_writer.h"

#include <gtest/gtest.h>

namespace {

// Builds small Dex parts in memory, runs the parser on them and compares two results: the text
// form of the table it filled and the text it printed. The table-driven cases give each tag and
// each fault one row, and the tests after them cover what a row cannot express, such as tracing,
// storage limits and loads limited to some records. The capture object has to exist before the
// parser runs, since it collects the messages, and the verbose setting is shared by the whole
// process, so a test that turns it on turns it off again. The closing tests tie header skipping
// and column splitting to the same parser: a part left out, or a column cut into runs, must not
// change what the table ends up holding.
struct parse_case {
    // Added to the assertion messages because the generated test name carries only the case's
    // index.
    const char* what;
    std::string part;
    // Records are joined by " | ", and each value is led by i, s or l for int, string or list with
    // the field id in decimal: field 0x13 of record 1 reads "r1 i19=-1".
    std::string stored;   // dump_table of the result
    // Compared with the whole captured output, closing newline included, so an extra message fails
    // the case as surely as a missing one.
    std::string printed;  // the one line printed (empty: nothing)
};

class parse_test : public ::testing::TestWithParam<parse_case> {};

// Each case starts from an empty table. Storage and output are both checked because a fault does
// not undo earlier work: a string header cut off after record 0 still leaves 'A' stored there.
TEST_P(parse_test, stores_and_reports) {
    const parse_case& c = GetParam();
    capture_output out;
    dex_table table;
    parse_dex_part(table, &c.part);
    EXPECT_EQ(dump_table(table), c.stored) << c.what;
    EXPECT_EQ(out.printed, c.printed) << c.what;
}

// Lengths count the 16-byte header: two ints of two bytes need 16 + 4 = 20, so three data bytes
// give "(19)<20". For the huge count the needed length passes the int range and is printed as
// 2147483647. Flags are read from the top bit down: 80 40 is 10000000 01000000, which sets flags 0
// and 9 of ten. Among the fixed strings, the one starting with a zero byte stores nothing, so
// record 8 is absent from the dump.
INSTANTIATE_TEST_SUITE_P(
    parts, parse_test,
    ::testing::Values(
        parse_case{"ints of two bytes are unsigned", dex_part(0, 2, 5, 2, "INT", 2, "01 02 ff fe"),
                   "r5 i2=258 | r6 i2=65534", ""},
        parse_case{"ints of four bytes keep the sign bit", dex_part(0, 0x13, 1, 1, "INT", 4, "ff ff ff ff"),
                   "r1 i19=-1", ""},
        parse_case{"ints of width 0 store 0", dex_part(0, 4, 2, 2, "INT", 0, ""), "r2 i4=0 | r3 i4=0", ""},
        parse_case{"ints short of data", dex_part(0, 2, 0, 2, "INT", 2, "01 02 03"), "",
                   "--DEX: Invalid part (length (19)<20)!\n"},
        parse_case{"ints wider than 4 bytes", dex_part(0, 2, 0, 1, "INT", 5, "01 02 03 04 05"), "",
                   "--DEX: Invalid part of ints (record length greater than 4)!\n"},
        parse_case{"a huge record count is a length error", dex_part(0, 2, 0, 0x7fffffff, "INT", 4, "00"), "",
                   "--DEX: Invalid part (length (17)<2147483647)!\n"},
        parse_case{"strings of any length", dex_part(0, 0x100, 3, 2, "STR", 0, "00000002 4869 00000000"),
                   "r3 s256='Hi' | r4 s256=''", ""},
        parse_case{"string header cut off keeps the strings before it",
                   dex_part(0, 0x100, 0, 2, "STR", 0, "00000001 41 0000"), "r0 s256='A'",
                   "--DEX: Invalid part (non-fixed strings) (not enough data for string header)!\n"},
        parse_case{"string body cut off", dex_part(0, 0x100, 0, 1, "STR", 0, "00000005 4142"), "",
                   "--DEX: Invalid part (non-fixed strings) (not enough data for string)!\n"},
        parse_case{"fixed strings: cut at the zero, skipped, or all bytes",
                   dex_part(0, 0x140, 7, 3, "STR", 4, "61620000 0078797a 61626364"),
                   "r7 s320='ab' | r9 s320='abcd'", ""},
        parse_case{"fixed strings short of data", dex_part(0, 0x140, 0, 2, "STR", 4, "61620000"), "",
                   "--DEX: Invalid part (length (20)<24)!\n"},
        parse_case{"old level-up moves with two codes",
                   dex_part(0, 0x200, 1, 2, "MOV", 2, "00000001 00000021 05 00 00000000 00000000"),
                   "r1 l512=[[33,5,0]]", ""},
        parse_case{"old level-up moves without the four closing bytes",
                   dex_part(0, 0x200, 1, 1, "MOV", 1, "00000001 00000021 05"), "",
                   "--DEX: Invalid part (Not enough data for move data)!\n"},
        parse_case{"old level-up moves without a count",
                   dex_part(0, 0x200, 1, 1, "MOV", 1, "0000"), "",
                   "--DEX: Invalid part (Not enough data for move count)!\n"},
        parse_case{"old level-up moves with no code slots", dex_part(0, 0x200, 1, 1, "MOV", 0, "00000000"), "",
                   "--DEX: Zero-Sized Level-Up Move Data is illegal!\n"},
        parse_case{"new level-up moves, two records", dex_part(0, 0x200, 4, 0, mv_tag(2), 2, "0021 05 00 ff 002c 0a 0b ff"),
                   "r4 l512=[[33,5,0]] | r5 l512=[[44,10,11]]", ""},
        parse_case{"new level-up moves: an entry that ends the part is dropped",
                   dex_part(0, 0x200, 4, 0, mv_tag(1), 1, "21 05 22 06"), "r4 l512=[[33,5]]",
                   "--DEX: End of levelmove part\n"},
        parse_case{"new level-up moves with move width 0", dex_part(0, 0x200, 4, 0, mv_tag(0), 1, "21 05 ff"), "",
                   "--DEX: Zero-Sized Level-Up Move Data is illegal!\n"},
        parse_case{"new level-up moves with no code slots", dex_part(0, 0x200, 4, 0, mv_tag(1), 0, "21 05 ff"), "",
                   "--DEX: Zero-Sized Level-Up Move Data is illegal!\n"},
        parse_case{"bits: most significant first, two bytes for ten bits",
                   dex_part(0, 0x211, 2, 1, "THM", 10, "80 40"),
                   "r2 l529=[[1],[0],[0],[0],[0],[0],[0],[0],[0],[1]]", ""},
        parse_case{"bits short of data", dex_part(0, 0x211, 2, 2, "THM", 10, "80 40 00"), "",
                   "--DEX: Invalid part (Not enough data)!\n"},
        parse_case{"bits of count 0", dex_part(0, 0x211, 2, 1, "THM", 0, "80"), "",
                   "--DEX: Zero-Sized TH/HM Move Data is illegal!\n"},
        parse_case{"an unknown tag", dex_part(0, 2, 0, 1, "XYZ", 1, "01"), "",
                   "--DEX: Unknown record type, can't load data!!\n"},
        parse_case{"shorter than a header", std::string("\0INT", 4), "", "--DEX: Invalid part (length<16)!\n"},
        parse_case{"a huge field id reads back without a huge array", dex_part(0, 0xffffff, 1, 1, "INT", 1, "07"),
                   "r1 i16777215=7", ""},
        parse_case{"records beyond the table's range store nothing",
                   dex_part(0, 2, 0x7ffffffe, 2, "INT", 1, "01 02"), "", ""},
        parse_case{"negative records store nothing, later ones do", dex_part(0, 2, -1, 2, "INT", 1, "01 02"),
                   "r0 i2=2", ""}),
    [](const ::testing::TestParamInfo<parse_case>& param) { return "case" + std::to_string(param.index); });

// Contents arrive by pointer, so null has to be caught before the header is looked at, with a
// message different from the one for a part that is too short.
TEST(parse_dex_part, null_contents) {
    capture_output out;
    dex_table table;
    parse_dex_part(table, nullptr);
    EXPECT_EQ(out.printed, "--DEX: Invalid part (NULL pointer)!\n");
}

// The user's message goes to a separate channel, infos, with its own text; the line printed for an
// unknown tag is checked in the table of cases.
TEST(parse_dex_part, unknown_tag_tells_the_user) {
    capture_output out;
    dex_table table;
    std::string part = dex_part(0, 2, 0, 1, "ABC", 1, "01");
    parse_dex_part(table, &part);
    EXPECT_EQ(out.infos, "--DEX: Spatny typ zaznamu v datovem souboru Dexu, nemuzu nacist data!\n");
}

// Both parts name record 1 and field 0x100, so the order of parsing decides: 'A' (41) goes in
// first and 'B' (42) takes its place.
TEST(parse_dex_part, later_part_replaces_values) {
    capture_output out;
    dex_table table;
    std::string first = dex_part(0, 0x100, 1, 1, "STR", 0, "00000001 41");
    std::string second = dex_part(0, 0x100, 1, 1, "STR", 0, "00000001 42");
    parse_dex_part(table, &first);
    parse_dex_part(table, &second);
    EXPECT_EQ(get_string(table, 1, 0x100), "B");
}

// An array indexed directly by field id would need 16777215 slots to reach 0xfffffe. The value
// must be kept some other way, with the record's int array no longer than the dense limit, and
// still be found by get_int.
TEST(parse_dex_part, huge_field_id_keeps_the_int_array_small) {
    capture_output out;
    dex_table table;
    std::string part = dex_part(0, 0xfffffe, 0, 1, "INT", 1, "05");
    parse_dex_part(table, &part);
    // Stops the test here if the record is missing, since the next line dereferences it.
    ASSERT_NE(table.record(0), nullptr);
    EXPECT_LE(table.record(0)->ints.size(), static_cast<std::size_t>(dex_dense_int_limit));
    EXPECT_EQ(get_int(table, 0, 0xfffffe), 5);
}

// The three parts share one table and one capture, so the expected text follows the order of the
// parse calls. The "MV" part starts at record 4, yet the line after its entries says #5, while the
// "MOV" trace names its record 1 as #1. The flags byte a0 is 10100000, whose first three bits
// print as 101.
TEST(parse_dex_part, verbose_traces) {
    capture_output out;
    settings.verbose = true;
    dex_table table;
    std::string mv = dex_part(0, 0x200, 4, 0, mv_tag(2), 1, "0021 05 ff");
    std::string thm = dex_part(0, 0x210, 2, 1, "THM", 3, "a0");
    std::string mov = dex_part(0, 0x200, 1, 1, "MOV", 1, "00000001 00000021 05 00000000");
    parse_dex_part(table, &mv);
    parse_dex_part(table, &thm);
    parse_dex_part(table, &mov);
    // Switched off ahead of the check so that later tests in the same process do not print traces.
    settings.verbose = false;
    EXPECT_EQ(out.printed,
              "--DEX: Loading \"New\" format Level-Up Move Data for 1 version clusters.\n"
              "    Adding move 33:\n"
              "       At lv. 5\n"
              "--DEX: Moves for pokemon #5:\n"
              "--DEX: Loading TH/HM Move Data.\n"
              "--DEX: Loading THs/HMs for pokemon 2:\n"
              "101\n"
              "--DEX: Loading Level-Up Move Data for 1 version clusters.\n"
              "--DEX: There are 1 moves for pokemon #1.\n"
              "--DEX: Adding move 33:\n"
              "       At lv. 5\n");
}

}  // namespace

namespace {

// The dump of one record out of dump_table's " | "-joined form; empty when it has none.
std::string record_dump(const std::string& dump, int record) {
    // The closing space keeps record 1 from matching "r10 ".
    const std::string head = "r" + std::to_string(record) + " ";
    std::size_t at = 0;
    while (at < dump.size()) {
        std::size_t end = dump.find(" | ", at);
        if (end == std::string::npos)
            end = dump.size();
        // Compares only at the start of a piece. For record 6 in "r5 i2=258 | r6 i2=65534" the
        // first piece ends at 9, the search goes on at 12, and "r6 i2=65534" is returned.
        if (dump.compare(at, head.size(), head) == 0)
            return dump.substr(at, end - at);
        // Steps over the three characters of the separator; after the last piece this lands past
        // the end and stops the loop.
        at = end + 3;
    }
    return {};
}

// The full parse is the reference, so no expected text is written out. The parts lie within
// records 4 to 7, which makes 3 and 8 the neighbours on either side that must come out empty. In
// the last part record 5 is complete and record 6 breaks off after its move number.
TEST(parse_dex_part, a_record_range_stores_what_the_whole_part_stores_for_those_records) {
    const std::string parts[] = {
        dex_part(0, 2, 5, 3, "INT", 2, "0102 ffff 0003"),
        dex_part(0, 0x100, 4, 3, "STR", 0, "00000001 41 00000002 4243 00000000"),
        dex_part(0, 0x140, 5, 2, "STR", 2, "6162 6300"),
        dex_part(0, 0x200, 5, 2, "MOV", 1, "00000001 00000021 05 00000002 00000022 06 00000023 07 00000000"),
        dex_part(0, 0x200, 4, 0, mv_tag(1), 2, "21 05 00 ff ff 22 06 07 23 08 09 ff"),
        dex_part(0, 0x211, 5, 2, "THM", 3, "a0 40"),
        // A fault after the range: the records before it are stored either way.
        dex_part(0, 0x200, 5, 3, "MOV", 1, "00000001 00000021 05 00000001 00000022"),
    };
    for (const std::string& part : parts) {
        // Keeps the message of the faulty part out of the test's output; only the stored values
        // are compared here.
        capture_output out;
        dex_table whole;
        parse_dex_part(whole, &part);
        const std::string all = dump_table(whole);
        for (int record = 3; record <= 8; ++record) {
            dex_table one;
            // The range is half open, so {record, record + 1} asks for exactly one record.
            parse_dex_part(one, &part, dex_record_range{record, record + 1});
            EXPECT_EQ(dump_table(one), record_dump(all, record)) << "record " << record << " of " << all;
        }
    }
}

}  // namespace

namespace {

// The level lines alone come to about 1,700 characters. The captured text is compared as one
// string, so a line lost, cut or repeated where one message ends and the next begins would fail
// the test.
TEST(parse_dex_part, verbose_traces_of_a_long_entry_stay_within_the_message_limit) {
    // 100 codes: 100 lines of the same entry, more than one message can hold.
    std::string codes;
    std::string expected = "    Adding move 33:\n";
    for (int k = 1; k <= 100; ++k) {
        // Two hex digits and the closing zero fit, as k stops at 100 (64).
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02x", k);
        codes += hex;
        expected += "       At lv. " + std::to_string(k) + "\n";
    }
    std::string part = dex_part(0, 0x200, 4, 0, mv_tag(1), 100, "21 " + codes + " ff");
    capture_output out;
    settings.verbose = true;
    dex_table table;
    parse_dex_part(table, &part);
    settings.verbose = false;
    EXPECT_EQ(out.printed,
              "--DEX: Loading \"New\" format Level-Up Move Data for 100 version clusters.\n" + expected +
                  "--DEX: Moves for pokemon #5:\n");
    // The move number and its 100 codes: tracing must not shorten what is stored.
    EXPECT_EQ(entry_size(table, 4, 0x200, 0), 101);
}

}  // namespace

namespace {

TEST(parse_dex_part, parts_past_the_list_store_limit_are_refused_with_their_values_bounded) {
    // Two flag parts of 127 bits for every record number: one fills most of the table's list
    // store, the other finds no room for the record past it, so memory stays within the limits.
    auto flags_part = [](std::uint32_t field) {
        // The header is built without data and the body appended as raw bytes: 127 flags take 16
        // bytes per record, with the last bit unused.
        std::string part = dex_part(0, field, 0, dex_max_records, "THM", 127, "");
        // 55 is 01010101, so flag 0 is clear and flag 1 is set, which is the flag read back below.
        part.append(static_cast<std::size_t>(dex_max_records) * 16, '\x55');
        return part;
    };
    const std::string first = flags_part(0x210), second = flags_part(0x211);
    capture_output out;
    dex_table table;
    parse_dex_part(table, &first);
    EXPECT_EQ(out.printed, "");
    EXPECT_EQ(list_size(table, dex_max_records - 1, 0x210), 127);
    EXPECT_EQ(get_list_value(table, dex_max_records - 1, 0x210, 1, 0), 1);
    // This part has the same size as the first, but the limit is per table and shared by both
    // fields, so it runs out of room partway through its records.
    parse_dex_part(table, &second);
    EXPECT_EQ(out.printed, "--DEX: Invalid part (too many list entries)!\n");
    EXPECT_EQ(list_size(table, 0, 0x211), 127) << "records before the limit keep their flags";
    EXPECT_EQ(list_size(table, dex_max_records - 1, 0x211), 0);
    EXPECT_LE(table.list_store().value_count(), std::size_t{dex_max_list_values});
}

}  // namespace

// True means the part may be skipped without reading its data, so the answer must be false
// whenever the header cannot prove that. An unknown tag or a head of 15 bytes therefore still goes
// to the parser, which reports it.
TEST(dex_part_outside, only_a_whole_header_naming_other_records_leaves_a_part_out) {
    struct outside_case {
        const char* what;
        std::string head;
        dex_record_range only;
        bool outside;
    };
    const std::string mv = std::string("MV") + '\x01';
    // Records 1 to 10 miss the range holding only record 11, while a count of 11 reaches it. A
    // count of zero or less covers nothing, even when it starts at 11. Adding 0x7FFFFFF0 to itself
    // gives 4294967264, too large for a signed 32-bit int.
    const outside_case cases[] = {
        {"ints before the range", dex_part(0, 0x13, 1, 10, "INT", 1, ""), {11, 12}, true},
        {"ints ending at the range", dex_part(0, 0x13, 1, 11, "INT", 1, ""), {11, 12}, false},
        {"ints after the range", dex_part(0, 0x13, 12, 10, "INT", 1, ""), {11, 12}, true},
        {"ints over the range", dex_part(0, 0x13, 1, 100, "INT", 1, ""), {11, 12}, false},
        {"strings before the range", dex_part(0, 0x100, 1, 10, "STR", 0, ""), {11, 12}, true},
        {"old moves before the range", dex_part(0, 0x200, 1, 10, "MOV", 1, ""), {11, 12}, true},
        {"bits before the range", dex_part(0, 0x210, 1, 10, "THM", 8, ""), {11, 12}, true},
        {"no records", dex_part(0, 0x13, 11, 0, "INT", 1, ""), {11, 12}, true},
        {"a negative count", dex_part(0, 0x13, 11, -5, "INT", 1, ""), {11, 12}, true},
        {"a count reaching past 2^31", dex_part(0, 0x13, 0x7FFFFFF0, 0x7FFFFFF0, "INT", 1, ""), {11, 12}, true},
        {"new moves after the range", dex_part(0, 0x200, 12, 1, mv, 1, ""), {11, 12}, true},
        {"new moves starting in the range", dex_part(0, 0x200, 11, 1, mv, 1, ""), {11, 12}, false},
        // The parser does not read an "MV" part's record count, so neither may the skip.
        {"new moves claiming to end before the range", dex_part(0, 0x200, 1, 1, mv, 1, ""), {11, 12}, false},
        {"an unknown tag", dex_part(0, 0x13, 1, 1, "XYZ", 1, ""), {11, 12}, false},
        {"a short head", dex_part(0, 0x13, 1, 1, "INT", 1, "").substr(0, 15), {11, 12}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dex_part_outside(c.head, c.only), c.outside) << c.what;
}

TEST(dex_moves_parts, runs_of_whole_records_store_what_the_one_part_stores) {
    // Entries of one to four values, numbers past one byte: every part keeps the field's
    // number width and code count, so the shorter entries are padded alike.
    std::vector<std::vector<std::vector<std::int32_t>>> lists;
    // Every fourth record has no entries, so empty records must survive the split as well.
    for (int r = 0; r < 30; ++r) {
        std::vector<std::vector<std::int32_t>> list;
        for (int j = 0; j < r % 4; ++j) {
            // Numbers grow to 29 * 40 = 1160, but those of the first records stay below 256. A run
            // that chose its width from its own entries alone would differ from the whole part
            // there.
            std::vector<std::int32_t> entry = {r * 40 + j};
            for (int k = 0; k < (r + j) % 4; ++k)
                entry.push_back(k + r);
            list.push_back(entry);
        }
        lists.push_back(list);
    }
    std::string error;
    const std::string whole = dex_moves_part(0, 0x200, 5, lists, error);
    ASSERT_FALSE(whole.empty()) << error;
    const std::vector<std::string> runs = dex_moves_parts(0, 0x200, 5, lists, 20, error);
    // Makes sure the column really was split; a single run would pass the comparison without
    // testing anything.
    ASSERT_GT(runs.size(), 4u);
    dex_table one, many;
    parse_dex_part(one, &whole);
    std::int64_t next = 5;
    for (const auto& run : runs) {
        parse_dex_part(many, &run);
        // For an "MV" part only the first record counts here. Being outside {0, next} means the
        // run starts at next or later, and not being outside {next, next + 1} means it starts no
        // later, so together they pin the start to next.
        EXPECT_TRUE(dex_part_outside(run, {0, next})) << "a run starts after its predecessor";
        EXPECT_FALSE(dex_part_outside(run, {next, next + 1})) << "and with the next record";
        // Each run's count is its true number of records.
        next += static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<unsigned char>(run[8])) << 24 |
                                          static_cast<unsigned char>(run[9]) << 16 |
                                          static_cast<unsigned char>(run[10]) << 8 | static_cast<unsigned char>(run[11]));
    }
    // Thirty records from 5 on end just before 35, so the runs' counts add up with no gap or
    // overlap.
    EXPECT_EQ(next, 35);
    EXPECT_EQ(dump_table(many), dump_table(one));
}
