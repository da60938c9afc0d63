// Keeps a wide intermediate of the controls' arithmetic inside the range of an int, so that
// sums and products of extreme values saturate instead of wrapping.
#pragma once

#include <cstdint>

inline int clamp_to_int(std::int64_t v) {
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return static_cast<int>(v);
}
