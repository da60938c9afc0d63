// Parsing the intermediate's lines; the checks keep every value inside what the part format
// and the program's tables can hold.
#include "tools/dex_compiler/dex_intermediate.h"

#include "base/charset.h"
#include "dex/dex_table.h"
#include "dex/dex_tables.h"
#include "tools/dex_compiler/dex_schema_check.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

// Turns text lines into typed values, stored by table kind, field and record. A line is split into
// cells, its three numbers are checked and its field is looked up in the schema; only then does
// the first cell choose how the value is read. Storing is the last step of each branch, so a
// refused line leaves the collected data as it was. Number parsing and cell splitting are shared
// with the reference check of the compiler command, which reads the same lines again.
constexpr int max_record = dex_max_records - 1;  // the largest record the program's tables hold
constexpr int max_field = 0xFFFFFF;               // a 24-bit id of the part header

// Undoes escape_intermediate_text in one pass from left to right, so an escaped backslash followed
// by n yields a backslash and an n, not a line break. An unknown escape gives the character after
// the backslash, and a lone backslash at the end is kept.
std::string unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        char c = text[++i];
        out += c == 't' ? '\t' : c == 'n' ? '\n' : c;
    }
    return out;
}

}  // namespace

// A line with n separators gives n + 1 cells, empty ones included, so the result always has a
// front element.
std::vector<std::string> split_cells(const std::string& line, char separator) {
    std::vector<std::string> cells;
    std::string cell;
    for (char c : line) {
        if (c == separator) {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells.push_back(cell);
    return cells;
}

bool parse_intermediate_number(const std::string& text, long long low, long long high, long long& value) {
    // strtoll would skip a leading blank and take a plus sign, so both are turned away first;
    // value is then left untouched.
    if (text.empty() || text[0] == ' ' || text[0] == '+')
        return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an older error would
    // otherwise reject a good number.
    errno = 0;
    value = std::strtoll(text.c_str(), &end, 10);
    // The whole text: a NUL inside it would otherwise end the number early ("5\0x" as 5, and
    // a text of NULs as 0).
    return errno == 0 && end == text.c_str() + text.size() && end != text.c_str() && value >= low &&
           value <= high;
}

std::string escape_intermediate_text(const std::string& text) {
    std::string out;
    for (char c : text) {
        // The backslash needs its own escape, or a text holding a backslash and an n would come
        // back as a line break.
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

bool add_intermediate_line(const std::string& text, dex_intermediate& out, std::string& error) {
    auto fail = [&](const std::string& message) {
        error = message;
        return false;
    };
    std::vector<std::string> cells = split_cells(text, '\t');
    if (cells.size() != 5)
        return fail("expected 5 tab-separated columns, found " + std::to_string(cells.size()));
    long long kind = 0, record = 0, field = 0;
    const dex_table_row* table = nullptr;
    if (parse_intermediate_number(cells[1], 0, 255, kind))
        table = dex_table_of_kind(static_cast<int>(kind));
    // Reached both when the cell is no number from 0 to 255 and when no table has that kind.
    if (!table) {
        std::string kinds;
        for (const auto& row : dex_tables())
            kinds += (kinds.empty() ? "" : ", ") + std::to_string(row.kind) + " " + std::string(row.name);
        return fail("table kind must be one of " + kinds + ": \"" + cells[1] + "\"");
    }
    if (!parse_intermediate_number(cells[2], 0, max_record, record))
        return fail("record must be 0 to " + std::to_string(max_record) + ": \"" + cells[2] + "\"");
    if (!parse_intermediate_number(cells[3], 0, max_field, field))
        return fail("field id must be 0 to 0xFFFFFF: \"" + cells[3] + "\"");
    // Every value is one of a field the schema gives its table, of that field's type and range.
    const dex_field_row* schema = find_dex_field(table->name, static_cast<int>(field));
    const std::string field_name = std::string(table->name) + " field " + cells[3];
    // Dereferences schema, so it may be called only after the null test below. The fault text is
    // an argument and is therefore computed before the type is compared, but a wrong type is what
    // gets reported.
    auto check = [&](dex_field_type type, const std::string& fault) {
        if (schema->type != type)
            return fail(field_name + " (" + std::string(dex_first_column(*schema)) + ") does not take \"" + cells[0] +
                        "\" values");
        if (!fault.empty())
            return fail(field_name + " (" + std::string(dex_first_column(*schema)) + "): " + fault);
        return true;
    };
    if (!schema)
        return fail(field_name + " is not a field of the " + std::string(table->name) + " table");
    dex_intermediate::key k{static_cast<int>(kind), static_cast<int>(field)};
    int r = static_cast<int>(record);
    const std::string& value = cells[4];
    if (cells[0] == "int") {
        long long v = 0;
        if (!parse_intermediate_number(value, INT32_MIN, INT32_MAX, v))
            return fail("field " + cells[3] + ": not a 32-bit integer: \"" + value + "\"");
        if (!check(dex_field_type::int_field, dex_int_fault(*schema, v)))
            return false;
        // A later line for the same table, field and record replaces the earlier value; the str
        // and bits branches do the same.
        out.ints[k][r] = static_cast<std::int32_t>(v);
    } else if (cells[0] == "str") {
        std::string stored;
        std::size_t bad_at = 0;
        // The conversion sees the unescaped text, so in a reported position an escaped tab counts
        // as one byte, not two.
        if (!utf8_to_charset(unescape(value), stored, &bad_at))
            return fail("field " + cells[3] + ": character at byte " + std::to_string(bad_at) +
                        " is not in the program's character set");
        // One byte is one character in the program's character set.
        if (!check(dex_field_type::str_field, dex_text_fault(*schema, stored.size())))
            return false;
        out.strings[k][r] = stored;
    } else if (cells[0] == "entry") {
        std::vector<std::int32_t> entry;
        // Items are parted by exactly one blank: a doubled blank or an empty value produces an
        // empty item, which the number parser refuses. An entry that gets past this loop thus has
        // at least one number.
        for (const auto& item : split_cells(value, ' ')) {
            long long v = 0;
            if (!parse_intermediate_number(item, INT32_MIN, INT32_MAX, v))
                return fail("field " + cells[3] + ": not a 32-bit integer in the entry: \"" + item + "\"");
            entry.push_back(static_cast<std::int32_t>(v));
        }
        if (!check(dex_field_type::list_field, dex_entry_fault(*schema, entry)))
            return false;
        // Entries are appended rather than replaced, so repeated lines for one record build its
        // list in line order.
        out.lists[k][r].push_back(std::move(entry));
    } else if (cells[0] == "bits") {
        std::vector<bool> bits;
        // The first character becomes element 0, which dex_bits_part writes as the highest bit of
        // the first byte.
        for (char c : value) {
            if (c != '0' && c != '1')
                return fail("field " + cells[3] + ": bits must be 0 or 1");
            bits.push_back(c == '1');
        }
        if (bits.empty() || bits.size() > 127)
            return fail("field " + cells[3] + ": 1 to 127 bits expected");
        if (!check(dex_field_type::bits_field, dex_bits_fault(*schema, bits.size())))
            return false;
        out.bits[k][r] = std::move(bits);
    } else {
        return fail("unknown line type \"" + cells[0] + "\" (int, str, entry or bits)");
    }
    return true;
}
