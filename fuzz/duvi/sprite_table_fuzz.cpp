// Any bytes as the icon archive's frame table: a table is refused or read whole, and a table
// that is read writes back to the same bytes.
#include "ovui/sprite_table.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<sprite_animation> entries;
    if (!decode_sprite_table(data, size, entries)) {
        if (!entries.empty())
            std::abort();
        return 0;
    }
    const std::string again = encode_sprite_table(entries);
    if (again.size() != size || std::memcmp(again.data(), data, size) != 0)
        std::abort();
    return 0;
}
