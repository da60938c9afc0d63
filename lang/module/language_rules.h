// What distinguishes one language module from another besides its data: the version it
// reports, its number formats and its plural rule.
#pragma once

#include "lang/module/text_format.h"

#include <cstdint>

namespace lang_module {

struct language_rules {
    std::uint32_t version;  // major in the upper, minor in the lower 16 bits
    number_rules numbers;
};

// Defined once per module, in that module's own source file.
extern const language_rules the_rules;

}  // namespace lang_module
