// The `skin_compiler` command: builds the skin archives from the readable sources of a
// skin folder.
#include "tools/skin_compiler/skin_command.h"

#include "tools/skin_compiler/icon_maker.h"
#include "tools/skin_compiler/skin_build.h"
#include "tools/tool_support/tool_support.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Returns the exit status along with printing, so callers can write `return usage(...)`: 0 for
// help that was asked for on stdout, 2 for a command line that cannot be used.
int usage(std::FILE* to) {
    std::fputs(
        "usage: skin_compiler --source DIR --out DIR [options]\n"
        "Compiles the skin folder DIR (picture scripts *.pic, window templates *.tpl, region\n"
        "templates *.rgn, the manifest manifest.txt) into ovuinpal.pck, ovuiwpal.pck,\n"
        "ovuiwndf.pck, ovuiwrgn.pck, ovuidxbg.pck, pkdxicos.pck and ovuievbg.pck in the out folder.\n"
        "A source with an error is reported with its file, line and field, and then no archive\n"
        "is written.\n"
        "  --species FILE   species facts for the Pokémon icons (number, name, types, colour)\n"
        "  --dex FILE       the Dex intermediate, read for the same facts\n"
        "  --icons N        make icons 0..N even without facts (default 386)\n"
        "  --sprites DIR    the icons from the animated sprites N.gif of DIR (a sprite that\n"
        "                   cannot be used is named and leaves its Pokémon the drawn badge)\n"
        "  --font STYLE=F   a font file for text in pictures (styles: regular, bold)\n"
        "  --png DIR        also write every picture, template and the icon sheet as PNG\n"
        "  --manifest FILE  also write the list of every part with its source\n"
        "  --help           this text\n",
        to);
    return to == stdout ? 0 : 2;
}

}  // namespace

// Apart from help, each option takes the word after it as its value. A repeated option replaces
// the earlier value, while --font adds one entry per style.
int skin_compiler_command(int argc, char** argv) {
    skin_build_options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h")
            return usage(stdout);
        // Tested before the option is recognised, so a last word without a value ends in the usage
        // text whatever it is.
        if (i + 1 >= argc)
            return usage(stderr);
        // The value is taken as it stands, even when it begins with dashes.
        std::string value = argv[++i];
        if (arg == "--source")
            options.source_dir = value;
        else if (arg == "--out")
            options.out_dir = value;
        else if (arg == "--png")
            options.png_dir = value;
        else if (arg == "--species")
            options.species_file = value;
        else if (arg == "--dex")
            options.dex_file = value;
        else if (arg == "--sprites")
            options.sprite_dir = value;
        else if (arg == "--manifest")
            options.manifest_out = value;
        else if (arg == "--icons") {
            long long n = 0;
            // Zero is allowed and leaves only the unknown icon 0 from this option; the facts can
            // still raise the count.
            if (!parse_number(value, 0, max_species_number, n))
                return usage(stderr);
            options.icon_count = static_cast<int>(n);
        } else if (arg == "--font") {
            // Split at the first "=", so the path may hold others: "bold=fonts/a=b.ttf" is style
            // "bold" with the file "fonts/a=b.ttf".
            std::size_t eq = value.find('=');
            if (eq == std::string::npos)
                return usage(stderr);
            options.fonts[value.substr(0, eq)] = value.substr(eq + 1);
        } else {
            return usage(stderr);
        }
    }
    // The source and the out folder are the only options without which nothing can be built.
    if (options.source_dir.empty() || options.out_dir.empty())
        return usage(stderr);
    std::string log;
    int status = run_skin_build(options, log);
    // Printed on success too, because the log also carries notes about refused sprites.
    std::fputs(log.c_str(), stderr);
    return status;
}
