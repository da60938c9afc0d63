// Part bookkeeping of the skin model.
#include "tools/skin_compiler/skin_model.h"

// Both spellings have to match exactly: "2" is found, "02" is not. 0 can mean "none" because the
// archives count from 1.
int ui_archive_number(const std::string& text) {
    for (int i = ui_file_first; i <= ui_file_last; ++i)
        if (text == ui_file_name(i) || text == std::to_string(i))
            return i;
    return 0;
}

const char* part_kind_name(part_kind kind) {
    switch (kind) {
    case part_kind::image: return "picture";
    case part_kind::mask: return "mask";
    case part_kind::palette: return "palette";
    case part_kind::window_template: return "window template";
    case part_kind::region_template: return "region template";
    case part_kind::icon: return "icon";
    case part_kind::frame_table: return "frame table";
    }
    // Reached only by a value outside the enum. Without a default case, the compiler can warn when
    // a new kind has no name here.
    return "?";
}

// Either adds the part or records one error and leaves the archives as they were.
bool skin_model::add_part(const source_line& line, const std::string& field, int file, int part, part_entry entry) {
    if (file < 1 || file >= static_cast<int>(archives.size()) || file == ui_font_file) {
        errors.push_back(line.error(field, "archive " + std::to_string(file) + " is not a skin archive of this tool"));
        return false;
    }
    if (part < 0 || part > 65534) {
        errors.push_back(line.error(field, "part " + std::to_string(part) + " outside 0..65534"));
        return false;
    }
    auto& parts = archives[file];
    if (auto old = parts.find(part); old != parts.end()) {
        errors.push_back(line.error(field, std::string(ui_file_name(file)) + " part " + std::to_string(part) +
                                               " is already defined at " + old->second.where()));
        return false;
    }
    // The declaring line overrides whatever file and line the caller put into the entry, so
    // where() points at the source.
    entry.file = line.file;
    entry.line = line.number;
    parts.emplace(part, std::move(entry));
    return true;
}

// Null for an archive out of range, including the file 0 of an unset part_ref, and for a part that
// is not there. The lookup does not create the entry, and the pointer lasts until that part is
// erased.
part_entry* skin_model::find(part_ref ref) {
    if (ref.file < 1 || ref.file >= static_cast<int>(archives.size()))
        return nullptr;
    auto found = archives[ref.file].find(ref.part);
    return found == archives[ref.file].end() ? nullptr : &found->second;
}

const part_entry* skin_model::find(part_ref ref) const {
    // The cast is sound because the other overload changes nothing, and the result is const again.
    return const_cast<skin_model*>(this)->find(ref);
}
