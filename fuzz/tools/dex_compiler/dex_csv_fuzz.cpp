// Fuzz target: any bytes as a CSV table of the Dex compiler, and every cell of a table that
// parses as a Pokédex entry text. Nothing may crash; a parsed table has the header's cell
// count in every row, line numbers that only grow, and entry texts without breaks. A table
// that the encounter reader takes makes a part that the program's parser takes.
#include "tools/dex_compiler/csv_reader.h"
#include "tools/dex_compiler/pokedex_entries.h"
#include "tools/dex_compiler/encounter_part_writer.h"
#include "dex/dex_encounter_parser.h"
#include "base/quiet_output.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace {

void check(bool condition) {
    if (!condition)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    csv_table table;
    std::string error;
    if (!parse_csv(text, table, error)) {
        check(!error.empty());
        return 0;
    }
    static const std::map<int, std::string> names = {{1, "Bulbasaur"}, {25, "Pikachu"}, {63, "Abra"}, {122, "Mr. Mime"}};
    encounter_source source;
    if (read_encounter_table(table, "encounters.csv", names, source, error)) {
        static quiet_output channel;
        output = &channel;
        const std::string part = dex_encounter_part(source, error);
        dex_encounters encounters;
        check(!part.empty() && parse_encounter_part(encounters, part));
        check(encounters.rows().size() == source.rows.size());
    } else {
        check(!error.empty());
    }
    int line = 1;
    for (const auto& row : table.rows) {
        check(row.cells.size() == table.header.size());
        check(row.line > line);
        line = row.line;
        for (const auto& cell : row.cells) {
            const std::string entry = pokedex_entry_text(cell);
            check(entry.find_first_of("\n\f\r\t") == std::string::npos);
            check(entry.empty() || (entry.front() != ' ' && entry.back() != ' '));
        }
    }
    return 0;
}
