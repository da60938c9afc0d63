// The Dex table accessors and the completeness level.
#include "dex/dex_table.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace {

TEST(dex_table, missing_things_read_as_nothing) {
    dex_table table;
    set_int(table, 3, 4, 9);
    set_list_value(table, 3, 0x200, 1, 2, 7);
    EXPECT_EQ(record_count(table), 4);  // empty slots 0..2 count too
    EXPECT_EQ(get_int(table, 2, 4), 0);
    EXPECT_EQ(get_int(table, 4, 4), 0);
    EXPECT_EQ(get_int(table, -1, 4), 0);
    EXPECT_EQ(get_int(table, 3, 5), 0);
    EXPECT_EQ(get_int(table, 3, -5), 0);
    EXPECT_EQ(get_string(table, 3, 0x100), "");
    EXPECT_EQ(get_string(table, 99, 0x100), "");
    EXPECT_EQ(list_size(table, 3, 0x200), 2);
    EXPECT_EQ(entry_size(table, 3, 0x200, 0), 0);  // grown entries are empty
    EXPECT_EQ(entry_size(table, 3, 0x200, 1), 3);
    EXPECT_EQ(get_list_value(table, 3, 0x200, 1, 0), 0);
    EXPECT_EQ(get_list_value(table, 3, 0x200, 1, 2), 7);
    EXPECT_EQ(get_list_value(table, 3, 0x200, 1, 3), 0);
    EXPECT_EQ(get_list_value(table, 3, 0x200, -1, 0), 0);
    EXPECT_EQ(get_list_value(table, 3, 0x200, 1, -1), 0);
    EXPECT_EQ(list_size(table, 3, 0x201), 0);
}

TEST(dex_table, negative_positions_store_nothing) {
    dex_table table;
    set_int(table, -1, 0, 1);
    set_string(table, -2, 0x100, "x");
    set_list_value(table, 0, 0x200, -1, 0, 1);
    set_list_value(table, 0, 0x200, 0, -1, 1);
    EXPECT_EQ(record_count(table), 0);
    EXPECT_EQ(list_size(table, 0, 0x200), 0);
}

// The bulk store of a part's run of ints stores exactly what set_int stores value by value:
// the same records in the same slots, the same int arrays, far ids and flags, and nothing for
// records out of range or a negative field; over a table that already holds other fields.
TEST(dex_table, set_ints_stores_what_set_int_stores) {
    const struct {
        const char* what;
        std::int64_t first;
        int field;
        int count;
    } cases[] = {
        {"a run from 0", 0, 4, 5},
        {"a run past the records already made", 3, 0x1E, 6},
        {"a field past the usual ones", 1, 0x40, 3},
        {"the last dense field and the first far one", 2, 0xFF, 2},
        {"a far field", 2, 0x100, 2},
        {"a far field without a flag", 2, 0x1234, 2},
        {"a negative start", -2, 3, 4},
        {"a run past the last record number", dex_max_records - 2, 3, 4},
        {"a run wholly out of range", dex_max_records, 3, 2},
        {"a run wholly below 0", -5, 3, 2},
        {"a negative field", 0, -1, 3},
        {"no values", 1, 3, 0},
    };
    for (const auto& c : cases) {
        dex_table one_by_one;
        dex_table bulk;
        for (dex_table* table : {&one_by_one, &bulk}) {
            set_int(*table, 2, 0, 11);
            set_string(*table, 4, 0x100, "x");
        }
        std::vector<std::int32_t> values;
        for (int i = 0; i < c.count; ++i)
            values.push_back(i * 1000 - 7);
        for (int i = 0; i < c.count; ++i)
            if (c.first + i >= INT_MIN && c.first + i <= INT_MAX)
                set_int(one_by_one, static_cast<int>(c.first + i), c.field, values[static_cast<std::size_t>(i)]);
        set_ints(bulk, c.first, c.field, values);
        ASSERT_EQ(bulk.record_count(), one_by_one.record_count()) << c.what;
        for (int r = 0; r < bulk.record_count(); ++r) {
            const dex_record* a = one_by_one.record(r);
            const dex_record* b = bulk.record(r);
            ASSERT_EQ(a == nullptr, b == nullptr) << c.what << " record " << r;
            if (!a)
                continue;
            EXPECT_EQ(a->ints, b->ints) << c.what << " record " << r;
            EXPECT_EQ(a->far_ints, b->far_ints) << c.what << " record " << r;
            EXPECT_EQ(a->strings, b->strings) << c.what << " record " << r;
            EXPECT_EQ(a->present, b->present) << c.what << " record " << r;
            // The same place in the blocks: records are made in the same order.
            EXPECT_EQ(a - one_by_one.record(2), b - bulk.record(2)) << c.what << " record " << r;
        }
    }
}

// Sets every field that counts for completeness, then takes away `missing`.
int level_without(std::initializer_list<int> missing) {
    dex_table table;
    set_string(table, 1, 0x100, "Name");
    for (int f = 0; f <= 0x1D; ++f)
        if (std::find(missing.begin(), missing.end(), f) == missing.end())
            set_int(table, 1, f, 0);
    return completeness(table, 1);
}

TEST(dex_table, completeness_levels) {
    dex_table table;
    EXPECT_EQ(completeness(table, 0), 0);
    EXPECT_EQ(level_without({}), 6);
    EXPECT_EQ(level_without({0x1D}), 5);
    EXPECT_EQ(level_without({0x1A}), 3);
    EXPECT_EQ(level_without({3}), 3);
    EXPECT_EQ(level_without({0x12, 0x1D}), 3);
    EXPECT_EQ(level_without({5}), 1);
    EXPECT_EQ(level_without({0x18}), 1);
    set_int(table, 2, 4, 1);  // a record with almost nothing
    EXPECT_EQ(completeness(table, 2), 1);
    // A name alone is not enough: without a name the level is 1 whatever else is there.
    dex_table unnamed;
    for (int f = 0; f <= 0x1D; ++f)
        set_int(unnamed, 1, f, 1);
    EXPECT_EQ(completeness(unnamed, 1), 1);
}

TEST(dex_table, list_fields_never_count_as_present) {
    dex_table table;
    set_list_value(table, 0, 0x10, 0, 0, 1);  // a list stored under an int id
    EXPECT_FALSE(table.record(0)->present.test(0x10));
}

}  // namespace
