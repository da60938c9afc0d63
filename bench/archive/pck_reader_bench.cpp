// The archive reader over a ~5 MB archive: open it and load every part, beside zlib
// inflating the same stored bytes straight from memory, one inflate call per part. Both
// report the inflated bytes per second, so the ratio is the reader's own overhead
// (file reads, bookkeeping, the "*" fill).
#include "archive/pck_reader.h"
#include "platform/platform.h"
#include "tools/pck/pck_writer.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

// Times two ways of inflating the same generated parts: through the archive reader from a file,
// and through bare zlib from memory. Both draw on one fixture, which builds the parts, writes the
// archive to a temporary folder and keeps the stored bytes of each part. The fixture is created by
// whichever benchmark asks first, before its timed loop, so the setup is not measured. Both report
// through the same function, which makes their rates comparable.
constexpr int part_count = 44;
constexpr std::size_t part_size = 400 * 1024;

// Text-like parts (words, numbers, line breaks) that compress about as well as the
// program's data does: about 18 MB inflated, 5 MB stored.
std::vector<std::string> make_parts() {
    static const char* const words[] = {"Bulbasaur", "grass",  "poison", "Overgrow", "Seed",   "level",
                                        "Tackle",    "Growl",  "Vine",   "Whip",     "Leech",  "Sleep",
                                        "Powder",    "Razor",  "Leaf",   "Solar",    "Beam",   "Sweet",
                                        "Scent",     "Growth", "Synthesis", "egg",   "monster", "plant"};
    // The fixed seed gives the same text in every run, so results can be compared between runs.
    std::mt19937 random(12345);
    std::vector<std::string> parts;
    for (int p = 0; p < part_count; ++p) {
        std::string text;
        // The last round starts below part_size and adds at most 15 characters (a 9-letter word, 5
        // digits, a separator), so 32 spare bytes avoid a reallocation.
        text.reserve(part_size + 32);
        while (text.size() < part_size) {
            text += words[random() % std::size(words)];
            text += (random() % 4 == 0) ? std::to_string(random() % 100000) : "";
            text += (random() % 9 == 0) ? '\n' : ' ';
        }
        text.resize(part_size);
        parts.push_back(std::move(text));
    }
    return parts;
}

struct fixture {
    std::string folder;
    std::vector<std::string> stored;  // each part's stored bytes
    std::size_t inflated_bytes = 0;
    std::size_t archive_bytes = 0;

    fixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pck-bench-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so the pattern holds the real folder name
        // afterwards.
        if (!mkdtemp(pattern.data()))
            std::abort();
        folder = pattern;
        std::vector<std::string> parts = make_parts();
        std::string archive, error;
        if (!pck_build_archive(parts, archive, error))
            std::abort();
        // The temporary stream is closed at the end of this statement, so the archive is complete
        // on disk before a benchmark opens it.
        std::ofstream(folder + "/bench.pck", std::ios::binary) << archive;
        archive_bytes = archive.size();
        for (const std::string& part : parts) {
            stored.push_back(pck_compress_part(part));
            inflated_bytes += part.size();
        }
        set_program_folder(folder);
    }
    ~fixture() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

fixture& shared_fixture() {
    // Built once and destroyed at program exit, which removes the temporary folder.
    static fixture data;
    return data;
}

void report(benchmark::State& state, const fixture& data) {
    // One iteration inflates every part, 44 * 409600 = 18022400 bytes, so the total is that times
    // the iterations.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.inflated_bytes));
    state.counters["archive_MB"] = static_cast<double>(data.archive_bytes) / 1e6;
    state.counters["inflated_MB"] = static_cast<double>(data.inflated_bytes) / 1e6;
}

void open_and_load_every_part(benchmark::State& state) {
    fixture& data = shared_fixture();
    for (auto _ : state) {
        // A new table in each iteration keeps parts loaded by the previous one from being reused.
        pck_table table;
        int handle = table.open("bench.pck", PCK_MODE_DEFLATED, 3);
        int count = table.part_count(handle, 3);
        for (int i = 0; i < count; ++i)
            benchmark::DoNotOptimize(table.load_part(handle, i, 3));
    }
    report(state, data);
}
BENCHMARK(open_and_load_every_part)->Unit(benchmark::kMillisecond);

void zlib_inflate_from_memory(benchmark::State& state) {
    fixture& data = shared_fixture();
    for (auto _ : state) {
        for (const std::string& part : data.stored) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(part.data());
            // A stored part begins with its inflated size, high byte first: 409600 is 00 06 40 00.
            // The buffer is sized from it, and the deflate data starts at byte 4.
            uInt size = (uInt{bytes[0]} << 24) | (uInt{bytes[1]} << 16) | (uInt{bytes[2]} << 8) | uInt{bytes[3]};
            std::string out(size, '\0');
            z_stream zs{};
            // Negative window bits select raw deflate without a zlib header or checksum; 15 stands
            // for a 32 KB window.
            inflateInit2(&zs, -15);
            zs.next_in = const_cast<Bytef*>(bytes + 4);
            zs.avail_in = static_cast<uInt>(part.size() - 4);
            zs.next_out = reinterpret_cast<Bytef*>(out.data());
            zs.avail_out = size;
            benchmark::DoNotOptimize(inflate(&zs, Z_FINISH));
            inflateEnd(&zs);
            benchmark::DoNotOptimize(out.data());
        }
    }
    report(state, data);
}
BENCHMARK(zlib_inflate_from_memory)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
