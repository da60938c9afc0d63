// The index list on small hand-made tables: building, row access, finding, sorting and
// filtering with their exception guards.
#include "dex_list/index_list.h"

#include "dex/dex_table.h"
#include "tests/dex_list/small_tables.h"
#include "tests/support/capture_output.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using items = std::vector<std::int32_t>;

// The plain difference is the three-way answer: negative puts a first, 0 is a tie, and descending
// flips the sign. It needs keys whose difference fits in 32 bits, as the small ones in these tests
// do.
std::int32_t by_int(const dex_table& table, int a, int b, int key, bool descending, std::intptr_t) {
    const std::int32_t d = get_int(table, a, key) - get_int(table, b, key);
    return descending ? -d : d;
}

std::int32_t throws_late(const dex_table& table, int a, int b, int key, bool descending, std::intptr_t extra) {
    // Lets the sort move a few items first, so that a restore is really needed.
    static int calls = 0;
    // The first three calls answer as by_int and the fourth throws. The static count goes back to
    // 0 before the throw, so that a later sort again gets three good answers first.
    if (++calls > 3) {
        calls = 0;
        throw std::runtime_error("comparator failed");
    }
    return by_int(table, a, b, key, descending, extra);
}

bool int_equals(const dex_table& table, int record, int key, int value, std::intptr_t) {
    return get_int(table, record, key) == value;
}

// Goes by record number 3, not by the third call. In a reversed list of records 9 to 1 it throws
// on the seventh row, after six rows have been accepted.
bool throws_on_third(const dex_table&, int record, int, int, std::intptr_t) {
    if (record == 3)
        throw std::logic_error("predicate failed");
    return true;
}

class index_list_test : public ::testing::Test {
protected:
    void SetUp() override {
        // Rows hold records 1..9; field 0x20 is a sort key with ties, field 0x21 a tie-break.
        const char* names[] = {"Abra", "Bulbasaur", "ivysaur", "Caterpie", "bellsprout", "Kadabra", "Butterfree",
                               "Pidgey", "Zubat"};
        // Key 1 belongs to records 2, 4 and 7, key 2 to 3, 6 and 9, key 3 to 1, 5 and 8; the
        // orders expected below follow from these groups. Field 0x21 falls from 9 for record 1 to
        // 1 for record 9.
        const int key[] = {3, 1, 2, 1, 3, 2, 1, 3, 2};
        for (int i = 0; i < 9; ++i)
            add_record(table, i + 1, names[i], {{0x20, key[i]}, {0x21, 9 - i}});
        list.build_index(table, 2);
    }

    dex_table table;
    index_list list;
};

TEST(index_list_build, keeps_records_of_the_minimum_completeness_in_order) {
    dex_table table;
    add_record(table, 1, "Complete");
    set_string(table, 2, 0x100, "Only a name");  // no types: level 1
    add_record(table, 4, "Also complete");
    set_int(table, 5, 0x13, 10);                 // no name: level 1
    index_list list;
    list.build_index(table, 2);
    EXPECT_EQ(list.items(), (items{1, 4}));
    list.build_index(table, 1);
    EXPECT_EQ(list.items(), (items{1, 2, 4, 5}));
    // Records 0 and 3 were not written; they exist because writing record 5 made the table reach
    // that far.
    list.build_index(table, 0);
    EXPECT_EQ(list.items(), (items{0, 1, 2, 3, 4, 5})) << "level 0 also takes the empty slots";
}

TEST_F(index_list_test, rows_outside_the_list_read_as_no_record) {
    // One row before the list, the row just past its nine, and one far away: the bounds on both
    // sides must hold.
    for (int r : {-1, 9, 1000}) {
        EXPECT_EQ(list.item(r), -1);
        EXPECT_EQ(list.row_int(r, 0x20), 0);
        EXPECT_EQ(list.row_text(r, 0x100), "");
        EXPECT_EQ(list.row_list_size(r, 0x200), 0);
        EXPECT_EQ(list.row_entry_size(r, 0x200, 0), 0);
        EXPECT_EQ(list.row_list_value(r, 0x200, 0, 0), 0);
    }
    EXPECT_EQ(list.item(0), 1);
    EXPECT_EQ(list.row_text(8, 0x100), "Zubat");
    EXPECT_EQ(list.index_of(5), 4);
    EXPECT_EQ(list.index_of(42), -1);

    // A list that was given no table must answer as well. The empty text, which matches any row,
    // still finds nothing because there is no row to match.
    index_list empty;
    EXPECT_EQ(empty.count(), 0);
    EXPECT_EQ(empty.row_int(0, 0), 0);
    EXPECT_EQ(empty.find_text("", 0x100, 0), -1);
}

TEST_F(index_list_test, find_walks_from_the_start_row_and_wraps_around) {
    // Rows: 0 Abra, 1 Bulbasaur, 2 ivysaur, 3 Caterpie, 4 bellsprout, 5 Kadabra, 6 Butterfree,
    // 7 Pidgey, 8 Zubat.
    struct find_case {
        const char* text;
        int start;
        int expected;
    };
    // A match is a prefix without regard to case, and the start row itself is tried first. "bu"
    // from row 2 reaches Butterfree at 6, while "BU" from 7 wraps to Bulbasaur at 1. The empty
    // text matches at its start row, a text longer than the name does not match, and starts of -5
    // and 100 are accepted.
    const find_case cases[] = {
        {"bu", 0, 1},  {"bu", 2, 6},  {"BU", 7, 1},  {"b", 2, 4},     {"IVY", -5, 2},
        {"", 5, 5},    {"xyz", 0, -1}, {"Bulbasaurus", 0, -1}, {"zubat", 100, 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list.find_text(c.text, 0x100, c.start), c.expected) << c.text << " from " << c.start;

    EXPECT_EQ(list.find_value(2, 0x20, 0), 2);
    EXPECT_EQ(list.find_value(2, 0x20, 3), 5);
    EXPECT_EQ(list.find_value(2, 0x20, 9), 2) << "past the end wraps to the first match";
    EXPECT_EQ(list.find_value(7, 0x20, 0), -1);
}

TEST(index_list_find, the_example_of_two_names_beginning_with_bu) {
    dex_table table;
    const char* names[] = {"Abra", "Onix", "Butterfree", "Mew", "Eevee", "Ditto", "Seel", "Bulbasaur", "Zubat"};
    for (int i = 0; i < 9; ++i)
        add_record(table, i, names[i]);
    index_list list;
    // Record 0 is complete here, so it is listed too and each row number equals its record number.
    list.build_index(table, 2);
    EXPECT_EQ(list.find_text("bu", 0x100, 5), 7);
    EXPECT_EQ(list.find_text("bu", 0x100, 8), 2);
}

TEST_F(index_list_test, sort_is_stable_so_an_earlier_order_survives_as_tie_break) {
    list.sort({list_comparator(by_int, 0x21, 0)});  // tie-break field: reverses the rows
    EXPECT_EQ(list.items(), (items{9, 8, 7, 6, 5, 4, 3, 2, 1}));
    // The rows enter as 9 down to 1, so the ties of key 1 come out as 7, 4, 2. An unstable sort
    // could return them in another order.
    list.sort({list_comparator(by_int, 0x20, 0)});
    EXPECT_EQ(list.items(), (items{7, 4, 2, 9, 6, 3, 8, 5, 1}));
    list.sort({list_comparator(by_int, 0x20, 1)});  // descending; equal keys keep their order
    EXPECT_EQ(list.items(), (items{8, 5, 1, 9, 6, 3, 7, 4, 2}));
}

TEST_F(index_list_test, comparators_are_asked_in_order_until_one_answers) {
    // Field 0x20 decides first; its ties go to 0x21 descending, which means ascending record
    // numbers: 2, 4, 7 for key 1.
    list.sort({list_comparator(by_int, 0x20, 0), list_comparator(by_int, 0x21, 1)});
    EXPECT_EQ(list.items(), (items{2, 4, 7, 3, 6, 9, 1, 5, 8}));
    list.sort({});
    EXPECT_EQ(list.items(), (items{2, 4, 7, 3, 6, 9, 1, 5, 8})) << "no comparator: all equal, nothing moves";
}

TEST(index_list_sort, gives_the_insertion_sort_order_at_every_length) {
    // Keys with many ties and a second comparator for some of them, at lengths around the
    // sort's run and merge boundaries; the expected order is a plain insertion sort's.
    for (int n : {0, 1, 2, 7, 8, 9, 16, 17, 31, 64, 100, 257}) {
        dex_table table;
        items start;
        // The seed depends on the length alone, so each run repeats the same keys; the unsigned
        // arithmetic wraps by definition. Five values for one field and three for the other force
        // many ties.
        unsigned seed = 12345u + static_cast<unsigned>(n);
        for (int r = 0; r < n; ++r) {
            seed = seed * 1103515245u + 12345u;
            add_record(table, r, "Mon", {{0x20, static_cast<int>((seed >> 16) % 5)}, {0x21, static_cast<int>((seed >> 8) % 3)}});
            start.push_back(r);
        }
        for (bool descending : {false, true}) {
            const std::vector<list_comparator> comparators{list_comparator(by_int, 0x20, descending ? 1 : 0),
                                                           list_comparator(by_int, 0x21, 0)};
            index_list list;
            list.assign(table, start);
            list.reverse();  // an input order that is not the record order
            items expected = list.items();
            // Moves an item back while it is strictly less than the one before it. Equal items
            // stay in place, which makes this reference order stable.
            for (std::size_t i = 1; i < expected.size(); ++i)
                for (std::size_t j = i; j > 0 && compare_records(table, expected[j], expected[j - 1], comparators) < 0; --j)
                    std::swap(expected[j], expected[j - 1]);
            list.sort(comparators);
            EXPECT_EQ(list.items(), expected) << n << " rows, descending " << descending;
        }
    }
}

TEST_F(index_list_test, a_throwing_comparator_leaves_the_list_as_it_was) {
    // Reversed first, so that a list restored to record order instead of its order before the sort
    // would be noticed.
    list.reverse();
    const items before = list.items();
    capture_output out;
    list.sort({list_comparator(throws_late, 0x20, 0)});
    EXPECT_EQ(list.items(), before);
    EXPECT_EQ(out.infos, "--DEX: Chyba!! Pri razeni seznamu dosno k vyjimce! Seznam nebyl serazen!\n");
}

TEST_F(index_list_test, filter_keeps_matching_rows_in_their_order) {
    list.reverse();
    list.filter({list_predicate(int_equals, 0x20, 1)});
    EXPECT_EQ(list.items(), (items{7, 4, 2}));
    // Filters add up: this one sees just 7, 4 and 2, and a row must satisfy both predicates. Field
    // 0x21 is 6 for record 4 alone (9 - 3).
    list.filter({list_predicate(int_equals, 0x20, 1), list_predicate(int_equals, 0x21, 6)});
    EXPECT_EQ(list.items(), (items{4}));
    // No row with key 3 is left from the earlier filters, so the list becomes empty instead of
    // finding records 1, 5 and 8 again.
    list.filter({list_predicate(int_equals, 0x20, 3)});
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.find_text("", 0x100, 0), -1);
}

TEST_F(index_list_test, a_throwing_predicate_leaves_the_list_as_it_was) {
    list.reverse();
    const items before = list.items();
    // Must exist before the filter runs, as it collects the message written when the exception is
    // caught.
    capture_output out;
    list.filter({list_predicate(throws_on_third, 0, 0)});
    EXPECT_EQ(list.items(), before);
    EXPECT_EQ(out.infos, "--DEX: Chyba!! Pri hledani v seznamu dosno k vyjimce! Seznam nebyl prohledan!\n");
}

}  // namespace
