// The archive reader: lazy, cached, and never fails loudly.
#include "archive/pck_reader.h"

#include "archive/bad_file_registry.h"
#include "base/byte_reader.h"
#include "base/output_channel.h"
#include "base/settings.h"
#include "platform/platform.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace {

bool read_stream_at(std::FILE* stream, std::uint64_t offset, void* buffer, std::size_t size) {
    if (std::fseek(stream, static_cast<long>(offset), SEEK_SET) != 0)
        return false;
    return std::fread(buffer, 1, size, stream) == size;
}

bool read_stream_u32_at(std::FILE* stream, std::uint64_t offset, std::uint32_t& value) {
    unsigned char bytes[4];
    if (!read_stream_at(stream, offset, bytes, 4))
        return false;
    return byte_reader(bytes, 4).u32(0, value);
}

// pck_part holds a unique_ptr and cannot be copied, so the elements are built in place rather than
// filled from a sample.
std::vector<pck_part> empty_parts(std::uint32_t count) { return std::vector<pck_part>(count); }

// The window's size, and the largest read it serves (larger ones go to the file directly).
constexpr std::size_t window_size = 16384;
constexpr std::size_t window_read_limit = 4096;

// The archive's size, and its part count from a header with the magic byte and a count of 1 to
// pck_max_parts; false for anything else.
bool read_header(std::FILE* stream, long& size, std::uint32_t& count) {
    if (std::fseek(stream, 0, SEEK_END) != 0)
        return false;
    size = std::ftell(stream);
    unsigned char magic = 0;
    return size >= 8 && read_stream_at(stream, 0, &magic, 1) && magic == pck_magic && read_stream_u32_at(stream, 4, count) &&
           count != 0 && count <= pck_max_parts;
}

}  // namespace

std::string pck_handle_name(int handle) {
    char text[16];
    // The longest result is "#", 8 digits and the terminator, which fits: 26 gives "#1A" and -1
    // gives "#FFFFFFFF".
    std::snprintf(text, sizeof text, "#%X", static_cast<unsigned>(handle));
    return text;
}

int pck_table::open(const std::string& name, int default_mode, int severity) {
    return open_named(program_path(name), name, default_mode, severity);
}

int pck_table::open_path(const std::string& path, int default_mode, int severity) {
    return open_named(path, path, default_mode, severity);
}

int pck_table::open_named(const std::string& path, const std::string& name, int default_mode, int severity) {
    DUVI_TRACE("---FILEIO: Trying to open file %s.\n", name.c_str());
    // Only a regular file is read: a named pipe would block the start, a device or a folder
    // holds no archive. Such a name is there but damaged, not missing.
    bool not_regular = false;
    std::FILE* raw = the_platform().open_regular_file(path, file_access::read, not_regular);
    if (!raw) {
        report_bad_file(name, -1, severity, not_regular ? BAD_FILE_CORRUPT_HEADER : BAD_FILE_NOT_FOUND);
        return -1;
    }
    std::unique_ptr<std::FILE, pck_file::stream_closer> stream(raw);
    return add_file(name, std::move(stream), nullptr, default_mode, severity);
}

int pck_table::open_memory(const std::string& name, std::string bytes, int default_mode, int severity) {
    DUVI_TRACE("---FILEIO: Trying to open %s from memory.\n", name.c_str());
    // The stream reads the archive's own copy, which lives as long as the table's record.
    auto memory = std::make_shared<std::string>(std::move(bytes));
    // Empty input gets no stream and is reported as a corrupt header; a stream that cannot be made
    // counts as not found.
    std::FILE* raw = memory->empty() ? nullptr : open_memory_stream(memory->data(), memory->size());
    if (!raw) {
        report_bad_file(name, -1, severity, memory->empty() ? BAD_FILE_CORRUPT_HEADER : BAD_FILE_NOT_FOUND);
        return -1;
    }
    std::unique_ptr<std::FILE, pck_file::stream_closer> stream(raw);
    // Moving the shared_ptr leaves the string object where it is, so the address given to the
    // stream stays good.
    return add_file(name, std::move(stream), std::move(memory), default_mode, severity);
}

int pck_table::add_file(const std::string& name, std::unique_ptr<std::FILE, pck_file::stream_closer> stream,
                        std::shared_ptr<std::string> memory, int default_mode, int severity) {
    long size = 0;
    std::uint32_t count = 0;
    if (!read_header(stream.get(), size, count)) {
        report_bad_file(name, -1, severity, BAD_FILE_CORRUPT_HEADER);
        return -1;
    }
    pck_file file;
    file.memory = std::move(memory);
    file.stream = std::move(stream);
    file.name = name;
    file.part_count = count;
    file.file_size = static_cast<std::uint64_t>(size);
    file.default_mode = default_mode;
    file.parts = empty_parts(count);
    m_files.push_back(std::move(file));
    // Records are not removed, so an index stays a valid handle even after close.
    int handle = static_cast<int>(m_files.size()) - 1;
    DUVI_TRACE("---FILEIO: Opened file %s as #%d.\n", name.c_str(), handle);
    return handle;
}

int pck_table::part_count(int handle, int severity) {
    DUVI_TRACE("---FILEIO: Getting part count of file #%d.\n", handle);
    if (!valid(handle)) {
        report_bad_file(pck_handle_name(handle), -1, severity, BAD_FILE_NOT_FOUND);
        return 0;
    }
    return static_cast<int>(m_files[handle].part_count);
}

// A failed load leaves the part unloaded, so the next call tries again and reports again.
const std::string* pck_table::load_part(int handle, int part, int severity) {
    if (!valid(handle)) {
        report_bad_file(pck_handle_name(handle), part, severity, BAD_FILE_NOT_FOUND);
        return nullptr;
    }
    pck_file& file = m_files[handle];
    if (part < 0 || static_cast<std::uint32_t>(part) >= file.part_count) {
        report_bad_file(file.name, part, severity, BAD_FILE_MISSING_SECTOR);
        return nullptr;
    }
    pck_part& entry = file.parts[part];
    if (entry.loaded)
        return entry.contents.get();
    return read_part(file, part, PCK_MODE_DEFAULT, severity);
}

std::string pck_table::part_head(int handle, int part, std::size_t count) {
    if (!valid(handle) || count == 0)
        return {};
    pck_file& file = m_files[handle];
    if (part < 0 || static_cast<std::uint32_t>(part) >= file.part_count || file.default_mode == PCK_MODE_RAW)
        return {};
    count = std::min(count, pck_max_stored_head);
    const pck_part& entry = file.parts[part];
    if (entry.loaded && entry.contents)
        return entry.contents->substr(0, count);
    // The inflated size, then the start of the deflate stream: a few hundred bytes hold the
    // first block's code tables and the first bytes in all but contrived streams.
    std::uint32_t offset = 0, length = 0;
    if (!file.stream || !part_offset(handle, part, offset) || offset < 4 ||
        !read_u32_at(handle, offset - 4, length) || length < 4 ||
        std::uint64_t{offset} + length > file.file_size)
        return {};
    unsigned char stored[512];
    const std::size_t taken = std::min<std::size_t>(length, sizeof stored);
    if (!read_at(handle, offset, stored, taken))
        return {};
    // The load gives exactly the declared size, so the head never says more than it.
    const std::uint32_t size = byte_reader(stored, 4).u32_or(0);
    if (size > pck_max_part_size)
        return {};
    count = std::min<std::size_t>(count, size);
    if (count == 0)
        return {};
    // A stored block first (type bits 00; the rest of the byte pads it): its length and the
    // length's complement, then its bytes as they are.
    const unsigned char* block = stored + 4;
    const std::size_t in_block = taken - 4;
    if (in_block >= 5 && (block[0] & 0x06) == 0) {
        const std::size_t block_length = block[1] | (std::size_t{block[2]} << 8);
        const std::size_t complement = block[3] | (std::size_t{block[4]} << 8);
        if ((block_length ^ complement) != 0xFFFF)
            return {};
        if (block_length >= count && in_block - 5 >= count)
            return std::string(reinterpret_cast<const char*>(block + 5), count);
    }
    std::string head(count, '\0');
    z_stream zs{};
    if (inflateInit2(&zs, -15) != Z_OK)
        return {};
    zs.next_in = stored + 4;
    zs.avail_in = static_cast<uInt>(taken - 4);
    zs.next_out = reinterpret_cast<Bytef*>(head.data());
    zs.avail_out = static_cast<uInt>(count);
    const int result = inflate(&zs, Z_SYNC_FLUSH);
    inflateEnd(&zs);
    if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
        return {};
    head.resize(count - zs.avail_out);
    return head;
}

void pck_table::close(int handle, int severity) {
    DUVI_TRACE("---FILEIO: Closing file #%d.\n", handle);
    if (!valid(handle)) {
        report_bad_file(pck_handle_name(handle), -1, severity, BAD_FILE_NOT_FOUND);
        return;
    }
    pck_file& file = m_files[handle];
    file.parts = empty_parts(file.part_count);
    // A later load reads the file again, its offset table included.
    file.offsets = {};
    file.offsets_read = false;
    if (m_window_handle == handle) {
        m_window_handle = -1;
        m_window = {};
    }
}

long long pck_table::stored_length(int handle, int part) {
    if (!valid(handle))
        return -1;
    pck_file& file = m_files[handle];
    std::uint32_t offset = 0, length = 0;
    if (part < 0 || static_cast<std::uint32_t>(part) >= file.part_count ||
        !part_offset(handle, part, offset) || offset < 4 ||
        !read_u32_at(handle, offset - 4, length))
        return -1;
    return length;
}

void pck_table::forget_part(int handle, int part) {
    if (!valid(handle))
        return;
    pck_file& file = m_files[handle];
    if (part < 0 || static_cast<std::uint32_t>(part) >= file.part_count)
        return;
    file.parts[part] = pck_part{};
}

bool pck_table::read_at(int handle, std::uint64_t offset, void* buffer, std::size_t size) {
    pck_file& file = m_files[static_cast<std::size_t>(handle)];
    std::FILE* stream = file.stream.get();
    if (!stream)
        return false;
    if (size > window_read_limit)
        return read_stream_at(stream, offset, buffer, size);
    const bool held = m_window_handle == handle && offset >= m_window_start &&
                      offset + size <= m_window_start + m_window.size();
    if (!held) {
        // The window from `offset` on, as far as the file goes; the file's own bytes, read
        // again, would be the same (an archive is never written while the program reads it).
        m_window_handle = -1;
        m_window.resize(window_size);
        if (std::fseek(stream, static_cast<long>(offset), SEEK_SET) != 0) {
            m_window.clear();
            return false;
        }
        m_window.resize(std::fread(m_window.data(), 1, window_size, stream));
        m_window_handle = handle;
        m_window_start = offset;
        if (m_window.size() < size)
            return false;
    }
    std::memcpy(buffer, m_window.data() + (offset - m_window_start), size);
    return true;
}

bool pck_table::part_offset(int handle, int part, std::uint32_t& offset) {
    pck_file& file = m_files[static_cast<std::size_t>(handle)];
    if (!file.offsets_read) {
        // One read for the whole table (at most 256 KB), of the entries that lie in the file.
        const std::uint64_t held = std::min<std::uint64_t>(file.part_count, (file.file_size - 8) / 4);
        std::vector<unsigned char> bytes(static_cast<std::size_t>(4 * held));
        std::FILE* stream = file.stream.get();
        if (!stream || std::fseek(stream, 8, SEEK_SET) != 0)
            return false;
        file.offsets.resize(std::fread(bytes.data(), 1, bytes.size(), stream) / 4);
        for (std::size_t i = 0; i < file.offsets.size(); ++i)
            byte_reader(bytes.data() + 4 * i, 4).u32(0, file.offsets[i]);
        file.offsets_read = true;
    }
    if (part < 0 || static_cast<std::size_t>(part) >= file.offsets.size())
        return false;
    offset = file.offsets[static_cast<std::size_t>(part)];
    return true;
}

bool pck_table::read_u32_at(int handle, std::uint64_t offset, std::uint32_t& value) {
    unsigned char bytes[4];
    if (!read_at(handle, offset, bytes, 4))
        return false;
    return byte_reader(bytes, 4).u32(0, value);
}

const std::string* pck_table::read_part(pck_file& file, int part, int mode, int severity) {
    DUVI_TRACE("---FILEIO: Loading part %d of file %s.\n", part, file.name.c_str());
    if (part < 0 || static_cast<std::uint32_t>(part) >= file.part_count) {
        report_bad_file(file.name, part, severity, BAD_FILE_MISSING_SECTOR);
        return nullptr;
    }
    // An archive whose own default is PCK_MODE_DEFAULT ends up in the raw read, as does any mode
    // other than PCK_MODE_DEFLATED.
    if (mode == PCK_MODE_DEFAULT)
        mode = file.default_mode;
    if (mode == PCK_MODE_DEFLATED)
        return read_deflated(file, part, severity);
    return read_raw(file, part, severity);
}

const std::string* pck_table::read_raw(pck_file& file, int part, int severity) {
    DUVI_TRACE("---FILEIO: (Load: Undeflated).\n");
    pck_part& entry = file.parts[part];
    auto fail = [&]() -> const std::string* {
        report_bad_file(file.name, part, severity, BAD_FILE_CORRUPT_DATA);
        return nullptr;
    };
    std::uint64_t table_entry = 8 + 4 * static_cast<std::uint64_t>(part);
    if (file.file_size < table_entry + 4)
        return fail();
    const int handle = handle_of(file);
    if (!part_offset(handle, part, entry.offset))
        return fail();
    if (std::uint64_t{entry.offset} + 4 > file.file_size || entry.offset < 4)
        return fail();
    if (!read_u32_at(handle, entry.offset - 4, entry.length))
        return fail();
    if (std::uint64_t{entry.offset} + entry.length > file.file_size)
        return fail();
    auto contents = std::make_unique<std::string>(entry.length, '\0');
    if (entry.length > 0 && !read_at(handle, entry.offset, contents->data(), entry.length))
        return fail();
    entry.contents = std::move(contents);
    entry.loaded = true;
    return entry.contents.get();
}

const std::string* pck_table::read_deflated(pck_file& file, int part, int severity) {
    DUVI_TRACE("---FILEIO: (Load: Deflated).\n");
    auto fail = [&]() -> const std::string* {
        report_bad_file(file.name, part, severity, BAD_FILE_CORRUPT_DATA);
        return nullptr;
    };
    // A damaged part is reported twice: by the raw read with severity 3, then here.
    const std::string* stored = read_part(file, part, PCK_MODE_RAW, 3);
    if (!stored)
        return fail();
    pck_part& entry = file.parts[part];
    // The raw read has already cached the compressed bytes and marked the part loaded. Without
    // this reset the next load_part would return them as if they were the inflated contents.
    auto drop = [&]() -> const std::string* {
        entry.loaded = false;
        entry.contents.reset();
        return fail();
    };
    if (stored->size() < 4)
        return drop();
    const auto* bytes = reinterpret_cast<const unsigned char*>(stored->data());
    std::uint32_t size = byte_reader(*stored).u32_or(0);
    // The declared size is limited before the buffer is made, because its 4 bytes could ask for
    // almost 4 GiB.
    if (size > pck_max_part_size)
        return drop();

    // Bytes the stream does not produce stay "*".
    auto inflated = std::make_unique<std::string>(size, '*');
    z_stream zs{};
    // Negative window bits tell zlib to expect a bare deflate stream, with no zlib header or
    // checksum, and a window of 32 KB.
    if (inflateInit2(&zs, -15) != Z_OK)
        return drop();
    zs.next_in = const_cast<Bytef*>(bytes + 4);
    zs.avail_in = static_cast<uInt>(stored->size() - 4);
    zs.next_out = reinterpret_cast<Bytef*>(inflated->data());
    zs.avail_out = size;
    int result = inflate(&zs, Z_FINISH);
    // Called before the result is judged, so that zlib's state is released on the failing paths
    // too.
    bool ended = inflateEnd(&zs) == Z_OK;
    // A stream longer than its declared size keeps its first U bytes. With Z_FINISH zlib
    // answers such a stream with Z_BUF_ERROR and a full buffer (never Z_OK); Z_BUF_ERROR
    // with room left means the input broke off, which is damage.
    bool filled = result == Z_OK || (result == Z_BUF_ERROR && zs.avail_out == 0);
    // A stream that ends early is accepted: if 10 bytes are declared and 7 come out, the contents
    // end in "***".
    if ((result != Z_STREAM_END && !filled) || !ended)
        return drop();
    // This frees the compressed string that `stored` and `bytes` point into, so it has to wait
    // until inflating is over.
    entry.contents = std::move(inflated);
    entry.length = size;
    entry.loaded = true;
    return entry.contents.get();
}

// The table is built on the first call, so code that runs during static initialization can use it
// too.
pck_table& pck_archives() {
    static pck_table table;
    return table;
}

int pck_open(const std::string& name, int default_mode, int severity) {
    return pck_archives().open(name, default_mode, severity);
}
int pck_part_count(int handle, int severity) { return pck_archives().part_count(handle, severity); }
const std::string* pck_load_part(int handle, int part, int severity) {
    return pck_archives().load_part(handle, part, severity);
}
void pck_close(int handle, int severity) { pck_archives().close(handle, severity); }
