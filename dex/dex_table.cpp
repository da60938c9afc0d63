// The Dex tables and their store and read accessors.
#include "dex/dex_table.h"

#include "dex/dex_fields.h"

#include <algorithm>
#include <utility>

namespace {

// Room made at once in a record's int array: every int field the readers use (0 to 0x1E).
constexpr std::size_t dex_usual_int_fields = 0x20;

}  // namespace

// Only DEX_TABLE expands to something here, so each table row of the schema becomes one object
// definition and the other rows vanish. The macros are undefined afterwards so that the next
// inclusion of the schema can give them other bodies.
#define DEX_FIELD(name, table, type, id, file, column, low, high, need)
#define DEX_TABLE(name, kind, archive, option, need) dex_table name##_table;
#define DEX_REFERENCE(field, table, none)
#include "dex/dex_schema.def"
#undef DEX_REFERENCE
#undef DEX_TABLE
#undef DEX_FIELD

// The list store must exist before the first record, since make_record hands its address to each
// record and clear() dereferences it.
dex_table::dex_table() : m_lists(std::make_unique<dex_list_store>()) {}

// Slots, blocks and the count of made records are emptied together: a slot kept alone would index
// a block that is gone. The list store object stays and only its contents go. Record pointers
// obtained earlier dangle after this call.
void dex_table::clear() {
    m_slots.clear();
    m_blocks.clear();
    m_made = 0;
    m_lists->clear();
}

// A slot maps the record number to a place, and places are given out in order of making: if record
// 5 is made first it gets place 0, and record 3 after it gets place 1. Place 300 lies in block 1
// at index 44. Blocks never move once allocated, so a returned pointer survives the making of
// further records.
dex_record* dex_table::make_record(int number) {
    if (number < 0 || number >= dex_max_records)
        return nullptr;
    auto index = static_cast<std::size_t>(number);
    if (m_slots.size() <= index)
        m_slots.resize(index + 1, -1);
    if (m_slots[index] < 0) {
        // True when all blocks are full, and also at the very start (0 == 0), which makes the
        // first block. With 256 records made and one block, the next record opens the second.
        if (m_made == m_blocks.size() * records_per_block)
            m_blocks.push_back(std::make_unique<dex_record[]>(records_per_block));
        m_slots[index] = static_cast<std::int32_t>(m_made);
        // The record needs its table's store here because look-ups through `lists.find` pass only
        // the field id.
        m_blocks[m_made / records_per_block][m_made % records_per_block].lists.m_store = m_lists.get();
        ++m_made;
    }
    const auto at = static_cast<std::size_t>(m_slots[index]);
    return &m_blocks[at / records_per_block][at % records_per_block];
}

// Sizes are only ever raised, and -1 marks the new slots as empty. A request for 70,000 is cut to
// 65,536. record_count() grows at once, before any record is made.
void dex_table::reserve_slots(int end) {
    const auto size = static_cast<std::size_t>(std::clamp(end, 0, dex_max_records));
    if (m_slots.size() < size)
        m_slots.resize(size, -1);
}

namespace {

// Parts come field by field, so the array would otherwise grow step by step: it takes every
// usual field at once (zeros read as fields not stored, as the flags tell).
void grow_ints(dex_record& r, std::size_t index) {
    // Index 5 gives 32 elements, index 40 gives 41.
    r.ints.resize(std::max<std::size_t>(index + 1, dex_usual_int_fields), 0);
}

// set_int's store into a record that exists, for a field below dex_dense_int_limit.
inline void store_dense_int(dex_record& r, std::size_t index, std::int32_t value) {
    if (r.ints.size() <= index)
        grow_ints(r, index);
    r.ints[index] = value;
    // Set for a stored zero too, which is how completeness tells it from a field that never came.
    r.present.set(index);
}

// The same for any field that is not negative.
inline void store_int(dex_record& r, int field, std::int32_t value) {
    if (field < dex_dense_int_limit) {
        store_dense_int(r, static_cast<std::size_t>(field), value);
        return;
    }
    r.far_ints[field] = value;
    // Id 256 is the one id that reaches this line and still has a flag; bitset::set throws for a
    // position past its end, so larger ids must skip it.
    if (field < dex_present_flags)
        r.present.set(static_cast<std::size_t>(field));
}

}  // namespace

// The field is tested before make_record, so a rejected field leaves no empty record behind and
// does not raise record_count().
void set_int(dex_table& table, int record, int field, std::int32_t value) {
    if (field < 0)
        return;
    if (dex_record* r = table.make_record(record))
        store_int(*r, field, value);
}

void set_ints(dex_table& table, std::int64_t first_record, int field, std::span<const std::int32_t> values) {
    if (field < 0 || values.empty())
        return;
    // The run is clipped to valid record numbers in 64 bits. Five values from record -2 on give
    // begin 0 and end 3, and the first value stored is values[2].
    const std::int64_t begin = std::max<std::int64_t>(first_record, 0);
    const std::int64_t end = std::min<std::int64_t>(first_record + static_cast<std::int64_t>(values.size()), dex_max_records);
    // A run wholly outside the range ends here, before the pointer below could be moved out of the
    // array.
    if (begin >= end)
        return;
    // record_in_slots indexes the slots unchecked, so they must reach `end` before the loop.
    table.reserve_slots(static_cast<int>(end));
    const std::int32_t* value = values.data() + (begin - first_record);
    if (field < dex_dense_int_limit) {
        const auto index = static_cast<std::size_t>(field);
        for (std::int64_t record = begin; record < end; ++record)
            store_dense_int(table.record_in_slots(static_cast<int>(record)), index, *value++);
        return;
    }
    // Map fields gain little from the short path, so they take the general one; make_record cannot
    // return null for the clipped numbers.
    for (std::int64_t record = begin; record < end; ++record)
        store_int(*table.make_record(static_cast<int>(record)), field, *value++);
}

// An empty text counts as stored: it gets its map entry and, for ids up to 256, its flag.
void set_string(dex_table& table, int record, int field, std::string text) {
    if (field < 0)
        return;
    dex_record* r = table.make_record(record);
    if (!r)
        return;
    r->strings[field] = std::move(text);
    if (field < dex_present_flags)
        r->present.set(static_cast<std::size_t>(field));
}

void set_list_value(dex_table& table, int record, int field, int entry, int position, std::int32_t value) {
    if (field < 0 || entry < 0 || position < 0)
        return;
    dex_record* r = table.make_record(record);
    if (!r)
        return;
    const std::int64_t list = r->lists.find_or_add(table.list_store(), field);
    // A negative number means that no list could be had, and the value is then dropped without a
    // report. List fields set no `present` flag.
    if (list >= 0)
        table.list_store().store_value(static_cast<std::uint32_t>(list), static_cast<std::uint32_t>(entry),
                                       static_cast<std::uint32_t>(position), value);
}

// With first_entry 2, count 3 and width 2, values[0] and values[1] go to entry 2 and values[4] and
// values[5] to entry 4. The record is made before the store is asked for room, so it remains even
// when the result is false.
bool set_list_entries(dex_table& table, int record, int field, int first_entry, int count, int width,
                      const std::int32_t* values) {
    if (field < 0 || first_entry < 0 || count <= 0 || width <= 0)
        return true;
    dex_record* r = table.make_record(record);
    if (!r)
        return true;
    const std::int64_t list = r->lists.find_or_add(table.list_store(), field);
    return list >= 0 && table.list_store().store(static_cast<std::uint32_t>(list), static_cast<std::uint32_t>(first_entry),
                                                 static_cast<std::uint32_t>(count), static_cast<std::uint32_t>(width), values);
}

// Widths of 2 and 1 take values[0] and values[1] for the first new entry and values[2] for the
// second, so `values` must hold as many numbers as the widths add up to.
bool append_list_entries(dex_table& table, int record, int field, const std::int32_t* values, const int* widths,
                         int count) {
    if (field < 0 || count <= 0)
        return true;
    dex_record* r = table.make_record(record);
    if (!r)
        return true;
    const std::int64_t list = r->lists.find_or_add(table.list_store(), field);
    return list >= 0 &&
           table.list_store().append(static_cast<std::uint32_t>(list), values, widths, static_cast<std::uint32_t>(count));
}

int record_count(const dex_table& table) { return table.record_count(); }

std::string get_string(const dex_table& table, int record, int field) {
    const dex_record* r = table.record(record);
    if (!r)
        return {};
    auto found = r->strings.find(field);
    return found != r->strings.end() ? found->second : std::string{};
}

namespace {

// The list of a field of a record, or null.
const dex_list_span* find_list(const dex_table& table, int record, int field) {
    const dex_record* r = table.record(record);
    if (!r)
        return nullptr;
    const std::int64_t list = r->lists.find(field);
    return list >= 0 ? &table.list_store().list(static_cast<std::uint32_t>(list)) : nullptr;
}

// The values of an entry; an empty range when there is no such entry.
dex_entry_span find_entry(const dex_table& table, int record, int field, int entry) {
    const dex_list_span* list = find_list(table, record, field);
    // The sign is tested before the cast, which would turn a negative entry into a huge unsigned
    // number.
    if (!list || entry < 0 || static_cast<std::uint32_t>(entry) >= list->size)
        return {};
    return table.list_store().entry(*list, static_cast<std::uint32_t>(entry));
}

// Fields that lower the completeness level while they are missing, with the level they cap it to.
struct completeness_cap {
    int first;
    int last;
    int cap;
};
// Both ends of a range count, and so does every id between them: a new id placed inside a range
// starts to affect the level. The order of the rows does not matter, as the lowest cap wins.
constexpr completeness_cap completeness_caps[] = {
    {dex_pokemon_name_field, dex_pokemon_name_field, 1},
    {dex_pokemon_number_field, dex_pokemon_list_order_field, 3},
    {dex_pokemon_type1_field, dex_pokemon_type2_field, 1},
    {dex_pokemon_height_cm_field, dex_pokemon_female_percent_field, 3},
    {dex_pokemon_hp_field, dex_pokemon_sp_defence_field, 1},
    {dex_pokemon_special_field, dex_pokemon_evolution_parameter_field, 3},
    {dex_pokemon_catch_rate_field, dex_pokemon_catch_rate_field, 5},
};

}  // namespace

int list_size(const dex_table& table, int record, int field) {
    const dex_list_span* list = find_list(table, record, field);
    return list ? static_cast<int>(list->size) : 0;
}

// An entry that does not exist and one without values both give 0.
int entry_size(const dex_table& table, int record, int field, int entry) {
    return static_cast<int>(find_entry(table, record, field, entry).size);
}

std::int32_t get_list_value(const dex_table& table, int record, int field, int entry, int position) {
    const dex_entry_span values = find_entry(table, record, field, entry);
    if (position < 0 || static_cast<std::uint32_t>(position) >= values.size)
        return 0;
    return table.list_store().values(values)[position];
}

// Starts at the full level and lowers it for each missing field. A record lacking just the catch
// rate gets 5, one that also lacks its height gets 3, and one without a name gets 1. The ids in
// the caps must stay below dex_present_flags, since bitset::test throws beyond it.
int completeness(const dex_table& table, int record) {
    const dex_record* r = table.record(record);
    if (!r)
        return 0;
    int level = 6;
    for (const auto& cap : completeness_caps)
        for (int field = cap.first; field <= cap.last; ++field)
            if (!r->present.test(static_cast<std::size_t>(field)) && level > cap.cap)
                level = cap.cap;
    return level;
}
