// The BASE part of "lang.pck": where the language module's name is stored, and its checks.
#pragma once

#include <string>
#include <string_view>

enum class base_part_status {
    ok,
    too_short,    // check 1: fewer than 20 bytes
    bad_offset,   // check 2: the name's offset lies before the part or past its end
    unsafe_name,  // the name would leave the program folder (a path separator or "..")
};

struct base_part_result {
    base_part_status status = base_part_status::too_short;
    std::string name;  // the module's base name, without the library suffix
};

// Reads the module name: a 32-bit big-endian N at offset 16, the name from offset N + 4 up to
// the first NUL byte or the end of the part.
base_part_result read_base_part(std::string_view part);

// True when `name` names a file inside the program folder: no '/', no '\\', no "..".
bool is_safe_module_name(std::string_view name);

// The bytes of a BASE part naming `name` (N = 16, the name at offset 20, a closing NUL).
std::string make_base_part(std::string_view name);
