// The English module's own rules: decimal point, commas between groups of three digits,
// the percent sign right after the number, two plural forms.
#include "lang/module/language_rules.h"

namespace lang_module {

namespace {

int english_plural(unsigned long long n) { return n == 1 ? 0 : 1; }

}  // namespace

const language_rules the_rules = {0x00010000u, {".", ",", 4, "%", &english_plural}};

}  // namespace lang_module
