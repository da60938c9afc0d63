// The text wrappers: call the module, copy its text, hand the text back to `Del`.
#include "lang/lang_wrappers.h"

#include "lang/language.h"

namespace {

intptr_t value(int number) { return static_cast<intptr_t>(number); }
// A text travels as its bare address, so the caller's string has to outlive the module call; a
// null pointer normally arrives as 0.
intptr_t value(const char* text) { return reinterpret_cast<intptr_t>(text); }

// Turns a module's result into an owned string. A null text gives the empty string and is not
// handed to `del`.
std::string take(lang_text result) {
    if (!result.text)
        return {};
    // The length is passed explicitly because it excludes any terminating NUL; a NUL inside the
    // text is kept.
    std::string copy(result.text, result.length);
    // The copy has to come first: `del` frees the memory that `result.text` points to.
    the_language().del(&result);
    return copy;
}

// Calls one export of the module and takes its text; the empty text, without a call, while
// no module is loaded.
template <typename Export, typename... Args>
std::string ask(Export language::*export_fn, Args... args) {
    const language& lang = the_language();
    return lang.loaded ? take((lang.*export_fn)(args...)) : std::string();
}

}  // namespace

// The export has eight value slots, so `v.p9` is ignored here; only `lang_format_text` passes it
// on.
std::string lang_get_text(int group, int number, const lang_values& v) {
    return ask(&language::get_text, group, number, value(v.p1), value(v.p2), value(v.p3), value(v.p4), value(v.p5),
               value(v.p6), value(v.p7), value(v.p8));
}

std::string lang_get_text(text_ids::text_id id, const lang_values& values) {
    return lang_get_text(id.group, id.number, values);
}

std::string lang_format_text(const char* text, const lang_values& v) {
    if (!text)
        return {};
    return ask(&language::format_text, text, value(v.p1), value(v.p2), value(v.p3), value(v.p4), value(v.p5),
               value(v.p6), value(v.p7), value(v.p8), value(v.p9));
}

// Through `c_str()` the module sees the text only up to its first embedded NUL.
std::string lang_format_text(const std::string& text, const lang_values& values) {
    return lang_format_text(text.c_str(), values);
}

std::string lang_format_int(int number) { return ask(&language::format_int, number); }

std::string lang_format_percent(float number) { return ask(&language::format_percent, number); }

std::string lang_format_float(float number) { return ask(&language::format_float, number); }

std::string lang_get_type(int type) { return ask(&language::get_type, type); }

std::string lang_get_ability(int ability, int form) { return ask(&language::get_ability, ability, form); }

std::string lang_get_color(int colour) { return ask(&language::get_color, colour); }
