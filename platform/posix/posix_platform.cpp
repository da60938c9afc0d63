// POSIX implementations of the system services shared by the desktop and headless backends.
#include "platform/posix/posix_platform.h"

#include "platform/posix/elf_check.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool descriptor_open(int descriptor) { return fcntl(descriptor, F_GETFD) != -1; }

// Sorts raw terminal bytes into input records: focus reports (ESC [ I, ESC [ O) and mouse
// reports (ESC [ M b x y, ESC [ < ... M/m) are not keys; every other byte is one key record.
int classify_input(const unsigned char* bytes, int size, console_input_kind* kinds) {
    // Each record uses up at least one byte, so kinds needs room for no more than size entries.
    int count = 0;
    for (int i = 0; i < size;) {
        // A report cut off by the end of the buffer matches none of the cases below, and its bytes
        // are counted one by one as keys.
        if (bytes[i] == 0x1B && i + 2 < size && bytes[i + 1] == '[') {
            unsigned char c = bytes[i + 2];
            if (c == 'I' || c == 'O') {
                kinds[count++] = console_input_kind::focus;
                i += 3;
                continue;
            }
            if (c == 'M' && i + 5 < size) {
                kinds[count++] = console_input_kind::mouse;
                i += 6;
                continue;
            }
            if (c == '<') {
                // This form has no fixed length, so its end is searched for: ESC [ < 0;5;7M is
                // nine bytes but one mouse record.
                int end = i + 3;
                while (end < size && bytes[end] != 'M' && bytes[end] != 'm')
                    ++end;
                if (end < size) {
                    kinds[count++] = console_input_kind::mouse;
                    i = end + 1;
                    continue;
                }
            }
        }
        kinds[count++] = console_input_kind::key;
        ++i;
    }
    return count;
}

}  // namespace

posix_platform::~posix_platform() { console_free(); }

bool posix_platform::folder_writable(const std::string& folder) {
    // Creating a file in a folder takes both write and search permission.
    return !folder.empty() && access(folder.c_str(), W_OK | X_OK) == 0;
}

namespace {

// Makes every missing folder of an absolute path, private to the user as state should be.
bool make_folders(const std::string& path) {
    // Starting at 1 skips the root slash. Each later slash and the end of the path close a prefix:
    // "/a/b" handles "/a", then "/a/b", so parents exist before their children.
    for (std::size_t at = 1; at <= path.size(); ++at) {
        if (at < path.size() && path[at] != '/')
            continue;
        const std::string part = path.substr(0, at);
        struct stat info {};
        if (stat(part.c_str(), &info) == 0) {
            if (!S_ISDIR(info.st_mode))
                return false;
            continue;
        }
        // Another process may create the folder between stat and mkdir, so EEXIST counts as
        // success.
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

}  // namespace

std::string posix_platform::user_state_folder(const std::string& name) {
    // A relative XDG_STATE_HOME is invalid by the base directory rules and is ignored.
    std::string base;
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && state[0] == '/') {
        base = state;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || home[0] != '/') {
            const passwd* user = getpwuid(getuid());
            home = user ? user->pw_dir : nullptr;
        }
        if (!home || home[0] != '/')
            return {};
        base = std::string(home) + "/.local/state";
    }
    // The name must be a single path component; a slash, "." or ".." would lead to some folder
    // other than a direct child of base.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        return {};
    const std::string folder = base + "/" + name;
    return make_folders(folder) ? folder : std::string();
}

std::string posix_platform::executable_path() {
    std::string buffer(4096, '\0');
    for (;;) {
        // readlink adds no terminator and cuts long results silently. A result that fills the
        // buffer may therefore be incomplete and is read again with twice the room, from 4096
        // bytes up to 2 MiB, before giving up with an empty string.
        ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n <= 0)
            return {};
        if (static_cast<std::size_t>(n) < buffer.size()) {
            buffer.resize(static_cast<std::size_t>(n));
            return buffer;
        }
        if (buffer.size() > (1u << 20))
            return {};
        buffer.resize(buffer.size() * 2);
    }
}

bool posix_platform::list_directory(const std::string& folder, std::vector<platform_dir_entry>& out) {
    out.clear();
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return false;
    while (dirent* entry = readdir(dir)) {
        platform_dir_entry item;
        item.name = entry->d_name;
        if (entry->d_type == DT_DIR) {
            item.is_dir = true;
        } else if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            // Some file systems report no type, and a link says nothing about its target. stat
            // follows the link, so a link to a folder counts as a folder and a dangling one does
            // not.
            struct stat info {};
            std::string full = folder + "/" + item.name;
            item.is_dir = stat(full.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
        }
        // Entries are passed on unfiltered and in readdir's order, "." and ".." included.
        out.push_back(std::move(item));
    }
    closedir(dir);
    return true;
}

void* posix_platform::module_instance() {
    // The handle of the main program itself, opened on the first call and then kept for later
    // ones.
    static void* self = dlopen(nullptr, RTLD_LAZY);
    return self;
}

void* posix_platform::load_library(const std::string& path, bool& damaged) {
    damaged = false;
    // O_NONBLOCK keeps the open from waiting on a named pipe, which the check below then rejects
    // as not a regular file.
    int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        // The text must be built before errno is overwritten. Any failure to open is reported as
        // ENOENT with damaged left false.
        m_library_error = path + ": " + std::strerror(errno);
        errno = ENOENT;
        return nullptr;
    }
    std::string reason;
    if (!elf_library_is_whole(descriptor, reason)) {
        close(descriptor);
        m_library_error = path + ": " + reason;
        damaged = true;
        // ELIBBAD is the code for which error_text returns m_library_error. It is set after close,
        // which may change errno.
        errno = ELIBBAD;
        return nullptr;
    }
    // By its name, not through /proc/self/fd: the loader knows objects by name, and a second
    // library through the same descriptor number would be taken for the first.
    close(descriptor);
    // RTLD_NOW makes an unresolved function fail here instead of at its first call; RTLD_LOCAL
    // keeps the library's symbols from resolving references in libraries loaded later.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        m_library_error = why ? why : "";
        damaged = true;
        errno = ELIBBAD;
    }
    return library;
}

std::FILE* posix_platform::open_regular_file(const std::string& path, file_access access, bool& not_regular) {
    not_regular = false;
    // Non-blocking, so that opening a named pipe never waits for a writer; the flag is
    // cleared again once the file is known to be a regular one.
    int flags = (access == file_access::append ? O_WRONLY | O_CREAT | O_APPEND : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
    // The mode matters only when append creates the file, and the umask narrows it.
    int descriptor = open(path.c_str(), flags, 0666);
    if (descriptor < 0) {
        // A pipe without a reader refuses writers with ENXIO: it is no file either.
        not_regular = errno == ENXIO;
        return nullptr;
    }
    struct stat info {};
    // The check looks at the open descriptor, not the path, so it concerns the very file that will
    // be read or written even if the path changes meanwhile.
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(descriptor);
        not_regular = true;
        errno = EINVAL;
        return nullptr;
    }
    // Only the one flag is removed from the current set; O_APPEND stays in force.
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    // On success the stream owns the descriptor and fclose closes it; on failure it still belongs
    // to this function.
    std::FILE* stream = fdopen(descriptor, access == file_access::append ? "a" : "rb");
    if (!stream)
        close(descriptor);
    return stream;
}

void* posix_platform::find_symbol(void* library, const char* name) {
    if (!library || !name) {
        errno = EINVAL;
        return nullptr;
    }
    // Discards an older loader error, so that the text read after a failed dlsym belongs to this
    // lookup.
    dlerror();
    void* symbol = dlsym(library, name);
    if (!symbol) {
        const char* reason = dlerror();
        m_library_error = reason ? reason : "";
        errno = ELIBBAD;
    }
    return symbol;
}

int posix_platform::last_error() { return errno; }

std::string posix_platform::error_text(int code) {
    if (code == ELIBBAD && !m_library_error.empty())
        return m_library_error;
    return std::strerror(code);
}

bool posix_platform::console_alloc() {
    if (m_console)
        return false;
    m_console = true;
    // A reader that went away must not kill the program through SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    // This does nothing when standard input is not a terminal in the foreground; the console still
    // counts as allocated.
    m_terminal.enter_key_mode();
    return true;
}

bool posix_platform::console_free() {
    if (!m_console)
        return false;
    // Colours and title go first. restore_output leaves the key mode flag as it was, so
    // leave_key_mode still knows that there are settings to put back.
    m_terminal.restore_output();
    m_terminal.leave_key_mode();
    m_attribute = console_default_attribute;
    m_console = false;
    return true;
}

int posix_platform::console_handle(console_stream which) {
    // A closed descriptor gives -1, which the other console methods turn down as a handle.
    int descriptor = which == console_stream::input ? STDIN_FILENO : posix_terminal::output_descriptor();
    return descriptor_open(descriptor) ? descriptor : -1;
}

int posix_platform::console_write(int handle, const char* text, int length) {
    if (handle < 0 || !text || length < 0)
        return -1;
    // The result is the whole length or -1, even if part of the text went out before the failure.
    return posix_terminal::write_all(handle, text, static_cast<std::size_t>(length)) ? length : -1;
}

bool posix_platform::console_get_attribute(int handle, int& attribute) {
    if (handle < 0)
        return false;
    attribute = m_attribute;
    return true;
}

bool posix_platform::console_set_attribute(int handle, int attribute) {
    if (handle < 0)
        return false;
    // Remembered even when the handle is no terminal, so console_get_attribute returns what was
    // set. Only the two colour nibbles are kept: 0x11E becomes 0x1E.
    m_attribute = attribute & 0xFF;
    if (!posix_terminal::is_terminal(handle))
        return true;
    // Noted before the colours are sent, so that a signal arriving in between still resets them.
    m_terminal.note_colours(handle);
    std::string sequence = posix_terminal::colour_sequence(m_attribute);
    return posix_terminal::write_all(handle, sequence.data(), sequence.size());
}

bool posix_platform::console_fill_attribute(int handle, int attribute) {
    // The colour has to be set before the erase, which fills with the current background on
    // terminals that support this.
    if (!console_set_attribute(handle, attribute))
        return false;
    // Colour the rest of the screen below the cursor; what the user had above stays.
    if (posix_terminal::is_terminal(handle))
        return posix_terminal::write_all(handle, "\x1b[J", 3);
    return true;
}

bool posix_platform::console_set_title(const char* title) {
    int handle = console_handle(console_stream::output);
    if (!title || !posix_terminal::is_terminal(handle))
        return false;
    std::string text;
    // An ESC or BEL inside the title would end the sequence early, so control bytes are dropped.
    // The unsigned cast lets UTF-8 bytes from 0x80 up pass.
    for (char c : std::string_view(title))
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            text += c;
    // Save the terminal's own title first so that it comes back when the console is freed.
    m_terminal.note_title(handle);
    // 22;0t pushes the current title on the terminal's stack, and the second sequence, closed by
    // BEL, sets the new one.
    std::string sequence = "\x1b[22;0t\x1b]0;" + text + "\x07";
    return posix_terminal::write_all(handle, sequence.data(), sequence.size());
}

int posix_platform::console_take_input(int handle, console_input_kind* kinds, int max) {
    // A background job that reads its terminal is stopped by SIGTTIN, so it gets no input instead.
    if (handle < 0 || !kinds || max <= 0 || !posix_terminal::in_foreground(handle))
        return 0;
    pollfd waiting{handle, POLLIN, 0};
    if (poll(&waiting, 1, 0) <= 0 || !(waiting.revents & POLLIN))
        return 0;
    unsigned char bytes[256];
    // Reading at most max bytes also bounds the records, since classify_input never makes more
    // records than bytes.
    int want = max < static_cast<int>(sizeof bytes) ? max : static_cast<int>(sizeof bytes);
    ssize_t n = ::read(handle, bytes, static_cast<std::size_t>(want));
    if (n <= 0)
        return 0;
    return classify_input(bytes, static_cast<int>(n), kinds);
}

int posix_platform::console_read_line(int handle, char* buffer, int max) {
    if (handle < 0 || !posix_terminal::in_foreground(handle))
        return -1;
    // Line input needs the terminal's own line editing and echo back for a moment.
    bool keys = m_terminal.in_key_mode();
    if (keys)
        m_terminal.leave_key_mode();
    int kept = 0;
    bool any = false;
    for (;;) {
        char c;
        // One byte at a time, so that nothing after the line break is taken from the descriptor
        // and lost to the next reader.
        ssize_t n = ::read(handle, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        any = true;
        // Bytes beyond max are read and dropped up to the line break: "hello\n" with max 3 stores
        // "hel" and returns 3. No terminator is added.
        if (buffer && kept < max)
            buffer[kept++] = c;
        if (c == '\n')
            break;
    }
    if (keys)
        m_terminal.enter_key_mode();
    // -1 means that input ended or failed before any byte came; an empty line still yields its
    // line break.
    return any ? kept : -1;
}

void posix_platform::message_box(const std::string& text, const std::string& caption, message_box_icon icon) {
    // A box needs a display; without one the text still reaches the user on standard error.
    if (show_window_message_box(text, caption, icon))
        return;
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    std::fflush(stderr);
}

std::uint32_t posix_platform::milliseconds() {
    using namespace std::chrono;
    // The steady clock ignores changes of the system time. The 32-bit value wraps after about 49.7
    // days, so times should be compared by unsigned subtraction.
    return static_cast<std::uint32_t>(
        duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::FILE* open_memory_stream(const void* data, std::size_t size) {
    // The stream reads the caller's memory directly, so data must outlive it. The mode is
    // read-only, which is why casting away const does no harm.
    return size == 0 ? nullptr : fmemopen(const_cast<void*>(data), size, "rb");
}
