// `dexdump`: loads the Dex archives of a program folder through the program's own loader and
// prints the records as JSON, one object per line, strings as UTF-8.
#include "tools/dexdump/dexdump_command.h"

#include "dex/dex_fields.h"
#include "base/charset.h"
#include "base/stream_output.h"
#include "archive/bad_file_registry.h"
#include "dex/dex_encounters.h"
#include "dex/dex_loader.h"
#include "dex/dex_table.h"
#include "dex/dex_tables.h"
#include "platform/platform.h"
#include "tools/dexdump/encounter_json.h"
#include "tools/dexdump/json_string.h"
#include "tools/tool_support/tool_support.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The table dexdump prints without an option: the one whose option is empty.
const dex_table_row& default_table() {
    for (const auto& row : dex_tables())
        if (row.option.empty())
            return row;
    return dex_tables().front();
}

int usage(std::FILE* to) {
    std::string options, tables;
    for (const auto& row : dex_tables()) {
        if (row.option.empty())
            continue;
        options += " [" + std::string(row.option) + "]";
        tables += ", with " + std::string(row.option) + " the " + std::string(row.name) + " table";
    }
    std::fprintf(
        to,
        "usage: dexdump [--dir FOLDER]%s [--encounters] [--record N] [--verbose]\n"
        "  Prints the records of the %s table (%s) of the Dex archives in\n"
        "  FOLDER (default: the folder of dexdump), one JSON object per line:\n"
        "  {\"record\": N, \"int\": {\"id\": value}, \"str\": {\"id\": \"text\"}, \"list\": {\"id\": [[v, ...]]}}\n"
        "  with field ids in decimal. --encounters prints where each Pokemon is found instead, one\n"
        "  object per row: {\"record\": N, \"version\": \"red\", \"location\": ..., \"method\": ...};\n"
        "  with --record only that Pokemon's. --verbose also prints the loader's log to standard error.\n",
        options.c_str(), std::string(default_table().name).c_str(), tables.empty() ? "" : tables.c_str() + 2);
    return to == stdout ? 0 : 2;
}

// The table whose option `arg` is; null for none.
const dex_table_row* table_of_option(const char* arg) {
    for (const auto& row : dex_tables())
        if (!row.option.empty() && row.option == arg)
            return &row;
    return nullptr;
}

void put_json_string(std::string& out, const std::string& text) { append_json_string(out, charset_to_utf8(text)); }

// The text of the lines to print, grown in large steps and written into directly: the whole
// table goes out with no string made, and no library call, per value.
class json_lines {
public:
    void put(const char* text, std::size_t size) {
        char* at = room(size);
        std::memcpy(at, text, size);
        m_used += size;
    }
    template <std::size_t N>
    void put(const char (&text)[N]) { put(text, N - 1); }
    void put(char c) { *room(1) = c; ++m_used; }
    void put(const std::string& text) { put(text.data(), text.size()); }
    void number(long long value) {
        char* at = room(24);
        m_used = static_cast<std::size_t>(std::to_chars(at, at + 24, value).ptr - m_text.data());
    }
    std::size_t size() const { return m_used; }
    // Writes the lines so far to standard output and empties the buffer.
    void write() {
        write_standard_output(std::string(m_text.data(), m_used));
        m_used = 0;
    }

private:
    char* room(std::size_t size) {
        if (m_text.size() - m_used < size)
            m_text.resize(std::max(2 * m_text.size(), m_used + size + 4096));
        return m_text.data() + m_used;
    }
    std::vector<char> m_text;
    std::size_t m_used = 0;
};

// Appends one record's line (without its line break).
void put_record_json(json_lines& out, int number, const dex_record& r) {
    out.put("{\"record\": ");
    out.number(number);
    out.put(", \"int\": {");
    bool first = true;
    auto key = [&](long long id) {
        if (first)
            out.put('"');
        else
            out.put(", \"");
        out.number(id);
        out.put("\": ");
        first = false;
    };
    for (std::size_t f = 0; f < r.ints.size(); ++f)
        if (r.present.test(f)) {
            key(static_cast<long long>(f));
            out.number(r.ints[f]);
        }
    for (const auto& [f, v] : r.far_ints) {
        key(f);
        out.number(v);
    }
    out.put("}, \"str\": {");
    first = true;
    std::string text;
    for (const auto& [f, value] : r.strings) {
        key(f);
        text.clear();
        put_json_string(text, value);
        out.put(text);
    }
    out.put("}, \"list\": {");
    first = true;
    for (const auto& [f, list] : r.lists) {
        key(f);
        out.put('[');
        for (std::size_t j = 0; j < list.size(); ++j) {
            if (j)
                out.put(", [");
            else
                out.put('[');
            const auto entry = list[j];
            for (std::size_t k = 0; k < entry.size(); ++k) {
                if (k)
                    out.put(", ");
                out.number(entry[k]);
            }
            out.put(']');
        }
        out.put(']');
    }
    out.put("}}");
}

// False with a message when `folder` is no folder whose entries can be read: a missing or
// unreadable folder would otherwise look like a folder without Dex archives.
bool readable_folder(const std::string& folder) {
    std::error_code error;
    // With the error_code overload a failure to open is reported in `error` instead of thrown. No
    // entry is looked at, so an empty folder passes.
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        std::fprintf(stderr, "dexdump: %s: %s\n", folder.c_str(), error.message().c_str());
        return false;
    }
    return true;
}

}  // namespace

int dexdump_command(int argc, char** argv) {
    std::string folder;
    const dex_table_row* shown = &default_table();
    bool verbose = false;
    bool encounters = false;
    long long record = -1;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h"))
            return usage(stdout) == 0 && finish_standard_output("dexdump") ? 0 : 1;
        if (!std::strcmp(argv[i], "--dir") && i + 1 < argc) {
            folder = argv[++i];
            if (folder.empty()) {
                std::fprintf(stderr, "dexdump: --dir needs a folder\n");
                return 2;
            }
        } else if (!std::strcmp(argv[i], "--encounters")) {
            encounters = true;
        } else if (const dex_table_row* row = table_of_option(argv[i])) {
            shown = row;
        } else if (!std::strcmp(argv[i], "--verbose")) {
            verbose = true;
        } else if (!std::strcmp(argv[i], "--record") && i + 1 < argc) {
            if (!parse_number(argv[++i], 0, INT_MAX, record)) {
                std::fprintf(stderr, "dexdump: not a record number: %s\n", argv[i]);
                return 2;
            }
        } else {
            std::fprintf(stderr, "dexdump: unexpected argument %s\n", argv[i]);
            return usage(stderr);
        }
    }
    if (!folder.empty() && !readable_folder(folder))
        return 1;
    stream_output channel(stderr, verbose);
    output = &channel;
    if (!folder.empty())
        set_program_folder(folder);
    // One record needs only its own fields: the parts are still inflated, but the rest of
    // each part is skipped or walked over instead of stored.
    // The encounters name other Pokémon (the starter's, the traded one), so they load all.
    if (record >= 0 && !encounters)
        start_dex(dex_record_range{record, std::int64_t{record} + 1});
    else
        start_dex();
    dump_bad_files();
    const dex_table& table = *shown->table;
    int status = max_bad_file_severity() >= 3 ? 1 : 0;
    if (encounters) {
        const auto rows = record >= 0 ? encounter_table.rows_of(static_cast<int>(std::min(record, 0x10000LL)))
                                      : encounter_table.rows();
        for (const auto& row : rows)
            write_standard_output(encounter_json(encounter_table, row, [](int n) { return get_string(pokemon_table, n, dex_pokemon_name_field); }) + "\n");
        output = &default_output_channel();
        return finish_standard_output("dexdump") ? status : 1;
    }
    // The loader finds its archives by pattern, so a folder without them (or with a folder
    // by the archive's name) is no error to it: it is one here, named with what is missing.
    if (record_count(table) == 0) {
        std::fprintf(stderr, "dexdump: %s: no Dex archive with the %s table (%s)\n",
                     (folder.empty() ? program_folder() : folder).c_str(), std::string(shown->name).c_str(),
                     std::string(shown->archive).c_str());
        status = 1;
    }
    json_lines lines;
    for (int i = 0; i < record_count(table); ++i) {
        const dex_record* r = table.record(i);
        if (!r || (record >= 0 && i != record))
            continue;
        put_record_json(lines, i, *r);
        lines.put('\n');
        if (lines.size() >= 65536)
            lines.write();
    }
    if (lines.size() > 0)
        lines.write();
    if (record >= 0 && !table.record(static_cast<int>(record))) {
        std::fprintf(stderr, "dexdump: no record %lld\n", record);
        status = 1;
    }
    output = &default_output_channel();
    return finish_standard_output("dexdump") ? status : 1;
}
