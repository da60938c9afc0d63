// dex_compiler: turns the Dex tables of the repository (data/dex/*.csv), or a Dex
// intermediate (tab-separated lines), into the Dex archives of the program folder.
#include "tools/dex_compiler/dex_compiler_command.h"

#include "dex/dex_fields.h"
#include "dex/dex_part_parser.h"
#include "dex/dex_tables.h"
#include "tools/dex_compiler/dex_intermediate.h"
#include "tools/dex_compiler/dex_part_writer.h"
#include "tools/dex_compiler/dex_tables_reader.h"
#include "tools/dex_compiler/encounter_table_reader.h"
#include "tools/dex_compiler/pokedex_entries.h"
#include "tools/pck/pck_writer.h"
#include "tools/tool_support/output_file.h"
#include "tools/tool_support/tool_support.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

std::string usage() {
    std::string files, archives;
    for (const auto& file : dex_table_files())
        files += " " + file;
    for (const auto& table : dex_tables())
        archives += "\n    FOLDER/" + std::string(table.archive) + " (the " + std::string(table.name) + " table)";
    return "usage: dex_compiler --out FOLDER [--entries FLAVOR_TEXT_CSV] [--intermediate FILE] (--tables TABLES | "
           "INTERMEDIATE)\n"
           "  Compiles the Dex tables in the folder TABLES (" +
           files.substr(1) +
           "; encounters.csv when there, into the Pokemon table's archive)\n"
           "  or the Dex intermediate INTERMEDIATE (lines int|str|entry|bits, table kind, record, field id,\n"
           "  value) into" +
           archives +
           "\n"
           "  (see data/README.md). Every value is checked against its field's range and every reference\n"
           "  against the tables; a fault stops the compiler before it writes anything. --entries adds the\n"
           "  Pokedex entry texts from the reference data's flavour-text table; --intermediate also writes\n"
           "  every value read as an intermediate to FILE (for the other data tools).\n";
}

// Returns false so that a caller can report and give up in a single return statement.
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
        // Counted before blank lines and comments are skipped, so the origin given in messages
        // matches the line in the file.
        ++number;
        // The file is read in binary mode, so the carriage return of a Windows line end is still
        // there and would become part of the value.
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
    // Stops at the first line that is refused; the lines before it are already stored in the
    // result.
    for (const auto& line : lines)
        if (!add_intermediate_line(line.text, out, error))
            return fail(line.origin + ": " + error);
    return true;
}

// The references between the records (DEX_REFERENCE), which the values' own checks cannot
// see: a Pokémon evolves from a Pokémon of its table and not from itself, a learnset names
// moves of the move table. A record of a table is one that has any value.
bool check_references(const std::vector<dex_source_line>& lines, const dex_intermediate& data) {
    std::map<int, std::set<int>> records;
    auto collect = [&](const auto& column) {
        for (const auto& [key, values] : column)
            for (const auto& value : values)
                records[key.first].insert(value.first);
    };
    collect(data.ints);
    collect(data.strings);
    collect(data.lists);
    collect(data.bits);
    for (const auto& line : lines) {
        const std::vector<std::string> cells = split_cells(line.text, '\t');
        if (cells.size() != 5 || (cells[0] != "int" && cells[0] != "entry"))
            continue;
        // The lines have been stored, so their numbers are known to be whole numbers.
        auto number = [](const std::string& text) {
            long long value = 0;
            return parse_intermediate_number(text, INT32_MIN, INT32_MAX, value) ? static_cast<int>(value) : -1;
        };
        const dex_table_row* table = dex_table_of_kind(number(cells[1]));
        const dex_field_row* field = table ? find_dex_field(table->name, number(cells[3])) : nullptr;
        const dex_reference_row* reference = nullptr;
        for (const auto& row : dex_reference_rows)
            if (field && row.field == field->name)
                reference = &row;
        if (!reference)
            continue;
        const int record = number(cells[2]);
        const int value = number(split_cells(cells[4], ' ').front());
        const dex_table_row* target = dex_table_named(reference->table);
        const std::string where = line.origin + ": " + std::string(table->name) + " field " + cells[3] + " (" +
                                  std::string(dex_first_column(*field)) + "): ";
        if (value == reference->none)
            continue;
        if (target == table && value == record)
            return fail(where + "record " + cells[2] + " refers to itself");
        if (!records[target->kind].count(value))
            return fail(where + std::to_string(value) + " is not a record of the " + std::string(target->name) +
                        " table");
    }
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

// The payload after which a part ends and the next record starts a part of its own. A load of
// one record (dexdump --record) reads every part's header and inflates only the parts that
// hold that record, so a large column (the Pokédex entries, the learnsets) is better split
// into parts of a few kilobytes; a smaller limit would cost every part's fixed share of
// inflating, and compression, for little more.
constexpr std::size_t dex_part_payload_limit = 8192;

// Splits a column into runs of consecutive records; `same` decides whether a record may join
// the run of its predecessor, and a run ends once its records' `size` reaches the limit.
template <typename T, typename Emit, typename Same, typename Size>
void for_each_run(const std::map<int, T>& records, Emit emit, Same same, Size size) {
    std::vector<T> run;
    int first = -1, last = -1;
    std::size_t payload = 0;
    for (const auto& [record, value] : records) {
        if (!run.empty() &&
            (record != last + 1 || !same(run.back(), value) || payload >= dex_part_payload_limit)) {
            emit(first, run);
            run.clear();
            payload = 0;
        }
        if (run.empty())
            first = record;
        run.push_back(value);
        payload += size(value);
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
            for_each_run(
                records, [&](int first, const auto& run) { parts.push_back(dex_int_part(kind, field, first, run)); },
                always, [](std::int32_t) { return std::size_t{4}; });
        }
    for (const auto& [k, records] : in.strings)
        if (k.first == kind) {
            const int field = k.second;
            for_each_run(
                records, [&](int first, const auto& run) { parts.push_back(dex_string_part(kind, field, first, run)); },
                always, [](const std::string& text) { return 4 + text.size(); });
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
        std::vector<std::string> field_parts = dex_moves_parts(kind, k.second, first, lists, dex_part_payload_limit, error);
        if (field_parts.empty()) {
            std::cerr << "dex_compiler: list field " << k.second << ": " << error << "\n";
            return false;
        }
        for (auto& part : field_parts)
            parts.push_back(std::move(part));
    }
    for (const auto& [k, records] : in.bits)
        if (k.first == kind) {
            const int field = k.second;
            for_each_run(
                records, [&](int first, const auto& run) { parts.push_back(dex_bits_part(kind, field, first, run)); },
                [](const std::vector<bool>& a, const std::vector<bool>& b) { return a.size() == b.size(); },
                [](const std::vector<bool>& bits) { return (bits.size() + 7) / 8; });
        }
    return true;
}

bool write(const std::string& path, const std::vector<std::string>& parts) {
    std::string error;
    // Each part's header stands stored before its deflated rest, for loads that read headers only.
    if (!pck_write_archive(path, parts, error, dex_part_header_size)) {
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
            std::cout << usage();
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
            std::cerr << "dex_compiler: unexpected argument " << arg << "\n" << usage();
            return 2;
        }
    }
    if (out_folder.empty() || input.empty() == tables.empty()) {
        std::cerr << usage();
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
        for (const auto& [record, name] : data.strings[{dex_table_named("pokemon")->kind, dex_pokemon_name_field}])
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
    if (!check_references(lines, data))
        return 1;
    if (!intermediate_out.empty() && !write_intermediate(intermediate_out, lines))
        return 1;
    // Every archive is built before the first is written, so that a fault writes none.
    const std::span<const dex_table_row> registry = dex_tables();
    std::vector<std::vector<std::string>> parts(registry.size());
    const std::string& source = tables.empty() ? input : tables;
    for (std::size_t t = 0; t < registry.size(); ++t) {
        if (!build_parts(data, registry[t].kind, parts[t]))
            return 1;
        if (parts[t].empty() && registry[t].need == dex_table_need::required) {
            std::cerr << "dex_compiler: " << source << ": no records of the " << registry[t].name << " table\n";
            return 1;
        }
    }
    // The encounters, a part of their own in the Pokémon table's archive, from the table folder.
    for (std::size_t t = 0; t < registry.size(); ++t)
        if (registry[t].kind == 0 && !tables.empty() &&
            !add_encounter_part(tables, data.strings[{0, 0x100}], parts[t]))
            return 1;
    // Tables that share an archive go into it together.
    std::vector<std::pair<std::string, std::vector<std::string>>> archives;
    for (std::size_t t = 0; t < registry.size(); ++t) {
        if (parts[t].empty())
            continue;
        auto same = std::find_if(archives.begin(), archives.end(),
                                 [&](const auto& a) { return a.first == registry[t].archive; });
        if (same == archives.end())
            same = archives.insert(archives.end(), {registry[t].archive, {}});
        same->second.insert(same->second.end(), parts[t].begin(), parts[t].end());
    }
    for (const auto& [name, archive_parts] : archives)
        if (!write(out_folder + "/" + name, archive_parts))
            return 1;
    return 0;
}
