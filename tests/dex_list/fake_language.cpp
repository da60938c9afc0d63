// The stand-in language module.
#include "tests/dex_list/fake_language.h"

#include <cstdio>
#include <cstring>

namespace {

// The caller owns the copy and must give it back through del, which matches the new[] here. The
// length does not count the closing zero.
lang_text hand_out(const std::string& text) {
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = 0;
    return {static_cast<std::uint32_t>(text.size()), copy};
}

lang_text nothing() { return {0, nullptr}; }

// Clearing the pointer makes a second call on the same text harmless, and the null text of
// nothing() passes too, since delete[] ignores null.
void del(lang_text* text) {
    if (text) {
        delete[] text->text;
        text->text = nullptr;
    }
}

// v1 to v4 are numbers; v5 to v8 must be 0 or the address of a zero-terminated string. Slots
// holding 0 are left out, so a passed 0 can't be told from an unused slot. Group 15, number 161
// and v1 = 180 give "T15.161|1=180".
lang_text get_text(int group, int number, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4, intptr_t v5,
                   intptr_t v6, intptr_t v7, intptr_t v8) {
    std::string text = "T" + std::to_string(group) + "." + std::to_string(number);
    const intptr_t numbers[] = {v1, v2, v3, v4};
    for (int i = 0; i < 4; ++i)
        if (numbers[i] != 0)
            text += "|" + std::to_string(i + 1) + "=" + std::to_string(numbers[i]);
    const intptr_t texts[] = {v5, v6, v7, v8};
    for (int i = 0; i < 4; ++i)
        if (texts[i] != 0)
            text += "|" + std::to_string(i + 5) + "=" + reinterpret_cast<const char*>(texts[i]);
    return hand_out(text);
}

lang_text format_text(const char* text, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t,
                      intptr_t, intptr_t) {
    return hand_out(std::string("[") + (text ? text : "") + "]");
}

lang_text format_int(int value) { return hand_out(std::to_string(value)); }

lang_text format_float(float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return hand_out(buffer);
}

// The value is not multiplied by 100: 12.5 becomes "12.5%".
lang_text format_percent(float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f%%", static_cast<double>(value));
    return hand_out(buffer);
}

lang_text get_type(int type) {
    return (type >= 1 && type <= 17) ? hand_out("Type" + std::to_string(type)) : nothing();
}

lang_text get_ability(int ability, int form) {
    // Counted before the lookup, so calls that find no name count as well.
    ++fake_language::ability_calls;
    auto& names = fake_language::ability_names();
    if (auto found = names.find({ability, form}); found != names.end())
        return hand_out(found->second);
    if (ability < 1 || ability > fake_language::ability_count)
        return nothing();
    return hand_out("Ab" + std::to_string(ability) + "." + std::to_string(form) + " ");
}

lang_text get_color(int colour) {
    return (colour >= 0 && colour <= 9) ? hand_out("Col" + std::to_string(colour)) : nothing();
}

uint32_t get_version() { return 0x00010000; }
int start(lang_callback_fn) { return 1; }

}  // namespace

std::map<std::pair<int, int>, std::string>& fake_language::ability_names() {
    static std::map<std::pair<int, int>, std::string> names;
    return names;
}

// The old module is copied before anything is overwritten. Assigning an empty language first keeps
// entries of the old module from showing through where none is set below. The ability names and
// counters are static and shared by all objects, so they are reset here for each test.
fake_language::fake_language() : m_previous(the_language()) {
    language& lang = the_language();
    lang = language{};
    lang.get_version = get_version;
    lang.start = start;
    lang.get_text = get_text;
    lang.format_text = format_text;
    lang.format_int = format_int;
    lang.format_float = format_float;
    lang.format_percent = format_percent;
    lang.get_type = get_type;
    lang.get_ability = get_ability;
    lang.get_color = get_color;
    lang.del = del;
    lang.loaded = true;
    ability_names().clear();
    ability_count = 77;
    ability_calls = 0;
}

// Objects that overlap must end in reverse order, or an outdated module is put back. The ability
// counters keep their values until the next object is made.
fake_language::~fake_language() {
    the_language() = m_previous;
    ability_names().clear();
}
