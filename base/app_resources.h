// The resources the toolkit reads: the program's instance handle, the application icon and
// the table of cursors that windows select by number.
#pragma once

#include <cstdint>
#include <vector>

// Handles of icons and cursors made by the window layer; 0 is none. The record only keeps
// them: what they stand for is the window layer's business.
using app_icon_handle = std::intptr_t;
using app_cursor_handle = std::intptr_t;

inline constexpr int app_icon_resource_id = 101;
inline constexpr int app_large_icon_size = 32;
inline constexpr int app_small_icon_size = 16;

// The cursor table: index n always means the same cursor resource, because windows name
// their cursor by index. Resource 103 is in the program but not in the table.
inline constexpr int app_cursor_count = 11;
inline constexpr int cursor_resource_ids[app_cursor_count] = {104, 108, 106, 107, 102, 109,
                                                              105, 111, 112, 113, 114};
struct application_resources {
    void* instance = nullptr;
    app_icon_handle large_icon = 0;
    app_icon_handle small_icon = 0;
    std::vector<app_cursor_handle> cursors;

    // Appends a cursor; the new element's index.
    int add_cursor(app_cursor_handle handle);
    // The cursor at `index`, or 0 when the index is out of range (the toolkit then shows
    // the system arrow).
    app_cursor_handle cursor(int index) const;
};

extern application_resources app_resources;
