// PNG files of the skin tool: previews written for people to look at, and PNG sources read.
#pragma once

#include "tools/skin_compiler/canvas.h"

#include <string>

bool write_png(const std::string& path, const canvas& pixels, std::string& error);
bool read_png(const std::string& path, canvas& pixels, std::string& error);
