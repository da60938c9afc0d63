// The Dex tables reader: the intermediate lines each table's rows stand for, and the tables
// it refuses, each reported at its file and line.
#include "tools/dex_compiler/dex_tables_reader.h"

#include "tests/tools/dex_compiler/small_dex_tables.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>

namespace {

// The reader takes a folder of tables and fills a list of lines, each with its text and the place
// it came from. The first test looks for expected lines among those of the small tables, the
// second swaps one table for a broken one or leaves it out, and the third counts lines made from
// the committed tables. has_line compares the text alone, so neither the order of the lines nor
// their origin matters to it.
bool has_line(const std::vector<dex_source_line>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const dex_source_line& l) { return l.text == text; });
}

// Works from the small tables, so the values expected here must follow any change to their rows.
TEST(DexTablesReader, TurnsEveryTableRowIntoIntermediateLines) {
    temp_folder folder;
    write_tables(folder, small_dex_tables());
    std::vector<dex_source_line> lines;
    std::string error;
    ASSERT_TRUE(read_dex_tables(folder.path(), lines, error)) << error;
    // A sample of the output, not all of it. An "entry" line keeps its row's cells after the
    // number: the learnset row 172,344,0,0,0,0,0,250,0,0 becomes field 512 with "344 0 0 0 0 0 250
    // 0 0". For "bits" lines the list and version choose the field: tm_hm of version 6 gives 534,
    // tutor of version 3 gives 547.
    const char* const expected[] = {
        "int\t0\t25\t0\t25",         "int\t0\t25\t3\t25",       // the number and the list order
        "str\t0\t25\t256\tPikachu",  "str\t0\t25\t320\tMouse Pok\xC3\xA9mon",
        "int\t0\t25\t13\t82",        "int\t0\t25\t29\t190",     "int\t0\t25\t25\t50",
        "int\t0\t25\t26\t172",       "int\t0\t25\t27\t72",      "int\t0\t25\t28\t32",  // from Pichu, 'H', ' '
        "int\t0\t172\t26\t0",        "int\t0\t172\t27\t45",     "int\t0\t172\t28\t0",  // evolves from nothing: '-'
        "entry\t0\t25\t592\t22 35 55 30 90 50 40",                "entry\t0\t25\t592\t5 35 55 30 90 50 50",
        "entry\t0\t172\t512\t344 0 0 0 0 0 250 0 0",
        "bits\t0\t25\t534\t0101",    "bits\t0\t25\t547\t101",
        // Thunderbolt: name, Electric, power, accuracy, PP, special; Swift never misses.
        "str\t1\t85\t256\tThunderbolt", "int\t1\t85\t1\t4",      "int\t1\t85\t2\t95",
        "int\t1\t85\t3\t100",        "int\t1\t85\t4\t15",      "int\t1\t85\t5\t2",
        "int\t1\t129\t3\t0",         "int\t1\t129\t5\t1",
    };
    // EXPECT rather than ASSERT, so that one run names all the missing lines.
    for (const char* line : expected)
        EXPECT_TRUE(has_line(lines, line)) << line;
    // Empty cells are fields that are not stored: Pichu has no category and no Special.
    EXPECT_FALSE(has_line(lines, "str\t0\t172\t320\t"));
    // Only the start of the line is compared, so field 25 of Pichu is refused with any value. A
    // reader that stored 0 for the empty cell would fail here.
    for (const auto& l : lines)
        EXPECT_EQ(l.text.rfind("int\t0\t172\t25\t", 0), std::string::npos) << l.text;
    // Each line names the table line it came from.
    auto stat_set = std::find_if(lines.begin(), lines.end(), [](const dex_source_line& l) { return l.text.find("\t592\t5 ") != std::string::npos; });
    // Stops the test when nothing was found, since the next line reads through the iterator.
    ASSERT_NE(stat_set, lines.end());
    EXPECT_EQ(stat_set->origin, folder.path() + "/stat_sets.csv:3");
}

TEST(DexTablesReader, RefusesBrokenTablesNamingFileAndLine) {
    struct bad_case {
        const char* file;
        std::string text;  // replaces the file; empty: the file is left out
        const char* message;
    };
    // A std::string, so that the cases can join rows to it with +.
    const std::string learnsets_header =
        "number,move,red_blue,yellow,gold_silver,crystal,ruby_sapphire,emerald,firered,leafgreen\n";
    // A row needs as many cells as its header, or the count is what gets reported, as the learnset
    // row of 9 cells shows. The species.csv cases drop Pichu, and those of moves.csv drop Volt
    // Tackle, although other tables still refer to them. The fault expected is nevertheless the
    // one in the replaced table, so it has to be reported ahead of the broken references. The
    // range cases alter one value of the good Thunderbolt row, such as power 256 in place of 95.
    const bad_case cases[] = {
        {"moves.csv", "", "moves.csv: cannot be read"},
        {"species.csv", std::string(species_header) + "25,,,,,,,,,,,,,,,,,,,,,,,,,,,,\n", "species.csv:2: column \"name\" is empty"},
        {"species.csv", std::string(species_header) + "25,Pikachu,,x,,,,,,,,,,,,,,,,,,,,,,,,,\n",
         "species.csv:2: column \"johto\": \"x\" is not a whole number"},
        {"species.csv", "number,name\n25,Pikachu\n", "species.csv:1: no column \"category\""},
        {"evolutions.csv", "number,from,method,parameter\n25,172,L,high\n", "evolutions.csv:2: column \"parameter\""},
        {"evolutions.csv", "number,from,method,parameter\n25,172,HH,D\n", "evolutions.csv:2: column \"method\""},
        {"learnsets.csv", learnsets_header + "172,344,0,0,0,0,0,250,0,0\n26,1,1,1,1,1,1,1,1,1\n",
         "learnsets.csv:3: Pokemon 26 is not in species.csv"},
        {"learnsets.csv", learnsets_header + "172,344,0,0,0,0,0,256,0,0\n", "learnsets.csv:2: column \"emerald\""},
        {"learnsets.csv", learnsets_header + "172,344,0,0,0,0,0,250,0\n", "learnsets.csv:2: 9 cells where the header has 10"},
        {"machines.csv", "number,list,version,bits\n25,tm,6,0101\n", "machines.csv:2: column \"list\""},
        {"machines.csv", "number,list,version,bits\n25,tm_hm,6,0121\n", "machines.csv:2: column \"bits\""},
        {"moves.csv", std::string(moves_header) + "237,Hidden Power,1,0,100,15,1\n237,Again,1,0,100,15,1\n",
         "moves.csv:3: move 237 a second time"},
        {"moves.csv", "number,name,type,power,accuracy,damage_class\n85,Thunderbolt,4,95,100,2\n",
         "moves.csv:1: no column \"pp\""},
        // Each int field within what the games hold, and never left empty.
        {"moves.csv", std::string(moves_header) + "85,Thunderbolt,18,95,100,15,2\n", "moves.csv:2: column \"type\""},
        {"moves.csv", std::string(moves_header) + "85,Thunderbolt,4,256,100,15,2\n", "moves.csv:2: column \"power\""},
        {"moves.csv", std::string(moves_header) + "85,Thunderbolt,4,95,101,15,2\n", "moves.csv:2: column \"accuracy\""},
        {"moves.csv", std::string(moves_header) + "85,Thunderbolt,4,95,100,0,2\n", "moves.csv:2: column \"pp\""},
        {"moves.csv", std::string(moves_header) + "85,Thunderbolt,4,95,100,15,\n",
         "moves.csv:2: column \"damage_class\": \"\" is not a whole number from 1 to 3"},
        {"moves.csv", std::string(moves_header) + "85,Thunderbolt,4,95,100,15,0\n", "moves.csv:2: column \"damage_class\""},
    };
    // Each case starts from a whole set of small tables in a new folder, so just one table is at
    // fault.
    for (const auto& c : cases) {
        temp_folder folder;
        auto tables = small_dex_tables();
        if (c.text.empty())
            tables.erase(c.file);
        else
            tables[c.file] = c.text;
        write_tables(folder, tables);
        std::vector<dex_source_line> lines;
        std::string error;
        EXPECT_FALSE(read_dex_tables(folder.path(), lines, error)) << c.message;
        // The error must begin with the folder and the message; what follows is left open, as many
        // cases stop at the column's name.
        EXPECT_EQ(error.rfind(folder.path() + "/" + c.message, 0), 0u) << "got \"" << error << "\"";
    }
}

TEST(DexTablesReader, ReadsTheCommittedTables) {
    std::vector<dex_source_line> lines;
    std::string error;
    // The folder comes from a macro that has to be defined when this test is built.
    ASSERT_TRUE(read_dex_tables(DUVI_DEX_TABLES_DIR, lines, error)) << error;
    // regex_match has to match the whole line, and ".+" asks for at least one character, so a line
    // with an empty name is not counted.
    const std::regex pokemon_name("str\t0\t[0-9]+\t256\t.+");
    const std::regex move_name("str\t1\t[0-9]+\t256\t.+");
    // Every move has its type, power, accuracy, PP and damage class (fields 1 to 5).
    const std::regex move_field("int\t1\t[0-9]+\t[1-5]\t[0-9]+");
    // These are plain counts: a line that occurred twice would be counted twice and upset the
    // totals.
    int names = 0, moves = 0, move_fields = 0;
    for (const auto& l : lines) {
        names += std::regex_match(l.text, pokemon_name) ? 1 : 0;
        moves += std::regex_match(l.text, move_name) ? 1 : 0;
        move_fields += std::regex_match(l.text, move_field) ? 1 : 0;
    }
    // The totals are tied to the committed tables: 386 Pokémon names and 354 move names. Adding a
    // move there means raising 354 in both checks.
    EXPECT_EQ(names, 386);
    EXPECT_EQ(moves, 354);
    // 354 moves with 5 fields each make 1770 lines. A single empty or missing field would bring
    // the count below that.
    EXPECT_EQ(move_fields, 354 * 5);
}

}  // namespace
