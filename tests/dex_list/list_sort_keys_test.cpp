// The sort keys of the list's comparators: a list sorted by keys must come out exactly as one
// sorted by comparing records (an insertion sort with the same comparators), for every
// comparator, in both directions, on values full of ties and edge cases.
#include "dex_list/index_list.h"
#include "dex_list/list_comparators.h"

#include "dex/dex_table.h"
#include "tests/dex_list/fake_language.h"
#include "tests/dex_list/small_tables.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using items = std::vector<std::int32_t>;

constexpr int records = 70;
constexpr int missing_record = 200;  // listed, but the table has no such record

struct random_numbers {
    unsigned seed;
    int next(int below) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(below));
    }
};

// Records 1..records with ties everywhere: ints with the extremes of their type, pairs with a
// second value 0, abilities whose names repeat, ranked, unranked and missing evolution
// methods, pre-evolutions (some not listed), and names that are prefixes of others or differ
// only in case or in a byte above 127.
void fill(dex_table& table) {
    random_numbers random{2027u};
    const int ints[] = {0, 1, -1, 2, 3, INT32_MIN, INT32_MAX, 3, 1};
    const char* names[] = {"", "Ab", "Abc", "abc", "Abc", "Zu", "\xE9va", "Ab c", "Mew"};
    const int methods[] = {'-', 'L', 'W', 'X', 'C', 'H', 'S', 'T', 'Q', '-', 'L', 'L'};
    for (int r = 1; r <= records; ++r) {
        add_record(table, r, names[random.next(9)],
                   {{0x20, ints[random.next(9)]},
                    {4, random.next(4)},
                    {5, random.next(4)},
                    {0xA, 1 + random.next(5)},
                    {0xB, random.next(5)},
                    {0x1A, random.next(3) == 0 ? 0 : 1 + random.next(records + 10)},
                    {0x1B, methods[random.next(12)]},
                    {0x1C, random.next(60)}});
        set_string(table, r, 0x140, names[random.next(9)]);
    }
}

// The rows as the comparing sort orders them: a plain insertion sort.
items insertion_sorted(const dex_table& table, items rows, const std::vector<list_comparator>& comparators) {
    for (std::size_t i = 1; i < rows.size(); ++i)
        for (std::size_t j = i; j > 0 && compare_records(table, rows[j], rows[j - 1], comparators) < 0; --j)
            std::swap(rows[j], rows[j - 1]);
    return rows;
}

class list_sort_keys_test : public ::testing::Test {
protected:
    void SetUp() override {
        // Abilities 2 and 4 share a name, so that different abilities tie.
        fake_language::ability_names()[{2, 1}] = "Same";
        fake_language::ability_names()[{4, 1}] = "Same";
        fill(table);
        random_numbers random{7u};
        for (int r = 1; r <= records; ++r)
            start.push_back(r);
        for (std::size_t i = start.size() - 1; i > 0; --i)
            std::swap(start[i], start[static_cast<std::size_t>(random.next(static_cast<int>(i) + 1))]);
        start.push_back(start[5]);  // a record listed twice
        start.push_back(missing_record);
        list.assign(table, start);
    }
    void TearDown() override { fake_language::ability_names().clear(); }

    // Sorts the list by keys and checks it against the comparing sort.
    void expect_as_comparing(const std::vector<list_comparator>& comparators, const std::string& what) {
        for (const list_comparator& c : comparators)
            ASSERT_TRUE(!c.fn || key_rule_of(c.fn)) << what << ": a comparator without keys";
        const items expected = insertion_sorted(table, list.items(), comparators);
        index_list sorted = list;
        sorted.sort(comparators);
        EXPECT_EQ(sorted.items(), expected) << what;
    }

    fake_language lang;
    dex_table table;
    items start;
    index_list list;
};

TEST_F(list_sort_keys_test, every_comparator_sorts_by_keys_as_by_comparing) {
    for (int descending : {0, 1}) {
        const std::string direction = descending ? " descending" : " ascending";
        for (int field : {0x20, 4, 0xA, 0x1C, 0x100, 0x140, 0x141})
            expect_as_comparing({list_comparator(compare_by_field, field, descending)},
                                "field " + std::to_string(field) + direction);
        expect_as_comparing({list_comparator(compare_by_number, 0, descending)}, "number" + direction);
        for (int field : {4, 0xA})
            expect_as_comparing({list_comparator(compare_pair, field, descending)},
                                "pair " + std::to_string(field) + direction);

        const ability_name_order names(table, list, 0xA, 1);
        expect_as_comparing({list_comparator(compare_ability_names, 0xA, descending,
                                             reinterpret_cast<std::intptr_t>(&names))},
                            "ability names" + direction);
        expect_as_comparing({list_comparator(compare_ability_names, 0xA, descending, 0)},
                            "ability names without an order" + direction);

        const evolution_method_order methods(table, list, 0x1B);
        expect_as_comparing({list_comparator(compare_evolution_method, 0x1B, descending,
                                             reinterpret_cast<std::intptr_t>(&methods))},
                            "evolution method" + direction);
        expect_as_comparing({list_comparator(compare_evolution_method, 0x1B, descending, 0)},
                            "evolution method without parts" + direction);

        for (auto how : {pre_evolution_order::rule::by_field, pre_evolution_order::rule::by_number,
                         pre_evolution_order::rule::by_row, pre_evolution_order::rule::none}) {
            pre_evolution_order order;
            order.how = how;
            order.field = 0x20;
            order.remember_rows(list);
            expect_as_comparing({list_comparator(compare_pre_evolution, 0x1A, descending,
                                                 reinterpret_cast<std::intptr_t>(&order))},
                                "pre-evolution rule " + std::to_string(static_cast<int>(how)) + direction);
        }

        formatted_text_cache texts;
        expect_as_comparing({list_comparator(compare_entry_text, 0x140, descending,
                                             reinterpret_cast<std::intptr_t>(&texts))},
                            "entry text" + direction);
        expect_as_comparing({list_comparator(compare_entry_text, 0x140, descending, 0)},
                            "entry text without a cache" + direction);
    }
}

TEST_F(list_sort_keys_test, several_comparators_and_an_earlier_order_as_tie_break) {
    expect_as_comparing({list_comparator(compare_by_field, 0x20, 1), list_comparator(compare_pair, 4, 0)},
                        "field, then pair");
    expect_as_comparing({list_comparator(compare_pair, 4, 1), list_comparator(compare_pair, 0xA, 0)},
                        "two pairs");
    // More key parts than the key sort carries: the list compares records, with the same result.
    expect_as_comparing({list_comparator(compare_pair, 4, 0), list_comparator(compare_pair, 0xA, 1),
                         list_comparator(compare_by_field, 0x100, 0)},
                        "five parts");
    // A sort by names after one by a field keeps the field's order among equal names.
    list.sort({list_comparator(compare_by_field, 0x20, 0)});
    expect_as_comparing({list_comparator(compare_by_field, 0x100, 0)}, "names after a field");
}

}  // namespace
