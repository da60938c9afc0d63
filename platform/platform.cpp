// Backend selection and the program-folder helpers shared by every backend.
#include "platform/platform.h"

#include "platform/headless/headless_platform.h"
#include "platform/system_platform.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

// The slot lives inside a function so that it is built on first call, even when another file's
// static initialiser gets here first. It is returned by reference so that set_platform can swap
// its content.
std::unique_ptr<platform>& backend_slot() {
    static std::unique_ptr<platform> backend;
    return backend;
}

window_message_box& message_box_slot() {
    static window_message_box shower = nullptr;
    return shower;
}

std::string& folder_override() {
    static std::string folder;
    return folder;
}

// The cast comes first because std::tolower is undefined for negative values, which a plain char
// holding a UTF-8 byte may have. Folding works byte by byte.
char fold(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool less_ignoring_case(const platform_dir_entry& a, const platform_dir_entry& b) {
    auto cmp = [](char x, char y) { return fold(x) < fold(y); };
    if (std::lexicographical_compare(a.name.begin(), a.name.end(), b.name.begin(), b.name.end(), cmp))
        return true;
    if (std::lexicographical_compare(b.name.begin(), b.name.end(), a.name.begin(), a.name.end(), cmp))
        return false;
    // Names equal but for case fall back to byte order, so "A.txt" sorts before "a.txt" whatever
    // order the folder listing had.
    return a.name < b.name;
}

std::unique_ptr<platform> make_backend_from_environment() {
    // Only the exact text "headless" selects that backend; an unset variable or any other value
    // gives the desktop one.
    const char* choice = std::getenv("DUVI_PLATFORM");
    if (choice && std::strcmp(choice, "headless") == 0)
        return std::make_unique<headless_platform>();
    // The desktop: the system's services, with message boxes through the window system.
    return std::make_unique<system_platform>();
}

}  // namespace

platform& the_platform() {
    auto& slot = backend_slot();
    if (!slot)
        slot = make_backend_from_environment();
    return *slot;
}

// Passing null empties the slot, so the next the_platform() chooses from the environment again.
// References obtained earlier point into the returned backend and last only as long as the caller
// keeps it.
std::unique_ptr<platform> set_platform(std::unique_ptr<platform> backend) {
    auto old = std::move(backend_slot());
    backend_slot() = std::move(backend);
    return old;
}

void set_window_message_box(window_message_box shower) { message_box_slot() = shower; }

bool show_window_message_box(const std::string& text, const std::string& caption, message_box_icon icon) {
    window_message_box shower = message_box_slot();
    return shower && shower(text, caption, icon);
}

std::string folder_of_path(const std::string& path, std::string_view separators) {
    auto cut = path.find_last_of(separators);
    if (cut == std::string::npos)
        return ".";  // without a known folder the current one is the best guess
    // For "/app" the cut is 0, and a plain cut would leave an empty string, so the separator
    // itself is kept.
    if (cut == 0)
        return path.substr(0, 1);
    return path.substr(0, cut);
}

const std::string& program_folder() {
    if (!folder_override().empty())
        return folder_override();
    // Initialised on the first call made without an override; replacing the backend afterwards
    // does not change it.
    static const std::string folder =
        folder_of_path(the_platform().executable_path(), the_platform().path_separators());
    return folder;
}

void set_program_folder(const std::string& folder) {
    folder_override() = folder;
}

std::string program_path(const std::string& relative) {
    std::string path = program_folder();
    path += '/';
    for (char c : relative)
        path += (c == '\\') ? '/' : c;
    return path;
}

void* load_program_library(const std::string& name, bool& damaged) {
    // Cleared before the name check, so a refused name reports null without damage.
    damaged = false;
    // Only a plain name: with any separator (the backslash too, which program_path turns into
    // one) or as "." or "..", the library could come from outside the program folder.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos ||
        name.find_first_of(the_platform().path_separators()) != std::string::npos)
        return nullptr;
    return the_platform().load_library(program_path(name), damaged);
}

bool wildcard_match(std::string_view pattern, std::string_view name) {
    // Greedy scan that remembers the last star: linear in practice, never recursive, so a
    // pattern of any length is safe.
    std::size_t p = 0, n = 0;
    std::size_t star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        // A star in the pattern is kept out of the literal comparison, so it acts as a wildcard
        // even where the name holds a star too.
        if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] != '*' && fold(pattern[p]) == fold(name[n])))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            // On a mismatch the last star takes one more character and matching restarts behind
            // it. With "*ab" and "aab", the second "a" fails against "b", so p returns to 1 and n
            // to 1, and the rest matches.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // Stars left over match nothing, so "a*" accepts "a".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

bool platform::find_entries(const std::string& wildcard_path, std::vector<platform_dir_entry>& out) {
    out.clear();
    auto cut = wildcard_path.find_last_of("/\\");
    std::string folder = cut == std::string::npos ? std::string(".") : wildcard_path.substr(0, cut == 0 ? 1 : cut);
    std::string pattern = cut == std::string::npos ? wildcard_path : wildcard_path.substr(cut + 1);
    std::vector<platform_dir_entry> all;
    if (!list_directory(folder, all))
        return false;
    for (auto& entry : all)
        if (wildcard_match(pattern, entry.name))
            out.push_back(std::move(entry));
    std::sort(out.begin(), out.end(), less_ignoring_case);
    // A readable folder without matches is still a success, with out empty.
    return true;
}
