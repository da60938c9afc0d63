// The eleven exports of a language module. The module reads its texts from "lang.pck"
// through the program's callback, one part per table, when a table is first asked for;
// a damaged part is reported through the callback and its table stays empty.
#include "lang/lang_module_interface.h"
#include "lang/module/lang_data_layout.h"
#include "lang/module/language_rules.h"
#include "lang/module/text_format.h"
#include "lang/module/text_part.h"
#include "lang_module_export.h"

#include <array>
#include <cstring>
#include <set>

using namespace lang_module;

namespace {

// The program's character set is code page 1250; the callback's test shows it.
constexpr intptr_t character_set_marker = 1250;

// Null until `Start` stores the program's callback. While it is null, `table` answers with an
// empty table, so each lookup comes back as "no text".
lang_callback_fn the_callback = nullptr;

// One slot per part number. An empty `texts` with `read` set means the part was asked for and gave
// nothing usable.
struct cached_part {
    bool read = false;
    text_table texts;
};
std::array<cached_part, part_count> the_parts;

// Every text handed out and not yet given back, so that `Del` frees only what it should.
std::set<const char*> live_texts;

// Loads a part on its first use and answers from the cache afterwards. The reference points into
// `the_parts`, so it holds until the next `Start` replaces the array; text functions therefore
// copy what they hand out.
const text_table& table(int part) {
    static const text_table nothing;
    if (part < 0 || part >= part_count || !the_callback)
        return nothing;
    cached_part& cache = the_parts[part];
    if (!cache.read) {
        // Set before the callback runs, so a missing or damaged part is requested and reported
        // once, not on every lookup. The next `Start` clears the flag.
        cache.read = true;
        std::uint32_t length = 0;
        // The callback returns the address of the bytes and stores their count through the pointer
        // in the second argument. Address 0 leaves the table empty without a corruption report.
        intptr_t address = the_callback(LANG_OP_DATA, reinterpret_cast<intptr_t>(&length), part);
        if (address) {
            std::string_view bytes(reinterpret_cast<const char*>(address), length);
            if (!parse_text_part(bytes, cache.texts))
                the_callback(LANG_OP_CORRUPT, 0, part);
        }
    }
    return cache.texts;
}

const std::string* find_text(int part, int number) {
    const text_table& texts = table(part);
    // A negative number wraps to a large unsigned one (-1 becomes 4294967295) and is simply looked
    // up under that key.
    auto found = texts.find(static_cast<std::uint32_t>(number));
    return found == texts.end() ? nullptr : &found->second;
}

lang_text no_text() { return {0, nullptr}; }

// Makes a copy the caller owns until it passes it to `Del`. The length leaves out the closing zero
// byte, which is there for callers that read the text as a C string.
lang_text hand_out(const std::string& text) {
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    live_texts.insert(copy);
    return {static_cast<std::uint32_t>(text.size()), copy};
}

lang_text table_text(int part, int number) {
    const std::string* text = find_text(part, number);
    return text ? hand_out(*text) : no_text();
}

// Sorts the raw arguments into slots: the numbers are cut to 32 bits, the texts are borrowed
// pointers that must stay valid during the expansion. Slots beyond `text_count` stay null, so {9}
// in a `GetText` text expands to nothing.
placeholder_values values_of(const intptr_t (&numbers)[number_slots], const intptr_t* texts, int text_count) {
    placeholder_values values;
    for (int i = 0; i < number_slots; ++i)
        values.numbers[i] = static_cast<std::int32_t>(numbers[i]);
    for (int i = 0; i < text_count; ++i)
        values.texts[i] = reinterpret_cast<const char*>(texts[i]);
    return values;
}

// Every text function answers through here: no exception may cross the module's C boundary,
// so any failure (out of memory, above all) answers "no text".
template <class Make>
lang_text guarded(Make make) {
    try {
        return make();
    } catch (...) {
        return no_text();
    }
}

}  // namespace

extern "C" {

LANG_MODULE_EXPORT std::uint32_t GetVersion(void) { return the_rules.version; }

// Answers 1 when the module is ready and 0 for a null callback or an exception. Calling it again
// drops the cached tables, so parts are read anew through the new callback; texts already handed
// out are separate copies and stay valid.
LANG_MODULE_EXPORT int Start(lang_callback_fn callback) {
    try {
        // Must come before `find_text` below, because `table` reads through this pointer.
        the_callback = callback;
        the_parts = {};
        if (!callback)
            return 0;
        callback(LANG_OP_TEST, static_cast<intptr_t>(the_rules.version), character_set_marker);
        // The greeting is lent to the callback straight from the table, without `hand_out`, so
        // there is nothing to give back. A missing greeting does not make the start fail.
        if (const std::string* greeting = find_text(module_part, module_text_greeting))
            callback(LANG_OP_SAY, reinterpret_cast<intptr_t>(greeting->c_str()), 0);
        return 1;
    } catch (...) {
        return 0;
    }
}

// v1 to v4 are numbers for slots 1 to 4, v5 to v8 are pointers to zero-terminated texts for slots
// 5 to 8.
LANG_MODULE_EXPORT lang_text GetText(int group, int number, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4,
                                     intptr_t v5, intptr_t v6, intptr_t v7, intptr_t v8) {
    return guarded([&] {
        // The group is used directly as the part number, so this range keeps callers away from
        // part 0 and from the tables after the groups: 0x14 would otherwise read type names.
        if (group < first_group_part || group > last_group_part)
            return no_text();
        const std::string* text = find_text(group, number);
        if (!text)
            return no_text();
        const intptr_t texts[] = {v5, v6, v7, v8};
        return hand_out(expand_placeholders(*text, values_of({v1, v2, v3, v4}, texts, 4), the_rules.numbers));
    });
}

// Fills a text supplied by the caller instead of one from the tables, under the same placeholder
// rules, with v9 as an additional text for slot 9.
LANG_MODULE_EXPORT lang_text FormatText(const char* text, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4,
                                        intptr_t v5, intptr_t v6, intptr_t v7, intptr_t v8, intptr_t v9) {
    return guarded([&] {
        if (!text)
            return no_text();
        const intptr_t texts[] = {v5, v6, v7, v8, v9};
        return hand_out(expand_placeholders(text, values_of({v1, v2, v3, v4}, texts, 5), the_rules.numbers));
    });
}

LANG_MODULE_EXPORT lang_text FormatInt(int value) {
    return guarded([&] { return hand_out(format_integer(value, the_rules.numbers)); });
}

LANG_MODULE_EXPORT lang_text FormatFloat(float value) {
    return guarded([&] { return hand_out(format_float(value, the_rules.numbers)); });
}

LANG_MODULE_EXPORT lang_text FormatPercent(float value) {
    return guarded([&] { return hand_out(format_percent(value, the_rules.numbers)); });
}

LANG_MODULE_EXPORT lang_text GetType(int type) {
    return guarded([&] { return table_text(type_part, type); });
}

LANG_MODULE_EXPORT lang_text GetAbility(int ability, int form) {
    return guarded([&] {
        // The form is added to the part number, so an unchecked form 3 would give 0x15 + 3 = 0x18
        // and answer with colour names.
        if (form < 0 || form >= ability_form_count)
            return no_text();
        return table_text(ability_part + form, ability);
    });
}

LANG_MODULE_EXPORT lang_text GetColor(int colour) {
    return guarded([&] { return table_text(colour_part, colour); });
}

// Frees a text through the module's own `delete[]`, matching the `new[]` in `hand_out`. A pointer
// that is not in `live_texts` is left alone, yet the caller's struct is cleared either way, so a
// second call with the same struct does nothing.
LANG_MODULE_EXPORT void Del(lang_text* text) {
    if (!text || !text->text)
        return;
    auto found = live_texts.find(text->text);
    if (found != live_texts.end()) {
        delete[] *found;
        live_texts.erase(found);
    }
    text->text = nullptr;
    text->length = 0;
}

}  // extern "C"
