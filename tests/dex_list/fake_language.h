// A stand-in language module for tests: every export answers a short text that shows what
// was asked, so tests can check which text ids and values the code passed.
//
//   GetText(g, n, ...)  "T<g>.<n>", then "|1=<v>" for a non-zero number slot and "|5=<text>"
//                       for a text slot
//   FormatText(t)       "[" t "]"
//   FormatInt(v)        the decimal number
//   FormatPercent(f)    the number with one decimal and "%"
//   GetType(n)          "Type<n>" for 1..17, else nothing
//   GetAbility(n, f)    "Ab<n>.<f> " (with a trailing blank) for 1..ability_count, else nothing;
//                       the names in `ability_names` win over that pattern
//   GetColor(n)         "Col<n>" for 0..9, else nothing
#pragma once

#include "lang/language.h"

#include <map>
#include <string>

class fake_language {
public:
    fake_language();
    ~fake_language();
    fake_language(const fake_language&) = delete;
    fake_language& operator=(const fake_language&) = delete;

    // Names by (ability, form); set by tests that need a particular alphabetical order.
    static std::map<std::pair<int, int>, std::string>& ability_names();
    static inline int ability_count = 77;
    // Counts every call of GetAbility, to check that a sort fetches each name once.
    static inline int ability_calls = 0;

private:
    language m_previous;
};
