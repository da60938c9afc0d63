// The breeding rule over egg groups and genders, on hand-made records.
#include "dex/dex_table.h"
#include "dex_window/can_breed.h"

#include <gtest/gtest.h>

namespace {

// Tabulates the breeding rule: a row describes two partners by egg groups and gender flags, and
// they are stored as records 1 and 2 of a table before can_breed is asked. The flags say which
// genders a species has, so both true fits either role and both false is genderless. A second test
// asks about records that were never stored.
struct breeder {
    int group1, group2;
    bool male, female;
};

TEST(can_breed, egg_groups_and_genders) {
    struct case_ {
        const char* what;
        breeder p, q;
        bool expected;
    };
    const case_ cases[] = {
        {"same first group, both genders", {5, 0, true, true}, {5, 0, true, true}, true},
        {"p's first group is q's second", {5, 0, true, true}, {2, 5, true, true}, true},
        {"p's second group is q's first", {2, 5, true, true}, {5, 0, true, true}, true},
        {"only the second groups agree", {2, 5, true, true}, {3, 5, true, true}, true},
        {"no group in common", {2, 0, true, true}, {3, 0, true, true}, false},
        {"second groups both 0 do not count", {2, 0, true, true}, {3, 0, true, true}, false},
        {"group 15 never breeds", {15, 0, true, true}, {15, 0, true, true}, false},
        {"group 15 against group 13", {13, 0, false, false}, {15, 0, true, true}, false},
        {"group 13 with any other group", {13, 0, false, false}, {7, 0, false, true}, true},
        {"another group with group 13", {7, 0, true, false}, {13, 0, false, false}, true},
        {"group 13 with group 13", {13, 0, false, false}, {13, 0, false, false}, false},
        {"genderless partner", {5, 0, true, true}, {5, 0, false, false}, false},
        {"two males", {5, 0, true, false}, {5, 0, true, false}, false},
        {"two females", {5, 0, false, true}, {5, 0, false, true}, false},
        {"a male and a female", {5, 0, true, false}, {5, 0, false, true}, true},
    };
    for (const case_& c : cases) {
        // A new table per row keeps fields of an earlier case from deciding a later one.
        dex_table table;
        auto store = [&table](int record, const breeder& b) {
            set_int(table, record, 0xE, b.group1);
            set_int(table, record, 0xF, b.group2);
            set_int(table, record, 0x11, b.male ? 1 : 0);
            set_int(table, record, 0x12, b.female ? 1 : 0);
        };
        store(1, c.p);
        store(2, c.q);
        // EXPECT lets the loop go on after a mismatch, so the row's text is needed to tell which
        // case failed.
        EXPECT_EQ(can_breed(table, 1, 2), c.expected) << c.what;
    }
}

TEST(can_breed, records_that_do_not_exist_cannot_breed) {
    dex_table table;
    // A negative record number must be refused; the next check uses ordinary numbers, which the
    // empty table does not hold.
    EXPECT_FALSE(can_breed(table, -1, 5));
    EXPECT_FALSE(can_breed(table, 1, 2));
}

}  // namespace
