// The start-up sequence, the stop path and the normal end.
#include "app/start_sequence.h"

#include "app/command_line.h"
#include "app/main_loop.h"
#include "app/required_data.h"
#include "base/output_channel.h"
#include "base/settings.h"
#include "app/window_steps.h"
#include "archive/bad_file_registry.h"
#include "archive/data_file_check.h"
#include "base/channel_factory.h"
#include "base/output_channel.h"
#include "base/settings.h"
#include "dex/dex_loader.h"
#include "lang/language.h"
#include "platform/headless/headless_window.h"
#include "platform/platform.h"
#include "platform/platform_trace.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

// Severity from which bad files stop the program.
constexpr int stopping_severity = 3;

// Deletes the chosen channel; `output` points at the static default first, so nothing
// printed meanwhile lands in a deleted channel.
void end_channel(std::unique_ptr<output_channel>& channel) {
    output = &default_output_channel();
    channel.reset();
}

int stop_program(std::unique_ptr<output_channel>& channel) {
    destroy_all_windows();
    output->print("There were some bad files, stopping program.\n");
    output->print_info("Jeden nebo vice potrebnych souboru nebylo nalezeno, nebo v nich byly chyby.\n");
    show_bad_files_message();
    output->print("Terminating.\n");
    // Keep the console readable until the user has seen it.
    if (settings.output_mode == OUTPUT_MODE_CONSOLE)
        output->wait_enter("Press <enter> to continue...");
    end_channel(channel);
    return exit_bad_files;
}

// True when the run may go on: the registry is written to the log and its highest severity
// judged, with "-f" overriding it.
bool bad_files_allow_running() {
    dump_bad_files();
    if (max_bad_file_severity() < stopping_severity)
        return true;
    if (!settings.ignore_bad_files)
        return false;
    output->print("There were some bad files, but the ignore option is turned on.\n");
    return true;
}

}  // namespace

int run_program(std::string_view command_line) {
    // 1. The picture backgrounds draw their noise from the C library's generator.
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    // 2. The command line.
    parse_command_line(command_line, settings);

    // 3. The icon and the cursor table.
    load_resources(the_platform().module_instance());

    // 4. The output channel; the result of open does not matter.
    std::unique_ptr<output_channel> channel = make_output_channel(settings.output_mode);
    output = channel.get();
    output->open();
    report_early_settings();
    // The window system's own notes (X errors it ignored) are the toolkit's debug lines.
    set_platform_trace_sink([](const char* line) { DUVI_TRACE("--DUVI [debug]: %s\n", line); });

    // Without a display no window can show: say so through the channel and on standard error,
    // instead of ending as a success. The consoles write there anyway, and a message box
    // that cannot be shown falls back to it; only the log file needs the second line.
    std::string reason;
    if (!the_windows().start(reason)) {
        output->print_error("The display cannot be opened: %s\n", reason.c_str());
        if (settings.output_mode == OUTPUT_MODE_LOG_FILE)
            std::fprintf(stderr, "The display cannot be opened: %s\n", reason.c_str());
        end_channel(channel);
        return exit_no_display;
    }
    // Nothing of the program looks at its windows' pictures: without a display they would be
    // a second copy of every window's bitmap.
    if (headless_windows* in_process = headless_window_system())
        in_process->keep_pictures(false);

    // 5. The start window.
    show_start_window();

    // 6. The data-file check.
    if (settings.check_all_files)
        check_all_data_files();

    // 7. The language module. Its result is not judged here: a failure is in the bad-file
    //    registry, and with "-f" the program runs on with empty texts.
    start_language();

    // 8. The Dex database: every Dex archive and the TM/HM data. Its result is not judged here.
    //    The first frame shows no learnset, so the TM/HM data is folded in after it (or when
    //    something reads a learnset sooner).
    start_dex(dex_fold::deferred);

    // What the window needs and the steps above did not find is reported as missing, so that
    // step 10 stops the run instead of showing an empty window.
    check_required_data();

    // 9. Create and delete one Pokédex window as a self-test of the toolkit.
    test_toolkit();

    // 10. The first registry check.
    if (!bad_files_allow_running())
        return stop_program(channel);

    // 11. The Pokédex window replaces the start window.
    show_dex_window();
    hide_start_window();

    // 12. The main loop, until no window is visible.
    run_main_loop({pump_messages, all_windows_finished, destroy_all_windows, show_dex_window, wait_for_messages});

    // 13. Parts loaded while the user browsed may have added bad files.
    destroy_all_windows();
    if (!bad_files_allow_running())
        return stop_program(channel);

    // 14. The normal end.
    end_channel(channel);
    return 0;
}
