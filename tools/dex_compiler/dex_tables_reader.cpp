// The Dex tables: each table's columns and the intermediate lines a row stands for. The
// columns, ranges and needs of the fields are the rows of dex/dex_schema.def, which the
// importer's writer (tools/dex_import/dex_tables.js) lays the tables out by; data/README.md
// describes them.
#include "tools/dex_compiler/dex_tables_reader.h"

#include "dex/dex_fields.h"
#include "dex/dex_tables.h"
#include "tools/dex_compiler/csv_reader.h"
#include "tools/dex_compiler/dex_intermediate.h"
#include "tools/dex_compiler/dex_schema_check.h"

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <string_view>

namespace {

constexpr int max_number = 65535;

int kind_of(std::string_view table) { return dex_table_named(table)->kind; }

const dex_field_row& field_row(std::string_view table, int id) { return *find_dex_field(table, id); }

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

// What the tables read so far give the ones after them: the record numbers of each table
// (so that a reference to a record can be checked) and the lines.
struct reading {
    const std::string& folder;
    std::vector<dex_source_line>& out;
    std::string& error;
    std::map<std::string, std::set<int>, std::less<>> records;  // by table name

    std::set<int>& pokemon() { return records["pokemon"]; }
};

// A table of one row per record ("number") and one column per field of the schema whose FILE
// it is, in the schema's order (species.csv, moves.csv). An empty cell is a field that is not
// stored, which only an optional field may be.
bool read_records(reading& r, std::string_view file) {
    std::string_view table_name;
    std::vector<const dex_field_row*> fields;
    std::vector<std::string> columns = {"number"};
    for (const auto& field : dex_field_rows)
        if (field.file == file) {
            table_name = field.table;
            fields.push_back(&field);
            if (field.column != "number")
                columns.emplace_back(field.column);
        }
    table_reader table(r.folder, std::string(file) + ".csv");
    if (!table.open(columns, r.error))
        return false;
    const int kind = kind_of(table_name);
    std::set<int>& numbers = r.records[std::string(table_name)];
    for (const auto& row : table.rows()) {
        int number = 0;
        if (!table.number(row, "number", 1, max_number, number, r.error))
            return false;
        if (!numbers.insert(number).second) {
            r.error =
                table.origin(row) + ": " + std::string(table_name) + " " + std::to_string(number) + " a second time";
            return false;
        }
        for (const dex_field_row* field : fields) {
            const std::string column(field->column);
            const std::string& text = table.cell(row, column);
            if (text.empty() && field->need == dex_field_need::optional)
                continue;
            if (field->type == dex_field_type::str_field) {
                if (text.empty()) {
                    r.error = table.origin(row) + ": column \"" + column + "\" is empty";
                    return false;
                }
                if (std::string fault = dex_text_fault(*field, utf8_characters(text)); !fault.empty()) {
                    r.error = table.origin(row) + ": column \"" + column + "\": " + fault;
                    return false;
                }
                r.out.push_back(
                    {line_of("str", kind, number, field->id, escape_intermediate_text(text)), table.origin(row)});
                continue;
            }
            int value = 0;
            if (!table.number(row, column, field->low, field->high, value, r.error))
                return false;
            r.out.push_back({line_of("int", kind, number, field->id, std::to_string(value)), table.origin(row)});
        }
        if (table_name == "pokemon") {
            // The list starts in national order: the order field is the number again.
            r.out.push_back({line_of("int", kind, number, dex_pokemon_list_order_field, std::to_string(number)),
                             table.origin(row)});
        }
    }
    return true;
}

// Every Pokémon gets the three evolution fields; one without a line evolves from nothing.
bool read_evolutions(reading& r) {
    table_reader table(r.folder, "evolutions.csv");
    if (!table.open({"number", "from", "method", "parameter"}, r.error))
        return false;
    const int kind = kind_of("pokemon");
    const dex_field_row& from_field = field_row("pokemon", dex_pokemon_evolves_from_field);
    std::set<int> evolving;
    for (const auto& row : table.rows()) {
        int number = 0, from = 0, parameter = 0;
        if (!table.species(row, r.pokemon(), number, r.error) ||
            !table.number(row, "from", from_field.low, from_field.high, from, r.error))
            return false;
        if (!evolving.insert(number).second) {
            r.error = table.origin(row) + ": Pokemon " + std::to_string(number) + " a second time";
            return false;
        }
        if (!r.pokemon().count(from) || from == number) {
            r.error = table.origin(row) + ": column \"from\": Pokemon " + std::to_string(number) +
                      (from == number ? " evolves from itself"
                                      : " evolves from " + std::to_string(from) + ", which is not in species.csv");
            return false;
        }
        const std::string& method = table.cell(row, "method");
        const std::string& text = table.cell(row, "parameter");
        if (method.size() != 1 || method[0] < '!' || method[0] > '~') {
            r.error = table.origin(row) + ": column \"method\": \"" + method + "\" is not one character";
            return false;
        }
        if (method == "L") {
            if (!table.number(row, "parameter", 1, 100, parameter, r.error))
                return false;
        } else if (text.size() == 1 && text[0] >= ' ' && text[0] <= '~') {
            parameter = text[0];
        } else {
            r.error = table.origin(row) + ": column \"parameter\": \"" + text + "\" is not one character";
            return false;
        }
        r.out.push_back(
            {line_of("int", kind, number, dex_pokemon_evolves_from_field, std::to_string(from)), table.origin(row)});
        r.out.push_back({line_of("int", kind, number, dex_pokemon_evolution_method_field, std::to_string(method[0])),
                         table.origin(row)});
        r.out.push_back({line_of("int", kind, number, dex_pokemon_evolution_parameter_field, std::to_string(parameter)),
                         table.origin(row)});
    }
    const std::string origin = r.folder + "/evolutions.csv";
    for (int number : r.pokemon()) {
        if (evolving.count(number))
            continue;
        r.out.push_back({line_of("int", kind, number, dex_pokemon_evolves_from_field, "0"), origin});
        r.out.push_back(
            {line_of("int", kind, number, dex_pokemon_evolution_method_field, std::to_string('-')), origin});
        r.out.push_back({line_of("int", kind, number, dex_pokemon_evolution_parameter_field, "0"), origin});
    }
    return true;
}

// The table a field's values are records of (DEX_REFERENCE), or null.
const dex_reference_row* reference_of(const dex_field_row& field) {
    for (const auto& reference : dex_reference_rows)
        if (reference.field == field.name)
            return &reference;
    return nullptr;
}

// The committed table of a table's records ("moves.csv" for the move table).
std::string file_of_records(std::string_view table) {
    for (const auto& field : dex_field_rows)
        if (field.table == table && field.type != dex_field_type::list_field && field.type != dex_field_type::bits_field)
            return std::string(field.file) + ".csv";
    return std::string(table);
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        out.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

// A table of entries (stat_sets.csv, learnsets.csv): every row one entry of a list field of a
// record, "number" and the field's columns; the first value a number (a record of the table
// DEX_REFERENCE names, if any), the others in the field's range.
bool read_entries(reading& r, const dex_field_row& field) {
    const std::vector<std::string> value_columns = words(field.column);
    const std::string& first_column = value_columns.front();
    table_reader table(r.folder, std::string(field.file) + ".csv");
    std::vector<std::string> columns = {"number"};
    columns.insert(columns.end(), value_columns.begin(), value_columns.end());
    if (!table.open(columns, r.error))
        return false;
    const dex_reference_row* reference = reference_of(field);
    const std::set<int>& owners = r.records[std::string(field.table)];
    const std::set<int>* targets = reference ? &r.records[std::string(reference->table)] : nullptr;
    const int kind = kind_of(field.table);
    for (const auto& row : table.rows()) {
        int number = 0, value = 0;
        if (!table.number(row, "number", 1, max_number, number, r.error))
            return false;
        if (!owners.count(number)) {
            r.error = table.origin(row) + ": " + (field.table == "pokemon" ? "Pokemon" : std::string(field.table)) + " " +
                      std::to_string(number) + " is not in " + file_of_records(field.table);
            return false;
        }
        if (!table.number(row, first_column, 1, max_number, value, r.error))
            return false;
        if (targets && !targets->count(value)) {
            r.error = table.origin(row) + ": column \"" + first_column + "\": " + std::to_string(value) +
                      " is not in " + file_of_records(reference->table);
            return false;
        }
        std::string entry = std::to_string(value);
        for (std::size_t c = 1; c < value_columns.size(); ++c) {
            if (!table.number(row, value_columns[c], field.low, field.high, value, r.error))
                return false;
            entry += " " + std::to_string(value);
        }
        r.out.push_back({line_of("entry", kind, number, field.id, entry), table.origin(row)});
    }
    return true;
}

bool read_machines(reading& r) {
    table_reader table(r.folder, "machines.csv");
    if (!table.open({"number", "list", "version", "bits"}, r.error))
        return false;
    const dex_field_row& tm_hm = field_row("pokemon", dex_tmhm_bits_field);
    const dex_field_row& tutor = field_row("pokemon", dex_tutor_bits_field);
    for (const auto& row : table.rows()) {
        int number = 0, version = 0;
        if (!table.species(row, r.pokemon(), number, r.error) ||
            !table.number(row, "version", 0, dex_bits_versions - 1, version, r.error))
            return false;
        const std::string& list = table.cell(row, "list");
        const dex_field_row* field = list == tm_hm.column ? &tm_hm : list == tutor.column ? &tutor : nullptr;
        if (!field) {
            r.error = table.origin(row) + ": column \"list\": \"" + list + "\" is neither " +
                      std::string(tm_hm.column) + " nor " + std::string(tutor.column);
            return false;
        }
        const std::string& bits = table.cell(row, "bits");
        if (bits.empty() || bits.find_first_not_of("01") != std::string::npos) {
            r.error = table.origin(row) + ": column \"bits\": 1 to 127 digits 0 or 1 expected";
            return false;
        }
        if (std::string fault = dex_bits_fault(*field, bits.size()); !fault.empty()) {
            r.error = table.origin(row) + ": column \"bits\": " + fault;
            return false;
        }
        r.out.push_back({line_of("bits", kind_of("pokemon"), number, field->id + version, bits), table.origin(row)});
    }
    return true;
}

struct table_file {
    const char* name;
    bool (*read)(reading&);
};

// The tables that have a reader of their own, read after the tables they refer to.
constexpr table_file own_readers[] = {
    {"evolutions.csv", read_evolutions},
    {"machines.csv", read_machines},
};

bool has_own_reader(std::string_view file) {
    return std::any_of(std::begin(own_readers), std::end(own_readers),
                       [&](const table_file& t) { return std::string(file) + ".csv" == t.name; });
}

// The schema's FILEs that are tables of records: those of int and string fields, but the
// tables with a reader of their own, the Pokédex entries and the derived fields.
std::vector<std::string_view> record_files() {
    std::vector<std::string_view> files;
    for (const auto& field : dex_field_rows)
        if ((field.type == dex_field_type::int_field || field.type == dex_field_type::str_field) &&
            field.file != "entries" && field.file != "derived" && !has_own_reader(field.file) &&
            std::find(files.begin(), files.end(), field.file) == files.end())
            files.push_back(field.file);
    return files;
}

// The list fields that are tables of entries.
std::vector<const dex_field_row*> entry_tables() {
    std::vector<const dex_field_row*> fields;
    for (const auto& field : dex_field_rows)
        if (field.type == dex_field_type::list_field && !has_own_reader(field.file))
            fields.push_back(&field);
    return fields;
}

}  // namespace

// Tables of records first, then of entries, then those with a reader of their own: each
// after the tables it refers to. A new table of records or entries needs no code here.
const std::vector<std::string>& dex_table_files() {
    static const std::vector<std::string> files = [] {
        std::vector<std::string> names;
        for (std::string_view file : record_files())
            names.push_back(std::string(file) + ".csv");
        for (const dex_field_row* field : entry_tables())
            names.push_back(std::string(field->file) + ".csv");
        for (const auto& file : own_readers)
            names.emplace_back(file.name);
        return names;
    }();
    return files;
}

bool read_dex_tables(const std::string& folder, std::vector<dex_source_line>& out, std::string& error) {
    reading r{folder, out, error, {}};
    for (std::string_view file : record_files())
        if (!read_records(r, file))
            return false;
    for (const dex_field_row* field : entry_tables())
        if (!read_entries(r, *field))
            return false;
    for (const auto& file : own_readers)
        if (!file.read(r))
            return false;
    return true;
}
