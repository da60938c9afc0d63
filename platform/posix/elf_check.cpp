// The ELF header and the loadable segments of a library, checked against the file's size.
#include "platform/posix/elf_check.h"

#include <cstring>
#include <elf.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every read is of an exact size at an exact place: a short read means a file cut short.
bool read_exact(int descriptor, off_t at, void* into, std::size_t size) {
    auto* bytes = static_cast<char*>(into);
    while (size > 0) {
        ssize_t n = pread(descriptor, bytes, size, at);
        if (n <= 0)
            return false;
        bytes += n;
        at += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The word size and byte order the running program was built for (ElfW is <link.h>'s).
constexpr unsigned char own_class = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char own_data = ELFDATA2LSB;
#else
constexpr unsigned char own_data = ELFDATA2MSB;
#endif

}  // namespace

bool elf_library_is_whole(int descriptor, std::string& reason) {
    struct stat info {};
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason = "not a regular file";
        return false;
    }
    const auto size = static_cast<std::uint64_t>(info.st_size);
    ElfW(Ehdr) header{};
    if (size < sizeof header || !read_exact(descriptor, 0, &header, sizeof header)) {
        reason = "shorter than an ELF header";
        return false;
    }
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
        reason = "not an ELF file";
        return false;
    }
    if (header.e_ident[EI_CLASS] != own_class || header.e_ident[EI_DATA] != own_data || header.e_type != ET_DYN ||
        header.e_phentsize != sizeof(ElfW(Phdr))) {
        reason = "not a shared library of this machine";
        return false;
    }
    const std::uint64_t table_end = std::uint64_t{header.e_phoff} + std::uint64_t{header.e_phnum} * sizeof(ElfW(Phdr));
    if (header.e_phnum == 0 || table_end > size) {
        reason = "cut short before the end of its program headers";
        return false;
    }
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment{};
        if (!read_exact(descriptor, static_cast<off_t>(header.e_phoff + i * sizeof segment), &segment, sizeof segment)) {
            reason = "cannot read its program headers";
            return false;
        }
        if (segment.p_type != PT_LOAD)
            continue;
        if (std::uint64_t{segment.p_offset} + segment.p_filesz < segment.p_offset ||
            std::uint64_t{segment.p_offset} + segment.p_filesz > size) {
            reason = "cut short: a loadable segment ends past the end of the file";
            return false;
        }
    }
    return true;
}
