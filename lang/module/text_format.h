// How the language modules write numbers and fill the placeholders of their texts.
//
// Placeholders, as written in the catalogue (slots 1 to 4 hold numbers, 5 to 9 texts):
//   {1}            the number in slot 1, written as FormatInt writes it; {5} the text in slot 5
//   {1:c}          the number in slot 1 as one character of the program's character set
//   {2?yes|no}     "yes" when slot 2 is not 0 (a text slot: not empty), else "no" ("|no" may be left out)
//   {1#one|few|many}  the plural form the language's rule picks for the number in slot 1
//   {{             a literal opening brace
// The branches of a choice may hold {N} and {N:c} but no further choices. Anything else that
// starts with a brace is copied as it stands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lang_module {

struct number_rules {
    std::string_view decimal_point;
    std::string_view thousands;  // between groups of three digits
    int group_from;              // numbers with fewer digits are not grouped
    std::string_view percent_suffix;
    int (*plural_form)(unsigned long long n);  // index of the plural form for n
};

std::string format_integer(long long value, const number_rules& rules);
// One decimal at most ("17,6 %", "50 %"); "---" for a value that is not a number.
std::string format_percent(float value, const number_rules& rules);
// Two decimals at most, trailing zeros dropped.
std::string format_float(float value, const number_rules& rules);

inline constexpr int number_slots = 4;
inline constexpr int text_slots = 5;

struct placeholder_values {
    std::int32_t numbers[number_slots] = {};
    const char* texts[text_slots] = {};  // null: empty
};

std::string expand_placeholders(std::string_view text, const placeholder_values& values, const number_rules& rules);

struct placeholder_check {
    bool well_formed = true;
    std::size_t bad_at = 0;  // byte offset of the first brace that starts no valid placeholder
    unsigned used = 0;       // bit n set when slot n appears
};

// For the catalogue compiler and the tests: a text is well formed when every brace starts a
// placeholder of the forms above.
placeholder_check check_placeholders(std::string_view text);

}  // namespace lang_module
