// The executable's own images: the application icon (resource 101) and the cursors
// (resources 102 to 114), drawn by code into 32-bit images at start-up.
#pragma once

#include "platform/platform.h"

struct cursor_resource {
    int id;
    int hot_x;
    int hot_y;
    const char* purpose;
};

// The cursor resource with this id, or null. Resource 103 exists but the cursor table does
// not load it.
const cursor_resource* find_cursor_resource(int id);
// 32 x 32 pixels, 0xAARRGGBB, rows top-down; an empty image for an unknown id.
platform_image cursor_resource_image(int id);
// Icon 101 at `size` x `size` (16 and 32 are the sizes the program loads); empty otherwise.
platform_image icon_resource_image(int id, int size);
