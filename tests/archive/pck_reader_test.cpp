// The archive reader on hand-made files: good parts, every failure flag, and the cache.
#include "archive/bad_file_registry.h"
#include "archive/pck_reader.h"
#include "base/settings.h"
#include "tests/support/capture_output.h"
#include "tests/support/temp_folder.h"
#include "tools/pck/pck_writer.h"

#include <gtest/gtest.h>

namespace {

// Writes the number big-endian, the byte order of the archive's own fields. Each cast keeps the
// low 8 bits of the shifted value, so 16 becomes 00 00 00 10 and 65536 becomes 00 01 00 00.
std::string u32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// A one-part archive with the given stored bytes.
std::string one_part_archive(const std::string& stored) {
    // The stored bytes start at offset 16: 4 bytes of magic, 4 of part count, then one table entry
    // of 4 bytes offset and 4 bytes length. The magic needs its explicit length of 4, because a
    // plain literal would end at the first zero byte.
    return std::string("\xA5\0\0\0", 4) + u32(1) + u32(16) + u32(static_cast<std::uint32_t>(stored.size())) + stored;
}

// Gives null when nothing was reported under that name. The pointer leads into the shared
// registry, so it must not be used after the registry is replaced.
const bad_file_record* record(const std::string& name) {
    auto it = bad_files().records().find(name);
    return it == bad_files().records().end() ? nullptr : &it->second;
}

struct open_case {
    const char* description;
    std::string bytes;
};

// Each header goes through both ways in, a file on disk and bytes in memory, and both must give -1
// and the same problem flag. The sector -1 in the record stands for the file as a whole, since no
// part was asked for.
TEST(pck_reader, bad_headers_are_reported_as_corrupt_header) {
    // Seven bytes are one short of the 8 that magic and part count take. The last two cases have a
    // good magic and fail on the count alone: 0 is too few and 65536 too many.
    const open_case cases[] = {
        {"7 bytes", std::string("\xA5\0\0\0\0\0\1", 7)},
        {"wrong magic", std::string("\xA4\0\0\0", 4) + u32(1) + u32(0)},
        {"zero parts", std::string("\xA5\0\0\0", 4) + u32(0)},
        {"65536 parts", std::string("\xA5\0\0\0", 4) + u32(65536)},
    };
    for (const auto& c : cases) {
        capture_output log;
        temp_folder folder;
        folder.write("x.pck", c.bytes);
        EXPECT_EQ(pck_open("x.pck", 2, 3), -1) << c.description;
        const bad_file_record* r = record("x.pck");
        ASSERT_NE(r, nullptr) << c.description;
        EXPECT_EQ(r->problems, BAD_FILE_CORRUPT_HEADER) << c.description;
        EXPECT_EQ(r->sectors, std::vector<int>{-1}) << c.description;

        // The same bytes held in memory are refused the same way.
        bad_files() = bad_file_registry{};
        pck_table table;
        EXPECT_EQ(table.open_memory("m.pck", c.bytes, 2, 3), -1) << c.description;
        ASSERT_NE(record("m.pck"), nullptr) << c.description;
        EXPECT_EQ(record("m.pck")->problems, BAD_FILE_CORRUPT_HEADER) << c.description;
    }
    capture_output log;
    bad_files() = bad_file_registry{};
    pck_table table;
    // Memory with no bytes at all takes the same path as a header that is too short: no handle,
    // and a corrupt header on record.
    EXPECT_EQ(table.open_memory("empty.pck", "", 2, 3), -1);
    EXPECT_EQ(record("empty.pck")->problems, BAD_FILE_CORRUPT_HEADER);
}

TEST(pck_reader, reads_an_archive_from_memory_as_from_a_file) {
    capture_output log;
    // The registry outlives a single test, so it is emptied first. A record left by an earlier
    // test would otherwise fail the check below that nothing was reported.
    bad_files() = bad_file_registry{};
    std::string archive, error;
    ASSERT_TRUE(pck_build_archive({"first", std::string(100000, 'x'), ""}, archive, error)) << error;
    pck_table table;
    int handle = table.open_memory("memory.pck", archive, 2, 3);
    ASSERT_GE(handle, 0);
    EXPECT_EQ(table.part_count(handle, 3), 3);
    const std::string* first = table.load_part(handle, 0, 3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, "first");
    // The same address, not just equal text, shows that the second load came from the cache.
    EXPECT_EQ(table.load_part(handle, 0, 3), first) << "cached";
    EXPECT_EQ(*table.load_part(handle, 1, 3), std::string(100000, 'x'));
    EXPECT_EQ(*table.load_part(handle, 2, 3), "");
    // The stored length is the size in the archive, not the inflated size: it covers the 4-byte
    // size field and the deflate stream that pck_compress_part puts together.
    EXPECT_EQ(table.stored_length(handle, 0), static_cast<long long>(pck_compress_part("first").size()));
    EXPECT_TRUE(bad_files().records().empty());
    // Part 3 is one past the last of three parts. This load leaves a record, so it has to come
    // after the check for an empty registry.
    EXPECT_EQ(table.load_part(handle, 3, 3), nullptr);
    EXPECT_EQ(record("memory.pck")->problems, BAD_FILE_MISSING_SECTOR);
}

TEST(pck_reader, missing_file_and_bad_handles_are_not_found) {
    capture_output log;
    temp_folder folder;
    EXPECT_EQ(pck_open("none.pck", 2, 3), -1);
    EXPECT_EQ(record("none.pck")->problems, BAD_FILE_NOT_FOUND);
    EXPECT_EQ(pck_part_count(10, 3), 0);
    EXPECT_EQ(pck_load_part(10, 2, 3), nullptr);
    // A handle that is not open has no file name to report under, so the record is named "#" and
    // the handle in hexadecimal: 10 gives "#A". The part count adds sector -1 and the load adds
    // sector 2, both to this one record.
    ASSERT_NE(record("#A"), nullptr);
    EXPECT_EQ(record("#A")->sectors, (std::vector<int>{-1, 2}));
}

TEST(pck_reader, reads_inflates_and_caches_parts) {
    capture_output log;
    temp_folder folder;
    folder.write_archive("sub/a.pck", {"first", std::string(100000, 'x'), ""});
    // The file is written with a slash and opened with a backslash, so the reader must accept both
    // as folder separators. The bad-file record further down keeps the spelling used in the open
    // call.
    int handle = pck_open("sub\\a.pck", 2, 3);
    ASSERT_GE(handle, 0);
    EXPECT_EQ(pck_part_count(handle, 3), 3);
    const std::string* first = pck_load_part(handle, 0, 3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, "first");
    EXPECT_EQ(pck_load_part(handle, 0, 3), first) << "cached";
    EXPECT_EQ(*pck_load_part(handle, 1, 3), std::string(100000, 'x'));
    EXPECT_EQ(*pck_load_part(handle, 2, 3), "");
    EXPECT_NE(pck_open("sub/a.pck", 2, 3), handle) << "a second open is a second handle";
    EXPECT_TRUE(bad_files().records().empty());

    EXPECT_EQ(pck_load_part(handle, 3, 3), nullptr);
    EXPECT_EQ(record("sub\\a.pck")->problems, BAD_FILE_MISSING_SECTOR);
    EXPECT_EQ(record("sub\\a.pck")->sectors, std::vector<int>{3});
}

// A single load prints its "Loading part" line twice, first for the deflated bytes and then for
// the inflated result. The text also expects the opened file to get handle 0.
TEST(pck_reader, traces_a_deflated_load_as_two_reads) {
    capture_output log;
    temp_folder folder;
    folder.write_archive("a.pck", {"abc"});
    settings.verbose = true;
    int handle = pck_open("a.pck", 2, 3);
    pck_load_part(handle, 0, 3);
    // The settings are shared by all tests, so the flag is put back before anything is compared;
    // left on, it would add trace lines to the output that later tests capture.
    settings.verbose = false;
    EXPECT_EQ(log.printed,
              "---FILEIO: Trying to open file a.pck.\n"
              "---FILEIO: Opened file a.pck as #0.\n"
              "---FILEIO: Loading part 0 of file a.pck.\n"
              "---FILEIO: (Load: Deflated).\n"
              "---FILEIO: Loading part 0 of file a.pck.\n"
              "---FILEIO: (Load: Undeflated).\n");
}

TEST(pck_reader, close_drops_the_cache_and_reads_again) {
    capture_output log;
    temp_folder folder;
    folder.write_archive("a.pck", {"abc"});
    int handle = pck_open("a.pck", 2, 3);
    ASSERT_NE(pck_load_part(handle, 0, 3), nullptr);
    pck_close(handle, 3);
    // The handle stays usable after the close, and the load opens the file again by itself. The
    // content is compared rather than the address, because the new string may happen to land where
    // the old one was.
    const std::string* again = pck_load_part(handle, 0, 3);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(*again, "abc");
}

struct part_case {
    const char* description;
    std::string archive;
    int reports;  // how often the part is reported as corrupt data
};

TEST(pck_reader, damaged_parts_are_corrupt_data) {
    std::string good = pck_compress_part("hello");
    // The first 4 bytes of a compressed part hold its inflated size, so substr(4) is the bare
    // stream. Here an intact stream is given a declared size of 16777216, and the size alone must
    // get it refused.
    std::string big = u32(16777216) + good.substr(4);
    // The stream is raw deflate with no zlib header. The low three bits of FF mark a last block of
    // type 3, which deflate reserves, so inflating fails on the first byte.
    std::string garbage = u32(5) + "\xFF\xFF\xFF";
    // Bytes deflate cannot shrink are stored as they are: 12 stream bytes give 7 of 3000.
    std::string noise;
    // A linear congruential generator gives the same bytes on every run, and its unsigned
    // arithmetic wraps without undefined behaviour. Bits 16 to 23 are taken because the low bits
    // repeat after short periods: x = 1 gives byte 00, the next x, 1103527590, gives C6.
    for (std::uint32_t i = 0, x = 1; i < 3000; ++i, x = x * 1103515245u + 12345u)
        noise += static_cast<char>(x >> 16);
    std::string noise_part = pck_compress_part(noise);
    // The first three cases fail on the table entry and are reported twice; the other four have a
    // usable entry, fail on the stored bytes and are reported once. In the "ab" case the padding
    // makes the file long enough for a size field, so it is the stated length of 2 that must stop
    // the read. The 12 bytes of the broken stream are a 5-byte block header and 7 bytes of data.
    const part_case cases[] = {
        {"table entry outside the file", std::string("\xA5\0\0\0", 4) + u32(2) + u32(16) + u32(1) + good, 2},
        {"offset below 4", std::string("\xA5\0\0\0", 4) + u32(1) + u32(2) + u32(0), 2},
        {"stored data beyond the end", std::string("\xA5\0\0\0", 4) + u32(1) + u32(16) + u32(1000) + good, 2},
        {"stored data shorter than 4", one_part_archive("ab") + "pad", 1},
        {"size above the limit", one_part_archive(big), 1},
        {"garbage stream", one_part_archive(garbage), 1},
        {"stream breaking off", one_part_archive(u32(3000) + noise_part.substr(4, 12)), 1},
    };
    for (const auto& c : cases) {
        capture_output log;
        temp_folder folder;
        folder.write("b.pck", c.archive);
        int handle = pck_open("b.pck", 2, 3);
        ASSERT_GE(handle, 0) << c.description;
        // The part is chosen by the description, so the two texts must change together. That
        // archive claims two parts but has one table entry, so the entry of part 1 falls on the
        // stored bytes that follow. Part 0 there has a stored length of 1 and would be reported
        // once, not twice.
        int part = std::string(c.description) == "table entry outside the file" ? 1 : 0;
        EXPECT_EQ(pck_load_part(handle, part, 3), nullptr) << c.description;
        const bad_file_record* r = record("b.pck");
        ASSERT_NE(r, nullptr) << c.description;
        EXPECT_EQ(r->problems, BAD_FILE_CORRUPT_DATA) << c.description;
        std::size_t reports = 0;
        // Moving one character past each match keeps find from returning the same one again; the
        // loop ends when it gives npos.
        for (std::size_t at = 0; (at = log.printed.find("--FILE!", at)) != std::string::npos; ++at)
            ++reports;
        EXPECT_EQ(reports, static_cast<std::size_t>(c.reports)) << c.description;
        // A second load must fail too, rather than hand out something kept from the first. It
        // comes after the count because it may print reports of its own.
        EXPECT_EQ(pck_load_part(handle, part, 3), nullptr) << c.description << ": not cached";
    }
}

// The declared size wins over the stream: output stops there and the surplus is dropped without a
// report. A size of 0 still gives a valid, empty string, not null.
TEST(pck_reader, a_stream_longer_than_its_size_keeps_the_first_bytes) {
    const struct {
        const char* description;
        std::string data;
        std::uint32_t size;
    } cases[] = {
        {"two of five bytes", "hello", 2},
        {"one byte of a long text", std::string(70000, 'q'), 1},
        {"nothing of a short text", "abc", 0},
    };
    for (const auto& c : cases) {
        capture_output log;
        temp_folder folder;
        // The true size is cut off and c.size put in its place, while the stream stays whole:
        // "hello" declared as 2 bytes loads as "he".
        folder.write("l.pck", one_part_archive(u32(c.size) + pck_compress_part(c.data).substr(4)));
        int handle = pck_open("l.pck", 2, 3);
        const std::string* part = pck_load_part(handle, 0, 3);
        ASSERT_NE(part, nullptr) << c.description;
        EXPECT_EQ(*part, c.data.substr(0, c.size)) << c.description;
        EXPECT_EQ(record("l.pck"), nullptr) << c.description;
    }
}

// This stream ends properly but gives 3 bytes where 6 are declared, and the rest is filled with
// stars. A stream that breaks off in the middle is refused as corrupt data instead.
TEST(pck_reader, a_short_stream_leaves_stars) {
    capture_output log;
    temp_folder folder;
    std::string stored = pck_compress_part("abc");
    folder.write("s.pck", one_part_archive(u32(6) + stored.substr(4)));
    int handle = pck_open("s.pck", 2, 3);
    const std::string* part = pck_load_part(handle, 0, 3);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(*part, "abc***");
}

}  // namespace

TEST(pck_reader, a_part_head_is_the_first_bytes_and_leaves_no_trace) {
    capture_output log;
    bad_files() = bad_file_registry{};
    std::string noise;
    // The bytes hardly compress, so deflate keeps them as stored blocks, which one of the head
    // cases relies on.
    for (std::uint32_t i = 0, x = 7; i < 5000; ++i, x = x * 1103515245u + 12345u)
        noise += static_cast<char>(x >> 16);
    std::string archive, error;
    ASSERT_TRUE(pck_build_archive({"first part", noise, ""}, archive, error)) << error;
    const std::string garbage = one_part_archive(u32(5) + "\xFF\xFF\xFF");
    struct head_case {
        const char* description;
        int part;
        std::size_t count;
        std::string expected;
    };
    // The head is the smallest of three lengths: what was asked for, what the part holds and 64.
    // So 40 asked of "first part" gives its 10 bytes, and 1000 asked of the 5000 bytes of noise
    // gives 64.
    const head_case cases[] = {
        {"a short part's first bytes", 0, 5, "first"},
        {"no more than the part holds", 0, 40, "first part"},
        {"the first bytes of a stored (incompressible) part", 1, 16, noise.substr(0, 16)},
        {"at most 64 bytes", 1, 1000, noise.substr(0, 64)},
        {"an empty part", 2, 4, ""},
        {"a part that does not exist", 3, 4, ""},
        {"nothing asked", 0, 0, ""},
    };
    pck_table table;
    const int handle = table.open_memory("head.pck", archive, 2, 3);
    ASSERT_GE(handle, 0);
    for (const auto& c : cases)
        EXPECT_EQ(table.part_head(handle, c.part, c.count), c.expected) << c.description;
    // This must run before the next archive is opened, as that one could be given the number
    // handle + 1.
    EXPECT_EQ(table.part_head(handle + 1, 0, 4), "") << "a bad handle";
    const int damaged = table.open_memory("damaged.pck", garbage, 2, 3);
    EXPECT_EQ(table.part_head(damaged, 0, 4), "") << "a garbage stream";
    const int raw = table.open_memory("raw.pck", archive, 1, 3);
    EXPECT_EQ(table.part_head(raw, 0, 4), "") << "a raw archive has no heads";
    EXPECT_TRUE(bad_files().records().empty()) << "heads report nothing";
    // Nothing cached: the whole part loads as before, and a loaded part gives its head itself.
    EXPECT_EQ(*table.load_part(handle, 1, 3), noise);
    // The part is now cached, and its head must still be cut to the count asked for.
    EXPECT_EQ(table.part_head(handle, 1, 3), noise.substr(0, 3));
}

TEST(pck_reader, a_stored_head_is_read_as_it_is_and_the_part_loads_whole) {
    capture_output log;
    bad_files() = bad_file_registry{};
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "entry " + std::to_string(i % 17) + "; ";
    // The lengths lie around the 16-byte block asked of the writer: a long text that compresses
    // well, one shorter than the block, an empty one, and one of 17 bytes that goes a single byte
    // past it.
    const std::vector<std::string> parts = {text, "short", "", std::string(16, 'h') + "x"};
    std::string archive, error;
    ASSERT_TRUE(pck_build_archive(parts, archive, error, 16)) << error;
    pck_table table;
    const int handle = table.open_memory("stored.pck", archive, 2, 3);
    ASSERT_GE(handle, 0);
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const int part = static_cast<int>(p);
        EXPECT_EQ(table.part_head(handle, part, 16), parts[p].substr(0, 16)) << "part " << p;
        // Asking for 40 bytes runs past the stored block into the rest of the stream, so the
        // reader has to join the two. For the shorter parts substr stops at their end, as the head
        // must.
        EXPECT_EQ(table.part_head(handle, part, 40), parts[p].substr(0, 40)) << "part " << p << ", past the stored block";
        const std::string* loaded = table.load_part(handle, part, 3);
        ASSERT_NE(loaded, nullptr) << "part " << p;
        EXPECT_EQ(*loaded, parts[p]) << "part " << p;
    }
    EXPECT_TRUE(bad_files().records().empty());

    // Hand-made streams: a stored block of "headtext" (8 bytes) that is the last one, stated as
    // `size` bytes in all; the head never goes past the declared size.
    auto stored_block = [](std::uint32_t size, const std::string& lengths) {
        // The byte 01 sets the last-block bit and leaves the block type at 0, stored. The length
        // fields follow it, then the bytes as they are.
        return one_part_archive(u32(size) + std::string("\x01", 1) + lengths + "headtext");
    };
    // Deflate writes the length low byte first, followed by its complement: 8 is 08 00, and FFF7
    // is F7 FF. The case with FE at the end breaks that pair. The explicit size of 4 keeps the
    // zero byte in the string.
    const std::string good_lengths("\x08\x00\xF7\xFF", 4);
    struct head_case {
        const char* description;
        std::string archive;
        std::size_t count;
        std::string expected;
    };
    const head_case cases[] = {
        {"the stored bytes", stored_block(8, good_lengths), 4, "head"},
        {"no more than the declared size", stored_block(3, good_lengths), 8, "hea"},
        {"a declared size of 0", stored_block(0, good_lengths), 8, ""},
        {"lengths that do not match", stored_block(8, std::string("\x08\x00\xF7\xFE", 4)), 4, ""},
    };
    for (const auto& c : cases) {
        pck_table hand;
        const int h = hand.open_memory("hand.pck", c.archive, 2, 3);
        EXPECT_EQ(hand.part_head(h, 0, c.count), c.expected) << c.description;
    }
    EXPECT_TRUE(bad_files().records().empty()) << "heads report nothing";
}

TEST(pck_reader, parts_load_alike_in_any_order_however_the_file_is_read) {
    // Parts of 0 to about 9 KB of noise (stored nearly as they are): the archive spans several
    // of the reader's windows, and parts start, end and lie across their edges.
    std::vector<std::string> parts;
    std::uint32_t x = 99;
    for (int p = 0; p < 40; ++p) {
        std::string part;
        // The sizes jump about instead of growing: part 0 is empty, part 1 has 937 bytes, part 9
        // has 8433 and part 10 has 370. The generator runs on from part to part, so their contents
        // differ.
        const int size = (p * 937) % 9000;
        for (int i = 0; i < size; ++i, x = x * 1103515245u + 12345u)
            part += static_cast<char>(x >> 16);
        parts.push_back(part);
    }
    std::string archive, error;
    ASSERT_TRUE(pck_build_archive(parts, archive, error)) << error;
    capture_output log;
    bad_files() = bad_file_registry{};
    temp_folder folder;
    folder.write("w.pck", archive);
    pck_table table;
    // Both handles live in one table and share a name, so a mix-up of their reading state would
    // show as wrong bytes.
    const int handles[] = {table.open("w.pck", 2, 3), table.open_memory("w.pck", archive, 2, 3)};
    for (const int handle : handles) {
        ASSERT_GE(handle, 0);
        // Back and forth, with heads and stored lengths in between, the two archives in turn.
        for (int step = 0; step < 80; ++step) {
            // 17 and 40 have no common factor, so the parts come in the order 0, 17, 34, 11 and so
            // on, and 80 steps visit each one twice.
            const int part = (step * 17) % 40;
            // Heads come from the file and stored lengths from memory, whichever archive is being
            // loaded, so reads of other parts fall between the loads. Even the empty part has a
            // stored length above 0, because its size field is stored.
            EXPECT_EQ(table.part_head(handles[0], (part + 3) % 40, 8), parts[static_cast<std::size_t>((part + 3) % 40)].substr(0, 8));
            EXPECT_GT(table.stored_length(handles[1], (part + 7) % 40), 0);
            const std::string* loaded = table.load_part(handle, part, 3);
            ASSERT_NE(loaded, nullptr) << "part " << part;
            EXPECT_EQ(*loaded, parts[static_cast<std::size_t>(part)]) << "part " << part;
            // Without this the second visit to a part could be answered from the cache, without
            // reading the archive. The loaded pointer is not used after it.
            table.forget_part(handle, part);
        }
    }
    EXPECT_TRUE(bad_files().records().empty());
    // Closed, the archive is read anew: a file written again in between gives its new parts.
    table.close(handles[0], 3);
    folder.write_archive("w.pck", {"new", "parts"});
    // The old handle is used again. Part 1 was 937 bytes of noise before, so getting "parts" shows
    // that neither the old table nor old data was kept.
    const std::string* again = table.load_part(handles[0], 1, 3);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(*again, "parts");
}
