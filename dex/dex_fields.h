// The fields of the Dex tables, named once: the constant of every field id for the program,
// and each field's table, committed column, range and need for the tools that write and check
// the tables. The rows are dex/dex_schema.def.
#pragma once

#include <string_view>

#define DEX_TABLE(name, kind, archive, option, need)
#define DEX_FIELD(name, table, type, id, file, column, low, high, need) inline constexpr int name = id;
#define DEX_REFERENCE(field, table, none)
#include "dex/dex_schema.def"
#undef DEX_REFERENCE
#undef DEX_FIELD
#undef DEX_TABLE

enum class dex_field_type { int_field, str_field, list_field, bits_field };
enum class dex_field_need { required, optional };

struct dex_field_row {
    std::string_view name;   // the constant's name
    std::string_view table;  // the name of its table (dex/dex_tables.h)
    dex_field_type type;
    int id;
    std::string_view file;    // data/dex/FILE.csv, "entries" or "derived"
    std::string_view column;  // its column in that file
    long long low;            // see dex/dex_schema.def for what the range bounds
    long long high;
    dex_field_need need;
};

inline constexpr dex_field_row dex_field_rows[] = {
#define DEX_TABLE(name, kind, archive, option, need)
#define DEX_FIELD(name, table, type, id, file, column, low, high, need) \
    {#name, #table, dex_field_type::type##_field, id, #file, column, low, high, dex_field_need::need},
#define DEX_REFERENCE(field, table, none)
#include "dex/dex_schema.def"
#undef DEX_REFERENCE
#undef DEX_FIELD
#undef DEX_TABLE
};

// A field whose values are records of another table (or of its own): see DEX_REFERENCE.
struct dex_reference_row {
    std::string_view field;  // the referring field's constant name
    int id;
    std::string_view table;  // the table its values are records of
    int none;                // the value that refers to no record, or -1
};

inline constexpr dex_reference_row dex_reference_rows[] = {
#define DEX_TABLE(name, kind, archive, option, need)
#define DEX_FIELD(name, table, type, id, file, column, low, high, need)
#define DEX_REFERENCE(field, table, none) {#field, field, #table, none},
#include "dex/dex_schema.def"
#undef DEX_REFERENCE
#undef DEX_FIELD
#undef DEX_TABLE
};

// The first of a field's columns (a list field names the columns of its entries' values).
constexpr std::string_view dex_first_column(const dex_field_row& field) {
    return field.column.substr(0, field.column.find(' '));
}

// Game versions whose TM/HM and tutor bits a bits field holds: ids ID to ID + 6.
inline constexpr int dex_bits_versions = 7;

// The row of a field by its constant's name; null for none.
constexpr const dex_field_row* find_dex_field(std::string_view name) {
    for (const auto& row : dex_field_rows)
        if (row.name == name)
            return &row;
    return nullptr;
}

// The row of a field of the named table: an exact id, or for bits fields an id within the
// field's versions; null for a field the schema does not have.
constexpr const dex_field_row* find_dex_field(std::string_view table, int id) {
    for (const auto& row : dex_field_rows) {
        if (row.table != table)
            continue;
        if (row.id == id || (row.type == dex_field_type::bits_field && id > row.id && id < row.id + dex_bits_versions))
            return &row;
    }
    return nullptr;
}
