// The checks of a value against its field's row of the Dex schema (dex/dex_schema.def), shared
// by the reader of the committed tables and the reader of intermediate lines.
#pragma once

#include "dex/dex_fields.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Empty when the value is within the field's range, else what is wrong with it
// ("65536 is not from 1 to 255").
std::string dex_int_fault(const dex_field_row& field, long long value);
// The same for a string of `characters` characters.
std::string dex_text_fault(const dex_field_row& field, std::size_t characters);
// The same for a list entry (every value after the first) and a bit string.
std::string dex_entry_fault(const dex_field_row& field, const std::vector<std::int32_t>& entry);
std::string dex_bits_fault(const dex_field_row& field, std::size_t bits);

// Characters of a UTF-8 text (its bytes that do not continue a character).
std::size_t utf8_characters(const std::string& text);
