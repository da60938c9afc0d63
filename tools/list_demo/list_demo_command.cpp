// list-demo: the Pokédex window with the Pokémon list of the Dex, on the desktop backend: a
// list view with its scrollbars, caption menus that sort and filter, the column menu, the
// search by typing and the detail panel of the chosen Pokémon. It writes the window's journal
// on standard output (or --log FILE), one line each, so that a script can follow it.
#include "tools/list_demo/list_demo_command.h"

#include "dex/dex_loader.h"
#include "dex/dex_table.h"
#include "duvi/tool_resources.h"
#include "lang/language.h"
#include "platform/platform.h"
#include "tools/list_demo/list_demo_window.h"
#include "ovui/skin_elements.h"
#include "tools/tool_support/output_file.h"
#include "tools/tool_support/tool_support.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

void print_help() {
    std::printf(
        "Usage: list-demo [--data FOLDER] [--log FILE]\n"
        "\n"
        "Shows the Pokédex window over the Dex archives in FOLDER (the program folder; by\n"
        "default the one beside this tool's folder), with the language module of FOLDER. A\n"
        "right click on a caption opens its menu (sort both ways, filter by a value); the key\n"
        "with three bars opens the column menu; typing searches; a row opens its Pokémon; the\n"
        "lens key opens the window's menu. Every selection, menu, choice, sort and filter is\n"
        "written as one line. Closing the window ends the demo.\n");
}

}  // namespace

int parse_list_demo_options(int argc, char** argv, list_demo_options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            print_help();
            return 0;
        } else if (arg == "--data" && has_value) {
            options.data = argv[++i];
        } else if (arg == "--log" && has_value) {
            options.log_path = argv[++i];
        } else {
            std::fprintf(stderr, "list-demo: unknown or incomplete option '%s' (try --help)\n", arg.c_str());
            return 2;
        }
    }
    return -1;
}

int prepare_list_demo(const list_demo_options& options, std::FILE*& log) {
    log = stdout;
    std::string reason;
    if (!options.log_path.empty() && !(log = open_output_stream(options.log_path, reason))) {
        log = stdout;
        std::fprintf(stderr, "list-demo: %s\n", reason.c_str());
        return 1;
    }
    set_program_folder(options.data.empty() ? program_folder() + "/../app" : options.data);

    start_dex();
    if (!start_language() || record_count(pokemon_table) < 2) {
        std::fprintf(stderr, "list-demo: no Dex or language module in %s\n", program_folder().c_str());
        return 1;
    }
    return -1;
}

int show_list_demo(std::FILE* log) {
    load_tool_resources(the_platform().module_instance());
    auto window = std::make_unique<list_demo_window>(log);
    if (!window->hwnd()) {
        std::fprintf(stderr, "list-demo: no window could be made (is there a display?)\n");
        return 1;
    }
    // Showing writes the window's place and rows as the journal's first line.
    window->show(true);
    while (window->visible()) {
        the_windows().dispatch_events();
        if (!window->visible())
            break;
        the_windows().wait_events(100);
    }
    std::fprintf(log, "done\n");
    window.reset();
    if (log != stdout)
        std::fclose(log);
    return 0;
}

int list_demo_command(int argc, char** argv) {
    install_skin_elements();
    list_demo_options options;
    std::FILE* log = stdout;
    int status = parse_list_demo_options(argc, argv, options);
    if (status < 0)
        status = prepare_list_demo(options, log);
    return status >= 0 ? status : show_list_demo(log);
}
