// Range checks by the Dex schema.
#include "tools/dex_compiler/dex_schema_check.h"

namespace {

// Holds numbers, text lengths, list entries and bit counts to the inclusive bounds of a schema
// row. An empty string means accepted, and every refusal ends in the same wording of the range.
std::string range_text(const dex_field_row& field) {
    return "from " + std::to_string(field.low) + " to " + std::to_string(field.high);
}

}  // namespace

std::string dex_int_fault(const dex_field_row& field, long long value) {
    if (value >= field.low && value <= field.high)
        return {};
    return std::to_string(value) + " is not " + range_text(field);
}

std::string dex_text_fault(const dex_field_row& field, std::size_t characters) {
    if (static_cast<long long>(characters) >= field.low && static_cast<long long>(characters) <= field.high)
        return {};
    return std::to_string(characters) + " characters, not " + range_text(field);
}

std::string dex_entry_fault(const dex_field_row& field, const std::vector<std::int32_t>& entry) {
    // The first value is left unchecked here. Messages count from one: with a range of 0 to 255,
    // entry {33, 300} fails at k = 1 and gives "value 2 of the entry: 300 is not from 0 to 255".
    for (std::size_t k = 1; k < entry.size(); ++k)
        if (std::string fault = dex_int_fault(field, entry[k]); !fault.empty())
            return "value " + std::to_string(k + 1) + " of the entry: " + fault;
    return {};
}

std::string dex_bits_fault(const dex_field_row& field, std::size_t bits) {
    if (static_cast<long long>(bits) >= field.low && static_cast<long long>(bits) <= field.high)
        return {};
    return std::to_string(bits) + " bits, not " + range_text(field);
}

std::size_t utf8_characters(const std::string& text) {
    std::size_t count = 0;
    // "é" is the bytes C3 A9; A9 masked with C0 is 80, so the pair counts once.
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}
