// The Czech module's own rules: decimal comma, a no-break space between groups of three
// digits (numbers of five digits and more) and before the percent sign, three plural forms.
#include "lang/module/language_rules.h"

namespace lang_module {

namespace {

// 1 pokémon, 2 to 4 pokémoni, 0 and 5 and more pokémonů.
int czech_plural(unsigned long long n) {
    if (n == 1)
        return 0;
    if (n >= 2 && n <= 4)
        return 1;
    return 2;
}

}  // namespace

// 0xA0 is the no-break space of the program's character set.
const language_rules the_rules = {0x00010000u, {",", "\xA0", 5, "\xA0%", &czech_plural}};

}  // namespace lang_module
