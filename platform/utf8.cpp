// The UTF-8 decoder.
#include "platform/utf8.h"

char32_t utf8_next(std::string_view text, std::size_t& at) {
    constexpr char32_t replacement = 0xFFFD;
    auto lead = static_cast<unsigned char>(text[at++]);
    int extra = lead < 0x80             ? 0
                : (lead & 0xE0) == 0xC0 ? 1
                : (lead & 0xF0) == 0xE0 ? 2
                : (lead & 0xF8) == 0xF0 ? 3
                                        : -1;
    if (extra < 0)
        return replacement;
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            return replacement;
        c = (c << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    // The shortest form only: an overlong form (C0 80 for NUL, C1 81 for "A") would let a
    // text smuggle in a character that a check of its bytes never sees. Surrogates and
    // values beyond U+10FFFF are no characters at all.
    static constexpr char32_t shortest[] = {0, 0x80, 0x800, 0x10000};
    if (c < shortest[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return replacement;
    return c;
}
