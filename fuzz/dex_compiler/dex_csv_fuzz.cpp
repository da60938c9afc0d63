// Fuzz target: any bytes as a CSV table of the Dex compiler, and every cell of a table that
// parses as a Pokédex entry text. Nothing may crash; a parsed table has the header's cell
// count in every row, line numbers that only grow, and entry texts without breaks.
#include "tools/dex_compiler/csv_reader.h"
#include "tools/dex_compiler/pokedex_entries.h"

#include <cstddef>
#include <cstdint>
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
