// The window tools' fuzz targets' fresh state and archives.
#include "fuzz/tools/window_tool_fuzz_support.h"

#include "archive/bad_file_registry.h"
#include "archive/pck_reader.h"
#include "base/output_channel.h"
#include "base/settings.h"
#include "duvi/font.h"
#include "duvi/palette.h"
#include "duvi/ui_data.h"
#include "fuzz/tools/command_fuzz_support.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/headless_window.h"
#include "platform/platform.h"

#include <cstdio>
#include <memory>

// Gives the runs of a window tool's fuzz target the same starting point within one process. The
// headless backend goes in first and stays; fresh_window_tool_state then clears the process-wide
// tables and caches, while split_parts and write_archive turn input bytes into archives in the
// working folder.
void start_window_tool_fuzzing() {
    set_platform(std::make_unique<headless_platform>());
    if (headless_windows* screen = headless_window_system())
        screen->set_work_area({0, 0, 64, 64});
}

void fresh_window_tool_state(const std::string& folder) {
    output = &default_output_channel();
    settings = run_settings{};
    pck_archives() = pck_table{};
    bad_files() = bad_file_registry{};
    // Archive names repeat from run to run with other contents, so a cached archive would show an
    // earlier input.
    ui_data_forget_archives();
    palette_forget_all();
    font_forget();
    set_program_folder(folder);
}

bool split_parts(std::string_view bytes, std::string_view marker, std::size_t max, std::vector<std::string>& parts) {
    parts.clear();
    for (std::size_t from = 0;;) {
        // Tested before adding: with max 2, "aSKPTb" passes, but "aSKPTbSKPT" fails with two parts
        // already stored.
        if (parts.size() == max)
            return false;
        std::size_t end = bytes.find(marker, from);
        parts.emplace_back(bytes.substr(from, end == std::string_view::npos ? end : end - from));
        if (end == std::string_view::npos)
            return true;
        from = end + marker.size();
    }
}

void write_archive(const std::string& name, const std::vector<std::string>& parts) {
    // Without the removal, an earlier run's archive would still be found.
    if (parts.empty())
        std::remove(name.c_str());
    else
        write_file(name, stored_archive(parts));
}
