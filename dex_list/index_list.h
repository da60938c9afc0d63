// An ordered list of record numbers over one Dex table, with its stable sort, its filter and
// its wrap-around finding.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class dex_table;

// Compares records a and b: negative when a comes first, positive when b does, 0 when equal.
// The function applies `descending` itself, since some rules ignore it.
using list_compare_fn = std::int32_t (*)(const dex_table& table, int a, int b, int key, bool descending,
                                         std::intptr_t extra);
// True when the record matches `value`.
using list_predicate_fn = bool (*)(const dex_table& table, int record, int key, int value, std::intptr_t extra);

struct list_comparator {
    list_comparator(list_compare_fn function, std::int32_t key_, std::int32_t arg_, std::intptr_t extra_ = 0)
        : fn(function), key(key_), arg(arg_), extra(extra_) {}
    virtual ~list_comparator() = default;
    list_comparator(const list_comparator&) = default;
    list_comparator& operator=(const list_comparator&) = default;

    bool descending() const { return (arg & 0xFF) != 0; }

    list_compare_fn fn;
    std::int32_t key;    // usually a field id
    std::int32_t arg;    // the descending flag in the low byte
    std::intptr_t extra; // a third parameter some functions use (a number or an address)
};

struct list_predicate {
    list_predicate(list_predicate_fn function, std::int32_t key_, std::int32_t arg_, std::intptr_t extra_ = 0)
        : fn(function), key(key_), arg(arg_), extra(extra_) {}
    virtual ~list_predicate() = default;
    list_predicate(const list_predicate&) = default;
    list_predicate& operator=(const list_predicate&) = default;

    list_predicate_fn fn;
    std::int32_t key;    // usually a field id
    std::int32_t arg;    // the value looked for
    std::intptr_t extra;
};

class index_list {
public:
    // Every record of `table` whose completeness is at least `min_level`, in increasing order.
    void build_index(const dex_table& table, int min_level);
    // The given record numbers over `table`, as they are (for owners that keep an order).
    void assign(const dex_table& table, std::vector<std::int32_t> items);

    int count() const { return static_cast<int>(m_items.size()); }
    // The record number of row r; -1 outside the list.
    int item(int r) const;
    // The first row holding the record; -1 when none does.
    int index_of(int record) const;
    const std::vector<std::int32_t>& items() const { return m_items; }
    const dex_table* table() const { return m_table; }

    // Fields of row r's record; 0, empty or no entries outside the list.
    std::int32_t row_int(int r, int field) const;
    std::string row_text(int r, int field) const;
    int row_list_size(int r, int field) const;
    int row_entry_size(int r, int field, int entry) const;
    std::int32_t row_list_value(int r, int field, int entry, int position) const;

    // The first row from `start` (below 0 counts as 0) to the end whose int field equals v,
    // else the first from 0 to start - 1; -1 when there is none.
    int find_value(std::int32_t v, int field, int start) const;
    // The same walk for rows whose string field begins with `text`, ignoring the case of ASCII
    // letters; an empty text matches every row.
    int find_text(const std::string& text, int field, int start) const;

    void reverse();
    // Stable sort with the order of an insertion sort; the first comparator that answers
    // non-zero decides. Anything a comparator throws is reported and leaves the list as it was.
    void sort(const std::vector<list_comparator>& comparators);
    // Keeps, in their order, the rows every predicate accepts; anything a predicate throws is
    // reported and leaves the list as it was.
    void filter(const std::vector<list_predicate>& predicates);

private:
    template <typename Test>
    int find_from(int start, Test test) const;

    std::vector<std::int32_t> m_items;
    const dex_table* m_table = nullptr;
};

// A string field of a record without a copy (the sort and the search read one for every
// comparison); the empty text for a record or field that does not exist.
const std::string& record_string(const dex_table& table, int record, int field);

// Compares two records with a list of comparators, as `sort` does.
std::int32_t compare_records(const dex_table& table, int a, int b, const std::vector<list_comparator>& comparators);
