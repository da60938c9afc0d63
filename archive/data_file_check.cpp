// The data-file check run at start with "-ok".
#include "archive/data_file_check.h"

#include "archive/pck_finder.h"
#include "base/output_channel.h"

#include <string>

namespace {

void check_folder(const std::string& folder) {
    output->print("Dir %s/:\n", folder.c_str());
    pck_finder files;
    files.search(folder + "/*.pck");
    while (files.next()) {
        std::string name = files.current_name();
        output->print("  File %s: %d parts\n", name.c_str(), files.part_count());
        for (int i = 0; i < files.part_count(); ++i) {
            if (!files.load_part(i))
                output->print(" ! Part %d of file %s is corrupt!\n", i, name.c_str());
            // Nothing else reads these copies: letting each part go at once keeps the
            // check's memory to one part, however many parts an archive claims.
            files.forget_part(i);
        }
    }
}

}  // namespace

void check_all_data_files() {
    output->print_info("Kontrola souboru...\n");
    output->print("Checking all .pck files thanks to -ok switch:\n");
    check_folder(".");
    pck_finder folders;
    folders.search("*");
    folders.set_want_dirs(true);
    folders.set_want_files(false);
    while (folders.next())
        check_folder(folders.current_name());
    output->print("Check done.\n");
    output->print_info("Zkontrolovano.\n");
}
