// The icon archive's frame table: hand-made bytes, what they decode to, and the malformed
// tables in the same list.
#include "ovui/sprite_table.h"

#include <gtest/gtest.h>

namespace {

// Keeps zero bytes, at which a string made from a plain literal would end.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

// Split in two because A is a hex digit and would be read as part of the escape before it.
const std::string head = "\xA5" "ANI";

struct table_case {
    const char* what;
    std::string data;
    bool ok;
    std::vector<sprite_animation> entries;
};

TEST(SpriteTable, DecodesWholeTablesAndRefusesTheRest) {
    // Numbers of two bytes have the high one first: species 0, 25 is 25, and the second frame's 1,
    // 145 is 256 + 145 = 401.
    const std::string pikachu = bytes({0, 25, 0, 0, 0, 2, 0, 25, 0, 10, 1, 145, 0, 20});
    const std::string deoxys = bytes({1, 130, 1, 3, 'a', 't', 'k', 0, 1, 1, 146, 0, 6});
    // In the limit rows 16, 1 stands for 4097 entries and 4, 1 for 1025 frames. The cut row keeps
    // 12 of the entry's 14 bytes, so its second frame is half there.
    const std::vector<table_case> cases = {
        {"no entries", head + bytes({0, 0, 0, 0}), true, {}},
        {"a plain sprite and a form", head + bytes({0, 0, 0, 2}) + pikachu + deoxys, true,
         {{25, 0, "", {{25, 10}, {401, 20}}}, {386, 1, "atk", {{402, 6}}}}},
        {"shorter than the head", head + bytes({0, 0, 0}), false, {}},
        {"wrong magic", "\xA5" "ANO" + bytes({0, 0, 0, 0}), false, {}},
        {"more entries than the limit", head + bytes({0, 0, 16, 1}), false, {}},
        {"an entry missing", head + bytes({0, 0, 0, 2}) + pikachu, false, {}},
        {"cut inside the frames", head + bytes({0, 0, 0, 1}) + pikachu.substr(0, 12), false, {}},
        {"bytes left over", head + bytes({0, 0, 0, 1}) + pikachu + bytes({0}), false, {}},
        {"species 0", head + bytes({0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1}), false, {}},
        {"no frames", head + bytes({0, 0, 0, 1, 0, 25, 0, 0, 0, 0}), false, {}},
        {"a name longer than 32", head + bytes({0, 0, 0, 1, 0, 25, 1, 33}) + std::string(33, 'x') + bytes({0, 1, 0, 1, 0, 1}),
         false, {}},
        {"more frames than the limit", head + bytes({0, 0, 0, 1, 0, 25, 0, 0, 4, 1}), false, {}},
    };
    for (const table_case& c : cases) {
        // The stale entry must go in both outcomes: a refused table leaves the list empty, a good
        // one replaces it.
        std::vector<sprite_animation> out{{1, 0, "stale", {{1, 1}}}};
        EXPECT_EQ(decode_sprite_table(reinterpret_cast<const std::uint8_t*>(c.data.data()), c.data.size(), out), c.ok)
            << c.what;
        EXPECT_EQ(out, c.entries) << c.what;
        if (c.ok) {
            // Encoding the decoded entries must give back the same bytes.
            EXPECT_EQ(encode_sprite_table(out), c.data) << c.what;
        }
    }
    std::vector<sprite_animation> out;
    EXPECT_FALSE(decode_sprite_table(nullptr, 0, out));
}

}  // namespace
