// The Dex tables: each table's columns and the intermediate lines a row stands for. The
// importer's writer (tools/dex_import/dex_tables.js) lays the tables out; data/README.md
// describes them.
#include "tools/dex_compiler/dex_tables_reader.h"

#include "dex/dex_move_fields.h"
#include "tools/dex_compiler/csv_reader.h"
#include "tools/dex_compiler/dex_intermediate.h"

#include <climits>
#include <set>

namespace {

constexpr int pokemon_kind = 0;
constexpr int move_kind = 1;
constexpr int list_order_field = 0x3;
constexpr int evolves_from_field = 0x1A;
// A method is stored as the code of its character, not as an index.
constexpr int evolution_method_field = 0x1B;
constexpr int evolution_parameter_field = 0x1C;
constexpr int learnset_field = 0x200;
// Base of a run of fields, one for each version: the version is added to it. The tutor bits do the
// same from their own base.
constexpr int tmhm_bits_field = 0x210;
constexpr int tutor_bits_field = 0x220;
constexpr int stat_sets_field = 0x250;
// Sixteen versions fill the gap between the two bit-set bases: TM/HM fields run from 0x210 to
// 0x21F, and 0x220 is already the first tutor field.
constexpr int max_version = 15;
constexpr int max_number = 65535;

// Ties a column of species.csv to its field. `is_string` decides between a str line, whose text is
// escaped, and an int line, whose cell must parse as a 32-bit number.
struct species_column {
    const char* name;
    bool is_string;
    int field;
};

// Empty cells are fields that are not stored; the number and the name must be there.
constexpr species_column species_columns[] = {
    {"number", false, 0x0},         {"name", true, 0x100},          {"category", true, 0x140},
    {"johto", false, 0x1},          {"hoenn", false, 0x2},          {"type1", false, 0x4},
    {"type2", false, 0x5},          {"height_cm", false, 0x6},      {"weight_g", false, 0x7},
    {"height_in", false, 0x8},      {"weight_lb_tenths", false, 0x9}, {"ability1", false, 0xA},
    {"ability2", false, 0xB},       {"color", false, 0xC},          {"base_experience", false, 0xD},
    {"egg_group1", false, 0xE},     {"egg_group2", false, 0xF},     {"egg_cycles", false, 0x10},
    {"male_percent", false, 0x11},  {"female_percent", false, 0x12}, {"hp", false, 0x13},
    {"attack", false, 0x14},        {"defence", false, 0x15},       {"speed", false, 0x16},
    {"sp_attack", false, 0x17},     {"sp_defence", false, 0x18},    {"special", false, 0x19},
    {"catch_rate", false, 0x1D},    {"has_egg_moves", false, 0x1E},
};

// The order is part of the stored data: a column's place here is the place of its code in each
// learnset entry, so moving a name changes what every code stands for.
const std::vector<std::string> slot_columns = {"red_blue",      "yellow",  "gold_silver", "crystal",
                                               "ruby_sapphire", "emerald", "firered",     "leafgreen"};
// As with the slots, the order here fixes the order of the values inside a stat set entry.
const std::vector<std::string> stat_columns = {"hp", "attack", "defence", "speed", "sp_attack", "sp_defence"};

// Builds the five tab-separated columns that add_intermediate_line splits again. The value goes in
// as given, so free text has to pass through escape_intermediate_text first.
std::string line_of(const char* type, int kind, int record, int field, const std::string& value) {
    return std::string(type) + "\t" + std::to_string(kind) + "\t" + std::to_string(record) + "\t" +
           std::to_string(field) + "\t" + value;
}

// One table being read: its rows, the positions of the columns it needs, and the messages.
class table_reader {
public:
    table_reader(const std::string& folder, const std::string& name) : m_file(folder + "/" + name) {}

    // Has to succeed before any cell is read. It checks every column the caller will ask for,
    // which is why the lookups in cell() can do without a check of their own.
    bool open(const std::vector<std::string>& columns, std::string& error) {
        if (!read_csv_file(m_file, m_table, error))
            return false;
        for (const auto& column : columns)
            if (m_table.column(column) < 0) {
                error = m_file + ":1: no column \"" + column + "\"";
                return false;
            }
        return true;
    }

    const std::vector<csv_row>& rows() const { return m_table.rows; }
    // FILE:LINE of a row, used both in this file's error messages and as the origin of each line
    // produced, so later complaints can point at the table too.
    std::string origin(const csv_row& row) const { return m_file + ":" + std::to_string(row.line); }
    const std::string& cell(const csv_row& row, const std::string& column) const {
        // A column that open() did not check could give a negative position here, which the cast
        // would turn into a huge index.
        return row.cells[static_cast<std::size_t>(m_table.column(column))];
    }

    // A whole number in [low, high] from a cell; false with `error` naming the line and column.
    bool number(const csv_row& row, const std::string& column, long long low, long long high, int& value,
                std::string& error) const {
        long long v = 0;
        if (!parse_intermediate_number(cell(row, column), low, high, v)) {
            error = origin(row) + ": column \"" + column + "\": \"" + cell(row, column) + "\" is not a whole number from " +
                    std::to_string(low) + " to " + std::to_string(high);
            return false;
        }
        // The cast loses nothing as long as the caller's limits fit an int, as all limits in this
        // file do.
        value = static_cast<int>(v);
        return true;
    }

    // A Pokémon number that species.csv has.
    bool species(const csv_row& row, const std::set<int>& known, int& value, std::string& error) const {
        if (!number(row, "number", 1, max_number, value, error))
            return false;
        if (!known.count(value)) {
            error = origin(row) + ": Pokemon " + std::to_string(value) + " is not in species.csv";
            return false;
        }
        return true;
    }

private:
    std::string m_file;
    csv_table m_table;
};

// Besides its lines this fills `numbers`, the set against which the later tables check their rows.
// Columns are required in the header even where their cells may be empty.
bool read_species(const std::string& folder, std::vector<dex_source_line>& out, std::set<int>& numbers,
                  std::string& error) {
    table_reader table(folder, "species.csv");
    std::vector<std::string> columns;
    for (const auto& c : species_columns)
        columns.emplace_back(c.name);
    if (!table.open(columns, error))
        return false;
    for (const auto& row : table.rows()) {
        int number = 0;
        // Checked ahead of the column loop, which would accept any 32-bit value for this cell; the
        // number is also the record of every line of the row.
        if (!table.number(row, "number", 1, max_number, number, error))
            return false;
        // insert() reports whether the number was new. Without this check a second row would
        // overwrite fields of the first one by one, since the intermediate keeps the last value.
        if (!numbers.insert(number).second) {
            error = table.origin(row) + ": Pokemon " + std::to_string(number) + " a second time";
            return false;
        }
        // The loop below skips empty cells, so a missing name would otherwise pass unnoticed.
        if (table.cell(row, "name").empty()) {
            error = table.origin(row) + ": column \"name\" is empty";
            return false;
        }
        for (const auto& c : species_columns) {
            const std::string& text = table.cell(row, c.name);
            // An empty cell produces no line at all, which keeps "not stored" apart from a stored
            // 0.
            if (text.empty())
                continue;
            if (c.is_string) {
                out.push_back({line_of("str", pokemon_kind, number, c.field, escape_intermediate_text(text)),
                               table.origin(row)});
                continue;
            }
            int value = 0;
            if (!table.number(row, c.name, INT32_MIN, INT32_MAX, value, error))
                return false;
            out.push_back({line_of("int", pokemon_kind, number, c.field, std::to_string(value)), table.origin(row)});
        }
        // The list starts in national order: the order field is the number again.
        out.push_back({line_of("int", pokemon_kind, number, list_order_field, std::to_string(number)), table.origin(row)});
    }
    return true;
}

// Every Pokémon gets the three evolution fields; one without a line evolves from nothing.
bool read_evolutions(const std::string& folder, const std::set<int>& numbers, std::vector<dex_source_line>& out,
                     std::string& error) {
    table_reader table(folder, "evolutions.csv");
    if (!table.open({"number", "from", "method", "parameter"}, error))
        return false;
    // Numbers that have a row of their own. It catches duplicates during the loop and afterwards
    // tells which Pokémon still need the default fields.
    std::set<int> evolving;
    for (const auto& row : table.rows()) {
        int number = 0, from = 0, parameter = 0;
        if (!table.species(row, numbers, number, error) || !table.number(row, "from", 1, max_number, from, error))
            return false;
        if (!evolving.insert(number).second) {
            error = table.origin(row) + ": Pokemon " + std::to_string(number) + " a second time";
            return false;
        }
        const std::string& method = table.cell(row, "method");
        const std::string& text = table.cell(row, "parameter");
        // Accepts the printable ASCII characters except the blank, so the stored code lies between
        // 33 and 126.
        if (method.size() != 1 || method[0] < '!' || method[0] > '~') {
            error = table.origin(row) + ": column \"method\": \"" + method + "\" is not one character";
            return false;
        }
        // The parameter has two readings. Under method L the cell is a number, so "16" is stored
        // as 16; under any other method it is one character stored by its code, so "5" becomes 53.
        if (method == "L") {
            if (!table.number(row, "parameter", 1, 100, parameter, error))
                return false;
        } else if (text.size() == 1 && text[0] >= ' ' && text[0] <= '~') {
            parameter = text[0];
        } else {
            error = table.origin(row) + ": column \"parameter\": \"" + text + "\" is not one character";
            return false;
        }
        out.push_back({line_of("int", pokemon_kind, number, evolves_from_field, std::to_string(from)), table.origin(row)});
        // to_string takes the character as an int, so the line holds its code: "L" is written as
        // 76.
        out.push_back({line_of("int", pokemon_kind, number, evolution_method_field, std::to_string(method[0])),
                       table.origin(row)});
        out.push_back({line_of("int", pokemon_kind, number, evolution_parameter_field, std::to_string(parameter)),
                       table.origin(row)});
    }
    // Completes the columns: each number of species.csv without a row gets source 0, the code of
    // '-' (45) as its method, and parameter 0.
    for (int number : numbers) {
        if (evolving.count(number))
            continue;
        // No row stands behind these values, so the origin names the file without a line.
        const std::string origin = folder + "/evolutions.csv";
        out.push_back({line_of("int", pokemon_kind, number, evolves_from_field, "0"), origin});
        out.push_back({line_of("int", pokemon_kind, number, evolution_method_field, std::to_string('-')), origin});
        out.push_back({line_of("int", pokemon_kind, number, evolution_parameter_field, "0"), origin});
    }
    return true;
}

// A table whose every row is one list entry of a Pokémon: the values of `columns`, in order.
bool read_entries(const std::string& folder, const std::string& name, const std::string& first_column,
                  const std::vector<std::string>& value_columns, int field, const std::set<int>& numbers,
                  std::vector<dex_source_line>& out, std::string& error) {
    table_reader table(folder, name);
    // The first value is asked for apart from the others because its range differs: it may reach
    // 65535, while the rest must fit one byte.
    std::vector<std::string> columns = {"number", first_column};
    columns.insert(columns.end(), value_columns.begin(), value_columns.end());
    if (!table.open(columns, error))
        return false;
    for (const auto& row : table.rows()) {
        int number = 0, value = 0;
        if (!table.species(row, numbers, number, error) || !table.number(row, first_column, 1, max_number, value, error))
            return false;
        // The entry is text with single blanks, as add_intermediate_line expects. A stat set row
        // with version_row 2 and the stats 45, 49, 49, 45, 65, 65 gives "2 45 49 49 45 65 65".
        std::string entry = std::to_string(value);
        for (const auto& column : value_columns) {
            // dex_moves_part writes each of these as a one-byte code and refuses anything above
            // 255; checked here, the message can name the column. An empty cell is an error, not a
            // 0.
            if (!table.number(row, column, 0, 255, value, error))
                return false;
            entry += " " + std::to_string(value);
        }
        out.push_back({line_of("entry", pokemon_kind, number, field, entry), table.origin(row)});
    }
    return true;
}

bool read_machines(const std::string& folder, const std::set<int>& numbers, std::vector<dex_source_line>& out,
                   std::string& error) {
    table_reader table(folder, "machines.csv");
    if (!table.open({"number", "list", "version", "bits"}, error))
        return false;
    for (const auto& row : table.rows()) {
        int number = 0, version = 0;
        if (!table.species(row, numbers, number, error) || !table.number(row, "version", 0, max_version, version, error))
            return false;
        const std::string& list = table.cell(row, "list");
        if (list != "tm_hm" && list != "tutor") {
            error = table.origin(row) + ": column \"list\": \"" + list + "\" is neither tm_hm nor tutor";
            return false;
        }
        const std::string& bits = table.cell(row, "bits");
        // The same limits as in the intermediate's bits lines, tested early so that the message
        // names the column.
        if (bits.empty() || bits.size() > 127 || bits.find_first_not_of("01") != std::string::npos) {
            error = table.origin(row) + ": column \"bits\": 1 to 127 digits 0 or 1 expected";
            return false;
        }
        // Each pair of list and version has its own field: tm_hm with version 3 gives 0x213, tutor
        // with version 3 gives 0x223.
        int field = (list == "tm_hm" ? tmhm_bits_field : tutor_bits_field) + version;
        out.push_back({line_of("bits", pokemon_kind, number, field, bits), table.origin(row)});
    }
    return true;
}

// Like species_column, but with the limits of each value, both inclusive. No flag for strings is
// needed, since the name is handled apart from this table.
struct move_column {
    const char* name;
    int field;
    int low;
    int high;
};

// The int fields of a move, each within what the games can hold; every move has all of them.
constexpr move_column move_columns[] = {
    {"type", dex_move_type_field, 0, 17},
    {"power", dex_move_power_field, 0, 255},
    {"accuracy", dex_move_accuracy_field, 0, 100},
    {"pp", dex_move_pp_field, 1, 40},
    {"damage_class", dex_move_class_field, dex_class_physical, dex_class_status},
};

bool read_moves(const std::string& folder, std::vector<dex_source_line>& out, std::string& error) {
    table_reader table(folder, "moves.csv");
    std::vector<std::string> columns = {"number", "name"};
    for (const auto& c : move_columns)
        columns.emplace_back(c.name);
    if (!table.open(columns, error))
        return false;
    // Moves are counted apart from Pokémon: move 1 and Pokémon 1 can both exist because their
    // lines carry different table kinds.
    std::set<int> seen;
    for (const auto& row : table.rows()) {
        int number = 0;
        if (!table.number(row, "number", 1, max_number, number, error))
            return false;
        // The insertion comes first, so the number is recorded whichever half of the test fails;
        // both cases share one message.
        if (!seen.insert(number).second || table.cell(row, "name").empty()) {
            error = table.origin(row) + ": move " + std::to_string(number) + " a second time or without a name";
            return false;
        }
        out.push_back({line_of("str", move_kind, number, dex_move_name_field,
                               escape_intermediate_text(table.cell(row, "name"))),
                       table.origin(row)});
        for (const auto& c : move_columns) {
            int value = 0;
            // Unlike in species.csv, an empty cell is refused here, so each accepted move yields
            // one name line and one int line for every entry of move_columns.
            if (!table.number(row, c.name, c.low, c.high, value, error))
                return false;
            out.push_back({line_of("int", move_kind, number, c.field, std::to_string(value)), table.origin(row)});
        }
    }
    return true;
}

}  // namespace

// Must list the same files in the same order as read_dex_tables reads them. The list is built on
// the first call and lives until the program ends, so the reference stays valid.
const std::vector<std::string>& dex_table_files() {
    static const std::vector<std::string> files = {"species.csv",  "evolutions.csv", "stat_sets.csv",
                                                   "learnsets.csv", "machines.csv",   "moves.csv"};
    return files;
}

// The order matters: read_species fills `numbers`, and the four readers after it check their rows
// against that set. The && chain stops at the first failure, so `error` describes that one and
// `out` may already hold lines of the tables before it.
bool read_dex_tables(const std::string& folder, std::vector<dex_source_line>& out, std::string& error) {
    std::set<int> numbers;
    return read_species(folder, out, numbers, error) && read_evolutions(folder, numbers, out, error) &&
           read_entries(folder, "stat_sets.csv", "version_row", stat_columns, stat_sets_field, numbers, out, error) &&
           read_entries(folder, "learnsets.csv", "move", slot_columns, learnset_field, numbers, out, error) &&
           read_machines(folder, numbers, out, error) && read_moves(folder, out, error);
}
