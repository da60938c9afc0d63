// Writes an image as a PNG file (8-bit RGB), with nothing but zlib, so that any backend can
// save a frame.
#pragma once

#include "platform/platform.h"

#include <string>

// The PNG bytes of an image (pixels 0xAARRGGBB, rows top-down; alpha is dropped).
std::string png_encode(const platform_image& image);
bool png_write(const std::string& path, const platform_image& image);
