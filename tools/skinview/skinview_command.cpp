// skinview: opens a window template of the skin archives in a real window, shaped by its
// region, with its movers and sizers working; or renders it without a display to a PNG.
// Skin authors use it to look at their work, and the end-to-end tests drive it.
#include "tools/skinview/skinview_command.h"

#include "base/app_resources.h"
#include "base/settings.h"
#include "base/stream_output.h"
#include "duvi/app_images.h"
#include "duvi/tool_resources.h"
#include "duvi/tw_skinroot.h"
#include "duvi/tw_skinwindow.h"
#include "duvi/ui_data.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/headless_window.h"
#include "platform/platform.h"
#include "platform/png_writer.h"
#include "ovui/skin_elements.h"
#include "tools/tool_support/output_file.h"
#include "tools/tool_support/tool_support.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <strings.h>

namespace {

void print_help() {
    std::printf(
        "Usage: skinview FILE PART [--region N | --no-region] [--min WxH] [--png OUT] [-v]\n"
        "\n"
        "Builds window template PART of the skin archive FILE (a UI archive number 1 to 8 or its\n"
        "name, such as 3 or ovuiwndf.pck, read from the program folder) into a skinned window and\n"
        "shapes it with region PART of ovuiwrgn.pck when that part exists.\n"
        "\n"
        "  --region N    shape the window with region N instead\n"
        "  --no-region   leave the window rectangular\n"
        "  --min WxH     the smallest size the sizers allow (default: no limit)\n"
        "  --png OUT     render without a display and write the window, cut to its outline, as\n"
        "                PNG to OUT (outside the outline: the backdrop colour)\n"
        "  -v            verbose: every trace line of the toolkit\n"
        "\n"
        "Without --png the window opens on the desktop: drag its movers and sizers; every\n"
        "notification its controls send is printed as one line (\"notify ID KIND a x y\"), and so\n"
        "is every left press that reaches the window (\"press x,y\").\n"
        "Closing the window ends the program. Exit codes: 0 done, 1 the template could not be\n"
        "built, 2 wrong arguments.\n");
}

// The archive number of "3" or "ovuiwndf.pck"; 0 when it is neither.
int archive_number(const char* text) {
    long long n = 0;
    if (parse_number(text, ui_file_first, ui_file_last, n))
        return static_cast<int>(n);
    for (int file = ui_file_first; file <= ui_file_last; ++file)
        if (strcasecmp(text, ui_file_name(file)) == 0)
            return file;
    return 0;
}

bool parse_int(const char* text, int& out) {
    long long v = 0;
    if (!parse_number(text, 0, 65535, v))
        return false;
    out = static_cast<int>(v);
    return true;
}

// "WxH" with both numbers 0 to 65535.
bool parse_size(const char* text, int& w, int& h) {
    std::string size = text;
    std::size_t x = size.find('x');
    return x != std::string::npos && parse_int(size.substr(0, x).c_str(), w) && parse_int(size.substr(x + 1).c_str(), h);
}

// Set by SIGINT and SIGTERM: the viewer closes its window and ends.
volatile std::sig_atomic_t stop_requested = 0;
void request_stop(int) { stop_requested = 1; }

// The skinned window of the viewer: it reports what its controls send and answers the
// sizers' questions about the smallest size.
class viewer_window : public tw_skinwindow {
public:
    tw_result on_control_notify(const char* from, int msg, int a, int x, int y, void*) override {
        if (msg == NOTIFY_TYPE_GETMINWIDTH)
            return min_w;
        if (msg == NOTIFY_TYPE_GETMINHEIGHT)
            return min_h;
        std::printf("notify %.4s %s a=%d x=%d y=%d\n", from, notify_type_name(msg), a, x, y);
        return NOTIFY_NOT_HANDLED;
    }
    // Every press that reaches the window (none does outside its outline).
    bool on_ldown(int x, int y) override {
        std::printf("press %d,%d\n", x, y);
        return tw_skinwindow::on_ldown(x, y);
    }
    // Visible while the window is shown, so that closing it ends the viewer.
    tw_result message(int code, void*) override { return code == TWM_ISVISIBLE && m_visible ? 1 : 0; }

    int min_w = 0;
    int min_h = 0;
};


// The window as the screen shows it: its pixels inside the outline, the backdrop outside.
// Only over a regular file, never blocking on a named pipe: see output_file.h.
bool write_png(headless_windows& screen, tw_skinwindow& window, const std::string& path, std::string& reason) {
    const tw_rect r = window.rect();
    const std::string bytes = png_encode(screen.screen_area({r.x, r.y, r.w, r.h}));
    if (bytes.empty()) {
        reason = path + ": the window has no picture";
        return false;
    }
    return write_output_file(path, bytes, reason);
}

}  // namespace

int parse_skinview_options(int argc, char** argv, skinview_options& options) {
    const char* file_arg = nullptr;
    const char* part_arg = nullptr;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (!std::strcmp(arg, "--help") || !std::strcmp(arg, "-h")) {
            print_help();
            return 0;
        } else if (!std::strcmp(arg, "-v")) {
            settings.verbose = true;
        } else if (!std::strcmp(arg, "--no-region")) {
            options.no_region = true;
        } else if (!std::strcmp(arg, "--region") && has_value) {
            if (!parse_int(argv[++i], options.region)) {
                std::fprintf(stderr, "skinview: --region needs a part number, not \"%s\"\n", argv[i]);
                return 2;
            }
        } else if (!std::strcmp(arg, "--min") && has_value) {
            if (!parse_size(argv[++i], options.min_w, options.min_h)) {
                std::fprintf(stderr, "skinview: --min needs WIDTHxHEIGHT, not \"%s\"\n", argv[i]);
                return 2;
            }
        } else if (!std::strcmp(arg, "--png") && has_value) {
            options.png_path = argv[++i];
        } else if (arg[0] == '-' && arg[1] != '\0') {
            std::fprintf(stderr, "skinview: unknown option \"%s\" (see --help)\n", arg);
            return 2;
        } else if (!file_arg) {
            file_arg = arg;
        } else if (!part_arg) {
            part_arg = arg;
        } else {
            std::fprintf(stderr, "skinview: too many arguments (see --help)\n");
            return 2;
        }
    }
    if (!file_arg || !part_arg) {
        print_help();
        return 2;
    }
    options.file = archive_number(file_arg);
    if (options.file == 0) {
        std::fprintf(stderr, "skinview: \"%s\" is no skin archive (1 to 8 or a name such as ovuiwndf.pck)\n", file_arg);
        return 2;
    }
    if (!parse_int(part_arg, options.part)) {
        std::fprintf(stderr, "skinview: \"%s\" is no part number\n", part_arg);
        return 2;
    }
    return -1;
}

void load_skinview_resources() {
    load_tool_resources(the_platform().module_instance());
    app_resources.small_icon = the_windows().create_icon(icon_resource_image(app_icon_resource_id, 16));
}

int show_skinview(const skinview_options& options) {
    install_skin_elements();
    const int file = options.file;
    const int part = options.part;
    auto window = std::make_unique<viewer_window>();
    window->min_w = options.min_w;
    window->min_h = options.min_h;
    window->load_skin(file, part);
    if (!window->skin_root() || window->rect().w < 1 || window->rect().h < 1) {
        std::fprintf(stderr, "skinview: template %d of %s could not be built\n", part, ui_file_name(file));
        return 1;
    }
    if (!options.no_region) {
        if (options.region >= 0)
            window->set_region(4, options.region);
        else if (ui_data_part(4, part) && ui_data_part(4, part) != bad_part_data())
            window->set_region(4, part);
    }
    window->show(true);

    int status = 0;
    if (!options.png_path.empty()) {
        headless_windows* screen = headless_window_system();
        the_windows().dispatch_events();
        std::string reason = options.png_path + ": cannot be written";
        if (!screen || !write_png(*screen, *window, options.png_path, reason)) {
            std::fprintf(stderr, "skinview: %s\n", reason.c_str());
            status = 1;
        }
    } else {
        const tw_rect r = window->rect();
        std::printf("window %dx%d at %d,%d\n", r.w, r.h, r.x, r.y);
        // After the window system is up, whose library may have taken these signals over.
        std::signal(SIGINT, request_stop);
        std::signal(SIGTERM, request_stop);
        while (!stop_requested && window->message(TWM_ISVISIBLE, nullptr) != 0) {
            the_windows().wait_events(100);
            the_windows().dispatch_events();
        }
    }
    return status;
}

int skinview_command(int argc, char** argv) {
    skinview_options options;
    int status = parse_skinview_options(argc, argv, options);
    if (status >= 0)
        return status;
    if (!options.png_path.empty())
        set_platform(std::make_unique<headless_platform>());
    // Line by line, so that whoever reads the output sees each line as it happens.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    stream_output channel(stdout, settings.verbose);
    output = &channel;
    load_skinview_resources();
    status = show_skinview(options);
    output = &default_output_channel();
    return status;
}
