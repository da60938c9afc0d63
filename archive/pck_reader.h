// Reader of ".pck" archives: numbered parts, each stored as a 4-byte big-endian size and a
// raw deflate stream. Failures are reported to the bad-file registry and give empty results.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

enum pck_load_mode : int { PCK_MODE_DEFAULT = 0, PCK_MODE_RAW = 1, PCK_MODE_DEFLATED = 2 };

inline constexpr std::uint8_t pck_magic = 0xA5;
inline constexpr std::uint32_t pck_max_parts = 65535;
inline constexpr std::uint32_t pck_max_part_size = 16777215;
// The most bytes pck_table::part_head gives, and so the longest head worth storing apart.
inline constexpr std::size_t pck_max_stored_head = 64;

struct pck_part {
    bool loaded = false;
    std::uint32_t offset = 0;
    std::uint32_t length = 0;               // stored length after a raw read, U after inflating
    std::unique_ptr<std::string> contents;  // heap-held so pointers survive table growth
};

struct pck_file {
    struct stream_closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::shared_ptr<std::string> memory;  // the bytes `stream` reads, for an archive in memory
    std::unique_ptr<std::FILE, stream_closer> stream;  // closed before `memory` goes
    std::string name;
    std::uint32_t part_count = 0;
    std::uint64_t file_size = 0;
    int default_mode = PCK_MODE_DEFLATED;
    std::vector<pck_part> parts;
    // The part offset table as far as the file holds it, read at the first look-up of a part.
    std::vector<std::uint32_t> offsets;
    bool offsets_read = false;
};

// The process-wide archive table. Handles are indexes; records are only ever appended.
class pck_table {
public:
    int open(const std::string& name, int default_mode, int severity);
    // The same for a path as the user gave it (relative to the working folder, or absolute),
    // which also names it in reports: for tools that read an archive wherever it lies.
    int open_path(const std::string& path, int default_mode, int severity);
    // The same for an archive held in memory (fuzzing, archives made on the fly): `bytes` are
    // read exactly as a file of the program folder would be; `name` names it in reports.
    int open_memory(const std::string& name, std::string bytes, int default_mode, int severity);
    int part_count(int handle, int severity);
    const std::string* load_part(int handle, int part, int severity);
    void close(int handle, int severity);
    // The stored (compressed) length of a part as its header says, or -1; reads nothing into
    // the cache and reports nothing (for listings).
    long long stored_length(int handle, int part);
    // Drops the cached contents of one part (nothing happens for a bad handle or part); the
    // next load reads it again. Reports and traces nothing.
    void forget_part(int handle, int part);
    // Up to `count` (at most pck_max_stored_head) first inflated bytes of a part of a deflated
    // archive, for a reader that can tell from a part's first bytes that it does not need the
    // part; never more than the part's declared size, and fewer (or none) when they cannot be
    // had cheaply. A stream that starts with a stored block gives its bytes without inflating.
    // Caches nothing and reports nothing: damage is for the load of the whole part to find.
    std::string part_head(int handle, int part, std::size_t count);

    int size() const { return static_cast<int>(m_files.size()); }

private:
    bool valid(int handle) const { return handle >= 0 && handle < size(); }
    // Opens the file at `path`, only when it is a regular one; `name` names it in reports.
    int open_named(const std::string& path, const std::string& name, int default_mode, int severity);
    // Checks the header of an opened archive and appends its record; the handle, or -1.
    int add_file(const std::string& name, std::unique_ptr<std::FILE, pck_file::stream_closer> stream,
                 std::shared_ptr<std::string> memory, int default_mode, int severity);
    const std::string* read_part(pck_file& file, int part, int mode, int severity);
    const std::string* read_raw(pck_file& file, int part, int severity);
    const std::string* read_deflated(pck_file& file, int part, int severity);

    // Reads `size` bytes at `offset` of archive `handle`: small reads (offsets, lengths, heads,
    // small parts) come from one window of the file that the table keeps, so that a run over
    // many small parts costs a few reads of the file instead of a seek and a read per field.
    bool read_at(int handle, std::uint64_t offset, void* buffer, std::size_t size);
    bool read_u32_at(int handle, std::uint64_t offset, std::uint32_t& value);
    // Entry `part` of the offset table; false when the file does not hold it.
    bool part_offset(int handle, int part, std::uint32_t& offset);
    int handle_of(const pck_file& file) const { return static_cast<int>(&file - m_files.data()); }

    std::vector<pck_file> m_files;
    // The window: bytes from `m_window_start` of archive `m_window_handle` (-1: none).
    std::vector<unsigned char> m_window;
    int m_window_handle = -1;
    std::uint64_t m_window_start = 0;
};

// The one table of the run; tests may assign a fresh table to it.
pck_table& pck_archives();

int pck_open(const std::string& name, int default_mode, int severity);
int pck_part_count(int handle, int severity);
const std::string* pck_load_part(int handle, int part, int severity);
void pck_close(int handle, int severity);

// "#" followed by the handle in upper-case hexadecimal: the registry's name for a bad handle.
std::string pck_handle_name(int handle);
