// Thumb arithmetic of the scrollbar.
#include "ovui/scrollbar_geometry.h"

#include "ovui/int_clamp.h"

// Converts between scroll values and thumb pixels: the thumb takes its share of the track, and the
// rest is the travel that position and drag both scale by.
int scrollbar_track(const scrollbar_metrics& m) {
    return clamp_to_int(std::int64_t(m.length) - m.cap_first - m.cap_last);
}

int scrollbar_thumb_length(const scrollbar_metrics& m) {
    int track = scrollbar_track(m);
    if (m.max == 0)
        return track;
    // Track 100, thumb 20 and max 80 give a length of 20, leaving 80 pixels of travel.
    std::int64_t span = std::int64_t(m.thumb) + m.max;
    return clamp_to_int(std::int64_t(m.thumb) * track / span);
}

int scrollbar_thumb_position(const scrollbar_metrics& m) {
    if (m.max == 0)
        return 0;
    std::int64_t free = std::int64_t(scrollbar_track(m)) - scrollbar_thumb_length(m);
    return clamp_to_int(free * m.value / m.max);
}

bool scrollbar_drag_value(const scrollbar_metrics& m, int offset, int grab_value, std::int64_t& value) {
    if (m.max == 0)
        return false;
    std::int64_t free = std::int64_t(scrollbar_track(m)) - scrollbar_thumb_length(m);
    // Without travel the value becomes 0, which also avoids dividing by zero below.
    if (free < 1) {
        value = 0;
        return true;
    }
    value = std::int64_t(m.max) * offset / free + grab_value;
    return true;
}
