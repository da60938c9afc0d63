// The lang_compiler command: compiles a text catalogue (UTF-8) into a "lang.pck" archive.
#include "tools/lang_compiler/lang_compiler_command.h"

#include "tools/lang_compiler/catalogue.h"
#include "tools/pck/pck_writer.h"
#include "tools/tool_support/tool_support.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Turns one catalogue into one archive in a single pass: the command line is settled first, then
// the source is read, parsed and checked, and only a catalogue without errors is packed and
// written. A stage that fails ends the run, so the writer is never reached with a faulty
// catalogue. The exit status is 0 for success or help, 1 for a failed read, check or write, and 2
// for a wrong command line.
void usage(std::FILE* stream) {
    std::fputs("usage: lang_compiler --out ARCHIVE.pck CATALOGUE.txt\n"
               "Compiles a language's text catalogue into the archive its module reads.\n"
               "The catalogue is UTF-8; texts are stored in the program's character set.\n",
               stream);
}

}  // namespace

int lang_compiler_command(int argc, char** argv) {
    std::string out_path, source_path;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            usage(stdout);
            return 0;
        }
        // An --out in last place has no value and falls through to the usage error; a repeated
        // --out replaces the earlier path, while a second catalogue is refused.
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            out_path = argv[++i];
        } else if (argv[i][0] != '-' && source_path.empty()) {
            source_path = argv[i];
        } else {
            usage(stderr);
            return 2;
        }
    }
    if (out_path.empty() || source_path.empty()) {
        usage(stderr);
        return 2;
    }

    std::string source, reason;
    if (!read_regular_file(source_path, source, reason)) {
        std::fprintf(stderr, "lang_compiler: %s\n", reason.c_str());
        return 1;
    }

    catalogue texts;
    std::vector<catalogue_error> errors;
    parse_catalogue(source, texts, errors);
    // Completeness is checked only after a clean parse; otherwise an entry the parser rejected
    // could be reported again as missing.
    if (errors.empty())
        check_catalogue(texts, errors);
    for (const catalogue_error& error : errors) {
        if (error.line > 0)
            std::fprintf(stderr, "%s:%d: %s\n", source_path.c_str(), error.line, error.message.c_str());
        else
            std::fprintf(stderr, "%s: %s\n", source_path.c_str(), error.message.c_str());
    }
    if (!errors.empty())
        return 1;

    std::string problem;
    if (!pck_write_archive(out_path, catalogue_archive_parts(texts), problem)) {
        std::fprintf(stderr, "lang_compiler: %s\n", problem.c_str());
        return 1;
    }
    return 0;
}
