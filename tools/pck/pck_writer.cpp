// Archive writer: the exact inverse of the reader in archive/.
#include "tools/pck/pck_writer.h"

#include "archive/pck_reader.h"
#include "base/byte_writer.h"
#include "tools/tool_support/output_file.h"

#include <zlib.h>

#include <algorithm>

namespace {

// Builds an archive in memory and puts it on disk through a temporary file. The layout is the
// magic byte, three zero bytes, the part count, a table of offsets, then each part's stored length
// and stored bytes; numbers are 32-bit with the high byte first. Errors come back as false with a
// text in error.
void put_u32(std::string& out, std::uint32_t value) { put_be32(out, value); }

// Overwrites four bytes already in the string, so at + 3 must lie inside it.
void set_u32(std::string& out, std::size_t at, std::uint32_t value) {
    out[at] = static_cast<char>(value >> 24);
    out[at + 1] = static_cast<char>(value >> 16);
    out[at + 2] = static_cast<char>(value >> 8);
    out[at + 3] = static_cast<char>(value);
}

// The bytes more that a part with a stored head may take for deflate's fixed codes.
constexpr std::size_t fixed_codes_allowance = 96;

// The raw deflate stream of `data` after its first `head` bytes, which it may refer back to
// (they precede it in the inflated bytes).
std::string deflate_rest(const std::string& data, std::size_t head, int strategy) {
    z_stream zs{};
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, strategy);
    if (head > 0)
        deflateSetDictionary(&zs, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(head));
    const std::size_t rest = data.size() - head;
    std::string out(deflateBound(&zs, static_cast<uLong>(rest)), '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + head));
    zs.avail_in = static_cast<uInt>(rest);
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

}  // namespace

std::string pck_compress_part(const std::string& data, std::size_t stored_head) {
    std::string stored;
    put_u32(stored, static_cast<std::uint32_t>(data.size()));
    const std::size_t head = std::min({stored_head, data.size(), pck_max_stored_head});
    if (head > 0) {
        // A stored block that is not the last one: its 3 header bits (final flag 0, type 00)
        // padded to a byte, then its length and the length's complement, little-endian.
        stored += '\0';
        stored += static_cast<char>(head & 0xFF);
        stored += static_cast<char>(head >> 8);
        stored += static_cast<char>(~head & 0xFF);
        stored += static_cast<char>((~head >> 8) & 0xFF);
        stored.append(data, 0, head);
    }
    std::string rest = deflate_rest(data, head, Z_DEFAULT_STRATEGY);
    if (head > 0) {
        // An archive read for its parts' headers has many small parts (the Dex's columns):
        // deflate blocks with the fixed codes need no code tables decoded and built before
        // their first byte, which for a part of a few hundred bytes costs more time than its
        // bytes do, so they are taken when they cost only a little room more.
        std::string fixed = deflate_rest(data, head, Z_FIXED);
        if (fixed.size() <= rest.size() + fixed_codes_allowance)
            rest = std::move(fixed);
    }
    return stored + rest;
}

bool pck_build_archive(const std::vector<std::string>& parts, std::string& archive, std::string& error,
                       std::size_t stored_head) {
    if (parts.empty() || parts.size() > pck_max_parts) {
        error = "an archive holds 1 to 65535 parts, not " + std::to_string(parts.size());
        return false;
    }
    archive.clear();
    archive += static_cast<char>(pck_magic);
    archive.append(3, '\0');
    put_u32(archive, static_cast<std::uint32_t>(parts.size()));
    std::size_t table = archive.size();
    archive.append(4 * parts.size(), '\0');
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].size() > pck_max_part_size) {
            error = "part " + std::to_string(i) + " is larger than 16777215 bytes";
            return false;
        }
        std::string stored = pck_compress_part(parts[i], stored_head);
        // Offsets and lengths are 32-bit: the whole archive must stay below 4 GB.
        if (archive.size() + 4 + stored.size() > 0xFFFFFFFFu) {
            error = "the archive would be larger than 4 GB at part " + std::to_string(i);
            return false;
        }
        put_u32(archive, static_cast<std::uint32_t>(stored.size()));
        set_u32(archive, table + 4 * i, static_cast<std::uint32_t>(archive.size()));
        archive += stored;
    }
    return true;
}

bool pck_write_file(const std::string& path, const std::string& bytes, std::string& error) {
    return write_output_file(path, bytes, error);
}

bool pck_write_archive(const std::string& path, const std::vector<std::string>& parts, std::string& error,
                       std::size_t stored_head) {
    std::string archive;
    if (!pck_build_archive(parts, archive, error, stored_head)) {
        error = (path.empty() ? std::string("(no name)") : path) + ": " + error;
        return false;
    }
    return pck_write_file(path, archive, error);
}
