// The splash shown while the program loads its data: a skinned window from the start
// window's template, cut to its outline.
#pragma once

#include <memory>

class tw_skinwindow;

inline constexpr int start_window_template_file = 3;
inline constexpr int start_window_template_part = 22;
inline constexpr int start_window_region_file = 4;
inline constexpr int start_window_region_part = 22;

// The start window, built and shaped but not shown yet.
std::unique_ptr<tw_skinwindow> make_start_window();
