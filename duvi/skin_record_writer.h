// The writing side of skin_record.h: window and region template parts in the layout that
// read_skin_header and read_skin_record read. The skin compiler and the tests write their
// parts through it.
#pragma once

#include "duvi/skin_record.h"

#include <string>
#include <string_view>
#include <vector>

// The 32-byte header: `label` (at most 12 bytes, for people reading dumps; the toolkit skips
// them) padded with NULs, the size, and the title cut or padded to 16 bytes.
std::string encode_skin_header(int width, int height, const std::string& title, std::string_view label = {});
// Appends the 32 bytes of one record.
void append_skin_record(std::string& out, const skin_record& record);
// A whole part: the header and every record.
std::string encode_skin_template(int width, int height, const std::string& title,
                                 const std::vector<skin_record>& records, std::string_view label = {});
