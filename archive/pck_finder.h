// The archive search: an iterator over the files or folders below the program folder that
// match a wildcard pattern, which can open the current match as an archive and read its parts.
#pragma once

#include "platform/platform.h"

#include <functional>
#include <string>
#include <vector>

class pck_finder {
public:
    pck_finder() = default;
    pck_finder(const pck_finder&) = delete;
    pck_finder& operator=(const pck_finder&) = delete;

    // Ends any running search and sets the pattern ("dex/*.pck", "dx*.pck", "*"): folders
    // are separated by forward or backward slashes, `*` and `?` in the last component match
    // regardless of case. Delivers files only.
    void search(const std::string& pattern);
    void set_want_dirs(bool want) { m_want_dirs = want; }
    void set_want_files(bool want) { m_want_files = want; }
    // A match is delivered only when the filter accepts its name; the default accepts all.
    void set_filter(std::function<bool(const std::string&)> filter) { m_filter = std::move(filter); }

    // Advances to the next match; false when there is none (the next call starts over).
    bool next();
    // The folder part of the pattern and the match's name: the name to open it by.
    std::string current_name() const { return m_prefix + m_name; }
    // Opens the current match as an archive when needed; 0 without a match or archive.
    int part_count();
    // The part's inflated contents; an empty text without a match or archive, null when the
    // part fails (the archive reader has reported it).
    const std::string* load_part(int part);
    // Drops the cached contents of one part of the current match again.
    void forget_part(int part);

    int count() const { return m_count; }

private:
    void end_search();
    bool open_current();

    int m_count = -1;  // matches delivered so far; -1 before the first and after the end
    int m_handle = -1;  // the current match opened as an archive; -1 while it is not
    std::string m_name;
    std::string m_wildcard_path;  // the program folder, the pattern's folders and its last component
    std::function<bool(const std::string&)> m_filter;
    // The running search: the matching entries and the next one to look at. The entries
    // are read when the search starts, as the system's find handle would deliver them.
    std::vector<platform_dir_entry> m_entries;
    std::size_t m_next_entry = 0;
    bool m_want_dirs = false;
    bool m_want_files = true;
    std::string m_prefix;
};
