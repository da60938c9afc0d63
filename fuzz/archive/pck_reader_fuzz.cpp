// Fuzz target: any bytes as an archive, read from memory as a file would be. The reader must
// never crash, leak or make an allocation beyond the format's limit of 16,777,215 bytes a part,
// the cache must hand back the same contents for a second load, and a part's head must be the
// start of its contents.
#include "archive/bad_file_registry.h"
#include "archive/pck_reader.h"
#include "base/output_channel.h"
#include "base/quiet_output.h"

#include <cstdint>
#include <string>

namespace {

void check(bool condition) {
    if (!condition)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static quiet_output quiet;
    output = &quiet;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bad_files() = bad_file_registry{};
    pck_table table;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    int handle = table.open_memory("f.pck", bytes, PCK_MODE_DEFLATED, 3);
    if (handle < 0)
        return 0;
    int count = table.part_count(handle, 3);
    check(count >= 1 && count <= static_cast<int>(pck_max_parts));
    // Every part goes through the same code: a few of them, the last one and the ones just
    // outside the range cover it, and keep each input fast.
    const int parts[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, count - 1, count};
    for (int part : parts) {
        // A head is the start of what the load gives, read on its own before the load.
        const std::string head = table.part_head(handle, part, 16);
        check(head.size() <= 16);
        const std::string* first = table.load_part(handle, part, 3);
        if (first)
            check(first->compare(0, head.size(), head) == 0);
        if (part < 0 || part >= count) {
            check(first == nullptr);
            continue;
        }
        if (first) {
            check(first->size() <= pck_max_part_size);
            check(table.load_part(handle, part, 3) == first);
        }
        // One part at a time in memory, however many parts the file claims.
        table.forget_part(handle, part);
    }
    table.close(handle, 3);
    check(table.part_count(handle + 1, 3) == 0);
    return 0;
}
