// Fuzz target: any bytes as the BASE part of "lang.pck". The reader must never crash, and a
// name it accepts must stay inside the program folder and end before any NUL.
#include "lang/base_part.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

void check(bool condition) {
    if (!condition)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view part(reinterpret_cast<const char*>(data), size);
    base_part_result result = read_base_part(part);
    if (result.status == base_part_status::ok) {
        check(size >= 20);
        check(is_safe_module_name(result.name));
        check(result.name.find('\0') == std::string::npos);
        check(result.name.size() <= size);
        check(read_base_part(make_base_part(result.name)).name == result.name);
    } else {
        check(result.name.empty());
        check(result.status != base_part_status::too_short || size < 20);
    }
    return 0;
}
