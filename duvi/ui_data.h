// The single access path to the eight skin archives beside the program.
#pragma once

#include <string>

inline constexpr int ui_file_first = 1;
inline constexpr int ui_file_last = 8;

// The archive of UI file 1 to 8 ("ovuinpal.pck" ... "ovuievbg.pck"); null otherwise.
const char* ui_file_name(int file);

// The inflated contents of `part` of UI file `file` (owned and cached by the archive
// reader), or null for a file outside 1 to 8, a negative part or a part that cannot be
// loaded. When the archive itself cannot be opened the answer is `bad_part_data()`, and the
// next call tries to open it again.
const std::string* ui_data_part(int file, int part);

// The number of parts of UI file `file` (0 for a file outside 1 to 8 or an archive that
// cannot be opened), so that a reader of a part only some builds write can ask first.
int ui_data_part_count(int file);

// Drops the cached contents of `part` of UI file `file`, so that a part read once and not
// needed for a while does not stay inflated; the next ui_data_part inflates it again. Nothing
// happens for a file not opened yet. No pointer to the part may be held across the call.
void ui_data_forget_part(int file, int part);

// The 54-byte stand-in for the parts of an archive that cannot be opened. Readers recognise
// it by identity: compare the pointer, not the bytes.
const std::string* bad_part_data();

// Forgets the cached archive handles (for a fresh archive table, as tests make).
void ui_data_forget_archives();
