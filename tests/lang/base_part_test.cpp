// The BASE part of "lang.pck": its two checks and the module name it yields.
#include "lang/base_part.h"

#include <gtest/gtest.h>

namespace {

// A BASE part with N at offset 16 and `tail` from offset 20 on.
std::string base_part(std::uint32_t n, const std::string& tail) {
    // Filler that a name reaches only when N + 4 falls below 16; the N = -4 case expects to see
    // it.
    std::string part(16, 'x');
    // N is stored high byte first; each cast keeps the low 8 bits of the shifted value.
    part += static_cast<char>(n >> 24);
    part += static_cast<char>(n >> 16);
    part += static_cast<char>(n >> 8);
    part += static_cast<char>(n);
    return part + tail;
}

struct base_case {
    const char* what;
    std::string part;
    base_part_status status;
    const char* name;
};

TEST(base_part, checks_and_names) {
    using std::string_literals::operator""s;
    // The name starts at N + 4 and runs to the first NUL or the end of the part. With the tail
    // "ab" the part has 22 bytes: N = 18 gives offset 22, the end, and an empty name, while N = 19
    // gives 23 and fails. Nineteen bytes are too short because N itself takes bytes 16 to 19. The
    // s suffix keeps what follows an embedded NUL, which a plain literal would lose.
    const base_case cases[] = {
        {"19 bytes fail check 1", std::string(19, '\0'), base_part_status::too_short, ""},
        {"the name at offset 20", base_part(16, "cz\0junk"s), base_part_status::ok, "cz"},
        {"a name up to the end of the part", base_part(16, "lang_en"), base_part_status::ok, "lang_en"},
        {"an offset right at the end gives an empty name", base_part(18, "ab"), base_part_status::ok, ""},
        {"N = -4 reads from the first byte", base_part(0xFFFFFFFCu, "\0"s), base_part_status::ok,
         "xxxxxxxxxxxxxxxx\xFF\xFF\xFF\xFC"},
        {"N + 4 past the end", base_part(19, "ab"), base_part_status::bad_offset, ""},
        {"N + 4 negative", base_part(0xFFFFFFFBu, "ab"), base_part_status::bad_offset, ""},
        {"N at its largest does not wrap", base_part(0x7FFFFFFFu, "ab"), base_part_status::bad_offset, ""},
        {"a parent folder", base_part(16, "../lang"), base_part_status::unsafe_name, ""},
        {"a sub-folder", base_part(16, "sub/lang"), base_part_status::unsafe_name, ""},
        {"a backslash", base_part(16, "sub\\lang"), base_part_status::unsafe_name, ""},
        {"an absolute path", base_part(16, "/tmp/lang"), base_part_status::unsafe_name, ""},
        {"dots inside a name", base_part(16, "a..b"), base_part_status::unsafe_name, ""},
        {"a separator after the NUL is not part of the name", base_part(16, "cz\0/x"s), base_part_status::ok, "cz"},
    };
    for (const base_case& c : cases) {
        base_part_result result = read_base_part(c.part);
        EXPECT_EQ(result.status, c.status) << c.what;
        // Compared after failures too: a rejected part must yield an empty name, not the text that
        // was refused.
        EXPECT_EQ(result.name, c.name) << c.what;
    }
}

TEST(base_part, written_part_reads_back) {
    base_part_result result = read_base_part(make_base_part("lang_cz"));
    EXPECT_EQ(result.status, base_part_status::ok);
    EXPECT_EQ(result.name, "lang_cz");
}

}  // namespace
