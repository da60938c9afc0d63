// UI archive handles, opened on first use and kept for the run.
#include "duvi/ui_data.h"

#include "archive/pck_reader.h"

#include <array>

namespace {

// Entries are in file-number order starting at 1, so file 3 is file_names[2], "ovuiwndf.pck".
constexpr const char* file_names[] = {"ovuinpal.pck", "ovuiwpal.pck", "ovuiwndf.pck", "ovuiwrgn.pck",
                                      "ovuifont.pck", "ovuidxbg.pck", "pkdxicos.pck", "ovuievbg.pck"};

std::array<int, ui_file_last + 1>& handles() {
    static std::array<int, ui_file_last + 1> cache = [] {
        std::array<int, ui_file_last + 1> a{};
        // Zero would pass the `handle < 0` tests below as an open archive, so unopened slots must
        // hold -1.
        a.fill(-1);
        return a;
    }();
    return cache;
}

}  // namespace

const char* ui_file_name(int file) {
    if (file < ui_file_first || file > ui_file_last)
        return nullptr;
    return file_names[file - 1];
}

// The string is built on the first call and shared, so the pointer stays valid and callers must
// not delete it.
const std::string* bad_part_data() {
    static const std::string bad = [] {
        const std::string marks("\xFF\x01\xFF\x01", 4);
        return std::string("!!!!!!!BAD STRING!") + marks + "!BAD STRING!" + marks + "!BAD STRING!" + marks;
    }();
    return &bad;
}

// Null means a file number out of range or a negative part; an archive that does not open yields
// the marker text instead.
const std::string* ui_data_part(int file, int part) {
    if (file < ui_file_first || file > ui_file_last || part < 0)
        return nullptr;
    int& handle = handles()[static_cast<std::size_t>(file)];
    // A failed open leaves the slot negative, so the next call tries again.
    if (handle < 0)
        handle = pck_open(file_names[file - 1], PCK_MODE_DEFLATED, 3);
    if (handle < 0)
        return bad_part_data();
    return pck_load_part(handle, part, 3);
}

void ui_data_forget_part(int file, int part) {
    if (file < ui_file_first || file > ui_file_last)
        return;
    const int handle = handles()[static_cast<std::size_t>(file)];
    // An archive not yet opened is left unopened.
    if (handle >= 0)
        pck_archives().forget_part(handle, part);
}

int ui_data_part_count(int file) {
    if (file < ui_file_first || file > ui_file_last)
        return 0;
    int& handle = handles()[static_cast<std::size_t>(file)];
    if (handle < 0)
        handle = pck_open(file_names[file - 1], PCK_MODE_DEFLATED, 3);
    return handle < 0 ? 0 : pck_part_count(handle, 3);
}

// Handles are dropped without being closed here; the next access calls pck_open again.
void ui_data_forget_archives() { handles().fill(-1); }
