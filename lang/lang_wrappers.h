// The only way the program asks the language module for texts and number formats. Each
// wrapper returns a copy of the module's text (handed back to the module at once), and the
// empty text while the module is not loaded or has no text.
#pragma once

#include "lang/text_ids.h"

#include <string>

// Placeholder values of a text: slots 1 to 4 are numbers, slots 5 to 8 (9 for format_text)
// texts; a null text counts as empty. Written with designated initialisers:
// lang_get_text(text_ids::hint_list_filtered, {.p1 = shown, .p2 = total}).
struct lang_values {
    int p1 = 0, p2 = 0, p3 = 0, p4 = 0;
    const char* p5 = nullptr;
    const char* p6 = nullptr;
    const char* p7 = nullptr;
    const char* p8 = nullptr;
    const char* p9 = nullptr;  // format_text only
};

std::string lang_get_text(int group, int number, const lang_values& values = {});
std::string lang_get_text(text_ids::text_id id, const lang_values& values = {});
std::string lang_format_text(const char* text, const lang_values& values = {});
std::string lang_format_text(const std::string& text, const lang_values& values = {});
std::string lang_format_int(int value);
std::string lang_format_percent(float value);
// A number with up to two decimals, with the language's decimal mark ("13.2", "13,2").
std::string lang_format_float(float value);
std::string lang_get_type(int type);
// Form 0 the name, 1 a short name, 2 the name in the other language.
std::string lang_get_ability(int ability, int form);
std::string lang_get_color(int colour);
