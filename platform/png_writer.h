// Writes an image as a PNG file (8-bit RGB), with nothing but zlib, so that any backend can
// save a frame.
#pragma once

#include "platform/platform.h"

#include <string>

// Frames of the screen have no transparency; icons keep theirs.
enum class png_alpha { drop, keep };

// The PNG bytes of an image (pixels 0xAARRGGBB, rows top-down), 8-bit RGB or RGBA.
std::string png_encode(const platform_image& image, png_alpha alpha = png_alpha::drop);
bool png_write(const std::string& path, const platform_image& image, png_alpha alpha = png_alpha::drop);
