// The registry of the Dex tables.
#include "dex/dex_tables.h"

#include "dex/dex_fields.h"

namespace {

// Holds one row per table of the schema, finds rows by kind byte or name, and judges whether
// records have their required fields. Look-ups scan the rows in schema order and return pointers
// into this constant array, which stay valid for the whole run. The table check asks the record
// check about one record after another until one passes.
constexpr dex_table_row rows[] = {
#define DEX_FIELD(name, table, type, id, file, column, low, high, need)
#define DEX_TABLE(name, kind, archive, option, need) \
    {#name, kind, &name##_table, archive, option, dex_table_need::need},
#define DEX_REFERENCE(field, table, none)
#include "dex/dex_schema.def"
#undef DEX_REFERENCE
#undef DEX_TABLE
#undef DEX_FIELD
};

}  // namespace

std::span<const dex_table_row> dex_tables() { return rows; }

const dex_table_row* dex_table_of_kind(int kind) {
    for (const auto& row : rows)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

const dex_table_row* dex_table_named(std::string_view name) {
    for (const auto& row : rows)
        if (row.name == name)
            return &row;
    return nullptr;
}

bool dex_record_is_complete(const dex_table_row& row, int record) {
    const dex_record* r = row.table->record(record);
    if (!r)
        return false;
    for (const auto& field : dex_field_rows) {
        if (field.table != row.name || field.need != dex_field_need::required)
            continue;
        if (field.type == dex_field_type::int_field) {
            // Ids without a flag are all above the dense limit, so far_ints itself tells whether
            // such an int was stored.
            const bool flagged = field.id < dex_present_flags;
            if (flagged ? !r->present.test(static_cast<std::size_t>(field.id)) : !r->far_ints.count(field.id))
                return false;
        } else if (field.type == dex_field_type::str_field && !r->strings.count(field.id)) {
            return false;
        }
    }
    return true;
}

bool dex_table_has_records(const dex_table_row& row) {
    // Empty slots are counted here too and simply fail the record check.
    for (int record = 0; record < record_count(*row.table); ++record)
        if (dex_record_is_complete(row, record))
            return true;
    return false;
}
