// Number formats and placeholder filling of the language modules.
#include "lang/module/text_format.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace lang_module {

namespace {

// Digits of a whole number with the language's group separator.
std::string group_digits(std::string_view digits, const number_rules& rules) {
    // With `group_from` 5 the number 1234 stays whole and 12345 is split; with 4 both are split.
    if (static_cast<int>(digits.size()) < rules.group_from)
        return std::string(digits);
    std::string out;
    // The first group takes what is left over by threes: 1234567 has 7 digits, so 1 leads and 234
    // and 567 follow. A remainder of 0 means a full first group, otherwise 123456 would start with
    // a separator.
    std::size_t lead = digits.size() % 3;
    if (lead == 0)
        lead = 3;
    out.append(digits.substr(0, lead));
    for (std::size_t at = lead; at < digits.size(); at += 3) {
        out.append(rules.thousands);
        out.append(digits.substr(at, 3));
    }
    return out;
}

// A finite value with at most `decimals` decimals, trailing zeros of the fraction dropped.
std::string format_fixed(double value, int decimals, const number_rules& rules) {
    // Large enough for the longest finite double, which has 309 digits before the point, plus sign
    // and decimals.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string_view text = buffer;
    bool negative = !text.empty() && text[0] == '-';
    if (negative)
        text.remove_prefix(1);
    std::string_view whole = text, fraction;
    // Splits at '.', the separator printf writes in the "C" locale; the language's own decimal
    // point is put in further down.
    if (std::size_t point = text.find('.'); point != std::string_view::npos) {
        whole = text.substr(0, point);
        fraction = text.substr(point + 1);
    }
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);
    std::string out;
    // Drops the minus of a value that rounded to zero: -0.04 with one decimal prints as "-0.0" and
    // comes out as "0".
    if (negative && (whole != "0" || !fraction.empty()))
        out += '-';
    out += group_digits(whole, rules);
    if (!fraction.empty()) {
        out.append(rules.decimal_point);
        out.append(fraction);
    }
    return out;
}

// A parsed placeholder. The branches are views into the source text, so that text must outlive it.
struct placeholder {
    int slot = 0;
    char kind = 0;  // 0 plain, 'c' character, '?' choice, '#' plural
    std::vector<std::string_view> branches;
    std::size_t end = 0;  // index after the closing brace
};

bool is_number_slot(int slot) { return slot >= 1 && slot <= number_slots; }

// Parses the placeholder whose opening brace is at `at`. In a branch (`nested`) only the
// plain and character forms are placeholders.
bool parse_placeholder(std::string_view text, std::size_t at, bool nested, placeholder& out) {
    // The shortest placeholder, {1}, takes three characters, so two must follow the brace. Slot 0
    // is refused here, which keeps the slot arithmetic in `expander` within its arrays.
    if (at + 2 >= text.size() || text[at] != '{' || text[at + 1] < '1' || text[at + 1] > '9')
        return false;
    out = placeholder{};
    out.slot = text[at + 1] - '0';
    char next = text[at + 2];
    if (next == '}') {
        out.end = at + 3;
        return true;
    }
    if (next == ':') {
        if (at + 4 >= text.size() || text[at + 3] != 'c' || text[at + 4] != '}' || !is_number_slot(out.slot))
            return false;
        out.kind = 'c';
        out.end = at + 5;
        return true;
    }
    // Refuses a choice inside a branch, which limits the recursion to one level. A plural needs a
    // number slot, while a yes/no choice also takes a text slot.
    if (nested || (next != '?' && next != '#') || (next == '#' && !is_number_slot(out.slot)))
        return false;
    out.kind = next;
    std::size_t pos = at + 3, start = pos;
    // Cuts the branches at '|' and '}'. An inner placeholder is skipped as a whole so that its
    // brace does not close the outer one: in {2?{1}|no} the inner one ends at index 6, the
    // branches are "{1}" and "no", and `end` is 10.
    while (pos < text.size()) {
        char c = text[pos];
        if (c == '{') {
            if (pos + 1 < text.size() && text[pos + 1] == '{') {
                pos += 2;
                continue;
            }
            placeholder inner;
            if (!parse_placeholder(text, pos, true, inner))
                return false;
            pos = inner.end;
        } else if (c == '|' || c == '}') {
            // Runs at least once before success, even for {1#}, which gets one empty branch.
            // `emit` relies on this when it takes the last branch.
            out.branches.push_back(text.substr(start, pos - start));
            ++pos;
            start = pos;
            if (c == '}') {
                out.end = pos;
                // A yes/no choice may have one or two branches; the number of plural branches is
                // not limited here, as `emit` copes with too few or too many.
                return !(out.kind == '?' && out.branches.size() > 2);
            }
        } else {
            ++pos;
        }
    }
    return false;
}

struct expander {
    const placeholder_values& values;
    const number_rules& rules;

    // Slots 1 to 4 map to indexes 0 to 3, and in `text` slots 5 to 9 map to 0 to 4. Callers must
    // test with `is_number_slot` first.
    std::int32_t number(int slot) const { return values.numbers[slot - 1]; }
    const char* text(int slot) const { return values.texts[slot - 1 - number_slots]; }

    bool truthy(int slot) const {
        if (is_number_slot(slot))
            return number(slot) != 0;
        const char* t = text(slot);
        return t && *t;
    }

    // Appends the expanded source to `out`. A branch is expanded by a second call with `nested`
    // set, under the same rules the parser applied to it.
    void expand(std::string_view source, bool nested, std::string& out) const {
        std::size_t i = 0;
        while (i < source.size()) {
            if (source[i] != '{') {
                out += source[i++];
                continue;
            }
            if (i + 1 < source.size() && source[i + 1] == '{') {
                out += '{';
                i += 2;
                continue;
            }
            placeholder p;
            if (!parse_placeholder(source, i, nested, p)) {
                // Copies just the brace and goes on with the next character, so later placeholders
                // still work: "{x {1}" with 7 in slot 1 gives "{x 7".
                out += source[i++];
                continue;
            }
            emit(p, out);
            i = p.end;
        }
    }

    void emit(const placeholder& p, std::string& out) const {
        switch (p.kind) {
        case 0:
            if (is_number_slot(p.slot)) {
                out += format_integer(number(p.slot), rules);
            } else if (const char* t = text(p.slot)) {
                // The slot's text is appended as it is and not expanded again, so braces in it
                // stay literal.
                out += t;
            }
            break;
        case 'c':
            // Keeps the low 8 bits, so 0x141 gives the byte 0x41. A zero byte is left out, which
            // keeps it from ending the result early for C string readers.
            if (char c = static_cast<char>(number(p.slot) & 0xFF))
                out += c;
            break;
        case '?': {
            std::size_t pick = truthy(p.slot) ? 0 : 1;
            if (pick < p.branches.size())
                expand(p.branches[pick], true, out);
            break;
        }
        case '#': {
            // Widened to 64 bits because the lowest 32-bit value has no positive counterpart in
            // its own type. The plural follows the magnitude, so -1 takes the form of 1.
            std::int64_t n = number(p.slot);
            auto magnitude = static_cast<unsigned long long>(n < 0 ? -n : n);
            auto pick = static_cast<std::size_t>(rules.plural_form(magnitude));
            // A text with fewer branches than the language has forms uses its last one: form 2
            // with two branches picks index 1.
            if (pick >= p.branches.size())
                pick = p.branches.size() - 1;
            expand(p.branches[pick], true, out);
            break;
        }
        }
    }
};

// Walks the text as `expand` does, but stops at the first brace that starts no placeholder instead
// of copying it. `offset` is where `source` begins in the whole text, so `bad_at` counts from the
// start of the whole text in branches too.
void check(std::string_view source, bool nested, std::size_t offset, placeholder_check& result) {
    std::size_t i = 0;
    while (i < source.size() && result.well_formed) {
        if (source[i] != '{') {
            ++i;
            continue;
        }
        if (i + 1 < source.size() && source[i + 1] == '{') {
            i += 2;
            continue;
        }
        placeholder p;
        if (!parse_placeholder(source, i, nested, p)) {
            result.well_formed = false;
            result.bad_at = offset + i;
            return;
        }
        result.used |= 1u << p.slot;
        // Branches begin after the three characters of "{2?", and each is followed by one
        // separator: in {2?a|{1}} the second starts at 3 + 1 + 1 = 5. The recursion adds the slots
        // used inside branches.
        std::size_t branch_at = i + 3;
        for (std::string_view branch : p.branches) {
            check(branch, true, offset + branch_at, result);
            branch_at += branch.size() + 1;
        }
        i = p.end;
    }
}

}  // namespace

std::string format_integer(long long value, const number_rules& rules) {
    // Negates in unsigned arithmetic, where the lowest long long gives 2^63 instead of
    // overflowing.
    unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    std::string out = value < 0 ? "-" : "";
    return out + group_digits(digits, rules);
}

// The value is already in percent and is not multiplied by 100: 17.64 becomes 17.6 with the
// language's decimal point and suffix. The suffix is left off the "---" of an infinite or
// undefined value.
std::string format_percent(float value, const number_rules& rules) {
    if (!std::isfinite(value))
        return "---";
    return format_fixed(value, 1, rules) + std::string(rules.percent_suffix);
}

std::string format_float(float value, const number_rules& rules) {
    if (!std::isfinite(value))
        return "---";
    return format_fixed(value, 2, rules);
}

std::string expand_placeholders(std::string_view text, const placeholder_values& values, const number_rules& rules) {
    std::string out;
    expander{values, rules}.expand(text, false, out);
    return out;
}

placeholder_check check_placeholders(std::string_view text) {
    placeholder_check result;
    check(text, false, 0, result);
    return result;
}

}  // namespace lang_module
