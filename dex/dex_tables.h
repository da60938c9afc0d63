// The registry of the Dex tables: one row per table (dex/dex_schema.def), from which the
// loader, the start's check of the data, the Dex compiler and dexdump take their tables.
#pragma once

#include "dex/dex_table.h"

#include <span>
#include <string_view>

enum class dex_table_need { required, optional };

struct dex_table_row {
    std::string_view name;
    int kind;  // the kind byte of the table's parts
    dex_table* table;
    const char* archive;      // the archive the compiler writes the table to
    std::string_view option;  // dexdump's option for the table; empty for its default table
    dex_table_need need;      // required: the window cannot be shown without the table
};

// Every table, in the order of dex/dex_schema.def.
std::span<const dex_table_row> dex_tables();
// The row of a kind byte or of a name; null when there is none.
const dex_table_row* dex_table_of_kind(int kind);
const dex_table_row* dex_table_named(std::string_view name);

// Whether a record of the table has every field that dex/dex_schema.def requires of its table.
bool dex_record_is_complete(const dex_table_row& row, int record);
// Whether the table holds at least one such record: a table of records that all lack a
// required field (or of none at all) is of no use to the window.
bool dex_table_has_records(const dex_table_row& row);
