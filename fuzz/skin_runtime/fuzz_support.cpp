// The shared set-up of the skin runtime's fuzz targets.
#include "fuzz/skin_runtime/fuzz_support.h"

#include "base/app_resources.h"
#include "base/quiet_output.h"
#include "fuzz/support/program_folder.h"
#include "platform/headless/headless_platform.h"
#include "platform/platform.h"
#include "tools/pck/pck_writer.h"
#include "ovui/skin_elements.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds the fixed surroundings the skin fuzz targets run in: a throw-away program folder with two
// small archives, a headless platform and a silent output channel. prepare_skin_fuzzing does this
// on its first call, and the other helpers assemble big-endian template bytes and write the
// archives, aborting when one cannot be written.
int instance_marker = 0;

void be16(std::string& out, int v) {
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
    out.push_back(static_cast<char>(v & 0xFF));
}

// A template header and records given as (tpe, bf, bp, x, y, w, h) with the attach option.
std::string template_part(int w, int h, const std::vector<std::vector<int>>& records) {
    // The header and each record take 32 bytes, so two records give a part of 96 bytes. Every
    // record must supply seven values, since r[0] to r[6] are read unchecked.
    std::string out(12, '\0');
    be16(out, w);
    be16(out, h);
    out += std::string(16, '\0');
    for (const auto& r : records) {
        be16(out, r[0]);
        out.push_back('\0');
        out.push_back('\2');
        be16(out, r[1]);
        be16(out, r[2]);
        for (int i = 0; i < 4; ++i)
            be16(out, 0);
        be16(out, 8);
        be16(out, 8);
        for (int i = 3; i < 7; ++i)
            be16(out, r[static_cast<std::size_t>(i)]);
        out += "FUZZ";
    }
    return out;
}

void write_archive(const std::string& folder, const char* name, const std::vector<std::string>& parts) {
    std::string error;
    if (!pck_write_archive(folder + "/" + name, parts, error))
        std::abort();
}

}  // namespace

void prepare_skin_fuzzing() {
    // This runs on every call; only the steps below the check are limited to the first.
    install_skin_elements();
    static bool done = false;
    if (done)
        return;
    done = true;
    // Static, because output still points at it after this call returns.
    static quiet_output quiet;
    output = &quiet;
    set_platform(std::make_unique<headless_platform>());
    app_resources.instance = &instance_marker;
    const std::string& folder = make_fuzz_program_folder("skin-fuzz");
    // Part 0 is left empty, so the two templates become parts 1 and 2.
    write_archive(folder, "ovuiwndf.pck",
                  {"", template_part(60, 40, {{2, 3, 1, 5, 5, 10, 10}, {0, 1, 0, 0, 0, 20, 20}}),
                   template_part(30, 20, {{7, 0, 0, 0, 0, 30, 16}, {1, 0, 0, 0, 0, 5, 5}})});
    std::string mask(64, '\xFF');
    mask[3] = '\0';
    mask[9] = '\x40';
    write_archive(folder, "ovuinpal.pck", {std::string(64, '\x33'), mask, std::string(10, '\x80')});
}
