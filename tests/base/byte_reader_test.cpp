// The big-endian byte reader: every width, the end of the data, offsets that would wrap.
#include "base/byte_reader.h"
#include "base/byte_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

// Reads values at chosen offsets of six fixed bytes, so each expected number can be read off the
// literal. One test checks the values, one checks that has and the reading calls agree on where
// the data ends, and the last feeds the writer's output back to the reader.
const std::string bytes("\x12\x34\x56\x78\xFF\xFE", 6);

TEST(byte_reader, reads_each_width_most_significant_byte_first) {
    const byte_reader r(bytes);
    EXPECT_EQ(r.u8_or(4), 0xFFu);
    EXPECT_EQ(r.u16_or(0), 0x1234u);
    EXPECT_EQ(r.u24_or(1), 0x345678u);
    EXPECT_EQ(r.u32_or(2), 0x5678FFFEu);
    EXPECT_EQ(r.s32_or(2), 0x5678FFFE);
    EXPECT_EQ(byte_reader("\xFF\xFF\xFF\xFE", 4).s32_or(0), -2);
}

TEST(byte_reader, refuses_every_read_that_reaches_past_the_end) {
    const byte_reader r(bytes);
    constexpr std::size_t huge = std::numeric_limits<std::size_t>::max();
    struct row {
        std::size_t at;
        std::size_t width;
        bool inside;
    };
    // Each width has its last fitting offset and the one after it. At the huge offsets a check by
    // adding would wrap: huge - 1 plus 4 gives 2, which looks inside the six bytes.
    const row rows[] = {{5, 1, true}, {6, 1, false}, {4, 2, true}, {5, 2, false}, {3, 3, true},
                        {4, 3, false}, {2, 4, true}, {3, 4, false}, {huge, 1, false}, {huge - 1, 4, false}};
    for (const row& c : rows) {
        SCOPED_TRACE(testing::Message() << "at " << c.at << ", width " << c.width);
        // 7 is a marker that a refused read must leave alone; the narrower locals start with it
        // too and are copied back here.
        std::uint32_t value = 7;
        bool read = false;
        if (c.width == 1) {
            std::uint8_t v = 7;
            read = r.u8(c.at, v);
            value = v;
        } else if (c.width == 2) {
            std::uint16_t v = 7;
            read = r.u16(c.at, v);
            value = v;
        } else {
            read = c.width == 3 ? r.u24(c.at, value) : r.u32(c.at, value);
        }
        EXPECT_EQ(read, c.inside);
        EXPECT_EQ(r.has(c.at, c.width), c.inside);
        if (!c.inside) {
            EXPECT_EQ(value, 7u) << "a refused read leaves the value alone";
        }
    }
    EXPECT_EQ(r.u32_or(4, 99), 99u);
    EXPECT_EQ(byte_reader(nullptr, 0).u8_or(0, 5), 5u);
}

TEST(byte_writer, writes_what_the_reader_reads) {
    std::string out;
    put_be16(out, 0xBEEF);
    put_be32(out, 0xCAFEF00D);
    ASSERT_EQ(out.size(), 6u);
    const byte_reader r(out);
    EXPECT_EQ(r.u16_or(0), 0xBEEFu);
    EXPECT_EQ(r.u32_or(2), 0xCAFEF00Du);
}

}  // namespace
