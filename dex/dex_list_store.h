// The list fields of one Dex table in three flat arrays (values, entries, lists), and the
// read-only views through which a record shows its lists.
//
// A table holds a few hundred thousand list entries (a TM/HM flag is an entry of its own), so
// an allocation per entry would make loading and freeing the tables the bulk of the start.
// Here a list whose entries all have the same number of values (what every part stores: a
// flag per entry, or a move and its codes) is one range of the value array, entry j at j times
// that width. Any other list is a range of the entry array, an entry a range of the value
// array; a list turns into one of those when it first gets an entry of another width (the
// TM/HM folding's appended entries), its values staying where they are. Ranges are written
// almost always at the end of their arrays (a part stores record after record, the folding
// appends to one learnset at a time); one that must grow elsewhere moves to the end, with
// room to spare so that appending to it stays cheap.
#pragma once

#include "dex/dex_flat_array.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// What one table's store may hold, garbage of moved ranges included. The real Dex needs
// about 12,000 lists, 250,000 entries and 1,000,000 values; the limits leave ample room for
// larger data sets while keeping a flood of parts (each inflating to 16 MB) from taking more
// than about 60 MB per table.
inline constexpr std::uint32_t dex_max_lists = 1u << 20;
inline constexpr std::uint32_t dex_max_list_entries = 1u << 22;
inline constexpr std::uint32_t dex_max_list_values = 1u << 23;

struct dex_entry_span {
    std::uint32_t first = 0;  // index of value 0 in the value array
    std::uint32_t size = 0;
};

struct dex_list_span {
    std::uint32_t first = 0;     // width 0: index of entry 0 in the entry array; else of its value 0
    std::uint32_t size = 0;      // entries
    std::uint32_t capacity = 0;  // entries reserved from `first` on
    std::uint32_t width = 0;     // values of every entry, or 0 when entries are ranges of their own
};

class dex_list_store {
public:
    // A new list with no entries; -1 when the store already holds dex_max_lists.
    std::int64_t add_list();
    const dex_list_span& list(std::uint32_t id) const { return m_lists[id]; }
    dex_entry_span entry(const dex_list_span& list, std::uint32_t j) const {
        return list.width ? dex_entry_span{list.first + j * list.width, list.width} : m_entries[list.first + j];
    }
    const std::int32_t* values(const dex_entry_span& entry) const { return m_values.data() + entry.first; }

    // Entries first .. first + count - 1 of list `id` each get the `width` values that follow
    // in `values` as their values 0 .. width - 1; the list and the entries grow as needed (new
    // entries empty, new values 0). False, with the store as far as it got, when that would
    // go past the store's limits.
    bool store(std::uint32_t id, std::uint32_t first, std::uint32_t count, std::uint32_t width,
               const std::int32_t* values);
    // Appends `count` entries to list `id`, entry i with widths[i] values taken in turn from
    // `values`. False, storing nothing, when that would go past the store's limits.
    bool append(std::uint32_t id, const std::int32_t* values, const int* widths, std::uint32_t count);
    // Value `position` of entry `j` of list `id`, growing both as needed.
    bool store_value(std::uint32_t id, std::uint32_t j, std::uint32_t position, std::int32_t value);

    // Moves the lists' entries together at the start of the entry array, dropping the ranges
    // that moves and room to spare left behind (after the TM/HM folding, more than half of
    // it), and gives back the room after them and the value array's room to spare. The values stay where they are:
    // what moves leave behind in that array (about a tenth after the folding) would cost more
    // to copy away than it takes. The lists read back as before; views and spans taken before
    // it are stale, as after any other change.
    void compact();

    void clear();
    // Room taken, for limits and benchmarks.
    std::size_t list_count() const { return m_lists.size(); }
    std::size_t entry_count() const { return m_entries.size(); }
    std::size_t value_count() const { return m_values.size(); }

private:
    bool store_uniform(dex_list_span& list, std::uint32_t first, std::uint32_t count, const std::int32_t* values);
    bool to_entry_ranges(dex_list_span& list, std::uint32_t size);
    bool grow_list(dex_list_span& list, std::uint32_t size);
    bool grow_entry(dex_entry_span& entry, std::uint32_t size);

    dex_flat_array<std::int32_t> m_values;
    dex_flat_array<dex_entry_span> m_entries;
    dex_flat_array<dex_list_span> m_lists;
};

// The values of one entry.
class dex_entry_view {
public:
    dex_entry_view(const std::int32_t* values, std::uint32_t size) : m_values(values), m_size(size) {}
    std::size_t size() const { return m_size; }
    std::int32_t operator[](std::size_t k) const { return m_values[k]; }
    const std::int32_t* begin() const { return m_values; }
    const std::int32_t* end() const { return m_values + m_size; }

private:
    const std::int32_t* m_values;
    std::uint32_t m_size;
};

// The entries of one list field.
class dex_list_view {
public:
    dex_list_view(const dex_list_store& store, std::uint32_t id) : m_store(&store), m_span(store.list(id)) {}
    std::size_t size() const { return m_span.size; }
    dex_entry_view operator[](std::size_t j) const {
        const dex_entry_span e = m_store->entry(m_span, static_cast<std::uint32_t>(j));
        return {m_store->values(e), e.size};
    }

private:
    const dex_list_store* m_store;
    dex_list_span m_span;
};

// A record's list fields: ids in increasing order, each with its list in the table's store.
// Iterating gives (field id, list view) pairs, as a map from field id to list would.
class dex_record_lists {
public:
    struct ref {
        std::int32_t field;
        std::uint32_t list;
    };

    class iterator {
    public:
        iterator(const dex_list_store* store, const ref* at) : m_store(store), m_at(at) {}
        std::pair<std::int32_t, dex_list_view> operator*() const { return {m_at->field, dex_list_view(*m_store, m_at->list)}; }
        iterator& operator++() {
            ++m_at;
            return *this;
        }
        bool operator==(const iterator& other) const { return m_at == other.m_at; }

    private:
        const dex_list_store* m_store;
        const ref* m_at;
    };

    iterator begin() const { return {m_store, m_refs.data()}; }
    iterator end() const { return {m_store, m_refs.data() + m_refs.size()}; }
    std::size_t size() const { return m_refs.size(); }
    bool empty() const { return m_refs.empty(); }

    // The list of a field, or -1.
    std::int64_t find(std::int32_t field) const;
    // The list of a field, made in `store` when the record has none; -1 when the store is full.
    std::int64_t find_or_add(dex_list_store& store, std::int32_t field);

private:
    friend class dex_table;
    const dex_list_store* m_store = nullptr;
    std::vector<ref> m_refs;
};
