// Parsing and checking text catalogues, and turning them into the parts of "lang.pck".
#include "tools/lang_compiler/catalogue.h"

#include "base/charset.h"
#include "lang/base_part.h"
#include "lang/module/lang_data_layout.h"
#include "lang/module/text_format.h"
#include "lang/text_ids.h"

#include <charconv>
#include <cstdio>

namespace {

using lang_module::text_table;

// Reads a text catalogue line by line into one table of numbered texts per archive part, compares
// the tables with the program's list of texts, and encodes them as archive parts. A section header
// selects the part for the entries below it; an entry's text is unescaped and converted by
// decode_text, then handed to entry_sink, which tests its placeholders and stores it under its
// number. A problem met while parsing becomes a message, and the text concerned is left out. The
// encoding step looks at no errors itself, so its caller has to parse and check first and see that
// neither added one.
std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// Accepts a number only if the whole text is one: "0x13" gives 19 and "010" gives ten, while
// "12a", "-1", "+1" and an empty text fail and leave `value` as it was.
bool parse_number(std::string_view text, std::uint32_t& value) {
    int base = 10;
    // A bare "0x" is too short for this branch; it is read as decimal, stops at the x and is
    // refused.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    // Parsed into a wider type so that a value above 32 bits is refused by the range test below
    // instead of being cut.
    unsigned long long wide = 0;
    auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), wide, base);
    if (problem != std::errc{} || end != text.data() + text.size() || text.empty() || wide > 0xFFFFFFFFull)
        return false;
    value = static_cast<std::uint32_t>(wide);
    return true;
}

// The end test refuses a partly valid group such as "4G", for which from_chars reports success
// after the first digit. `value` may have been changed by then, so it counts only when the result
// is true.
bool hex_value(std::string_view digits, std::uint32_t& value) {
    auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return problem == std::errc{} && end == digits.data() + digits.size();
}

// One text: quotes, escapes and the conversion to the program's character set.
bool decode_text(std::string_view raw, std::string& out, std::string& error) {
    // Blanks go before the quotes are looked at, so those inside the quotes survive. The last
    // character is taken as the closing quote even after a backslash: "abc\" loses both quotes and
    // then fails because a backslash ends the text.
    raw = trim(raw);
    if (!raw.empty() && raw.front() == '"') {
        if (raw.size() < 2 || raw.back() != '"') {
            error = "a quoted text must end with a double quote";
            return false;
        }
        raw = raw.substr(1, raw.size() - 2);
    }
    out.clear();
    // Literal characters gather here as UTF-8 and are converted together, since one character may
    // span several bytes.
    std::string run;
    // Converts the pending literal characters and appends them. The byte position in its message
    // counts from the start of this run, not of the whole text.
    auto flush = [&]() {
        std::string converted;
        std::size_t bad_at = 0;
        if (!utf8_to_charset(run, converted, &bad_at)) {
            error = "character at byte " + std::to_string(bad_at) + " of \"" + run +
                    "\" is not valid UTF-8 or has no code in the program's character set";
            return false;
        }
        out += converted;
        run.clear();
        return true;
    };
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            run += raw[i];
            continue;
        }
        // The run has to be written out before the escape adds its own byte to `out`, or the two
        // would change places. It also keeps escape bytes, which are already in the program's
        // character set, out of the UTF-8 conversion.
        if (!flush())
            return false;
        if (++i >= raw.size()) {
            error = "a backslash ends the text";
            return false;
        }
        std::uint32_t code = 0;
        switch (raw[i]) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case '\\': out += '\\'; break;
        case '"': out += '"'; break;
        case 'x':
            // substr shortens at the end of the text, so the size test catches an escape with too
            // few digits, such as \xE at the end.
            if (raw.substr(i + 1, 2).size() != 2 || !hex_value(raw.substr(i + 1, 2), code)) {
                error = "\\x needs two hexadecimal digits";
                return false;
            }
            if (code == 0) {
                error = "\\x00 would end the text early";
                return false;
            }
            out += static_cast<char>(code);
            i += 2;
            break;
        case 'u': {
            if (raw.substr(i + 1, 4).size() != 4 || !hex_value(raw.substr(i + 1, 4), code)) {
                error = "\\u needs four hexadecimal digits";
                return false;
            }
            int byte = unicode_to_charset(static_cast<char32_t>(code));
            if (byte == 0) {
                error = "\\u0000 would end the text early";
                return false;
            }
            if (byte < 0) {
                error = "\\u" + std::string(raw.substr(i + 1, 4)) + " has no code in the program's character set";
                return false;
            }
            out += static_cast<char>(byte);
            i += 4;
            break;
        }
        default:
            error = std::string("unknown escape \\") + raw[i];
            return false;
        }
    }
    // The characters after the last escape, or the whole text if it has none, are still waiting in
    // `run`.
    return flush();
}

enum class section_kind { none, module, group, types, abilities, colours };

// `part` is the archive part that the section's entries go to; for abilities it is the first of
// several consecutive parts, one for each form of the name.
struct section {
    section_kind kind = section_kind::none;
    int part = 0;
};

struct named_section {
    std::string_view name;
    section value;
};
constexpr named_section named_sections[] = {
    {"module", {section_kind::module, lang_module::module_part}},
    {"types", {section_kind::types, lang_module::type_part}},
    {"abilities", {section_kind::abilities, lang_module::ability_part}},
    {"colours", {section_kind::colours, lang_module::colour_part}},
};

// Fixed names are tried first, then "group N" with N within the range of group parts, where the
// group number is itself the part number: "group 0x13" selects part 19. `out` is written only on
// success.
bool parse_section(std::string_view header, section& out) {
    for (const named_section& named : named_sections) {
        if (header == named.name) {
            out = named.value;
            return true;
        }
    }
    std::uint32_t group = 0;
    if (header.substr(0, 6) == "group " && parse_number(trim(header.substr(6)), group) &&
        group >= static_cast<std::uint32_t>(lang_module::first_group_part) &&
        group <= static_cast<std::uint32_t>(lang_module::last_group_part)) {
        out = {section_kind::group, static_cast<int>(group)};
        return true;
    }
    return false;
}

std::string id_text(int group, int number) {
    // The longest result is 38 characters (8 hexadecimal digits and an 11-character number), so it
    // fits with its terminator.
    char text[48];
    std::snprintf(text, sizeof text, "(group 0x%X, number %d)", group, number);
    return text;
}

// Ties the catalogue being filled to the error list and the current line, so that a message gets
// its line number without passing it around. It holds references, and both targets must outlive
// it.
struct entry_sink {
    catalogue& out;
    std::vector<catalogue_error>& errors;
    int line = 0;

    void error(std::string message) { errors.push_back({line, std::move(message)}); }

    void add(int part, std::uint32_t number, std::string text) {
        // Tested while the line number is still known; check_catalogue can report only the file as
        // a whole.
        lang_module::placeholder_check check = lang_module::check_placeholders(text);
        if (!check.well_formed) {
            error("the brace at byte " + std::to_string(check.bad_at) + " starts no valid placeholder");
            return;
        }
        // emplace does not replace an existing entry, so the first definition stays and the later
        // one is reported.
        if (!out.parts[part].emplace(number, std::move(text)).second)
            error("number " + std::to_string(number) + " is defined twice in this section");
    }
};

}  // namespace

void parse_catalogue(std::string_view source, catalogue& out, std::vector<catalogue_error>& errors) {
    entry_sink sink{out, errors};
    section current;
    std::size_t start = 0;
    // A source ending in a newline gives one more, empty line, which is skipped. Without a final
    // newline, `end` becomes the size and `start` then passes it, which ends the loop.
    while (start <= source.size()) {
        std::size_t end = source.find('\n', start);
        if (end == std::string_view::npos)
            end = source.size();
        // Trimming also removes the carriage return of a CRLF line end, which would otherwise hide
        // the closing bracket of a header.
        std::string_view line = trim(source.substr(start, end - start));
        // Counted before blank lines and comments are skipped, so that messages give the line's
        // real place in the source, starting at 1.
        ++sink.line;
        start = end + 1;
        if (line.empty() || line.front() == '#')
            continue;
        if (line.front() == '[') {
            if (line.back() != ']' || !parse_section(trim(line.substr(1, line.size() - 2)), current)) {
                sink.error("unknown section " + std::string(line));
                // Without this reset, the entries under an unknown header would be stored in the
                // section before it.
                current = {};
            }
            continue;
        }
        // The first equals sign divides the line, so a text may contain further ones.
        std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            sink.error("expected `key = text`");
            continue;
        }
        std::string_view key = trim(line.substr(0, equals));
        std::string_view value = line.substr(equals + 1);
        std::string text, problem;
        if (current.kind == section_kind::none) {
            sink.error("an entry before the first section");
            continue;
        }
        if (current.kind == section_kind::module) {
            // Here `key` is a word, not a number. The value is decoded before the key is looked
            // at, so a bad text under an unknown key is reported for its text only.
            if (!decode_text(value, text, problem)) {
                sink.error(problem);
            } else if (key == "library") {
                if (!out.library.empty())
                    sink.error("library is named twice");
                else if (text.empty() || !is_safe_module_name(text))
                    sink.error("the library's name must be a plain file name without a path");
                else
                    out.library = text;
            } else if (key == "greeting") {
                // The greeting is stored as a numbered text like the others, so add also catches a
                // second greeting and bad placeholders.
                sink.add(lang_module::module_part, lang_module::module_text_greeting, text);
            } else {
                sink.error("unknown key " + std::string(key) + " in [module]");
            }
            continue;
        }
        std::uint32_t number = 0;
        if (!parse_number(key, number)) {
            sink.error("expected a number before '=', found " + std::string(key));
            continue;
        }
        if (current.kind != section_kind::abilities) {
            if (!decode_text(value, text, problem))
                sink.error(problem);
            else
                sink.add(current.part, number, std::move(text));
            continue;
        }
        // The value is split at the bars before any quotes or escapes are read. Each form can
        // therefore have its own quotes, but quotes do not keep a bar from splitting.
        std::vector<std::string_view> forms;
        for (std::size_t from = 0;;) {
            std::size_t bar = value.find('|', from);
            forms.push_back(value.substr(from, bar == std::string_view::npos ? std::string_view::npos : bar - from));
            if (bar == std::string_view::npos)
                break;
            from = bar + 1;
        }
        if (forms.size() != static_cast<std::size_t>(lang_module::ability_form_count)) {
            sink.error("an ability needs three forms: name | short name | name in the other language");
            continue;
        }
        // The forms go to consecutive parts under the same number, so `5 = A | B | C` stores A, B
        // and C as number 5 of three tables. A form that fails is left out while the others are
        // kept. `text` can be reused after the move because decode_text clears it before filling
        // it.
        for (int form = 0; form < lang_module::ability_form_count; ++form) {
            if (!decode_text(forms[form], text, problem))
                sink.error(problem);
            else
                sink.add(current.part + form, number, std::move(text));
        }
    }
    // Tested after the last line, as [module] may stand anywhere. It also fires when a library
    // name was given but refused, so both messages appear.
    if (out.library.empty())
        errors.push_back({0, "no [module] section naming the library"});
}

void check_catalogue(const catalogue& texts, std::vector<catalogue_error>& errors) {
    auto find = [&](int part, int number) -> const std::string* {
        auto table = texts.parts.find(part);
        if (table == texts.parts.end())
            return nullptr;
        auto text = table->second.find(static_cast<std::uint32_t>(number));
        return text == table->second.end() ? nullptr : &text->second;
    };
    for (const text_ids::text_id_entry& id : text_ids::all_text_ids) {
        for (int number = id.first; number <= id.last; ++number) {
            const std::string* text = find(id.group, number);
            std::string where = id_text(id.group, number) + " (" + id.name + ")";
            if (!text) {
                errors.push_back({0, "missing text " + where});
                continue;
            }
            // Slot n is bit n of each mask, and bit 0 is not looked at. With `used` 6 (slots 1 and
            // 2) and `passed` 2 (slot 1), slot 2 is reported as not filled; with `needed` 4 and
            // `used` 2, slot 2 is reported as not shown.
            unsigned used = lang_module::check_placeholders(*text).used;
            for (int slot = 1; slot <= 9; ++slot) {
                unsigned bit = 1u << slot;
                if ((used & bit) && !(id.passed & bit))
                    errors.push_back({0, "text " + where + " shows slot " + std::to_string(slot) +
                                             ", which its caller does not fill"});
                if ((id.needed & bit) && !(used & bit))
                    errors.push_back({0, "text " + where + " must show slot " + std::to_string(slot)});
            }
        }
    }
    struct table_range {
        const char* what;
        int part;
        int first;
        int last;
    };
    const table_range tables[] = {
        {"type", lang_module::type_part, text_ids::type_first, text_ids::type_last},
        {"ability name", lang_module::ability_part, text_ids::ability_first, text_ids::ability_last},
        {"short ability name", lang_module::ability_part + 1, text_ids::ability_first, text_ids::ability_last},
        {"other-language ability name", lang_module::ability_part + 2, text_ids::ability_first,
         text_ids::ability_last},
        {"colour", lang_module::colour_part, text_ids::colour_first, text_ids::colour_last},
    };
    for (const table_range& table : tables)
        for (int number = table.first; number <= table.last; ++number) {
            const std::string* text = find(table.part, number);
            // In these tables an empty name counts as missing, while the loop over the text list
            // above accepts an empty text unless it needs a slot.
            if (!text || text->empty())
                errors.push_back({0, std::string("missing ") + table.what + " " + std::to_string(number)});
        }
    // The abilities submenu ends at the first ability without a name.
    for (int form = 0; form < lang_module::ability_form_count; ++form) {
        // The table is ordered by number, so its last key is the highest, and one look finds an
        // ability past the end. Each form is tested, giving up to one message per form.
        auto table = texts.parts.find(lang_module::ability_part + form);
        if (table != texts.parts.end() && !table->second.empty() &&
            table->second.rbegin()->first > static_cast<std::uint32_t>(text_ids::ability_last))
            errors.push_back({0, "abilities are numbered 1 to " + std::to_string(text_ids::ability_last)});
    }
}

std::vector<std::string> catalogue_archive_parts(const catalogue& texts) {
    std::vector<std::string> parts;
    parts.push_back(make_base_part(texts.library));
    // A part's place in the list is its part number, with the base part at 0. A part without a
    // table is therefore still added, with no texts in it; skipping it would shift those after it.
    for (int part = 1; part < lang_module::part_count; ++part) {
        auto table = texts.parts.find(part);
        parts.push_back(lang_module::encode_text_part(table == texts.parts.end() ? text_table{} : table->second));
    }
    return parts;
}
