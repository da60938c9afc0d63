// duvi-demo: a shaped top-level window with a few painted children on the desktop backend,
// reporting on standard output (or --log FILE) every operation its windows receive. F12
// writes the painted frame to --frame FILE; Escape or closing the window ends the demo.
#include "tools/duvi_demo/demo_command.h"

#include "base/charset.h"
#include "duvi/tool_resources.h"
#include "duvi/tw_region.h"
#include "duvi/tw_system.h"
#include "platform/platform.h"
#include "tools/duvi_demo/demo_windows.h"
#include "tools/tool_support/output_file.h"
#include "tools/tool_support/tool_support.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

void print_help() {
    std::printf(
        "Usage: duvi-demo [--data FOLDER] [--at X,Y] [--log FILE] [--frame FILE.png] [--backdrop]\n"
        "\n"
        "Opens a shaped window of the toolkit: a rounded body with a round ear and a hole, a title\n"
        "strip that moves the window, three panels that change colour when clicked and a line of\n"
        "text in the skin font (read from FOLDER/ovuifont.pck; without it the text stays empty).\n"
        "Every operation the windows receive is written as one line. F12 writes the painted\n"
        "frame as PNG; Escape or closing the window ends the demo. --backdrop first covers the\n"
        "work area with a magenta window of its own, which reports the clicks that pass outside\n"
        "the outline.\n");
}

// "X,Y" on the screen, each -32768 to 32767.
bool parse_point(const std::string& text, int& x, int& y) {
    // Splits at the first comma, so in "1,2,3" the second part is "2,3" and has to parse as one
    // number. x and y are written after both halves have passed, which leaves the caller's values
    // alone on failure.
    std::size_t comma = text.find(',');
    long long lx = 0, ly = 0;
    if (comma == std::string::npos || !parse_number(text.substr(0, comma), -32768, 32767, lx) ||
        !parse_number(text.substr(comma + 1), -32768, 32767, ly))
        return false;
    x = static_cast<int>(lx);
    y = static_cast<int>(ly);
    return true;
}

}  // namespace

// Returns -1 when the demo should go on, otherwise the exit status: 0 after the help, 2 for a bad
// option. Options are handled from left to right, so a bad one before --help wins.
int parse_demo_options(int argc, char** argv, demo_options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option that needs a value but comes last matches no branch below and ends in the
        // error message.
        bool has_value = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            print_help();
            return 0;
        } else if (arg == "--backdrop") {
            options.backdrop = true;
        } else if (arg == "--data" && has_value) {
            options.data = argv[++i];
        } else if (arg == "--log" && has_value) {
            options.log_path = argv[++i];
        } else if (arg == "--frame" && has_value) {
            // The point is parsed within the condition, so a malformed one reaches the error
            // branch with arg still "--at"; i moves past the value only on success.
            options.frame_path = argv[++i];
        } else if (arg == "--at" && has_value && parse_point(argv[i + 1], options.x, options.y)) {
            ++i;
        } else {
            std::fprintf(stderr, "duvi-demo: unknown or incomplete option '%s' (try --help)\n", arg.c_str());
            return 2;
        }
    }
    return -1;
}

// Keeps the convention of parse_demo_options: -1 to go on, otherwise an exit status. It runs
// before any window is made, so that their reports reach the chosen log from the start. log_file
// stays null without --log.
int prepare_demo(const demo_options& options, std::FILE*& log_file) {
    log_file = nullptr;
    if (!options.log_path.empty()) {
        std::string reason;
        log_file = open_output_stream(options.log_path, reason);
        if (!log_file) {
            std::fprintf(stderr, "duvi-demo: %s\n", reason.c_str());
            return 1;
        }
        set_demo_log(log_file);
    }
    if (!options.data.empty())
        set_program_folder(options.data);
    return -1;
}

int show_demo(const demo_options& options, std::FILE* log_file) {
    load_tool_resources(the_platform().module_instance());
    const int x = options.x, y = options.y;
    std::unique_ptr<tw_mainwindow> behind;
    // The backdrop is shown and its pending events are handled before the demo window is created.
    // `behind` is declared outside this block to keep the backdrop alive until the end of the
    // demo.
    if (options.backdrop) {
        behind = std::make_unique<tw_mainwindow>();
        tw_rect area = tw_work_area();
        behind->move(area);
        behind->set_title("DUVI backdrop");
        auto cover = std::make_unique<demo_panel>("backdrop", tw_color{255, 0, 255}, tw_color{255, 0, 255}, 0);
        cover->move({0, 0, area.w, area.h});
        behind->adopt(std::move(cover));
        behind->show(true);
        the_windows().dispatch_events();
    }
    auto window = std::make_unique<demo_window>(options.frame_path);
    if (!window->hwnd()) {
        std::fprintf(stderr, "duvi-demo: no window could be made (is there a display?)\n");
        return 1;
    }
    constexpr int w = 320, h = 220;
    window->move({x, y, w, h});
    window->set_title("DUVI demo");

    auto handle = std::make_unique<demo_handle>();
    handle->move({20, 0, 240, 20});
    window->adopt(std::move(handle));
    auto made_body = std::make_unique<demo_panel>("body", tw_color{200, 210, 225}, tw_color{170, 190, 215}, 0);
    // The body starts below the 20 high title strip. Its children count from its own corner, so
    // the red panel at 30,50 lies at 30,70 in the window.
    made_body->move({0, 20, w, h - 20});
    made_body->set_anchor(5);
    auto& body = window->adopt(std::move(made_body));
    auto red = std::make_unique<demo_panel>("red", tw_color{220, 60, 50}, tw_color{250, 200, 60}, 1);
    red->move({30, 50, 80, 60});
    body.adopt(std::move(red));  // inside the body: coordinates relative to it
    auto green = std::make_unique<demo_panel>("green", tw_color{60, 170, 80}, tw_color{30, 90, 40}, 7);
    green->move({140, 50, 80, 60});
    body.adopt(std::move(green));
    auto blue = std::make_unique<demo_panel>("blue", tw_color{60, 90, 200}, tw_color{150, 170, 250}, 9);
    // Spans x 90 to 170 and y 100 to 160 in the body. It covers the corner of red from x 90 to 110
    // and that of green from x 140 to 170, both between y 100 and 110.
    blue->move({90, 100, 80, 60});  // over both: the last linked is on top
    body.adopt(std::move(blue));
    std::string greeting;
    // The literal is UTF-8, while the toolkit's texts use the program's character set.
    utf8_to_charset("Vítejte! Příliš žluťoučký kůň.", greeting);
    auto text = std::make_unique<demo_text>(greeting);
    text->move({10, 170, 300, 20});
    // A plain pointer to a child that the body owns; it must not be used once the body is gone.
    window->status = &body.adopt(std::move(text));

    // The outline: a rounded body, a round ear at the top right, a hole in the middle of
    // the green panel's right half.
    tw_region outline = tw_region::rounded_rectangle(0, 0, w - 40, h, 30, 30);
    // The rounded body ends at x = 280 and the ellipse runs from 230 to 320, so the two overlap by
    // 50 and the ear reaches the window's right edge.
    outline.combine(tw_region::ellipse(w - 90, 0, w, 90), tw_region_op::unite);
    outline.combine(tw_region::rectangle(200, 130, 230, 150), tw_region_op::subtract);
    window->set_window_region(outline);
    window->show(true);
    // Adding up the areas gives the outline's size as long as the region's rectangles do not
    // overlap.
    int inside = 0;
    for (const tw_rect& r : outline.rectangles())
        inside += r.w * r.h;
    demo_log("outline area %d", inside);
    demo_log("ready %d,%d %dx%d", x, y, w, h);

    while (window->visible()) {
        the_windows().dispatch_events();
        // Handling an event may have hidden the window; without this second test the loop would
        // wait once more before it ends.
        if (!window->visible())
            break;
        the_windows().wait_events(100);
    }
    demo_log("done");
    // The windows are destroyed while the log is still open: closing the file first would leave
    // anything they report on the way out going to a closed stream.
    window.reset();
    behind.reset();
    if (log_file)
        std::fclose(log_file);
    return 0;
}

// Each step runs only if the one before it returned a negative status. With --help the status is
// 0, so no log is opened and no window is made.
int demo_command(int argc, char** argv) {
    demo_options options;
    std::FILE* log_file = nullptr;
    int status = parse_demo_options(argc, argv, options);
    if (status < 0)
        status = prepare_demo(options, log_file);
    return status >= 0 ? status : show_demo(options, log_file);
}
