// Reading and writing the BASE part of "lang.pck".
#include "lang/base_part.h"

#include "base/byte_reader.h"

#include <cstdint>

namespace {

constexpr std::size_t base_part_min_size = 20;
constexpr std::size_t base_part_offset_field = 16;
// Sixteen bytes the program never reads; the writer fills them with a readable tag.
constexpr char base_part_tag[16] = {'D', 'U', 'V', 'I', ' ', 'l', 'a', 'n', 'g', 'u', 'a', 'g', 'e', ' ', '1', '\0'};

}  // namespace

base_part_result read_base_part(std::string_view part) {
    base_part_result result;
    if (part.size() < base_part_min_size) {
        result.status = base_part_status::too_short;
        return result;
    }
    std::uint32_t raw = byte_reader(part).u32_or(base_part_offset_field);
    // N is signed; N + 4 is computed wide so that no value can wrap around.
    std::int64_t offset = std::int64_t{static_cast<std::int32_t>(raw)} + 4;
    if (offset < 0 || offset > static_cast<std::int64_t>(part.size())) {
        result.status = base_part_status::bad_offset;
        return result;
    }
    std::string_view rest = part.substr(static_cast<std::size_t>(offset));
    std::size_t end = rest.find('\0');
    std::string_view name = end == std::string_view::npos ? rest : rest.substr(0, end);
    if (!is_safe_module_name(name)) {
        result.status = base_part_status::unsafe_name;
        return result;
    }
    result.status = base_part_status::ok;
    result.name = std::string(name);
    return result;
}

bool is_safe_module_name(std::string_view name) {
    return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

std::string make_base_part(std::string_view name) {
    std::string part(base_part_tag, sizeof base_part_tag);
    part += std::string("\0\0\0\x10", 4);
    part += name;
    part += '\0';
    return part;
}
