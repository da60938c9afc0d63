// The one writer of ".pck" archives: every data compiler writes through it.
#pragma once

#include <string>
#include <vector>

// Compresses `data` into the stored form of a part: 4-byte big-endian size and raw deflate.
// With `stored_head`, the deflate stream starts with the first `stored_head` bytes (at most
// 64) as a block of its own, stored as they are, and deflates the rest after them: an
// ordinary stream for any inflater, from which a reader that needs only a part's header
// (pck_table::part_head) takes the header without inflating anything; the rest then uses
// deflate's fixed codes where they cost at most 96 bytes more (they need no code
// tables built before the first byte, which matters for many small parts).
std::string pck_compress_part(const std::string& data, std::size_t stored_head = 0);

// Builds the bytes of a whole archive from the parts' inflated contents (at least one part,
// at most 65,535, each at most 16,777,215 bytes), every part with the same `stored_head`.
// False with a message in `error` otherwise.
bool pck_build_archive(const std::vector<std::string>& parts, std::string& archive, std::string& error,
                       std::size_t stored_head = 0);

// Writes `bytes` to `path` as every tool writes its outputs (write_output_file): only over
// a regular file, through a temporary file of a fresh name in the same folder and a rename;
// false with "path: reason" in `error` otherwise.
bool pck_write_file(const std::string& path, const std::string& bytes, std::string& error);

// Builds an archive and writes it with pck_write_file; `error` starts with the path too.
bool pck_write_archive(const std::string& path, const std::vector<std::string>& parts, std::string& error,
                       std::size_t stored_head = 0);
