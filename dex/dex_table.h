// The column-wise Dex tables: numbered records of int, string and list fields, and the
// accessors through which the rest of the program reads them.
#pragma once

#include "dex/dex_list_store.h"

#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

// Field ids as the readers use them: below 0x100 ints, 0x100 to 0x1FF strings, 0x200 and
// above lists. The parser itself accepts any 24-bit id for any type.
inline constexpr int dex_first_string_field = 0x100;
inline constexpr int dex_first_list_field = 0x200;

// Int fields below this id live in a plain array indexed by the id; larger ids (which no
// reader uses) go to a map, so a part with a huge id cannot make a record allocate an array
// of millions of entries. Readers see the same values either way.
inline constexpr int dex_dense_int_limit = 0x100;

// Record numbers a table accepts: 0 to 65,535. A part naming a larger record stores nothing
// for it; otherwise one bad number could make the slot array take gigabytes.
inline constexpr int dex_max_records = 65536;

// Fields whose storing sets the `present` flag (ids 0 to 256).
inline constexpr int dex_present_flags = 257;
// So every int in a record's plain array has its flag, and the flags tell which ints were stored.
static_assert(dex_dense_int_limit <= dex_present_flags);

struct dex_record {
    std::vector<std::int32_t> ints;
    std::map<std::int32_t, std::int32_t> far_ints;
    std::map<std::int32_t, std::string> strings;
    // The record's list fields by id; their entries live in the table's list store.
    dex_record_lists lists;
    std::bitset<dex_present_flags> present;
};

class dex_table {
public:
    dex_table();
    dex_table(const dex_table&) = delete;
    dex_table& operator=(const dex_table&) = delete;
    // The list store moves with its pointer, so the records' views of it stay valid.
    dex_table(dex_table&&) = default;
    dex_table& operator=(dex_table&&) = default;

    // Number of slots: the highest stored record number plus one (empty slots included).
    int record_count() const { return static_cast<int>(m_slots.size()); }
    // The record, or null for an empty slot or a number out of range. Inline: sorts and
    // filters read tens of thousands of records through it.
    const dex_record* record(int number) const {
        if (number < 0 || number >= record_count())
            return nullptr;
        const std::int32_t place = m_slots[static_cast<std::size_t>(number)];
        if (place < 0)
            return nullptr;
        const auto at = static_cast<std::size_t>(place);
        return &m_blocks[at / records_per_block][at % records_per_block];
    }
    // The record, created (and the slots grown) as needed; null for a number out of range.
    dex_record* make_record(int number);
    // Grows the slots to hold record numbers below `end` (at most dex_max_records), so that
    // a run of make_record calls below it never grows them one by one.
    void reserve_slots(int end);
    // make_record for a number below the slots' size (0 to record_count() - 1), inline for
    // the records a part has already made.
    dex_record& record_in_slots(int number) {
        const std::int32_t place = m_slots[static_cast<std::size_t>(number)];
        if (place < 0)
            return *make_record(number);
        const auto at = static_cast<std::size_t>(place);
        return m_blocks[at / records_per_block][at % records_per_block];
    }
    void clear();

    // The arrays that hold every list entry of the table.
    const dex_list_store& list_store() const { return *m_lists; }
    dex_list_store& list_store() { return *m_lists; }

private:
    // Records are made in blocks, so that a table of many records costs few allocations (and
    // few frees at exit); a slot holds the record's place in the blocks, or -1.
    static constexpr std::size_t records_per_block = 256;
    std::vector<std::int32_t> m_slots;
    std::vector<std::unique_ptr<dex_record[]>> m_blocks;
    std::size_t m_made = 0;
    // Held through a pointer so that the records' views of it never move.
    std::unique_ptr<dex_list_store> m_lists;
};

// The process-wide tables, one per row of dex/dex_schema.def (`pokemon_table`: Pokémon by
// Pokédex number, `move_table`: moves by move number); dex/dex_tables.h has them by kind.
#define DEX_FIELD(name, table, type, id, file, column, low, high, need)
#define DEX_TABLE(name, kind, archive, option, need) extern dex_table name##_table;
#define DEX_REFERENCE(field, table, none)
#include "dex/dex_schema.def"
#undef DEX_REFERENCE
#undef DEX_TABLE
#undef DEX_FIELD

// Store operations; negative record numbers, entry numbers or value positions store nothing.
void set_int(dex_table& table, int record, int field, std::int32_t value);
// Stores values[i] as int field `field` of record first_record + i, for every i: the same as
// set_int for each in turn (records out of range store nothing), for a part's run of records,
// with the slots grown once for the run instead of a look-up and a check per value.
void set_ints(dex_table& table, std::int64_t first_record, int field, std::span<const std::int32_t> values);
void set_string(dex_table& table, int record, int field, std::string text);
void set_list_value(dex_table& table, int record, int field, int entry, int position, std::int32_t value);
// Stores `count` entries from `first_entry` on, each as the values 0 .. width - 1 taken in turn
// from `values`: the same as set_list_value for every one of those values, in that order, but
// with one look-up of the list. False (nothing stored) when the table's list store has no room
// for them (see dex_list_store.h); a record or field out of range stores nothing and is true.
bool set_list_entries(dex_table& table, int record, int field, int first_entry, int count, int width,
                      const std::int32_t* values);
// Appends `count` entries to a list field, entry i with widths[i] values taken in turn from
// `values`; the same as storing them one by one after the list's last entry. False (nothing
// stored) when the table's list store has no room for them.
bool append_list_entries(dex_table& table, int record, int field, const std::int32_t* values, const int* widths,
                         int count);

// Read accessors: 0, an empty string or no entries for anything that does not exist.
int record_count(const dex_table& table);
inline std::int32_t get_int(const dex_table& table, int record, int field) {
    const dex_record* r = table.record(record);
    if (!r || field < 0)
        return 0;
    if (field < dex_dense_int_limit) {
        const auto index = static_cast<std::size_t>(field);
        return index < r->ints.size() ? r->ints[index] : 0;
    }
    const auto found = r->far_ints.find(field);
    return found != r->far_ints.end() ? found->second : 0;
}
std::string get_string(const dex_table& table, int record, int field);
int list_size(const dex_table& table, int record, int field);
int entry_size(const dex_table& table, int record, int field, int entry);
std::int32_t get_list_value(const dex_table& table, int record, int field, int entry, int position);
// 0 without a record, else 1 to 6 by the fields that are present (see dex_table.cpp).
int completeness(const dex_table& table, int record);
