// What the fuzz targets of the tools with windows share: one headless backend, every run
// starting with the toolkit's caches and the archive table empty, as a fresh process would,
// and the archives of the throw-away folder built from the input's parts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Once per process: the headless backend, with a work area of 64 x 64 pixels, so that a
// window centred in it and the screen drawn around it stay small. It lives as long as the
// process, and so do the cursors and icons made on it (making them costs more than a run).
void start_window_tool_fuzzing();

// An empty archive table and bad-file registry, no skin archive, palette or font cached, the
// default settings and output channel, and `folder` as the program folder.
void fresh_window_tool_state(const std::string& folder);

// The parts of `bytes` separated by `marker`; false when there are more than `max`.
bool split_parts(std::string_view bytes, std::string_view marker, std::size_t max, std::vector<std::string>& parts);

// Writes the archive `name` of `parts` into the working folder; with no parts, removes it.
void write_archive(const std::string& name, const std::vector<std::string>& parts);
