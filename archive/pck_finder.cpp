// The archive search over the program folder.
#include "archive/pck_finder.h"

#include "archive/pck_reader.h"

namespace {

// Has static storage, so load_part() can hand out its address.
const std::string empty_contents;

}  // namespace

// Keeps the pattern, the name and the handle; because the pattern stays, a later next() reads the
// folder again.
void pck_finder::end_search() {
    m_entries.clear();
    m_next_entry = 0;
    m_count = -1;
}

void pck_finder::search(const std::string& pattern) {
    end_search();
    m_handle = -1;
    m_name.clear();
    // Each search resets both wants, so set_want_dirs() and set_want_files() must be called after
    // it. The filter is not reset and carries over.
    m_want_dirs = false;
    m_want_files = true;

    std::vector<std::string> components;
    std::string component;
    for (char c : pattern + "/") {
        if (c != '/' && c != '\\') {
            component += c;
            continue;
        }
        if (!component.empty() && component != ".")
            components.push_back(component);
        component.clear();
    }
    m_prefix.clear();
    m_wildcard_path.clear();
    if (components.empty())
        return;
    for (std::size_t i = 0; i + 1 < components.size(); ++i)
        m_prefix += components[i] + "/";
    m_wildcard_path = program_folder() + "/" + m_prefix + components.back();
}

bool pck_finder::next() {
    if (m_wildcard_path.empty())
        return false;
    // The first call of a search reads the folder; an unreadable one ends it at once.
    if (m_count == -1 && !the_platform().find_entries(m_wildcard_path, m_entries)) {
        end_search();
        return false;
    }
    while (m_next_entry < m_entries.size()) {
        const platform_dir_entry& entry = m_entries[m_next_entry++];
        // Also skips the "." and ".." entries, which would lead a folder search back to itself or
        // its parent.
        if (entry.name.empty() || entry.name[0] == '.')
            continue;
        if (entry.is_dir ? !m_want_dirs : !m_want_files)
            continue;
        if (m_filter && !m_filter(entry.name))
            continue;
        // The previous match's archive stays in the archive table; only the finder forgets it.
        m_handle = -1;
        // Goes from -1 to 0 at the first match, so any value from 0 up means there is a current
        // match.
        ++m_count;
        m_name = entry.name;
        return true;
    }
    end_search();
    return false;
}

bool pck_finder::open_current() {
    if (m_count == -1)
        return false;
    // One successful open serves all later calls for this match; a failed one is tried again at
    // the next call.
    if (m_handle < 0)
        m_handle = pck_open(current_name(), PCK_MODE_DEFLATED, 3);
    return m_handle >= 0;
}

int pck_finder::part_count() {
    if (!open_current())
        return 0;
    return pck_part_count(m_handle, 3);
}

const std::string* pck_finder::load_part(int part) {
    if (!open_current())
        return &empty_contents;
    return pck_load_part(m_handle, part, 3);
}

void pck_finder::forget_part(int part) {
    // Does not open an archive merely to forget a part of it.
    if (m_handle >= 0)
        pck_archives().forget_part(m_handle, part);
}
