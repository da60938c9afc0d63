// The whole `dex_compiler` command: a value outside its field's range or a reference to a
// record the tables lack stops it with the table, line and field, exit status 1 and no
// archive written, from the committed tables and from an intermediate alike.
#include "tools/dex_compiler/dex_compiler_command.h"

#include "tests/tools/dex_compiler/small_dex_tables.h"
#include "tools/dex_compiler/dex_intermediate.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each test writes tables to a temporary folder, runs the whole command inside the test process
// through run, and checks the exit status, the text on standard error and the archives left in the
// output folder. with_cell breaks a single cell of tables that are otherwise good, so a refusal
// can come only from that cell. The intermediate test instead appends one bad line to a text it
// has just compiled. command_result carries the status and the error text from run to the checks;
// standard output is caught and dropped.
struct command_result {
    int status = 0;
    std::string errors;
};

// Runs the command with standard output and error caught.
command_result run(std::vector<std::string> arguments) {
    // The program's name takes the place of argv[0], so callers list only the real arguments. It
    // is inserted before any pointer is taken, because the insertion moves the strings.
    arguments.insert(arguments.begin(), "dex_compiler");
    // These pointers lead into the strings of `arguments`, which must stay unchanged until the
    // command has returned.
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    std::ostringstream out, errors;
    // Swapping the stream buffers catches what goes through std::cout and std::cerr in this
    // process. The old buffers are kept so that they can be put back.
    std::streambuf* old_out = std::cout.rdbuf(out.rdbuf());
    std::streambuf* old_errors = std::cerr.rdbuf(errors.rdbuf());
    const int status = dex_compiler_command(static_cast<int>(argv.size()), argv.data());
    // Both buffers go back before the return: `out` and `errors` end with this function, and the
    // global streams would otherwise write into dead buffers.
    std::cout.rdbuf(old_out);
    std::cerr.rdbuf(old_errors);
    return {status, errors.str()};
}

// `table` with the cell of `column` in line `line` (the header is line 1) set to `value`; the
// cells of the small tables hold no comma, so a plain split serves.
std::string with_cell(const std::string& table, int line, const std::string& column, const std::string& value) {
    std::vector<std::string> lines;
    std::istringstream in(table);
    // getline drops the line ends, and the newline that closes the table adds no empty last line.
    // The loop at the end gives each line its newline back.
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    const std::vector<std::string> header = split_cells(lines[0], ',');
    std::vector<std::string> cells = split_cells(lines[static_cast<std::size_t>(line - 1)], ',');
    // The header turns the column's name into an index. A name the header lacks changes nothing,
    // so the table would still compile and the case would fail on its exit status.
    for (std::size_t i = 0; i < header.size(); ++i)
        if (header[i] == column)
            cells[i] = value;
    std::string joined;
    for (std::size_t i = 0; i < cells.size(); ++i)
        joined += (i ? "," : "") + cells[i];
    lines[static_cast<std::size_t>(line - 1)] = joined;
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

// Looks at the folder itself, not its subfolders, and goes by the extension, so a refused run that
// left just one of its archives behind is noticed too.
bool any_archive(const std::string& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".pck")
            return true;
    return false;
}

// The ground the refusals stand on: the unbroken tables must compile, or a failure in the tests
// below would prove nothing about the cell they changed.
TEST(DexCompilerCommand, TheSmallTablesCompile) {
    temp_folder tables, out;
    write_tables(tables, small_dex_tables());
    const command_result result = run({"--out", out.path(), "--tables", tables.path()});
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_TRUE(fs::exists(out.path() + "/dxpokemon.pck"));
    EXPECT_TRUE(fs::exists(out.path() + "/dxmoves.pck"));
}

TEST(DexCompilerCommand, RefusesValuesOutOfRangeAndBrokenReferencesInTheTables) {
    struct bad_cell {
        const char* what;
        const char* file;
        int line;
        const char* column;
        std::string value;
        const char* message;  // what the message starts with after the folder
    };
    const bad_cell cases[] = {
        {"HP -1", "species.csv", 2, "hp", "-1",
         "species.csv:2: column \"hp\": \"-1\" is not a whole number from 1 to 255"},
        {"HP 65536", "species.csv", 2, "hp", "65536", "species.csv:2: column \"hp\""},
        {"HP empty", "species.csv", 3, "hp", "", "species.csv:3: column \"hp\""},
        {"type 999", "species.csv", 2, "type1", "999", "species.csv:2: column \"type1\""},
        {"type -3", "species.csv", 2, "type2", "-3", "species.csv:2: column \"type2\""},
        {"ability 70000", "species.csv", 2, "ability1", "70000", "species.csv:2: column \"ability1\""},
        {"colour 255", "species.csv", 2, "color", "255", "species.csv:2: column \"color\""},
        {"male share 200", "species.csv", 2, "male_percent", "200", "species.csv:2: column \"male_percent\""},
        {"Johto number -1", "species.csv", 2, "johto", "-1", "species.csv:2: column \"johto\""},
        {"a name of 5,000 characters", "species.csv", 2, "name", std::string(5000, 'a'),
         "species.csv:2: column \"name\": 5000 characters, not from 1 to 24"},
        {"a move name of 5,000 characters", "moves.csv", 2, "name", std::string(5000, 'b'),
         "moves.csv:2: column \"name\": 5000 characters"},
        {"an evolution from a missing Pokémon", "evolutions.csv", 2, "from", "9999",
         "evolutions.csv:2: column \"from\": Pokemon 25 evolves from 9999, which is not in species.csv"},
        {"an evolution from itself", "evolutions.csv", 2, "from", "25",
         "evolutions.csv:2: column \"from\": Pokemon 25 evolves from itself"},
        {"a machine table of version 9", "machines.csv", 2, "version", "9", "machines.csv:2: column \"version\""},
        {"59 TM/HM bits", "machines.csv", 2, "bits", std::string(59, '1'),
         "machines.csv:2: column \"bits\": 59 bits, not from 1 to 58"},
        {"a learnset move the moves do not have", "learnsets.csv", 2, "move", "999",
         "learnsets.csv:2: column \"move\": 999 is not in moves.csv"},
        {"a stat set's HP 0", "stat_sets.csv", 2, "hp", "0", "stat_sets.csv:2: column \"hp\""},
    };
    for (const auto& c : cases) {
        // New folders for each case, so that neither a table nor an archive of an earlier case can
        // affect the checks.
        temp_folder tables, out;
        auto texts = small_dex_tables();
        // `file` must be a key of the small tables. operator[] would make an empty text for
        // another name, and with_cell needs a header line to read.
        texts[c.file] = with_cell(texts[c.file], c.line, c.column, c.value);
        write_tables(tables, texts);
        const command_result result = run({"--out", out.path(), "--tables", tables.path()});
        EXPECT_EQ(result.status, 1) << c.what;
        // rfind with position 0 can match only at the start, so 0 means the errors begin with this
        // text. That lets a case stop after the column's name. The failure message is cut to 300
        // characters because some cases hold names of 5,000.
        EXPECT_EQ(result.errors.rfind("dex_compiler: " + tables.path() + "/" + c.message, 0), 0u)
            << c.what << ": got \"" << result.errors.substr(0, 300) << "\"";
        EXPECT_FALSE(any_archive(out.path())) << c.what << ": no archive is written";
    }
}

TEST(DexCompilerCommand, RefusesTheSameFaultsInAnIntermediate) {
    // The small tables' own intermediate, which compiles, with one line added.
    temp_folder tables, work;
    write_tables(tables, small_dex_tables());
    const std::string good = work.path() + "/good.txt";
    // One run writes both the archives and the intermediate into `work`. The cases below therefore
    // compile into a folder of their own, where any_archive cannot find these archives.
    ASSERT_EQ(run({"--out", work.path(), "--tables", tables.path(), "--intermediate", good}).status, 0);
    std::string intermediate = work.read("good.txt");
    ASSERT_FALSE(intermediate.empty());
    ASSERT_EQ(run({"--out", work.path(), good}).status, 0) << "the intermediate compiles as it is";

    using namespace std::string_literals;
    // A line holds tab-separated parts: kind of value, table (0 pokemon, 1 move), record, field
    // and value. So "int 0 25 19 65536" sets field 19, hp, of Pokémon 25. The texts are
    // std::string with the s suffix where they hold NUL characters, as a plain literal would be
    // cut at the first one.
    const struct {
        const char* what;
        std::string line;
        std::string message;  // after "FILE:LINE: "
    } cases[] = {
        {"HP 65536", "int\t0\t25\t19\t65536", "pokemon field 19 (hp): 65536 is not from 1 to 255"},
        {"type -3", "int\t0\t25\t5\t-3", "pokemon field 5 (type2): -3 is not from 0 to 17"},
        {"a male share of 200", "int\t0\t25\t17\t200", "pokemon field 17 (male_percent): 200 is not from 0 to 100"},
        {"a move's type 18", "int\t1\t85\t1\t18", "move field 1 (type): 18 is not from 0 to 17"},
        {"a name of 30 characters", "str\t0\t25\t256\taaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
         "pokemon field 256 (name): 30 characters, not from 1 to 24"},
        {"a machine table of version 9", "bits\t0\t25\t537\t0101",
         "pokemon field 537 is not a field of the pokemon table"},
        {"a table kind without a table", "int\t2\t1\t256\t1", "table kind must be one of 0 pokemon, 1 move: \"2\""},
        {"a string for an int field", "str\t0\t25\t19\tmany", "pokemon field 19 (hp) does not take \"str\" values"},
        {"an evolution from a missing Pokémon", "int\t0\t25\t26\t9999",
         "pokemon field 26 (from): 9999 is not a record of the pokemon table"},
        {"an evolution from itself", "int\t0\t25\t26\t25", "pokemon field 26 (from): record 25 refers to itself"},
        // A NUL ends the text of a C string: the number before it must not pass for the cell.
        {"a table kind of NULs", "int\t\0\0\t1\t256\t1"s, "table kind must be one of 0 pokemon, 1 move: \"\0\0\""s},
        {"a record with a NUL", "int\t0\t1\0x\t19\t45"s, "record must be 0 to 65535: \"1\0x\""s},
        {"a learnset move the moves do not have", "entry\t0\t25\t512\t999 0 0 0 0 0 1 0 0",
         "pokemon field 512 (move): 999 is not a record of the move table"},
    };
    int line_number = 0;
    for (char c : intermediate)
        line_number += c == '\n' ? 1 : 0;
    for (const auto& c : cases) {
        temp_folder out;
        // Built from the good text each time, so the faults of earlier cases do not pile up and
        // the expected line number stays the same.
        work.write("bad.txt", intermediate + c.line + "\n");
        const command_result result = run({"--out", out.path(), work.path() + "/bad.txt"});
        EXPECT_EQ(result.status, 1) << c.what;
        const std::string origin = work.path() + "/bad.txt:" + std::to_string(line_number + 1) + ": ";
        // The whole error text is compared here, not just its start: one line and nothing after
        // it, with any NUL from the input still in place.
        EXPECT_EQ(result.errors, "dex_compiler: " + origin + c.message + "\n") << c.what;
        EXPECT_FALSE(any_archive(out.path())) << c.what << ": no archive is written";
    }
}

}  // namespace
