// The encounter part: written by the compiler's writer and read back by the parser, refused
// whole when damaged, loaded from an archive; the queries and the ways a Pokémon is had
// without an encounter, over hand-made tables.
#include "dex/dex_encounter_parser.h"
#include "dex/dex_encounter_query.h"
#include "dex/dex_loader.h"
#include "dex/dex_obtain.h"
#include "dex/dex_table.h"
#include "tests/support/capture_output.h"
#include "tests/support/temp_folder.h"
#include "tools/dex_compiler/encounter_part_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Small hand-made encounter tables are written to part bytes, parsed back and then queried, so
// writer, parser and queries are checked against each other on known rows. The bytes from
// small_part reach the parser whole, cut short, damaged at one spot, or by way of an archive. The
// obtain tests set such a table beside a hand-made family tree and ask how a Pokémon is had in a
// version. Only the loader test fills the program's shared encounter_table, so its fixture clears
// the Dex before and after; the other tests parse into tables of their own.
constexpr int red = 0, blue = 1, gold = 3, ruby = 6;
constexpr int walk = 1, gift = 7;

// Three places, two condition sets (the day; 180 coins) and five rows.
encounter_source small_source() {
    encounter_source s;
    // The damage test works out its byte offsets from the lengths of these names, so a changed
    // name or an added place must be followed by a change to sets_at there.
    s.places = {{"Route 1", ""}, {"Safari Zone", "SE"}, {"Viridian Forest", ""}};
    // Rows number these sets from 1, because 0 means no condition: the row of species 133 has set
    // 2, the coins with parameter 180 and then condition 4.
    s.condition_sets = {{{4, 0}}, {{21, 180}, {4, 0}}};
    //        species place set version method min max chance
    s.rows = {{16, 0, 1, red, walk, 2, 5, 45},  {25, 2, 0, red, walk, 3, 5, 5}, {25, 2, 0, blue, walk, 3, 5, 5},
              {25, 1, 0, ruby, walk, 25, 27, 5}, {133, 0, 2, red, gift, 25, 25, 100}};
    return s;
}

std::string small_part() {
    std::string error;
    std::string part = dex_encounter_part(small_source(), error);
    EXPECT_EQ(error, "");
    return part;
}

// Besides the values, this pins the lookups at their edges: a species or version with no rows, or
// outside the tables, gives an empty result.
TEST(dex_encounter_part, reads_back_what_the_writer_wrote) {
    capture_output out;
    dex_encounters table;
    ASSERT_TRUE(parse_encounter_part(table, small_part()));
    ASSERT_EQ(table.rows().size(), 5u);
    ASSERT_EQ(table.place_count(), 3);
    EXPECT_EQ(table.place(1).location, "Safari Zone");
    EXPECT_EQ(table.place(1).area, "SE");
    const auto pikachu_red = table.rows_of(25, red);
    ASSERT_EQ(pikachu_red.size(), 1u);
    EXPECT_EQ(pikachu_red[0].place, 2);
    EXPECT_EQ(pikachu_red[0].min_level, 3);
    EXPECT_EQ(pikachu_red[0].max_level, 5);
    EXPECT_EQ(pikachu_red[0].chance, 5);
    // Without a version the rows of all versions count: red, blue and ruby give 3.
    EXPECT_EQ(table.rows_of(25).size(), 3u);
    EXPECT_TRUE(table.rows_of(25, gold).empty());
    EXPECT_TRUE(table.rows_of(386).empty());
    // 387 is one past the last species, and 11 below is one past the last version, as versions run
    // from 0 to 10.
    EXPECT_TRUE(table.rows_of(387, red).empty());
    EXPECT_TRUE(table.rows_of(25, 11).empty());
    EXPECT_TRUE(table.rows_of(-1).empty());
    const auto eevee = table.rows_of(133, red);
    ASSERT_EQ(eevee.size(), 1u);
    const auto conditions = table.conditions(eevee[0].conditions);
    ASSERT_EQ(conditions.size(), 2u);
    EXPECT_EQ(conditions[0].code, dex_condition_coins);
    EXPECT_EQ(conditions[0].parameter, 180);
    // Set 0 is the empty one that most rows here use; 3 is one past the two sets of the source.
    // Both give no conditions.
    EXPECT_TRUE(table.conditions(0).empty());
    EXPECT_TRUE(table.conditions(3).empty());
    // The parser prints a line for a part it refuses, so empty output shows that it found nothing
    // to report.
    EXPECT_EQ(out.printed, "");
}

// Every prefix of a good part is refused, and leaves the table empty.
TEST(dex_encounter_part, every_truncation_is_refused) {
    capture_output out;
    const std::string part = small_part();
    for (std::size_t size = 0; size < part.size(); ++size) {
        dex_encounters table;
        // The table is filled first, so that finding it empty afterwards proves that a refused
        // part also removes the rows of an earlier good one.
        ASSERT_TRUE(parse_encounter_part(table, small_part()));
        EXPECT_FALSE(parse_encounter_part(table, std::string_view(part).substr(0, size))) << size;
        EXPECT_TRUE(table.empty()) << size;
        EXPECT_TRUE(table.rows_of(25, red).empty()) << size;
    }
}

TEST(dex_encounter_part, damaged_parts_are_refused_with_their_fault) {
    const std::string good = small_part();
    // The rows are the last thing in a part, so the first of the five is found by counting back
    // from the end.
    const std::size_t rows_at = good.size() - 5 * dex_encounter_row_size;
    // The header takes 16 bytes and the count of places 2. Each place is two texts with a length
    // byte before each: "Route 1" and its empty area take 1 + 7 + 1 = 9 bytes, the next two places
    // 15 and 17. The condition sets thus start at 59, with their own 2-byte count.
    const std::size_t sets_at = 16 + 2 + (1 + 7 + 1) + (1 + 11 + 1 + 2) + (1 + 15 + 1);
    struct mutation {
        std::size_t at;
        std::string bytes;
        const char* fault;
    };
    // Most values lie just past a limit, and numbers of two bytes have the high byte first: 01 83
    // is species 387, 0B version 11, 65 level or chance 101. A minimum level of 6 fails because
    // the first row's maximum is 5. The order case turns the second row's species 25 into 1, below
    // the 16 before it. Bytes of 0 need a std::string with an explicit length, since a plain
    // literal would end at the first one.
    const mutation cases[] = {
        {12, "ENX", "not tagged ENC"},
        {15, "\x02", "an unknown format"},
        {11, "\x06", "fewer rows than its count"},
        {16, "\xFF\xFF", "fewer places than its count"},
        {sets_at, "\xFF\xFF", "fewer condition sets than its count"},
        {sets_at + 2, std::string(1, '\0'), "a condition set of no or too many conditions"},
        {sets_at + 2, "\x09", "a condition set of no or too many conditions"},
        {sets_at + 3, std::string(1, '\0'), "a condition outside the table"},
        {sets_at + 3, "\x16", "a condition outside the table"},
        {sets_at + 3, "\x14", "a condition's parameter outside its range"},
        {sets_at + 4, "\x01", "a condition's parameter outside its range"},
        {rows_at, std::string(2, '\0'), "a species outside the table"},
        {rows_at, "\x01\x83", "a species outside the table"},
        {rows_at + 2, "\x0B", "a version outside the table"},
        {rows_at + 3, std::string("\0\x03", 2), "a place outside the table"},
        {rows_at + 5, std::string(1, '\0'), "a method outside the table"},
        {rows_at + 5, "\x19", "a method outside the table"},
        {rows_at + 6, std::string(1, '\0'), "a level range outside 1 to 100"},
        {rows_at + 6, "\x06", "a level range outside 1 to 100"},
        {rows_at + 7, "\x65", "a level range outside 1 to 100"},
        {rows_at + 8, "\x65", "a chance above 100 %"},
        {rows_at + 9, std::string("\0\x03", 2), "a condition set outside the table"},
        {rows_at + 11, "\x01", "a row's last byte is not 0"},
        {rows_at + dex_encounter_row_size, std::string("\0\x01", 2), "rows out of order"},
        {good.size(), std::string(1, '\0'), "bytes after its last row"},
    };
    for (const auto& c : cases) {
        std::string part = good;
        // As many bytes are overwritten as are put in, so the later offsets stay valid. The last
        // case starts at the end of the part, where there is nothing to overwrite, and so appends
        // its byte.
        part.replace(c.at, std::min(c.bytes.size(), part.size() - c.at), c.bytes);
        capture_output out;
        dex_encounters table;
        EXPECT_FALSE(parse_encounter_part(table, part)) << c.fault;
        EXPECT_TRUE(table.empty()) << c.fault;
        // The whole output is compared, so a damaged part must give exactly one message, that of
        // the first fault met.
        EXPECT_EQ(out.printed, std::string("--DEX: Invalid part (encounters: ") + c.fault + ")!\n");
    }
}

// start_dex fills tables that outlive a test, so they are emptied on both sides to keep tests
// independent of their order.
class dex_encounter_loader_test : public ::testing::Test {
protected:
    void SetUp() override { clear_dex(); }
    void TearDown() override { clear_dex(); }
    temp_folder folder;
    capture_output out;
};

TEST_F(dex_encounter_loader_test, the_part_loads_with_the_others_and_a_damaged_one_loads_nothing) {
    std::string damaged = small_part();
    // One byte short, the last row is no longer whole, which the parser reports as fewer rows than
    // the count.
    damaged.resize(damaged.size() - 1);
    folder.write_archive("dx1.pck", {small_part()});
    start_dex();
    EXPECT_EQ(encounter_table.rows().size(), 5u);
    clear_dex();
    EXPECT_TRUE(encounter_table.empty());

    folder.write_archive("dx1.pck", {damaged});
    start_dex();
    EXPECT_TRUE(encounter_table.empty());
    // The table was already empty before this load, so only the message proves that the damaged
    // archive was read at all.
    EXPECT_NE(out.printed.find("--DEX: Invalid part (encounters: fewer rows than its count)!\n"), std::string::npos);
}

TEST(dex_encounter_query, finds_the_pokemon_of_a_place_or_method_and_the_places_of_a_version) {
    capture_output out;
    dex_encounters table;
    ASSERT_TRUE(parse_encounter_part(table, small_part()));
    const encounter_query query(table);
    EXPECT_TRUE(query.found_in(25, blue));
    EXPECT_FALSE(query.found_in(16, blue));
    auto set_of = [](std::vector<int> numbers) {
        dex_species_set set;
        for (int n : numbers)
            set.set(static_cast<std::size_t>(n));
        return set;
    };
    // Both the walking row of 16 and the gift row of 133 are at place 0 in red, so the method
    // plays no part here.
    EXPECT_EQ(query.species_at(red, 0), set_of({16, 133}));
    EXPECT_EQ(query.species_at(red, 2), set_of({25}));
    EXPECT_EQ(query.species_at(gold, 2), set_of({}));
    EXPECT_EQ(query.species_by(red, walk), set_of({16, 25}));
    EXPECT_EQ(query.species_by(red, gift), set_of({133}));
    EXPECT_EQ(query.species_found(dex_any_version, 2, dex_any_method), set_of({25}));
    EXPECT_EQ(query.species_found(dex_any_version, dex_any_place, walk), set_of({16, 25}));
    // Red's rows name the places 0, 2 and 0: each place comes once, in ascending order.
    EXPECT_EQ(query.places_of(red), (std::vector<int>{0, 2}));
    EXPECT_EQ(query.places_of(dex_any_version), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(query.methods_of(red), (std::vector<int>{walk, gift}));
    EXPECT_EQ(query.methods_of(gold), (std::vector<int>{}));
}

// The ways over a hand-made family tree (fields: 0xE/0xF egg groups, 0x11/0x12 male and
// female share, 0x1A evolves from, 0x1B/0x1C method and parameter).
class dex_obtain_test : public ::testing::Test {
protected:
    // Each line gives the number, two egg groups, male and female share, what it evolves from, and
    // the method with its parameter. An evolution is recorded on the evolved Pokémon, so Pichu, as
    // the start of its line, has 0 and '-'. Shares of 0 and 0 mean genderless.
    void SetUp() override {
        add(25, 5, 6, 50, 50, 172, 'H', ' ');    // Pikachu from Pichu by happiness
        add(26, 5, 6, 50, 50, 25, 'S', 'T');     // Raichu from Pikachu by Thunder Stone
        add(172, 15, 0, 50, 50, 0, '-', 0);      // Pichu, which cannot breed itself
        add(124, 8, 0, 0, 100, 238, 'L', 30);    // Jynx, female only
        add(238, 15, 0, 0, 100, 0, '-', 0);      // Smoochum
        add(106, 8, 0, 100, 0, 236, 'W', '>');   // Hitmonlee, male only
        add(81, 10, 0, 0, 0, 0, '-', 0);         // Magnemite, genderless
        add(82, 10, 0, 0, 0, 81, 'L', 30);       // Magneton
        add(132, 13, 0, 0, 0, 0, '-', 0);        // Ditto
        add(300, 5, 0, 50, 50, 301, 'L', 10);    // a loop in the "evolves from" field
        add(301, 5, 0, 50, 50, 300, 'L', 10);
    }
    void add(int n, int egg1, int egg2, int male, int female, int from, int method, int parameter) {
        set_int(pokemon, n, 0xE, egg1);
        set_int(pokemon, n, 0xF, egg2);
        set_int(pokemon, n, 0x11, male);
        set_int(pokemon, n, 0x12, female);
        set_int(pokemon, n, 0x1A, from);
        set_int(pokemon, n, 0x1B, method);
        set_int(pokemon, n, 0x1C, parameter);
    }
    // Gives each pair of species and version one walking row without conditions. A second call
    // replaces the rows of the first. Callers may list species in any order, such as 124 before
    // 82, although the parser refuses unsorted rows, because the writer puts them in order.
    void found(std::vector<std::pair<int, int>> species_versions) {
        encounter_source s;
        s.places = {{"Route 1", ""}};
        for (auto [n, v] : species_versions)
            s.rows.push_back({static_cast<std::uint16_t>(n), 0, 0, static_cast<std::uint8_t>(v), walk, 5, 5, 10});
        std::string error;
        ASSERT_TRUE(parse_encounter_part(encounters, dex_encounter_part(s, error)));
    }
    dex_obtain_way way(int n, int version) const { return how_obtained(pokemon, encounters, n, version); }
    // The fixture has its own tables, so no archive is loaded and nothing needs clearing between
    // tests.
    dex_table pokemon;
    dex_encounters encounters;
};

TEST_F(dex_obtain_test, evolution_breeding_or_nothing) {
    found({{25, red}, {25, gold}, {124, gold}, {82, gold}});
    EXPECT_EQ(way(25, red).kind, dex_obtain_kind::encounter);
    // Evolution: the Pokémon it evolves from, the method and its parameter.
    const auto raichu = way(26, red);
    EXPECT_EQ(raichu.kind, dex_obtain_kind::evolve);
    EXPECT_EQ(raichu.from, 25);
    EXPECT_EQ(raichu.method, 'S');
    EXPECT_EQ(raichu.parameter, 'T');
    // Pikachu is found in red and gold but not in blue, so Raichu has nothing there to evolve
    // from.
    EXPECT_EQ(way(26, blue).kind, dex_obtain_kind::not_obtainable);
    // Pichu is of generation 2: not in Red; in Gold it hatches from Pikachu's egg.
    EXPECT_EQ(way(172, red).kind, dex_obtain_kind::not_in_version);
    const auto pichu = way(172, gold);
    EXPECT_EQ(pichu.kind, dex_obtain_kind::breed);
    // Here from is the parent that gives the egg, not the "evolves from" field, which is 0 for
    // Pichu.
    EXPECT_EQ(pichu.from, 25);
    // Female-only Jynx needs a male of its egg group, genderless Magneton needs Ditto.
    EXPECT_EQ(way(238, gold).kind, dex_obtain_kind::not_obtainable);
    EXPECT_EQ(way(81, gold).kind, dex_obtain_kind::not_obtainable);
    // Nothing in a loop of the "evolves from" field is had, and the work ends.
    EXPECT_EQ(way(300, ruby).kind, dex_obtain_kind::not_obtainable);
    EXPECT_EQ(way(0, red).kind, dex_obtain_kind::not_obtainable);
    // Pikachu is found in red, yet a version outside 0 to 10 gives not_obtainable, not
    // not_in_version.
    EXPECT_EQ(way(25, 11).kind, dex_obtain_kind::not_obtainable);
}

TEST_F(dex_obtain_test, a_partner_makes_the_egg) {
    // Hitmonlee is male and shares egg group 8 with Jynx, and Ditto serves the genderless
    // Magneton: the partners that the previous test lacks.
    found({{124, gold}, {106, gold}, {82, gold}, {132, gold}});
    const auto smoochum = way(238, gold);
    EXPECT_EQ(smoochum.kind, dex_obtain_kind::breed);
    EXPECT_EQ(smoochum.from, 124);
    const auto magnemite = way(81, gold);
    EXPECT_EQ(magnemite.kind, dex_obtain_kind::breed);
    EXPECT_EQ(magnemite.from, 82);
    // Generation 1 has no eggs.
    found({{82, red}, {132, red}});
    // The same pair gave the egg in gold, so the version alone makes the difference.
    EXPECT_EQ(way(81, red).kind, dex_obtain_kind::not_obtainable);
}

}  // namespace
