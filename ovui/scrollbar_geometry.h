// The arithmetic of a scrollbar's thumb: its length and place along the bar, and the value a
// drag leads to. Kept apart from the control so that it can be checked on plain numbers.
#pragma once

#include <cstdint>

struct scrollbar_metrics {
    int length = 0;     // the bar's length along its axis
    int cap_first = 0;  // pixels of the thumb's first piece
    int cap_last = 0;   // pixels of the thumb's last piece
    int max = 0;
    int value = 0;
    int thumb = 0;      // thumb size in value units
};

// The room for the middle piece plus the travel.
int scrollbar_track(const scrollbar_metrics& m);
// Length of the thumb's middle piece: the visible share of the track.
int scrollbar_thumb_length(const scrollbar_metrics& m);
// Where the thumb's first piece begins.
int scrollbar_thumb_position(const scrollbar_metrics& m);
// The value a drag by `offset` pixels from `grab_value` asks for (before clamping), or false
// when a drag changes nothing (no range). Wide arithmetic: huge ranges do not overflow.
bool scrollbar_drag_value(const scrollbar_metrics& m, int offset, int grab_value, std::int64_t& value);
