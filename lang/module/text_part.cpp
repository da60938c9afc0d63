// Parser and writer of the modules' text parts.
#include "lang/module/text_part.h"

#include "base/byte_reader.h"
#include "base/byte_writer.h"

namespace lang_module {

namespace {

constexpr std::string_view text_part_magic = "LTX1";

// A cursor over the part's bytes; `at` moves on after a successful read and stays put after a
// failed one.
struct reader {
    std::string_view bytes;
    std::size_t at = 0;

    bool u32(std::uint32_t& value) {
        if (!byte_reader(bytes).u32(at, value))
            return false;
        at += 4;
        return true;
    }
};

void put_u32(std::string& out, std::uint32_t value) { put_be32(out, value); }

}  // namespace

// Builds the table aside and moves it to `out` at the very end, so a part that breaks off halfway
// leaves no partial table.
bool parse_text_part(std::string_view bytes, text_table& out) {
    out.clear();
    if (bytes.substr(0, text_part_magic.size()) != text_part_magic)
        return false;
    reader in{bytes, text_part_magic.size()};
    std::uint32_t count = 0;
    if (!in.u32(count))
        return false;
    text_table texts;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t number = 0, length = 0;
        // Compares the length with the bytes that remain; adding it to the position instead could
        // overflow where sizes are 32 bits wide.
        if (!in.u32(number) || !in.u32(length) || length > bytes.size() - in.at)
            return false;
        // `emplace` does not insert a number that is already there, and such a duplicate rejects
        // the whole part.
        if (!texts.emplace(number, std::string(bytes.substr(in.at, length))).second)
            return false;
        in.at += length;
    }
    if (in.at != bytes.size())
        return false;
    out = std::move(texts);
    return true;
}

// The map yields its numbers in ascending order, so equal tables give identical bytes. An empty
// table gives the magic and a zero count, 8 bytes that `parse_text_part` accepts.
std::string encode_text_part(const text_table& texts) {
    std::string out(text_part_magic);
    put_u32(out, static_cast<std::uint32_t>(texts.size()));
    for (const auto& [number, text] : texts) {
        put_u32(out, number);
        put_u32(out, static_cast<std::uint32_t>(text.size()));
        out += text;
    }
    return out;
}

}  // namespace lang_module
