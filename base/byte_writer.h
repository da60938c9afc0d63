// The writing side of the big-endian formats that byte_reader reads: the data compilers and
// the tests append numbers with these, so that every format spells its byte order once.
#pragma once

#include <cstdint>
#include <string>

// The low 16 bits of `value`, most significant byte first.
inline void put_be16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value >> 8 & 0xFF);
    out += static_cast<char>(value & 0xFF);
}

// The 32 bits of `value`, most significant byte first.
inline void put_be32(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value >> 24 & 0xFF);
    out += static_cast<char>(value >> 16 & 0xFF);
    out += static_cast<char>(value >> 8 & 0xFF);
    out += static_cast<char>(value & 0xFF);
}
