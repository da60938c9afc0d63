// Fuzz target: `skinview`'s command line and the building of its window from the skin
// archives, on the headless backend and always rendered to "out.png" (a window on the
// desktop would wait for its user). The first byte chooses the command line (bits 0-1:
// template 1 of UI file 3; the same without a region; with --region and --min from the next
// bytes, up to a NUL each; or free arguments, up to a NUL each, six at most), bit 2 adds -v.
// The rest are parts separated by "SKPT", each led by the byte that names its UI file (1 to
// 8, modulo 8); every UI file is written as an archive of its parts in their order.
#include "base/output_channel.h"
#include "base/settings.h"
#include "base/stream_output.h"
#include "fuzz/tools/command_fuzz_support.h"
#include "fuzz/tools/window_tool_fuzz_support.h"
#include "duvi/skin_record.h"
#include "duvi/ui_data.h"
#include "tools/skinview/skinview_command.h"

#include <array>

namespace {

constexpr std::size_t max_parts = 24;
// A template or region may be 4000 pixels wide and high, and so may its elements and shapes;
// the screen is composed and the picture written pixel by pixel, and a region is built row by
// row, which at that size costs a second an input and shows nothing a small one does not.
constexpr int max_side = 64;
constexpr int max_reach = 2 * max_side;

// Whether a template or region of UI file 3 or 4 stays within the sizes above: its header
// and, in every record, the element's or shape's place, size and tile size.
bool small_enough(const std::string& part) {
    if (part.size() < static_cast<std::size_t>(skin_header_size))
        return true;
    skin_header header = read_skin_header(reinterpret_cast<const std::uint8_t*>(part.data()));
    if (header.width > max_side || header.height > max_side)
        return false;
    auto be16 = [&](std::size_t at) {
        return (static_cast<unsigned char>(part[at]) << 8) | static_cast<unsigned char>(part[at + 1]);
    };
    // lw, lh, x, y, w and h: the last six 16-bit numbers before a record's identifier.
    for (std::size_t at = skin_header_size; at + skin_record_size <= part.size(); at += skin_record_size)
        for (std::size_t field = 16; field < 28; field += 2)
            if (be16(at + field) > max_reach)
                return false;
    return true;
}

const std::string* folder = nullptr;

// The options the command line of the running input fills.
skinview_options* parsed = nullptr;
int parse(int argc, char** argv) { return parse_skinview_options(argc, argv, *parsed); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = &command_fuzz_folder("skinview-command-fuzz");
    start_window_tool_fuzzing();
    load_skinview_resources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    std::size_t at = 1;
    std::vector<std::string> arguments{"3", "1"};
    switch (data[0] & 3) {
    case 0: break;
    case 1: arguments.push_back("--no-region"); break;
    case 2: {
        std::string region = chunk_from(data, size, at);
        std::string min = chunk_from(data, size, at);
        arguments.insert(arguments.end(), {"--region", region, "--min", min});
        break;
    }
    default: arguments = arguments_from(data, size, at, 6); break;
    }
    if (data[0] & 4)
        arguments.push_back("-v");
    std::vector<std::string> parts;
    if (at < size &&
        !split_parts(std::string_view(reinterpret_cast<const char*>(data) + at, size - at), "SKPT", max_parts, parts))
        return -1;
    std::array<std::vector<std::string>, ui_file_last + 1> archives;
    for (const std::string& part : parts) {
        if (part.empty())
            continue;
        int file = static_cast<unsigned char>(part[0]) % 8 + 1;
        std::string bytes = part.substr(1);
        if ((file == 3 || file == 4) && !small_enough(bytes))
            return -1;
        archives[static_cast<std::size_t>(file)].push_back(std::move(bytes));
    }
    command_run run;
    for (int file = ui_file_first; file <= ui_file_last; ++file)
        write_archive(ui_file_name(file), archives[static_cast<std::size_t>(file)]);
    fresh_window_tool_state(*folder);
    skinview_options options;
    parsed = &options;
    if (run_command(parse, "skinview", arguments) >= 0)
        return 0;
    // Rendered to a picture, never to a window: to the one the arguments name, if any.
    if (options.png_path.empty())
        options.png_path = "out.png";
    stream_output channel(stdout, settings.verbose);
    output = &channel;
    show_skinview(options);
    output = &default_output_channel();
    return 0;
}
