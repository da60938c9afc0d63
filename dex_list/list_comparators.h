// The comparator and predicate functions of the index list, and the small per-sort caches
// that some comparators read through their `extra` parameter.
#pragma once

#include "dex_list/index_list.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

// [SECTION] Comparators. Each answers negative when a comes first; `descending` reverses the
// answer unless the rule says otherwise.

// key < 0x100: the int fields; key >= 0x100: the string fields byte by byte (a prefix first).
std::int32_t compare_by_field(const dex_table& table, int a, int b, int key, bool descending, std::intptr_t extra);
// The record numbers themselves.
std::int32_t compare_by_number(const dex_table& table, int a, int b, int key, bool descending, std::intptr_t extra);
// Fields key and key + 1 as an unordered pair (a second value 0 repeats the first): ascending
// compares the smaller values, then the larger; descending the larger first.
std::int32_t compare_pair(const dex_table& table, int a, int b, int key, bool descending, std::intptr_t extra);
// Like the pair rule on the abilities (0xA, 0xB), by their names; extra is an
// `ability_name_order*` made for the list being sorted. Rows without a record come last.
std::int32_t compare_ability_names(const dex_table& table, int a, int b, int key, bool descending,
                                   std::intptr_t extra);
// Method field `key` (0x1B) and its parameter (key + 1); records without a method ('-') last.
// A method without a rank cannot be placed against the others: extra, an
// `evolution_method_order*` made for the list being sorted, says where each such record
// stands (see there); with extra 0 they come after every ranked method in both directions.
std::int32_t compare_evolution_method(const dex_table& table, int a, int b, int key, bool descending,
                                      std::intptr_t extra);
// The records named by field 0x1A, ordered as the `pre_evolution_order` at extra says; records
// without a pre-evolution last.
std::int32_t compare_pre_evolution(const dex_table& table, int a, int b, int key, bool descending,
                                   std::intptr_t extra);
// The string fields as the language module formats them; extra is a `formatted_text_cache*`
// or 0.
std::int32_t compare_entry_text(const dex_table& table, int a, int b, int key, bool descending, std::intptr_t extra);

// The ability names of one variant for one sort: each name is fetched from the language
// module once per ability number, and every record of the list gets the places of its two
// names in the alphabetical order of all names, so that a comparison (four names each, tens
// of thousands per sort) compares numbers instead of texts.
class ability_name_order {
public:
    ability_name_order(const dex_table& table, const index_list& list, int key, int variant);

    struct record_names {
        std::int32_t first = 0;   // the ability numbers, a second 0 repeating the first
        std::int32_t second = 0;
        std::int32_t low = 0;     // places of the smaller and the larger name
        std::int32_t high = 0;
        bool listed = false;
    };
    // The names of a record of the list; null for any other record.
    const record_names* of(int record) const;

private:
    std::vector<record_names> m_records;
};

// Formatted string fields, each formatted once per sort.
class formatted_text_cache {
public:
    const std::string& text(const dex_table& table, int record, int field);

private:
    std::unordered_map<int, std::string> m_texts;
};

// Where the records of an unranked evolution method stand in one sort. Under an insertion sort
// such a record answers "equal" to every ranked one, so none ever passes it and it divides the
// list into parts that are sorted each on its own. Giving each record the number of unranked
// records above it in the list (as it stood when the sort began), and an unranked record a place
// after the ranked ones of its part, makes the comparison a strict weak ordering with exactly
// that result, which an n log n sort can then reproduce.
class evolution_method_order {
public:
    evolution_method_order(const dex_table& table, const index_list& list, int key);
    // The part of a record of the list (its first row counts); 0 for any other record.
    int part(int record) const;

private:
    std::vector<int> m_part;
};

// Whether an evolution method has a rank of its own (L, W, X, C, H, S, T).
bool is_ranked_evolution_method(std::int32_t method);

// How two pre-evolution records are compared: by an int field, by record number, by their
// rows in the list being sorted (as they stood when the sort began), or not at all.
struct pre_evolution_order {
    enum class rule { by_field, by_number, by_row, none };

    rule how = rule::none;
    int field = -1;
    // by_row: the first row of each record number before the sort, -1 for records not listed.
    std::vector<int> row_of_record;

    void remember_rows(const index_list& list);
    int row(int record) const;
};

// [SECTION] Sort keys. Each comparator above can instead give every row of the list a key of
// a few integers, compared part by part, that orders the rows exactly as the comparator does
// (the same rows equal, the same rows first). The sort builds the keys once and compares them,
// instead of reading two records (and their field arrays) for every one of its n log n
// comparisons.

// The most parts one rule writes.
inline constexpr int list_key_max_parts = 2;
// Writes the key of items[i] to out[i * stride] ... out[i * stride + parts - 1].
using list_key_fn = void (*)(const dex_table& table, const std::vector<std::int32_t>& items, int key,
                             bool descending, std::intptr_t extra, std::int64_t* out, std::size_t stride);
struct list_key_rule {
    int parts;
    list_key_fn fn;
};
// The key rule of a comparator function of this file; null for any other function (a list
// sorted by one of those compares records).
const list_key_rule* key_rule_of(list_compare_fn fn);

// [SECTION] Predicates of the filter.

// key <= 0xFF and the int field key equals the value.
bool predicate_equals(const dex_table& table, int record, int key, int value, std::intptr_t extra);
// The int field key or key + 1 equals the value.
bool predicate_pair_match(const dex_table& table, int record, int key, int value, std::intptr_t extra);
// The first character of the string field key, a..z taken as A..Z, is 'A' + value.
bool predicate_first_letter(const dex_table& table, int record, int key, int value, std::intptr_t extra);
// 1 only males (0x11 set, 0x12 zero), 2 only females, 3 both, 4 neither (fields 0x11, 0x12).
bool predicate_gender(const dex_table& table, int record, int key, int value, std::intptr_t extra);
