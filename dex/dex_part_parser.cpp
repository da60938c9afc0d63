// The Dex part parser. All numbers are big-endian; lengths are checked in 64 bits so that no
// header value can overflow a size computation.
#include "dex/dex_part_parser.h"

#include "base/output_channel.h"
#include "base/settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Turns one Dex part, a 16-byte header followed by a body, into stored fields of one table.
// parse_dex_part decodes the header into a part_header, wraps the bytes in a part_bytes and lets
// the tag choose one parser. Kinds with elements of fixed size are checked for length once and
// then indexed straight to the wanted records; strings of free length and both level-up layouts
// have to be walked from the start. Record numbers are filtered by the range in the header struct,
// and a fault prints a line and ends the part, leaving earlier stores in place.
struct part_header {
    int field = 0;
    // The header gives this as a signed 32-bit number, so it can be negative. It is held in 64
    // bits so that first_record + i cannot overflow.
    std::int64_t first_record = 0;
    std::int64_t record_count = 0;
    int move_width = 0;  // byte 14, with the tag "MV" only
    int parameter = 0;   // byte 15, signed
    // Copied in beside the header values so that the helpers can test a record number against file
    // and caller limits together.
    dex_record_range only;
};

// Every read of a part's bytes goes through these few helpers; the parsers check the lengths
// before they read.
struct part_bytes {
    // Points into the caller's string and owns nothing. The bytes are unsigned so that values from
    // 0x80 up are not sign-extended when they are widened.
    const unsigned char* data;
    std::int64_t length;

    std::uint32_t u8(std::int64_t at) const { return data[at]; }
    std::uint32_t u32(std::int64_t at) const {
        // Each byte is widened to an unsigned 32-bit value before the shift; as a plain int, a top
        // byte of 0x80 or more would be shifted into the sign bit.
        return (std::uint32_t{data[at]} << 24) | (std::uint32_t{data[at + 1]} << 16) |
               (std::uint32_t{data[at + 2]} << 8) | std::uint32_t{data[at + 3]};
    }
    // Big-endian value of `width` bytes; wider values keep their low 32 bits.
    std::uint32_t value(std::int64_t at, int width) const {
        // A width of 0 reads nothing and gives 0. With width 2, the bytes 01 2C give 1 * 256 + 44
        // = 300.
        std::uint32_t v = 0;
        for (int i = 0; i < width; ++i)
            v = (v << 8) | data[at + i];
        return v;
    }
    std::string text(std::int64_t at, std::int64_t size) const {
        // Built from pointer and size, so zero bytes inside the range stay in the string instead
        // of ending it.
        return std::string(reinterpret_cast<const char*>(data + at), static_cast<std::size_t>(size));
    }
    // The number of bytes from `at` before the first zero byte, at most `size`.
    std::int64_t text_length(std::int64_t at, std::int64_t size) const {
        const void* zero = std::memchr(data + at, 0, static_cast<std::size_t>(size));
        return zero ? static_cast<const unsigned char*>(zero) - (data + at) : size;
    }
    bool has_tag(std::int64_t at, const char* name, std::size_t size) const { return std::memcmp(data + at, name, size) == 0; }
};

// A record number the table can hold and the parse stores, or -1 (which stores nothing).
int record_number(const part_header& h, std::int64_t number) {
    return number >= h.only.first && number < h.only.end && number >= 0 && number < dex_max_records
               ? static_cast<int>(number)
               : -1;
}

// Whether a walk through the part's records has passed every record the parse stores.
bool past_stored(const part_header& h, std::int64_t number) { return number >= h.only.end; }

// The messages use %d, which takes an int, so 64-bit values are clamped first: 5,000,000,000 is
// printed as 2147483647.
int printable(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX)); }

// The records i = 0 .. n-1 that can be stored at all; later i only go further out of range.
std::int64_t first_storable(const part_header& h) {
    // With first_record -3 the loop begins at i = 3, which is record 0. With first_record 1 and a
    // wanted range of 25 to 26 it begins at i = 24.
    return std::max<std::int64_t>({0, -h.first_record, h.only.first - h.first_record});
}
// The end is exclusive. For first_record 1, 386 records and the range 25 to 26 this is min(386,
// 65535, 25) = 25, so together with a start of 24 one element is read. A negative record count
// makes the end negative and the loop does not run.
std::int64_t end_storable(const part_header& h) {
    return std::min<std::int64_t>({h.record_count, dex_max_records - h.first_record, h.only.end - h.first_record});
}

// Stores entries of a list field; a store with no room left ends the part.
bool store_entries(dex_table& table, int record, int field, std::int64_t first, std::int64_t count, int width,
                   const std::int32_t* values) {
    // A record number of -1 also comes back as true, because set_list_entries treats it as nothing
    // to store. The walking parsers rely on this to pass over unwanted records without ending the
    // part.
    if (count == 0 || set_list_entries(table, record, field, static_cast<int>(first), static_cast<int>(count), width, values))
        return true;
    output->print("--DEX: Invalid part (too many list entries)!\n");
    return false;
}

// The required length is computed by the caller in 64 bits and includes the header. Bytes beyond
// it are accepted.
bool check_length(const part_bytes& part, std::int64_t required) {
    if (part.length >= required)
        return true;
    output->print("--DEX: Invalid part (length (%d)<%d)!\n", printable(part.length), printable(required));
    return false;
}

void parse_ints(dex_table& table, const part_bytes& part, const part_header& h) {
    auto width = static_cast<unsigned char>(h.parameter);
    std::int64_t n = std::max<std::int64_t>(h.record_count, 0);
    if (!check_length(part, dex_part_header_size + n * width))
        return;
    if (width > 4) {
        output->print("--DEX: Invalid part of ints (record length greater than 4)!\n");
        return;
    }
    // The storable records are one run (first_storable and end_storable keep them inside the
    // table's numbers and `only`), stored at once; at most dex_max_records values.
    const std::int64_t first = first_storable(h);
    const std::int64_t end = end_storable(h);
    if (first >= end)
        return;
    std::vector<std::int32_t> values(static_cast<std::size_t>(end - first));
    for (std::int64_t i = first; i < end; ++i)
        values[static_cast<std::size_t>(i - first)] =
            static_cast<std::int32_t>(part.value(dex_part_header_size + i * width, width));
    set_ints(table, h.first_record + first, h.field, values);
}

// Each string has a 4-byte length before it, so a record's place is known only after stepping over
// those ahead of it.
void parse_free_strings(dex_table& table, const part_bytes& part, const part_header& h) {
    std::int64_t at = dex_part_header_size;
    for (std::int64_t i = 0; i < h.record_count && !past_stored(h, h.first_record + i); ++i) {
        if (part.length - at < 4) {
            output->print("--DEX: Invalid part (non-fixed strings) (not enough data for string header)!\n");
            return;
        }
        // The length is unsigned and kept in 64 bits, so a huge value fails the comparison below
        // instead of turning negative and passing it.
        std::int64_t size = part.u32(at);
        at += 4;
        if (part.length - at < size) {
            output->print("--DEX: Invalid part (non-fixed strings) (not enough data for string)!\n");
            return;
        }
        int record = record_number(h, h.first_record + i);
        // Testing here rather than relying on set_string avoids copying the text of a record that
        // will not be stored.
        if (record >= 0)
            set_string(table, record, h.field, part.text(at, size));
        // Runs for skipped records as well, since the next length field starts right after this
        // text.
        at += size;
    }
}

void parse_fixed_strings(dex_table& table, const part_bytes& part, const part_header& h) {
    auto width = static_cast<unsigned char>(h.parameter);
    std::int64_t n = std::max<std::int64_t>(h.record_count, 0);
    if (!check_length(part, dex_part_header_size + n * width))
        return;
    for (std::int64_t i = first_storable(h), end = end_storable(h); i < end; ++i) {
        const std::int64_t element = dex_part_header_size + i * width;
        if (part.u8(element) == 0)
            continue;
        const std::int64_t size = part.u8(element + width - 1) != 0 ? width : part.text_length(element, width);
        set_string(table, record_number(h, h.first_record + i), h.field, part.text(element, size));
    }
}

// The trace of one level-up entry: the move line, then one line per learn code. Formatted
// only under `verbose`, and printed in as few pieces as the channels' message limit allows,
// so that a verbose load costs about one write per entry rather than one per value.
void trace_entry_text(const char* indent, const std::int32_t* entry, int slots);

// The verbose test inline: a load traces nothing, and calls nothing for it, per entry.
inline void trace_entry(const char* indent, const std::int32_t* entry, int slots) {
    if (settings.verbose)
        trace_entry_text(indent, entry, slots);
}

void trace_entry_text(const char* indent, const std::int32_t* entry, int slots) {
    auto put_number = [](std::string& text, std::int32_t value) {
        char digits[16];
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        text.append(digits, result.ptr);
    };
    std::string text = indent;
    text += "Adding move ";
    put_number(text, entry[0]);
    text += ":\n";
    // The longest code line: "       At lv. 255\n".
    constexpr std::size_t longest_code_line = 18;
    for (int k = 1; k <= slots; ++k) {
        if (text.size() + longest_code_line > static_cast<std::size_t>(output_message_limit)) {
            output->print("%s", text.c_str());
            text.clear();
        }
        text += "       At lv. ";
        put_number(text, entry[k]);
        text += '\n';
    }
    output->print("%s", text.c_str());
}

// Reads, for each record, a 4-byte move count and then that many entries of a 4-byte move number
// and one byte per slot. The parameter is a signed byte, so a part has 1 to 127 slots.
void parse_old_moves(dex_table& table, const part_bytes& part, const part_header& h) {
    int slots = h.parameter;
    if (slots <= 0) {
        output->print("--DEX: Zero-Sized Level-Up Move Data is illegal!\n");
        return;
    }
    DUVI_TRACE("--DEX: Loading Level-Up Move Data for %d version clusters.\n", slots);
    // In the table an entry is the move number at position 0 and the learn codes at positions 1 to
    // slots.
    const int width = 1 + slots;
    constexpr std::int64_t entries_per_batch = 64;
    std::vector<std::int32_t> entries(static_cast<std::size_t>(entries_per_batch * width));
    std::int64_t at = dex_part_header_size;
    for (std::int64_t i = 0; i < h.record_count && !past_stored(h, h.first_record + i); ++i) {
        if (part.length - at < 4) {
            output->print("--DEX: Invalid part (Not enough data for move count)!\n");
            return;
        }
        std::int64_t moves = part.u32(at);
        at += 4;
        // A record outside the range gets -1 but its entries are still read, because the walk has
        // to reach the next count.
        int record = record_number(h, h.first_record + i);
        if (moves != 0)
            DUVI_TRACE("--DEX: There are %d moves for pokemon #%d.\n", printable(moves), printable(h.first_record + i));
        // The extra 4 asks for the next record's count, or for four more bytes after the last
        // record. Three moves with 2 slots need 3 * 6 + 4 = 22 bytes. The product cannot overflow,
        // as the count is below 2^32 and the entry size at most 131.
        if (part.length - at < moves * (4 + slots) + 4) {
            output->print("--DEX: Invalid part (Not enough data for move data)!\n");
            return;
        }
        // A record's entries go to the table in batches, so that a count near the part's
        // size needs no buffer of that size.
        for (std::int64_t j = 0; j < moves;) {
            // 150 moves go out as batches of 64, 64 and 22, stored from entries 0, 64 and 128.
            const std::int64_t batch = std::min<std::int64_t>(moves - j, entries_per_batch);
            std::int32_t* entry = entries.data();
            for (std::int64_t b = 0; b < batch; ++b, entry += width) {
                entry[0] = static_cast<std::int32_t>(part.u32(at));
                for (int k = 1; k <= slots; ++k)
                    entry[k] = static_cast<std::int32_t>(part.u8(at + 3 + k));
                trace_entry("--DEX: ", entry, slots);
                at += 4 + slots;
            }
            if (!store_entries(table, record, h.field, j, batch, width, entries.data()))
                return;
            j += batch;
        }
    }
}

// Reads entries back to back, with 0xFF in place of an entry closing a record. The header's record
// count is not used: the walk ends with the bytes or once the wanted records are passed.
void parse_new_moves(dex_table& table, const part_bytes& part, const part_header& h) {
    int width = h.move_width;
    int slots = h.parameter;
    if (width == 0 || slots <= 0) {
        output->print("--DEX: Zero-Sized Level-Up Move Data is illegal!\n");
        return;
    }
    DUVI_TRACE("--DEX: Loading \"New\" format Level-Up Move Data for %d version clusters.\n", slots);
    std::int64_t record = h.first_record;
    // Number of entries read so far for the current record, including those waiting in the batch.
    int entry = 0;
    // The current record's entries, stored in batches (one list look-up each).
    constexpr int entries_per_batch = 64;
    const int entry_width = 1 + slots;
    std::vector<std::int32_t> batch(static_cast<std::size_t>(entries_per_batch * entry_width));
    int batched = 0;
    // Captures by reference, so it uses the current record and entry. After 70 entries the first
    // 64 are already stored, so entry 70 less 6 batched gives 64 as the first index. An empty
    // batch is a successful no-op.
    auto flush = [&] {
        const int first = entry - batched;
        const int count = batched;
        batched = 0;
        return store_entries(table, record_number(h, record), h.field, first, count, entry_width, batch.data());
    };
    for (std::int64_t at = dex_part_header_size; at < part.length && !past_stored(h, record);) {
        // Since 0xFF is tested at the first byte of an entry, a move number whose top byte is 0xFF
        // cannot be expressed; with one-byte numbers that excludes move 255.
        if (part.u8(at) == 0xFF) {
            // The batch must be flushed before record and entry change, or it would be stored
            // under the next record.
            if (!flush())
                return;
            ++record;
            entry = 0;
            ++at;
            DUVI_TRACE("--DEX: Moves for pokemon #%d:\n", printable(record));
            continue;
        }
        // An entry counts only when at least one byte follows it: well-formed data closes
        // every record with 0xFF.
        if (part.length <= at + width + slots) {
            // Entries read before the cut-off one are still stored. With width 2 and 3 slots an
            // entry takes 5 bytes, so at least 6 must remain for it to be read.
            if (flush())
                output->print("--DEX: End of levelmove part\n");
            return;
        }
        std::int32_t* values = batch.data() + batched * entry_width;
        values[0] = static_cast<std::int32_t>(part.value(at, width));
        for (int k = 1; k <= slots; ++k)
            values[k] = static_cast<std::int32_t>(part.u8(at + width + k - 1));
        trace_entry("    ", values, slots);
        ++batched;
        ++entry;
        at += width + slots;
        if (batched == entries_per_batch && !flush())
            return;
    }
    flush();
}

// The flags of the eight bits of every byte value, most significant bit first.
constexpr auto bit_flags = [] {
    std::array<std::array<std::int32_t, 8>, 256> flags{};
    for (std::size_t value = 0; value < 256; ++value)
        for (std::size_t k = 0; k < 8; ++k)
            flags[value][k] = static_cast<std::int32_t>((value >> (7 - k)) & 1u);
    return flags;
}();

void parse_bits(dex_table& table, const part_bytes& part, const part_header& h) {
    int bits = h.parameter;
    if (bits <= 0) {
        output->print("--DEX: Zero-Sized TH/HM Move Data is illegal!\n");
        return;
    }
    DUVI_TRACE("--DEX: Loading TH/HM Move Data.\n");
    std::int64_t bytes_per_record = (bits + 7) / 8;
    std::int64_t n = std::max<std::int64_t>(h.record_count, 0);
    if (part.length < dex_part_header_size + n * bytes_per_record) {
        output->print("--DEX: Invalid part (Not enough data)!\n");
        return;
    }
    std::vector<std::int32_t> flags(static_cast<std::size_t>(bits));
    std::string line;
    for (std::int64_t i = first_storable(h), end = end_storable(h); i < end; ++i) {
        const std::int64_t at = dex_part_header_size + i * bytes_per_record;
        // Whole bytes through the table, then the bits of a last, partly used byte.
        std::int32_t* flag = flags.data();
        const std::int64_t whole = bits / 8;
        for (std::int64_t byte = 0; byte < whole; ++byte, flag += 8)
            std::memcpy(flag, bit_flags[part.u8(at + byte)].data(), sizeof(std::int32_t) * 8);
        for (int k = 0; k < bits % 8; ++k)
            flag[k] = bit_flags[part.u8(at + whole)][static_cast<std::size_t>(k)];
        if (settings.verbose) {
            output->print("--DEX: Loading THs/HMs for pokemon %d:\n", printable(h.first_record + i));
            line.assign(static_cast<std::size_t>(bits), '0');
            for (int t = 0; t < bits; ++t)
                if (flags[static_cast<std::size_t>(t)])
                    line[static_cast<std::size_t>(t)] = '1';
            line += '\n';
            output->print("%s", line.c_str());
        }
        if (!store_entries(table, record_number(h, h.first_record + i), h.field, 0, bits, 1, flags.data()))
            return;
    }
}

}  // namespace

// The empty braces give a default range, 0 to dex_max_records, which covers every record a table
// accepts.
void parse_dex_part(dex_table& table, const std::string* contents) { parse_dex_part(table, contents, {}); }

void parse_dex_part(dex_table& table, const std::string* contents, const dex_record_range& only) {
    if (!contents) {
        output->print("--DEX: Invalid part (NULL pointer)!\n");
        return;
    }
    // Must come before any header read, as the byte helpers do no checking of their own.
    if (contents->size() < dex_part_header_size) {
        output->print("--DEX: Invalid part (length<16)!\n");
        return;
    }
    part_bytes part{reinterpret_cast<const unsigned char*>(contents->data()), static_cast<std::int64_t>(contents->size())};
    part_header h;
    // Three bytes give 0 to 0xFFFFFF, so the field id is never negative. Byte 0 is not looked at
    // here.
    h.field = static_cast<int>(part.value(1, 3));
    // The casts make both numbers signed: 0xFFFFFFFF is read as -1. A negative count then stores
    // nothing in the parsers that use it.
    h.first_record = static_cast<std::int32_t>(part.u32(4));
    h.record_count = static_cast<std::int32_t>(part.u32(8));
    h.move_width = static_cast<int>(part.u8(14));
    // Values from 0x80 up become negative. The level-up and bit parsers refuse them, while the int
    // and string parsers turn them back into widths of 128 to 255.
    h.parameter = static_cast<signed char>(part.u8(15));
    h.only = only;
    constexpr std::int64_t tag = 12;

    // The "MV" tag is compared over two bytes because byte 14 holds its move width; the other tags
    // fill bytes 12 to 14.
    if (part.has_tag(tag, "INT", 3))
        parse_ints(table, part, h);
    else if (part.has_tag(tag, "STR", 3))
        h.parameter == 0 ? parse_free_strings(table, part, h) : parse_fixed_strings(table, part, h);
    else if (part.has_tag(tag, "MOV", 3))
        parse_old_moves(table, part, h);
    else if (part.has_tag(tag, "MV", 2))
        parse_new_moves(table, part, h);
    else if (part.has_tag(tag, "THM", 3))
        parse_bits(table, part, h);
    else {
        output->print("--DEX: Unknown record type, can't load data!!\n");
        output->print_info("--DEX: Spatny typ zaznamu v datovem souboru Dexu, nemuzu nacist data!\n");
    }
}

bool dex_part_outside(std::string_view head, const dex_record_range& only) {
    if (head.size() < dex_part_header_size)
        return false;
    const part_bytes part{reinterpret_cast<const unsigned char*>(head.data()), static_cast<std::int64_t>(head.size())};
    const std::int64_t first = static_cast<std::int32_t>(part.u32(4));
    const std::int64_t count = static_cast<std::int32_t>(part.u32(8));
    constexpr std::int64_t tag = 12;
    // "MOV" before "MV", whose two letters begin it, as the parser compares them.
    if (part.has_tag(tag, "INT", 3) || part.has_tag(tag, "STR", 3) || part.has_tag(tag, "MOV", 3) ||
        part.has_tag(tag, "THM", 3))
        return count <= 0 || first + count <= only.first || first >= only.end;
    if (part.has_tag(tag, "MV", 2))
        return first >= only.end;
    return false;
}
