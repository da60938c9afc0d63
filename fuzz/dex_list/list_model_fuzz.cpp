// The list model over Dex records whose fields come from outside bytes (as a damaged Dex
// archive would give them): every column kind's cell text, sort (both ways, with every
// pre-evolution rule), filter and submenu, and the two finds. None may crash, hang or grow
// without bound, whatever the values.
//
// Input: a 1-byte record count n (1..24), then records of fields: for each, a field byte f
// and 4 value bytes (big-endian) for an int field f, or for f >= 0xF0 a string field
// (0x100, 0x140 or 0x180) of up to 40 bytes with its length in the next byte.
#include "dex/dex_table.h"
#include "dex_list/column_kinds.h"
#include "dex_list/evolution_method_text.h"
#include "lang/language.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

// A small language module: texts that echo their arguments, so that every caller's
// placeholders are read.
lang_text hand_out(const std::string& text) {
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.data(), text.size() + 1);
    return {static_cast<std::uint32_t>(text.size()), copy};
}
void del(lang_text* t) {
    if (t) {
        delete[] t->text;
        t->text = nullptr;
    }
}
lang_text get_text(int g, int n, intptr_t v1, intptr_t, intptr_t, intptr_t, intptr_t v5, intptr_t, intptr_t,
                   intptr_t) {
    std::string t = std::to_string(g) + "." + std::to_string(n) + ":" + std::to_string(v1);
    if (v5)
        t += reinterpret_cast<const char*>(v5);
    return hand_out(t);
}
lang_text format_text(const char* text, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t,
                      intptr_t, intptr_t) {
    return hand_out(text ? text : "");
}
lang_text format_int(int v) { return hand_out(std::to_string(v)); }
lang_text format_float(float v) { return hand_out(std::to_string(v)); }
lang_text get_type(int t) { return (t >= 1 && t <= 17) ? hand_out("T" + std::to_string(t)) : lang_text{0, nullptr}; }
lang_text get_ability(int a, int f) {
    return (a >= 1 && a <= 77) ? hand_out("A" + std::to_string(a * 7 % 13) + "." + std::to_string(f) + " ")
                               : lang_text{0, nullptr};
}
lang_text get_color(int c) { return (c >= 0 && c <= 9) ? hand_out("C" + std::to_string(c)) : lang_text{0, nullptr}; }
uint32_t version() { return 1; }
int start(lang_callback_fn) { return 1; }

void install_language() {
    language& l = the_language();
    l.get_version = version;
    l.start = start;
    l.get_text = get_text;
    l.format_text = format_text;
    l.format_int = format_int;
    l.format_float = format_float;
    l.format_percent = format_float;
    l.get_type = get_type;
    l.get_ability = get_ability;
    l.get_color = get_color;
    l.del = del;
    l.loaded = true;
}

std::int32_t read32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 |
                                     std::uint32_t{p[3]});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (install_language(), true);
    (void)ready;
    if (size < 1)
        return 0;
    const int records = 1 + data[0] % 24;
    dex_table table;
    std::size_t at = 1;
    int record = 0;
    while (at < size) {
        const std::uint8_t f = data[at++];
        if (f == 0xEF) {  // the next record
            record = (record + 1) % records;
            continue;
        }
        if (f >= 0xF0) {
            if (at >= size)
                break;
            const std::size_t wanted = data[at++] % 41;
            const std::size_t length = std::min<std::size_t>(wanted, size - at);
            const int field = f < 0xF5 ? 0x100 : f < 0xFA ? 0x140 : 0x180;
            set_string(table, record + 1, field, std::string(reinterpret_cast<const char*>(data + at), length));
            at += length;
            continue;
        }
        if (size - at < 4)
            break;
        set_int(table, record + 1, f, read32(data + at));
        at += 4;
    }
    index_list list;
    list.build_index(table, 0);
    const int by_kind = static_cast<int>(data[0] % 31) - 1;
    for (int k = -1; k <= kind_count(); ++k) {
        for (int r = -1; r <= list.count(); ++r)
            (void)cell_text(list, k, r);
        for (bool descending : {false, true}) {
            index_list sorted = list;
            sort_by_kind(sorted, k, descending, by_kind);
            if (sorted.count() != list.count())
                __builtin_trap();
        }
        int counter = -1;
        for (int n = 0; n < 200 && !submenu_item(k, counter).empty(); ++n) {
            index_list filtered = list;
            filter_by_kind(filtered, k, counter);
            if (filtered.count() > list.count())
                __builtin_trap();
        }
    }
    for (int r = 0; r < list.count(); ++r) {
        (void)evolution_method_text(table, list.item(r));
        (void)list.find_text(list.row_text(r, 0x100), 0x100, r);
        (void)list.find_value(list.row_int(r, 0), 0, r + 1);
    }
    return 0;
}
