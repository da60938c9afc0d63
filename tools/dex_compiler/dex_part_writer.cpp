// The Dex part writer: the exact inverse of the program's part parser.
#include "tools/dex_compiler/dex_part_writer.h"

#include <algorithm>
#include <cstdint>

namespace {

// Serialises columns of Dex values into binary parts, each a 16-byte header followed by a payload
// laid out by type: integers, strings, move lists or bit flags. Numbers go out with the highest
// byte first. The header names only the first record and the count, so callers must pass values of
// consecutive records. Widths and slot counts are measured over the whole input before anything is
// written, because one header byte describes them for the entire part.
void put_be(std::string& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The fields take 1 + 3 + 4 + 4 + 3 + 1 = 16 bytes, which puts the tag at offsets 12 to 14 and the
// parameter at 15.
std::string header(int kind, int field, int first_record, std::size_t count, const char tag[3], int parameter) {
    std::string out;
    put_be(out, static_cast<std::uint32_t>(kind), 1);
    put_be(out, static_cast<std::uint32_t>(field), 3);
    put_be(out, static_cast<std::uint32_t>(first_record), 4);
    put_be(out, static_cast<std::uint32_t>(count), 4);
    out.append(tag, 3);
    out += static_cast<char>(parameter);
    return out;
}

}  // namespace

// The fewest bytes that hold every value: {5, 300} needs 2, since 300 >> 8 is 1 and 300 >> 16 is
// 0. A negative value needs all four for its sign bits, and an empty column gets 1.
int dex_int_width(const std::vector<std::int32_t>& values) {
    int width = 1;
    for (std::int32_t v : values) {
        if (v < 0)
            return 4;
        while (width < 4 && static_cast<std::uint32_t>(v) >> (8 * width) != 0)
            ++width;
    }
    return width;
}

std::string dex_int_part(int kind, int field, int first_record, const std::vector<std::int32_t>& values) {
    int width = dex_int_width(values);
    std::string out = header(kind, field, first_record, values.size(), "INT", width);
    for (std::int32_t v : values)
        put_be(out, static_cast<std::uint32_t>(v), width);
    return out;
}

// Each text follows its own length, so it may contain any byte, and an empty one takes just four
// zero bytes.
std::string dex_string_part(int kind, int field, int first_record, const std::vector<std::string>& texts) {
    std::string out = header(kind, field, first_record, texts.size(), "STR", 0);
    for (const auto& text : texts) {
        put_be(out, static_cast<std::uint32_t>(text.size()), 4);
        out += text;
    }
    return out;
}

// A first pass validates the entries and finds the largest number and the most codes; a second
// writes them, so all parts share one layout. Success gives at least one part even without
// records, which lets an empty result stand for failure.
std::vector<std::string> dex_moves_parts(int kind, int field, int first_record,
                                         const std::vector<std::vector<std::vector<std::int32_t>>>& lists,
                                         std::size_t max_payload, std::string& error) {
    std::int32_t largest = 0;
    std::size_t slots = 1;
    for (const auto& list : lists)
        for (const auto& entry : list) {
            if (entry.empty()) {
                error = "an entry without values";
                return {};
            }
            largest = std::max(largest, entry[0]);
            slots = std::max(slots, entry.size() - 1);
            for (std::size_t k = 1; k < entry.size(); ++k)
                if (entry[k] < 0 || entry[k] > 255) {
                    error = "a code outside 0..255: " + std::to_string(entry[k]);
                    return {};
                }
            if (entry[0] < 0) {
                error = "a negative number: " + std::to_string(entry[0]);
                return {};
            }
        }
    // The first byte of a number must never be 0xFF, which ends a record.
    int width = largest < 0xFF ? 1 : largest < 0xFF00 ? 2 : largest < 0xFF0000 ? 3 : 4;
    if (width == 4 && static_cast<std::uint32_t>(largest) >= 0xFF000000u) {
        error = "a number too large for a move list: " + std::to_string(largest);
        return {};
    }
    if (slots > 127) {
        error = "more than 127 codes in one entry";
        return {};
    }
    std::vector<std::string> parts;
    std::string out;
    std::size_t run_first = 0;
    auto close_run = [&](std::size_t end) {
        // The record count is written although the parser does not need it: it is the part's
        // true number of records.
        std::string head = header(kind, field, first_record + static_cast<int>(run_first), end - run_first, "MV ",
                                  static_cast<int>(slots));
        // The width replaces the blank that ends the "MV " tag, as the parameter byte already
        // holds the slot count.
        head[14] = static_cast<char>(width);
        parts.push_back(head + out);
        out.clear();
        run_first = end;
    };
    for (std::size_t r = 0; r < lists.size(); ++r) {
        for (const auto& entry : lists[r]) {
            put_be(out, static_cast<std::uint32_t>(entry[0]), width);
            // Short entries are filled with zeros to a fixed size: with width 1 and two slots,
            // {33, 5} becomes 21 05 00.
            for (std::size_t k = 1; k <= slots; ++k)
                out += static_cast<char>(k < entry.size() ? entry[k] : 0);
        }
        out += static_cast<char>(0xFF);
        // Tested only after a whole record, so a part can pass the limit but never splits a
        // record. The last record is left to the final call, which therefore has something to
        // write.
        if (out.size() >= max_payload && r + 1 < lists.size())
            close_run(r + 1);
    }
    close_run(lists.size());
    return parts;
}

std::string dex_moves_part(int kind, int field, int first_record,
                           const std::vector<std::vector<std::vector<std::int32_t>>>& lists, std::string& error) {
    std::vector<std::string> parts = dex_moves_parts(kind, field, first_record, lists, SIZE_MAX, error);
    return parts.empty() ? std::string() : parts.front();
}

// The first record sets the flag count for all: longer records are cut and shorter ones filled
// with zeros, so callers should group records of equal size.
std::string dex_bits_part(int kind, int field, int first_record, const std::vector<std::vector<bool>>& bits) {
    std::size_t count = bits.empty() ? 0 : bits[0].size();
    std::string out = header(kind, field, first_record, bits.size(), "THM", static_cast<int>(count));
    std::size_t bytes = (count + 7) / 8;
    for (const auto& record : bits) {
        std::string flags(bytes, '\0');
        for (std::size_t t = 0; t < count && t < record.size(); ++t)
            if (record[t])
                flags[t / 8] = static_cast<char>(flags[t / 8] | (0x80 >> (t % 8)));
        out += flags;
    }
    return out;
}
