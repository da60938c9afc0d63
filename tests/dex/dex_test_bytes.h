// Hand-made Dex parts for the tests: a header built from its fields and a payload in hex.
#pragma once

#include <cstdint>
#include <string>

// "01 02 ff" -> the three bytes; blanks are ignored.
inline std::string hex_bytes(const std::string& hex) {
    std::string out;
    int high = -1;
    for (char c : hex) {
        int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (v < 0)
            continue;
        if (high < 0) {
            high = v;
        } else {
            out += static_cast<char>(high * 16 + v);
            high = -1;
        }
    }
    return out;
}

inline void put_be(std::string& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A part: kind, 24-bit field, first record, count, the three tag bytes (for "MV" the third is
// the move width), the parameter byte, then the payload.
inline std::string dex_part(int kind, std::uint32_t field, std::int32_t first, std::int32_t count, const std::string& tag3,
                            int parameter, const std::string& payload_hex) {
    std::string out;
    put_be(out, static_cast<std::uint32_t>(kind), 1);
    put_be(out, field, 3);
    put_be(out, static_cast<std::uint32_t>(first), 4);
    put_be(out, static_cast<std::uint32_t>(count), 4);
    out += tag3.substr(0, 3);
    out += static_cast<char>(parameter);
    return out + hex_bytes(payload_hex);
}

// The "MV" tag with its move width in the third tag byte.
inline std::string mv_tag(int width) { return std::string("MV") + static_cast<char>(width); }
