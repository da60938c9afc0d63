// The Pokédex entry texts: which entry is taken and how it is made one paragraph.
#include "tools/dex_compiler/pokedex_entries.h"

#include "lang/module/text_format.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// Two functions are tested: pokedex_entry_text makes one paragraph of an entry broken into lines
// and pages, and read_pokedex_entries picks the row to use for a Pokémon and returns it as an
// intermediate line. Braces are doubled because the finished text later passes through
// expand_placeholders, which undoes the doubling. The second test runs these two steps in a row to
// show that they cancel out.
TEST(PokedexEntries, MakesOneParagraph) {
    struct text_case {
        const char* raw;
        const char* text;
    };
    // A break becomes one blank, with three exceptions to keep apart: a soft hyphen vanishes
    // together with its break, a hyphen attached to a word stays and takes no blank, and a hyphen
    // with a blank before it gets a blank after it as well.
    const text_case cases[] = {
        {"A strange seed was\nplanted on its\nback at birth.", "A strange seed was planted on its back at birth."},
        {"burns.\fIt also", "burns. It also"},                   // page break
        {"it uses \nthe", "it uses the"},                          // blank before a break
        {"will burn vigor\xC2\xAD\nously", "will burn vigorously"},  // soft hyphen at a break
        {" \nPOK\xC3\xA9MON \n", "POK\xC3\xA9MON"},                 // ends trimmed, UTF-8 kept
        {"a {1} b", "a {{1} b"},                                    // braces doubled
        {"his small-\nbodied", "his small-bodied"},                // a hyphen at a line's end
        {"fine--\nbut", "fine--but"},                              // a dash of two hyphens
        {"a -\nb", "a - b"},                                       // a free-standing dash
        {"small- bodied", "small- bodied"},                         // not at a break: as it is
    };
    for (const auto& c : cases)
        EXPECT_EQ(pokedex_entry_text(c.raw), c.text) << c.raw;
}

TEST(PokedexEntries, TextFormattingGivesTheEntryBackUnchanged) {
    // The entry contains things that look like placeholders, yet no arguments are passed. Once
    // doubled, they must come out as plain text: "{{" becomes "{{{{" and returns as "{{".
    const lang_module::number_rules rules{".", ",", 5, " %", [](unsigned long long) { return 0; }};
    const std::string entry = "Its {1} braces {5?x|y} and {{ stay {2#a|b}.";
    EXPECT_EQ(lang_module::expand_placeholders(pokedex_entry_text(entry), {}, rules), entry);
}

TEST(PokedexEntries, TakesEmeraldsEnglishEntryElseFireRedsOfKnownPokemon) {
    temp_folder folder;
    // Emerald's row follows FireRed's for Pokémon 1, so the choice cannot rest on the order of the
    // rows. Here version 9 is Emerald, 10 is FireRed, and language 9 is English.
    folder.write("flavor.csv",
                 "species_id,version_id,language_id,flavor_text\n"
                 "1,10,9,\"FireRed one\"\n"
                 "1,9,9,\"Emerald\none\"\n"
                 "1,9,5,\"Other language\"\n"
                 "2,10,9,FireRed two\n"
                 "2,1,9,Red two\n"
                 "3,1,9,Red only\n"
                 "400,9,9,Not a known Pokemon\n");
    std::vector<dex_source_line> lines;
    std::string error;
    ASSERT_TRUE(read_pokedex_entries(folder.path() + "/flavor.csv", {1, 2, 3}, lines, error)) << error;
    // Pokémon 3 has neither version and gives no line; 400 is not among the known numbers.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "str\t0\t1\t384\tEmerald one");
    EXPECT_EQ(lines[0].origin, folder.path() + "/flavor.csv:3");
    EXPECT_EQ(lines[1].text, "str\t0\t2\t384\tFireRed two");
}

TEST(PokedexEntries, RefusesAMalformedTableNamingFileAndLine) {
    temp_folder folder;
    folder.write("no_column.csv", "species_id,version_id,flavor_text\n1,9,x\n");
    folder.write("bad_number.csv", "species_id,version_id,language_id,flavor_text\n1,9,9,x\nsix,9,9,y\n");
    folder.write("open_quote.csv", "species_id,version_id,language_id,flavor_text\n1,9,9,\"x\n");
    const std::pair<const char*, const char*> cases[] = {
        {"no_column.csv", "no_column.csv:1: no column \"language_id\""},
        {"bad_number.csv", "bad_number.csv:3: column \"species_id\": \"six\" is not a whole number"},
        {"open_quote.csv", "open_quote.csv:2: a quoted cell is not closed"},
        {"missing.csv", "missing.csv: cannot be read"},
    };
    for (const auto& [file, message] : cases) {
        std::vector<dex_source_line> lines;
        std::string error;
        EXPECT_FALSE(read_pokedex_entries(folder.path() + "/" + file, {1}, lines, error)) << file;
        EXPECT_NE(error.find(message), std::string::npos) << "got \"" << error << "\"";
    }
}

}  // namespace
