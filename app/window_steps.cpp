// The start-up steps that need windows: the executable's icon and cursors, and the
// application window list with the main loop's questions and its message pump. The start
// window and the Pokédex window join the list through show_start_window and show_dex_window.
#include "app/window_steps.h"

#include "app/start_window.h"
#include "base/app_resources.h"
#include "base/output_channel.h"
#include "dex/dex_loader.h"
#include "dex_window/dexwindow.h"
#include "duvi/app_images.h"
#include "duvi/tool_resources.h"
#include "duvi/triwindow.h"
#include "duvi/tw_skinwindow.h"
#include "duvi/window_lists.h"
#include "ovui/skin_elements.h"
#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Where the start window and the Pokédex window were added to the window list; -1 while
// they do not exist.
int start_window_index = -1;
int dex_window_index = -1;
// The Pokédex window while it exists (the list owns it).
dexwindow* dex_window = nullptr;

// DUVI_EXIT_AFTER_FIRST_FRAME set (to anything but empty): the run ends as soon as the
// Pokédex window has shown its first frame (the journal's "first frame" line), so that
// scripts can time the start-up as a whole process.
bool exit_after_first_frame() {
    static const bool exit = [] {
        const char* value = std::getenv("DUVI_EXIT_AFTER_FIRST_FRAME");
        return value && *value;
    }();
    return exit;
}

// Appends the window's journal to `path`, which must be a regular file: opened without
// waiting, a named pipe with no reader cannot stop the start, and one with a reader, a
// device or a folder is refused. A refusal is said in the log and on standard error, since
// whoever set the variable watches the file rather than the window.
void open_journal(dexwindow& window, const char* path) {
    bool not_regular = false;
    if (std::FILE* stream = the_platform().open_regular_file(path, file_access::append, not_regular)) {
        window.journal().set_stream(stream, true);
        return;
    }
    const std::string reason =
        not_regular ? "it is not a regular file" : the_platform().error_text(the_platform().last_error());
    output->print("The journal %s cannot be written: %s\n", path, reason.c_str());
    std::fprintf(stderr, "The journal %s cannot be written: %s\n", path, reason.c_str());
}

}  // namespace

void load_resources(void* instance) {
    // The window system, and with it the scale, is made below: the Pokédex window is the
    // largest the program shows, and the scale the density chooses must fit it.
    set_window_scale_fit(dexwindow::full_width, dexwindow::full_height);
    // The windowed tools' set (the instance, the large icon and the cursors), and the small
    // icon that only the program's own windows show.
    load_tool_resources(instance);
    install_skin_elements();
    app_resources.small_icon =
        the_windows().create_icon(icon_resource_image(app_icon_resource_id, app_small_icon_size));
}

void report_early_settings() {
    // The window system, and with it the scale, was made by load_resources, before the
    // channel existed: what it found wrong is said now.
    if (!window_scale_warning().empty())
        output->print("%s", window_scale_warning().c_str());
}

void show_start_window() {
    if (start_window_index == -1)
        start_window_index = application_windows().add(make_start_window());
    if (triwindow* window = application_windows().get(start_window_index))
        window->show(true);
}

void hide_start_window() {
    if (triwindow* window = application_windows().get(start_window_index))
        window->show(false);
}

void test_toolkit() {
    output->print("--OVUI: Testing OVUI\n");
    const int index = application_windows().add(std::make_unique<dexwindow>());
    output->print("--OVUI: Test window linked\n");
    // The slot stays in the list, empty.
    application_windows().remove(index);
    output->print("--OVUI: Test window destroyed\n");
}

void show_dex_window() {
    if (dex_window_index == -1) {
        auto window = std::make_unique<dexwindow>();
        dex_window = window.get();
        // For the person or script watching the run: the window's journal, appended to the
        // file the environment names.
        if (const char* journal = std::getenv("DUVI_DEX_JOURNAL"); journal && *journal)
            open_journal(*window, journal);
        dex_window_index = application_windows().add(std::move(window));
    }
    if (triwindow* window = application_windows().get(dex_window_index))
        window->show(true);
}

void destroy_all_windows() {
    dex_window = nullptr;
    application_windows().destroy_all();
    start_window_index = -1;
    dex_window_index = -1;
}

bool all_windows_finished() {
    twlist& windows = application_windows();
    for (int i = 0; i < windows.size(); ++i)
        if (triwindow* window = windows.get(i))
            if (window->message(TWM_ISVISIBLE, nullptr) != 0)
                return false;
    return true;
}

void pump_messages() {
    the_windows().dispatch_events();
    if (!dex_window || !dex_window->presented())
        return;
    if (exit_after_first_frame())
        destroy_all_windows();
    else
        finish_dex();  // the TM/HM fold the start left until the first frame was shown
}

void wait_for_messages(int timeout_ms) { the_windows().wait_events(timeout_ms); }
