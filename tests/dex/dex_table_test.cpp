// The Dex table accessors and the completeness level.
#include "dex/dex_table.h"

#include <gtest/gtest.h>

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
