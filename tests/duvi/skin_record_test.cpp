// Template headers and records read from hand-made bytes, and the limits of an element.
#include "duvi/skin_record.h"
#include "tests/duvi/template_bytes.h"

#include <gtest/gtest.h>

namespace {

// Bytes built by the template helpers go through the readers and come back as fields, a record
// count or a verdict on limits. A part is a 32-byte header followed by 32-byte records, so the
// first record is read at skin_header_size. Values such as 258 (0x0102) have unlike bytes, which
// exposes a reversed byte order.
TEST(skin_record, header_and_record_fields_are_big_endian) {
    std::string part = template_bytes(300, 4000, {{.tpe = 3, .ali = 9, .opt = 2, .bf = 1, .bp = 258, .mf = 3,
                                                   .mp = 4, .pf = 5, .pp = 6, .lw = 1000, .lh = 7, .x = 8,
                                                   .y = 9, .w = 10, .h = 11, .id4 = "LIST"}},
                                      "Caption");
    skin_header h = read_skin_header(bytes_of(part));
    EXPECT_EQ(h.width, 300);
    EXPECT_EQ(h.height, 4000);
    EXPECT_EQ(h.title, "Caption");
    skin_record r = read_skin_record(bytes_of(part) + skin_header_size);
    EXPECT_EQ(r.tpe, 3);
    EXPECT_EQ(r.ali, 9);
    EXPECT_EQ(r.opt, 2);
    EXPECT_EQ(r.bp, 258);
    EXPECT_EQ(r.lw, 1000);
    EXPECT_EQ(r.h, 11);
    EXPECT_STREQ(r.id4, "LIST");
}

// Sixteen characters fill the title field and leave no room for a NUL, so the reader must stop at
// the field's size and drop G and H.
TEST(skin_record, a_title_without_nul_is_used_whole) {
    std::string part = template_header_bytes(1, 1, "0123456789ABCDEFGH");
    EXPECT_EQ(read_skin_header(bytes_of(part)).title, "0123456789ABCDEF");
}

TEST(skin_record, only_whole_records_after_the_header_count) {
    // The remainder is rounded down: 95 leaves 63 bytes after the header, which is one record.
    // Lengths below 32 must not give a negative count.
    const std::pair<std::size_t, int> cases[] = {{0, 0}, {31, 0}, {32, 0}, {63, 0}, {64, 1}, {95, 1}, {96, 2}};
    for (auto [length, count] : cases)
        EXPECT_EQ(skin_record_count(length), count) << length;
}

TEST(skin_record, limits_of_an_element_in_a_100_by_50_container) {
    struct limit_case {
        const char* what;
        skin_record r;
        bool accepted;
    };
    auto with = [](auto change) {
        skin_record r;
        change(r);
        return r;
    };
    // Each row after the first changes one field of an all-zero record, so a refusal comes from
    // that field alone. y = 61 fails because 50 + 10 is the furthest accepted.
    const limit_case cases[] = {
        {"all zero", {}, true},
        {"tpe 255", with([](skin_record& r) { r.tpe = 255; }), true},
        {"tpe 256", with([](skin_record& r) { r.tpe = 256; }), false},
        {"pp 256", with([](skin_record& r) { r.pp = 256; }), false},
        {"lw 4000", with([](skin_record& r) { r.lw = 4000; }), true},
        {"lh 4001", with([](skin_record& r) { r.lh = 4001; }), false},
        {"x at width + 10", with([](skin_record& r) { r.x = 110; }), true},
        {"x at width + 11", with([](skin_record& r) { r.x = 111; }), false},
        {"y at height + 11", with([](skin_record& r) { r.y = 61; }), false},
        {"w at width + 11", with([](skin_record& r) { r.w = 111; }), false},
        {"h at height + 10", with([](skin_record& r) { r.h = 60; }), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(skin_record_in_limits(c.r, 100, 50), c.accepted) << c.what;
}

}  // namespace
