// The reader of encounters.csv: places, condition sets and rows from a small table, and the
// tables it refuses, each reported at its file and line.
#include "tools/dex_compiler/encounter_table_reader.h"

#include "dex/dex_encounter_parser.h"
#include "tests/support/temp_folder.h"
#include "tools/dex_compiler/encounter_part_writer.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Both tests put rows under this header, write them as encounters.csv and read them with `names`,
// the known Pokémon by number. The reader fills an encounter_source in which rows point to shared
// lists: `place` is an index from 0, while `conditions` counts from 1 so that 0 can mean none. The
// good table then goes on through the part writer to the program's own parser; the broken ones
// must give exactly the expected error.
const char* const header = "number,version,location,area,method,conditions,min_level,max_level,chance\n";
// Serves two ends: a row's number must be a key here, and conditions that name a Pokémon are
// resolved through it. "Mr. Mime" and "Nidoran-F" are here because conditions spell them mr-mime
// and nidoran-f.
const std::map<int, std::string> names = {{25, "Pikachu"}, {63, "Abra"}, {122, "Mr. Mime"}, {29, "Nidoran-F"}};

TEST(encounter_table_reader, reads_places_conditions_and_rows) {
    temp_folder folder;
    // The four rows cover no condition, two conditions in one cell separated by a blank, a traded
    // Pokémon, and names that themselves contain hyphens.
    folder.write("encounters.csv", std::string(header) +
                                       "25,red,Viridian Forest,,walk,,3,5,5\n"
                                       "25,crystal,Celadon City,Prize Corner,gift,coins-2222 time-day,25,25,100\n"
                                       "122,red,Route 2,,npc-trade,trade-abra,10,10,100\n"
                                       "29,emerald,Safari Zone,SE,walk,trade-mr-mime starter-nidoran-f,25,27,5\n");
    encounter_source source;
    std::string error;
    ASSERT_TRUE(read_encounter_table(folder.path() + "/encounters.csv", names, source, error)) << error;
    ASSERT_EQ(source.places.size(), 4u);
    EXPECT_EQ(source.places[0].location, "Celadon City");  // ordered by name
    EXPECT_EQ(source.places[0].area, "Prize Corner");
    ASSERT_EQ(source.rows.size(), 4u);
    // The first row's Viridian Forest comes last by name, after Celadon City, Route 2 and Safari
    // Zone, so its index is 3.
    EXPECT_EQ(source.rows[0].place, 3);
    EXPECT_EQ(source.rows[0].conditions, 0);
    // Three sets for four rows: the row without conditions adds none.
    ASSERT_EQ(source.condition_sets.size(), 3u);
    // The 1 is taken off because `conditions` counts from 1. This is valid only for a row that has
    // conditions; 0 would lead outside the list.
    const auto& coins = source.condition_sets[source.rows[1].conditions - 1];
    ASSERT_EQ(coins.size(), 2u);
    // "coins-2222" is split into the code for coins and the parameter 2222, whereas "time-day" has
    // a code as a whole.
    EXPECT_EQ(coins[0].code, dex_condition_coins);
    EXPECT_EQ(coins[0].parameter, 2222);
    EXPECT_EQ(coins[1].code, dex_encounter_code(dex_encounter_conditions, "time-day"));
    // "trade-abra" ends up with Abra's number, 63, as its parameter.
    EXPECT_EQ(source.condition_sets[source.rows[2].conditions - 1][0].parameter, 63);
    const auto& named = source.condition_sets[source.rows[3].conditions - 1];
    EXPECT_EQ(named[0].parameter, 122);
    EXPECT_EQ(named[1].code, dex_condition_starter);
    EXPECT_EQ(named[1].parameter, 29);
    // The version's name is stored as a number, 8 for emerald.
    EXPECT_EQ(source.rows[3].version, 8);
    // The part the writer makes of it is one the program's parser takes.
    const std::string part = dex_encounter_part(source, error);
    dex_encounters table;
    ASSERT_TRUE(parse_encounter_part(table, part));
    // Pikachu has two rows, one in red and one in crystal, and both must survive the trip through
    // the part.
    EXPECT_EQ(table.rows_of(25).size(), 2u);
}

TEST(encounter_table_reader, refuses_what_its_columns_cannot_take) {
    struct bad_case {
        const char* line;
        const char* message;
    };
    // 26 lies within 1 to 386 but is missing from `names`, while 400 fails the range itself, so
    // the two get different messages. Levels may be equal, as 25 to 25 in the test above, but 6 to
    // 5 is refused. A coin count that is too large and an unknown name are both reported as an
    // unknown condition.
    const bad_case cases[] = {
        {"26,red,Route 1,,walk,,3,5,5", "encounters.csv:2: Pokemon 26 is not in species.csv"},
        {"400,red,Route 1,,walk,,3,5,5", "encounters.csv:2: column \"number\": \"400\" is not a whole number from 1 to 386"},
        {"25,purple,Route 1,,walk,,3,5,5", "encounters.csv:2: unknown version \"purple\""},
        {"25,red,Route 1,,crawl,,3,5,5", "encounters.csv:2: unknown method \"crawl\""},
        {"25,red,Route 1,,walk,time-noon,3,5,5", "encounters.csv:2: unknown condition \"time-noon\""},
        {"25,red,Route 1,,walk,trade-missingno,3,5,5", "encounters.csv:2: unknown condition \"trade-missingno\""},
        {"25,red,Route 1,,walk,coins-99999,3,5,5", "encounters.csv:2: unknown condition \"coins-99999\""},
        {"25,red,Route 1,,walk,,6,5,5", "encounters.csv:2: the lowest level 6 is above the highest 5"},
        {"25,red,Route 1,,walk,,0,5,5", "encounters.csv:2: column \"min_level\": \"0\" is not a whole number from 1 to 100"},
        {"25,red,Route 1,,walk,,3,5,101", "encounters.csv:2: column \"chance\": \"101\" is not a whole number from 0 to 100"},
        {"25,red,Route 1,,walk,,3,5,", "encounters.csv:2: column \"chance\": \"\" is not a whole number from 0 to 100"},
        {"25,red,,,walk,,3,5,5", "encounters.csv:2: column \"location\" is empty"},
        {"25,red,Route \xE2\x98\x83,,walk,,3,5,5",
         "encounters.csv:2: a place name with a character outside the program's character set"},
    };
    for (const auto& c : cases) {
        temp_folder folder;
        folder.write("encounters.csv", std::string(header) + c.line + "\n");
        encounter_source source;
        std::string error;
        EXPECT_FALSE(read_encounter_table(folder.path() + "/encounters.csv", names, source, error)) << c.line;
        EXPECT_EQ(error, folder.path() + "/" + c.message) << c.line;
    }
    temp_folder folder;
    folder.write("encounters.csv", "number,version,location\n25,red,Route 1\n");
    encounter_source source;
    std::string error;
    EXPECT_FALSE(read_encounter_table(folder.path() + "/encounters.csv", names, source, error));
    EXPECT_EQ(error, folder.path() + "/encounters.csv:1: no column \"area\"");
}

}  // namespace
