// dex_compiler: turns the Dex tables of the repository (data/dex/*.csv), or a Dex
// intermediate (tab-separated lines), into the Dex archives of the program folder.
#include "tools/dex_compiler/dex_compiler_command.h"

#include "tools/dex_compiler/dex_intermediate.h"
#include "tools/dex_compiler/dex_part_writer.h"
#include "tools/dex_compiler/dex_tables_reader.h"
#include "tools/dex_compiler/encounter_table_reader.h"
#include "tools/dex_compiler/pokedex_entries.h"
#include "tools/pck/pck_writer.h"
#include "tools/tool_support/output_file.h"
#include "tools/tool_support/tool_support.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const usage =
    "usage: dex_compiler --out FOLDER [--entries FLAVOR_TEXT_CSV] [--intermediate FILE] (--tables TABLES | INTERMEDIATE)\n"
    "  Compiles the Dex tables in the folder TABLES (species.csv, evolutions.csv, stat_sets.csv,\n"
    "  learnsets.csv, machines.csv, moves.csv; encounters.csv when there) or the Dex intermediate\n"
    "  INTERMEDIATE (lines int|str|entry|bits, table kind, record, field id, value) into\n"
    "  FOLDER/dxpokemon.pck (Pokemon, with the encounters)\n"
    "  and FOLDER/dxmoves.pck (moves); see data/README.md. --entries adds the Pokedex entry texts\n"
    "  from the reference data's flavour-text table; --intermediate also writes every value read\n"
    "  as an intermediate to FILE (for the other data tools).\n";

bool fail(const std::string& message) {
    std::cerr << "dex_compiler: " << message << "\n";
    return false;
}

// The lines of an intermediate file, each with its file and line number.
bool read_intermediate_file(const std::string& path, std::vector<dex_source_line>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return fail(path + ": cannot be read");
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        out.push_back({line, path + ":" + std::to_string(number)});
    }
    return true;
}

bool store_lines(const std::vector<dex_source_line>& lines, dex_intermediate& out) {
    std::string error;
    for (const auto& line : lines)
        if (!add_intermediate_line(line.text, out, error))
            return fail(line.origin + ": " + error);
    return true;
}

bool write_intermediate(const std::string& path, const std::vector<dex_source_line>& lines) {
    // Written whole like the archives: a temporary file of a fresh name, created exclusively,
    // so that no link or pipe planted beside the output is ever opened.
    std::string text = "# Dex intermediate: kind record field value; see data/README.md\n";
    for (const auto& line : lines)
        text += line.text + "\n";
    std::string error;
    if (!write_output_file(path, text, error))
        return fail(error);
    return true;
}

using intermediate = dex_intermediate;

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
    // The field ids are copied out of the keys: a lambda may not capture a structured
    // binding in the clang releases that do not yet implement that part of C++20.
    for (const auto& [k, records] : in.ints)
        if (k.first == kind) {
            const int field = k.second;
            for_each_run(records, [&](int first, const auto& run) { parts.push_back(dex_int_part(kind, field, first, run)); },
                         always);
        }
    for (const auto& [k, records] : in.strings)
        if (k.first == kind) {
            const int field = k.second;
            for_each_run(records,
                         [&](int first, const auto& run) { parts.push_back(dex_string_part(kind, field, first, run)); },
                         always);
        }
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
        if (k.first == kind) {
            const int field = k.second;
            for_each_run(
                records, [&](int first, const auto& run) { parts.push_back(dex_bits_part(kind, field, first, run)); },
                [](const std::vector<bool>& a, const std::vector<bool>& b) { return a.size() == b.size(); });
        }
    return true;
}

bool write(const std::string& path, const std::vector<std::string>& parts) {
    std::string error;
    if (!pck_write_archive(path, parts, error)) {
        std::cerr << "dex_compiler: " << error << "\n";
        return false;
    }
    std::cout << "dex_compiler: " << path << ": " << parts.size() << " parts\n";
    return true;
}

}  // namespace

int dex_compiler_command(int argc, char** argv) {
    std::string out_folder, input, tables, entries, intermediate_out;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << usage;
            return 0;
        }
        if (arg == "--out" && i + 1 < argc)
            out_folder = argv[++i];
        else if (arg == "--tables" && i + 1 < argc)
            tables = argv[++i];
        else if (arg == "--entries" && i + 1 < argc)
            entries = argv[++i];
        else if (arg == "--intermediate" && i + 1 < argc)
            intermediate_out = argv[++i];
        else if (input.empty() && !arg.empty() && arg[0] != '-')
            input = arg;
        else {
            std::cerr << "dex_compiler: unexpected argument " << arg << "\n" << usage;
            return 2;
        }
    }
    if (out_folder.empty() || input.empty() == tables.empty()) {
        std::cerr << usage;
        return 2;
    }
    std::vector<dex_source_line> lines;
    std::string error;
    if (!tables.empty() && !read_dex_tables(tables, lines, error)) {
        fail(error);
        return 1;
    }
    if (tables.empty() && !read_intermediate_file(input, lines))
        return 1;
    intermediate data;
    if (!store_lines(lines, data))
        return 1;
    if (!entries.empty()) {
        std::set<int> numbers;
        for (const auto& [record, name] : data.strings[{0, 0x100}])
            numbers.insert(record);
        std::vector<dex_source_line> texts;
        if (!read_pokedex_entries(entries, numbers, texts, error)) {
            fail(error);
            return 1;
        }
        if (!store_lines(texts, data))
            return 1;
        std::cout << "dex_compiler: " << texts.size() << " Pokedex entries from " << entries << "\n";
        lines.insert(lines.end(), texts.begin(), texts.end());
    }
    if (!intermediate_out.empty() && !write_intermediate(intermediate_out, lines))
        return 1;
    std::vector<std::string> pokemon, moves;
    if (!build_parts(data, 0, pokemon) || !build_parts(data, 1, moves))
        return 1;
    if (!tables.empty() && !add_encounter_part(tables, data.strings[{0, 0x100}], pokemon))
        return 1;
    const std::string& source = tables.empty() ? input : tables;
    if (pokemon.empty() || moves.empty()) {
        std::cerr << "dex_compiler: " << source << ": no Pokemon or no moves\n";
        return 1;
    }
    return write(out_folder + "/dxpokemon.pck", pokemon) && write(out_folder + "/dxmoves.pck", moves) ? 0 : 1;
}
