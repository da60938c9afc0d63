// The shared set-up of the skin runtime's fuzz targets.
#include "fuzz/duvi/fuzz_support.h"

#include "base/app_resources.h"
#include "base/quiet_output.h"
#include "duvi/skin_record_writer.h"
#include "fuzz/support/program_folder.h"
#include "ovui/skin_elements.h"
#include "platform/headless/headless_platform.h"
#include "platform/platform.h"
#include "tools/pck/pck_writer.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Only the address of this variable is used, as a non-null instance value; its content is not read
// here.
int instance_marker = 0;

// A template header and records given as (tpe, bf, bp, x, y, w, h) with the attach option.
std::string template_part(int w, int h, const std::vector<std::vector<int>>& records) {
    std::vector<skin_record> parsed;
    for (const auto& r : records) {
        skin_record record{r[0], 0, 2, r[1], r[2], 0, 0, 0, 0, 8, 8, r[3], r[4], r[5], r[6]};
        // Copies exactly four characters and adds no terminator, so id4 is filled as a fixed-width
        // tag.
        std::string("FUZZ").copy(record.id4, 4);
        parsed.push_back(record);
    }
    return encode_skin_template(w, h, "", parsed);
}

// A failed write aborts the process, so no input runs against a folder with a missing archive.
void write_archive(const std::string& folder, const char* name, const std::vector<std::string>& parts) {
    std::string error;
    if (!pck_write_archive(folder + "/" + name, parts, error))
        std::abort();
}

}  // namespace

void prepare_skin_fuzzing() {
    // Stands before the guard, so it runs again on every call, while the steps below run once.
    install_skin_elements();
    static bool done = false;
    if (done)
        return;
    done = true;
    // Static because output keeps this address after the call returns, for all later inputs.
    static quiet_output quiet;
    output = &quiet;
    set_platform(std::make_unique<headless_platform>());
    app_resources.instance = &instance_marker;
    const std::string& folder = make_fuzz_program_folder("skin-fuzz");
    // Part 0 is empty so that the templates get numbers 1 and 2. The first record of part 1 has bf
    // 3 and bp 1, its own file and part, which gives the loader a template that contains itself.
    write_archive(folder, "ovuiwndf.pck",
                  {"", template_part(60, 40, {{2, 3, 1, 5, 5, 10, 10}, {0, 1, 0, 0, 0, 20, 20}}),
                   template_part(30, 20, {{7, 0, 0, 0, 0, 30, 16}, {1, 0, 0, 0, 0, 5, 5}})});
    std::string mask(64, '\xFF');
    mask[3] = '\0';
    mask[9] = '\x40';
    // The last part has 10 bytes against 64 in the other two, so readers also meet a shorter one.
    write_archive(folder, "ovuinpal.pck", {std::string(64, '\x33'), mask, std::string(10, '\x80')});
}
