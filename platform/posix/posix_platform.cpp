// POSIX implementations of the system services shared by the sdl and headless backends.
#include "platform/posix/posix_platform.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

std::string posix_platform::executable_path() {
    char buffer[4096];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) {
        m_last_error = errno;
        return {};
    }
    return std::string(buffer, static_cast<size_t>(n));
}

bool posix_platform::list_directory(const std::string& folder, std::vector<platform_dir_entry>& out) {
    out.clear();
    DIR* dir = opendir(folder.c_str());
    if (!dir) {
        m_last_error = errno;
        return false;
    }
    while (dirent* entry = readdir(dir)) {
        platform_dir_entry item;
        item.name = entry->d_name;
        struct stat info {};
        std::string full = folder + "/" + item.name;
        item.is_dir = stat(full.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
        out.push_back(std::move(item));
    }
    closedir(dir);
    return true;
}

void* posix_platform::load_library(const std::string& path) {
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        m_last_error = ENOENT;
    return library;
}

void* posix_platform::find_symbol(void* library, const char* name) {
    if (!library)
        return nullptr;
    return dlsym(library, name);
}

int posix_platform::last_error() { return m_last_error ? m_last_error : errno; }

std::string posix_platform::error_text(int code) { return std::strerror(code); }

bool posix_platform::console_alloc() {
    if (m_console)
        return false;
    m_console = true;
    return true;
}

bool posix_platform::console_free() {
    bool was = m_console;
    m_console = false;
    return was;
}

bool posix_platform::console_write(const char* text, int length) {
    return std::fwrite(text, 1, static_cast<size_t>(length), stderr) == static_cast<size_t>(length);
}

void posix_platform::console_set_attribute(int attribute) { m_attribute = attribute; }
void posix_platform::console_fill_attribute(int attribute) { m_attribute = attribute; }
void posix_platform::console_set_title(const char*) {}
bool posix_platform::console_key_pending() { return false; }

std::string posix_platform::console_read_line(int max) {
    std::string line;
    int c;
    while ((c = std::fgetc(stdin)) != EOF && c != '\n')
        if (static_cast<int>(line.size()) < max)
            line += static_cast<char>(c);
    return line;
}

std::uint32_t posix_platform::milliseconds() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count());
}
