// The binary records of window and region templates, read into plain values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Both kinds of template are a 32-byte header followed by 32-byte records; every number is
// an unsigned 16-bit big-endian value.
inline constexpr int skin_header_size = 32;
inline constexpr int skin_record_size = 32;
// Largest container width or height, and the largest `lw`/`lh` of an element.
inline constexpr int skin_size_limit = 4000;
// Largest `tpe`, `bf`, `bp`, `mf`, `mp`, `pf` and `pp` of an element.
inline constexpr int skin_field_limit = 255;
// How far an element may reach past its container's width or height.
inline constexpr int skin_position_slack = 10;

struct skin_header {
    int width = 0;
    int height = 0;
    std::string title;  // up to its first NUL, at most 16 characters
};

// One element (window template) or shape (region template). The field names are those the
// template log lines print.
struct skin_record {
    int tpe = 0;
    int ali = 0;
    int opt = 0;
    int bf = 0;
    int bp = 0;
    int mf = 0;
    int mp = 0;
    int pf = 0;
    int pp = 0;
    int lw = 0;
    int lh = 0;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    char id4[5] = {0, 0, 0, 0, 0};
};

// The header of a template part of at least `skin_header_size` bytes.
skin_header read_skin_header(const std::uint8_t* data);
// The record that starts at `p` (32 bytes must be readable).
skin_record read_skin_record(const std::uint8_t* p);
// How many whole records follow the header in a part of `length` bytes.
int skin_record_count(std::size_t length);
// A field of an element record above its limit: its name, value and limit.
struct skin_limit_breach {
    const char* field = nullptr;  // null when every field keeps its limit
    int value = 0;
    int limit = 0;
};
// The first field of `r`, in record order, above the limit it must keep inside a container of
// the given size.
skin_limit_breach skin_record_breach(const skin_record& r, int container_w, int container_h);
// The limits every element of a window template must keep inside a container of the given
// size.
bool skin_record_in_limits(const skin_record& r, int container_w, int container_h);
