// dex_compiler: turns the Dex intermediate (tab-separated lines written by the importer)
// into the Dex archives of the program folder.
#include "app/charset.h"
#include "dex/dex_table.h"
#include "tools/dex_compiler/dex_part_writer.h"
#include "tools/pck/pck_writer.h"
#include "tools/tool_support/tool_support.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const usage =
    "usage: dex_compiler --out FOLDER INTERMEDIATE\n"
    "  Compiles the Dex intermediate into FOLDER/dxpokemon.pck (Pokemon) and FOLDER/dxmoves.pck\n"
    "  (moves). Lines: int|str|entry|bits, table kind, record, field id, value (see data/README.md).\n";

constexpr int max_record = dex_max_records - 1;  // the largest record the program's tables hold
constexpr int max_field = 0xFFFFFF;               // a 24-bit id of the part header

using key = std::pair<int, int>;  // table kind, field id
template <typename T>
using column = std::map<key, std::map<int, T>>;

struct intermediate {
    column<std::int32_t> ints;
    column<std::string> strings;
    column<std::vector<std::vector<std::int32_t>>> lists;
    column<std::vector<bool>> bits;
};

std::vector<std::string> split(const std::string& line, char separator) {
    std::vector<std::string> cells;
    std::string cell;
    for (char c : line) {
        if (c == separator) {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells.push_back(cell);
    return cells;
}

bool parse_number(const std::string& text, long long low, long long high, long long& value) {
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && *end == 0 && value >= low && value <= high;
}

std::string unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        char c = text[++i];
        out += c == 't' ? '\t' : c == 'n' ? '\n' : c;
    }
    return out;
}

class reader {
public:
    explicit reader(std::string file) : m_file(std::move(file)) {}

    bool read(intermediate& out) {
        std::ifstream in(m_file, std::ios::binary);
        if (!in)
            return fail(0, "cannot be read");
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.empty() || line[0] == '#')
                continue;
            if (!read_line(number, line, out))
                return false;
        }
        return true;
    }

private:
    bool fail(int line, const std::string& message) const {
        std::cerr << "dex_compiler: " << m_file << ":" << line << ": " << message << "\n";
        return false;
    }

    bool read_line(int line, const std::string& text, intermediate& out) {
        std::vector<std::string> cells = split(text, '\t');
        if (cells.size() != 5)
            return fail(line, "expected 5 tab-separated columns, found " + std::to_string(cells.size()));
        long long kind = 0, record = 0, field = 0;
        if (!parse_number(cells[1], 0, 2, kind))
            return fail(line, "table kind must be 0, 1 or 2: \"" + cells[1] + "\"");
        if (!parse_number(cells[2], 0, max_record, record))
            return fail(line, "record must be 0 to " + std::to_string(max_record) + ": \"" + cells[2] + "\"");
        if (!parse_number(cells[3], 0, max_field, field))
            return fail(line, "field id must be 0 to 0xFFFFFF: \"" + cells[3] + "\"");
        key k{static_cast<int>(kind), static_cast<int>(field)};
        int r = static_cast<int>(record);
        const std::string& value = cells[4];
        if (cells[0] == "int") {
            long long v = 0;
            if (!parse_number(value, INT32_MIN, INT32_MAX, v))
                return fail(line, "field " + cells[3] + ": not a 32-bit integer: \"" + value + "\"");
            out.ints[k][r] = static_cast<std::int32_t>(v);
        } else if (cells[0] == "str") {
            std::string stored;
            std::size_t bad_at = 0;
            if (!utf8_to_charset(unescape(value), stored, &bad_at))
                return fail(line, "field " + cells[3] + ": character at byte " + std::to_string(bad_at) +
                                      " is not in the program's character set");
            out.strings[k][r] = stored;
        } else if (cells[0] == "entry") {
            std::vector<std::int32_t> entry;
            for (const auto& item : split(value, ' ')) {
                long long v = 0;
                if (!parse_number(item, INT32_MIN, INT32_MAX, v))
                    return fail(line, "field " + cells[3] + ": not a 32-bit integer in the entry: \"" + item + "\"");
                entry.push_back(static_cast<std::int32_t>(v));
            }
            out.lists[k][r].push_back(std::move(entry));
        } else if (cells[0] == "bits") {
            std::vector<bool> bits;
            for (char c : value) {
                if (c != '0' && c != '1')
                    return fail(line, "field " + cells[3] + ": bits must be 0 or 1");
                bits.push_back(c == '1');
            }
            if (bits.empty() || bits.size() > 127)
                return fail(line, "field " + cells[3] + ": 1 to 127 bits expected");
            out.bits[k][r] = std::move(bits);
        } else {
            return fail(line, "unknown line type \"" + cells[0] + "\" (int, str, entry or bits)");
        }
        return true;
    }

    std::string m_file;
};

// Splits a column into runs of consecutive records; `same` decides whether a record may join
// the run of its predecessor.
template <typename T, typename Emit, typename Same>
void for_each_run(const std::map<int, T>& records, Emit emit, Same same) {
    std::vector<T> run;
    int first = -1, last = -1;
    for (const auto& [record, value] : records) {
        if (!run.empty() && (record != last + 1 || !same(run.back(), value))) {
            emit(first, run);
            run.clear();
        }
        if (run.empty())
            first = record;
        run.push_back(value);
        last = record;
    }
    if (!run.empty())
        emit(first, run);
}

bool build_parts(const intermediate& in, int kind, std::vector<std::string>& parts) {
    auto always = [](const auto&, const auto&) { return true; };
    for (const auto& [k, records] : in.ints)
        if (k.first == kind)
            for_each_run(records, [&](int first, const auto& run) { parts.push_back(dex_int_part(kind, k.second, first, run)); },
                         always);
    for (const auto& [k, records] : in.strings)
        if (k.first == kind)
            for_each_run(records,
                         [&](int first, const auto& run) { parts.push_back(dex_string_part(kind, k.second, first, run)); },
                         always);
    for (const auto& [k, records] : in.lists) {
        if (k.first != kind)
            continue;
        // One stream from the first to the last record; records without entries are only
        // their closing byte.
        int first = records.begin()->first;
        int last = records.rbegin()->first;
        std::vector<std::vector<std::vector<std::int32_t>>> lists(static_cast<std::size_t>(last - first + 1));
        for (const auto& [record, list] : records)
            lists[static_cast<std::size_t>(record - first)] = list;
        std::string error;
        std::string part = dex_moves_part(kind, k.second, first, lists, error);
        if (part.empty()) {
            std::cerr << "dex_compiler: list field " << k.second << ": " << error << "\n";
            return false;
        }
        parts.push_back(std::move(part));
    }
    for (const auto& [k, records] : in.bits)
        if (k.first == kind)
            for_each_run(
                records, [&](int first, const auto& run) { parts.push_back(dex_bits_part(kind, k.second, first, run)); },
                [](const std::vector<bool>& a, const std::vector<bool>& b) { return a.size() == b.size(); });
    return true;
}

bool write(const std::string& path, const std::vector<std::string>& parts) {
    std::string error;
    if (!pck_write_archive(path, parts, error)) {
        std::cerr << "dex_compiler: " << path << ": " << error << "\n";
        return false;
    }
    std::cout << "dex_compiler: " << path << ": " << parts.size() << " parts\n";
    return true;
}

}  // namespace

static int run(int argc, char** argv) {
    std::string out_folder, input;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << usage;
            return 0;
        }
        if (arg == "--out" && i + 1 < argc)
            out_folder = argv[++i];
        else if (input.empty() && arg[0] != '-')
            input = arg;
        else {
            std::cerr << "dex_compiler: unexpected argument " << arg << "\n" << usage;
            return 2;
        }
    }
    if (out_folder.empty() || input.empty()) {
        std::cerr << usage;
        return 2;
    }
    intermediate data;
    if (!reader(input).read(data))
        return 1;
    std::vector<std::string> pokemon, moves;
    if (!build_parts(data, 0, pokemon) || !build_parts(data, 1, moves))
        return 1;
    if (pokemon.empty() || moves.empty()) {
        std::cerr << "dex_compiler: " << input << ": no Pokemon or no moves\n";
        return 1;
    }
    return write(out_folder + "/dxpokemon.pck", pokemon) && write(out_folder + "/dxmoves.pck", moves) ? 0 : 1;
}

int main(int argc, char** argv) {
    return run_tool("dex_compiler", [&] { return run(argc, argv); });
}
