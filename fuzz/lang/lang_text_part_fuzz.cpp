// Fuzz target: any bytes as a text part of a language module, and the same bytes as a text
// whose placeholders a module fills (a catalogue text or a Dex text passed to FormatText).
// Nothing may crash; a part that parses must survive writing and reading again, and filling
// placeholders may only grow a text by what the values bring in.
#include "lang/module/text_format.h"
#include "lang/module/text_part.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

void check(bool condition) {
    if (!condition)
        __builtin_trap();
}

int plural(unsigned long long n) { return n == 1 ? 0 : (n >= 2 && n <= 4) ? 1 : 2; }
const lang_module::number_rules rules = {",", "\xA0", 5, "\xA0%", &plural};

void fill(std::string_view text) {
    lang_module::placeholder_values values;
    const std::int32_t numbers[] = {-2147483647 - 1, 1, 3, 2147483647};
    for (int i = 0; i < lang_module::number_slots; ++i)
        values.numbers[i] = numbers[i];
    values.texts[0] = "Pikachu";
    values.texts[2] = "";
    std::string out = lang_module::expand_placeholders(text, values, rules);
    // Each placeholder is at least three bytes and adds at most one number (15 bytes with its
    // separators) or one text; branches are parts of the text itself.
    check(out.size() <= text.size() * 8 + 16);
    lang_module::placeholder_check checked = lang_module::check_placeholders(text);
    check(!checked.well_formed || checked.bad_at == 0);
    check(checked.well_formed || checked.bad_at < text.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    lang_module::text_table texts;
    if (lang_module::parse_text_part(bytes, texts)) {
        lang_module::text_table again;
        check(lang_module::parse_text_part(lang_module::encode_text_part(texts), again) && again == texts);
        for (const auto& [number, text] : texts)
            fill(text);
    } else {
        check(texts.empty());
    }
    fill(bytes);
    return 0;
}
