// Win32 implementations of the system services.
#include "platform/win32/win32_platform.h"

#include "platform/win32/win32_text.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>

#include <windows.h>

#include <cwchar>

namespace {

// Console handles are the standard handle numbers: 0 input, 1 output, 2 error.
constexpr DWORD standard_handles[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};

// Gives INVALID_HANDLE_VALUE for a number outside 0 to 2 and also when the process has no such
// standard handle (GetStdHandle then gives null), so that callers meet one failure value. The
// system is asked at each call, so a console allocated or freed in between is taken into account.
HANDLE handle_of(int handle) {
    if (handle < 0 || handle > 2)
        return INVALID_HANDLE_VALUE;
    HANDLE h = GetStdHandle(standard_handles[handle]);
    return h ? h : INVALID_HANDLE_VALUE;
}

// Tests for null too, because console_alloc passes results straight from GetStdHandle.
bool usable(HANDLE h) { return h != INVALID_HANDLE_VALUE && h != nullptr; }

// GetConsoleMode fails on anything but a console. The file type would not do here: the NUL device
// is a character device as well.
bool is_console(HANDLE h) {
    DWORD mode = 0;
    return usable(h) && GetConsoleMode(h, &mode) != 0;
}

bool write_bytes(HANDLE h, const char* data, std::size_t size) {
    while (size > 0) {
        DWORD written = 0;
        // The cap also keeps the cast to DWORD lossless for sizes beyond 32 bits. 150000 bytes go
        // out as 65536, 65536 and 18928, as long as each write takes all it is offered.
        DWORD chunk = size > 0x10000 ? 0x10000 : static_cast<DWORD>(size);
        // A write may take less than the chunk, so the loop advances by what was written; a
        // success with 0 bytes counts as failure, or the loop would not end.
        if (!WriteFile(h, data, chunk, &written, nullptr) || written == 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

bool write_wide(HANDLE h, const std::wstring& text) {
    const wchar_t* data = text.data();
    std::size_t size = text.size();
    while (size > 0) {
        DWORD written = 0;
        // Counted in UTF-16 units, as WriteConsoleW counts, not in bytes: 0x4000 units are 32 KiB.
        DWORD chunk = size > 0x4000 ? 0x4000 : static_cast<DWORD>(size);
        if (!WriteConsoleW(h, data, chunk, &written, nullptr) || written == 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// Backslashes throughout: list_directory and folder_writable look for a backslash alone at the end
// before they add one, and LoadLibraryExW wants them in its path.
std::wstring windows_path(const std::string& path) {
    std::wstring wide = win32_text::from_path(path);
    for (wchar_t& c : wide)
        if (c == L'/')
            c = L'\\';
    return wide;
}

// The name must be a single folder name, since user_state_folder appends it to a base path: "a/b",
// "..\x" and "C:x" are refused, as are the two dot names.
bool valid_state_name(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos;
}

}  // namespace

win32_platform::win32_platform() {
    // A missing or damaged library is the program's to report; no system dialog may stop
    // the run (the test runs have nobody to click it away).
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX | SEM_NOGPFAULTERRORBOX);
}

win32_platform::~win32_platform() { console_free(); }

std::string win32_platform::executable_path() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0)
            return {};
        // The length returned leaves out the terminator, so a complete path is shorter than the
        // buffer; a cut one returns the buffer's full size. The buffer then doubles from 260 up to
        // 33280, the first size above the limit below, where a path that is still cut gives an
        // empty result.
        if (n < buffer.size()) {
            buffer.resize(n);
            return win32_text::to_path(buffer);
        }
        if (buffer.size() > 32768)
            return {};
        buffer.resize(buffer.size() * 2);
    }
}

// Lists what matches folder\*, in the system's order and with the "." and ".." entries where the
// system reports them. A pattern that is empty before the star is added means the current
// directory.
bool win32_platform::list_directory(const std::string& folder, std::vector<platform_dir_entry>& out) {
    out.clear();
    std::wstring pattern = windows_path(folder);
    if (!pattern.empty() && pattern.back() != L'\\')
        pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND;
    do {
        platform_dir_entry entry;
        entry.name = win32_text::to_path(found.cFileName);
        entry.is_dir = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        out.push_back(std::move(entry));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return true;
}

bool win32_platform::folder_writable(const std::string& folder) {
    if (folder.empty())
        return false;
    // Attributes and access lists decide together; trying is the only sure answer.
    std::wstring probe = windows_path(folder);
    if (probe.back() != L'\\')
        probe += L'\\';
    probe += L"~write-test-" + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    // CREATE_NEW refuses to touch an existing file, and the process number in the name keeps two
    // running programs apart. With delete-on-close the system removes the probe when its handle
    // closes, even if the process ends early.
    HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    return true;
}

std::string win32_platform::user_state_folder(const std::string& name) {
    if (!valid_state_name(name))
        return {};
    wchar_t base[MAX_PATH];
    DWORD n = GetEnvironmentVariableW(L"LOCALAPPDATA", base, MAX_PATH);
    // On success the length excludes the terminator; when the buffer is too small it is the size
    // needed, and the buffer's contents must not be used. 0 stands for a missing or empty
    // variable.
    if (n == 0 || n >= MAX_PATH)
        return {};
    std::wstring folder = std::wstring(base, n) + L"\\" + win32_text::from_path(name);
    if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        return {};
    // ERROR_ALREADY_EXISTS comes for a plain file of that name too, so the attributes decide
    // whether it really is a folder.
    DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return {};
    return win32_text::to_path(folder);
}

std::string win32_platform::user_locale() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH];
    const int n = GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
    // The count includes the terminator: "de-DE" gives 6, of which 5 are kept and become "de_DE".
    // A count of 1 is an empty name.
    if (n <= 1)
        return {};
    std::string locale = win32_text::to_utf8(std::wstring_view(name, static_cast<std::size_t>(n - 1)));
    for (char& c : locale)
        if (c == '-')
            c = '_';
    return locale;
}

void* win32_platform::module_instance() { return GetModuleHandleW(nullptr); }

void* win32_platform::load_library(const std::string& path, bool& damaged) {
    damaged = false;
    const std::wstring wide = windows_path(path);
    // The library's own dependencies are searched beside it first.
    HMODULE library = LoadLibraryExW(wide.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!library) {
        const DWORD error = GetLastError();
        const DWORD attributes = GetFileAttributesW(wide.c_str());
        // Tells a library that is there but does not load from one that is missing. A file whose
        // own dependencies cannot be found counts as damaged too.
        damaged = attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
        // The attribute query may have replaced the error code; last_error is to report why the
        // load failed.
        SetLastError(error);
    }
    return library;
}

std::FILE* win32_platform::open_regular_file(const std::string& path, file_access access, bool& not_regular) {
    not_regular = false;
    const bool append = access == file_access::append;
    // Append creates a missing file, reading does not. With FILE_APPEND_DATA as the access right,
    // every write lands at the file's current end, even when another process writes to it too.
    HANDLE file = CreateFileW(windows_path(path).c_str(), append ? FILE_APPEND_DATA : GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, append ? OPEN_ALWAYS : OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return nullptr;
    // Pipes and devices are no files; a folder does not open without backup semantics.
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        not_regular = true;
        // Set after CloseHandle, which could change the code that last_error reads.
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // From here the descriptor owns the handle, and after _fdopen the stream owns the descriptor.
    // Each failure therefore closes just the outermost owner: CloseHandle before this succeeds,
    // _close after it. Appended text gets CR LF line ends; reading is binary and leaves the bytes
    // alone.
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(file), append ? _O_APPEND | _O_TEXT : _O_RDONLY | _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(file);
        return nullptr;
    }
    std::FILE* stream = _fdopen(descriptor, append ? "a" : "rb");
    if (!stream)
        _close(descriptor);
    return stream;
}

void* win32_platform::find_symbol(void* library, const char* name) {
    if (!library || !name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

int win32_platform::last_error() { return static_cast<int>(GetLastError()); }

std::string win32_platform::error_text(int code) {
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER the system stores a pointer to its own buffer in text, hence the cast
    // of its address; LocalFree gives it back. IGNORE_INSERTS leaves marks such as %1 in place, as
    // no arguments are passed for them.
    DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = n && text ? std::wstring(text, n) : std::wstring();
    if (text)
        LocalFree(text);
    // System messages end in a line break, which would not fit inside a longer sentence.
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' '))
        message.pop_back();
    if (message.empty())
        return "Error " + std::to_string(static_cast<unsigned>(code));
    return win32_text::to_program(message);
}

bool win32_platform::console_alloc() {
    if (m_console || GetConsoleWindow())
        return false;
    m_console = true;
    // Output sent to a file or a pipe stays there, as on the other systems; otherwise the
    // program (a desktop program without a console of its own) gets a console window.
    auto redirected = [](DWORD which) {
        HANDLE h = GetStdHandle(which);
        // Disk files and pipes count as redirected; a console or NUL is a character device and
        // does not.
        return usable(h) && GetFileType(h) != FILE_TYPE_CHAR && GetFileType(h) != FILE_TYPE_UNKNOWN;
    };
    if (redirected(STD_OUTPUT_HANDLE) || redirected(STD_ERROR_HANDLE))
        return true;
    m_allocated = AllocConsole() != 0;
    return m_allocated;
}

// Undoes console_alloc and the changes of colour and title. Both are restored before FreeConsole,
// after which there is no console to set them on. In the redirected case m_allocated is false and
// nothing is detached.
bool win32_platform::console_free() {
    if (!m_console)
        return false;
    HANDLE out = handle_of(console_handle(console_stream::output));
    if (m_saved_attribute >= 0 && is_console(out))
        SetConsoleTextAttribute(out, static_cast<WORD>(m_saved_attribute));
    if (m_title_changed)
        SetConsoleTitleW(m_saved_title.c_str());
    m_saved_attribute = -1;
    m_title_changed = false;
    m_attribute = console_default_attribute;
    if (m_allocated)
        FreeConsole();
    m_allocated = false;
    m_console = false;
    return true;
}

int win32_platform::console_handle(console_stream which) {
    if (which == console_stream::input)
        return usable(handle_of(0)) ? 0 : -1;
    // Like a terminal: the console when standard output is one, else standard error.
    if (is_console(handle_of(1)) || !usable(handle_of(2)))
        return usable(handle_of(1)) ? 1 : -1;
    return 2;
}

int win32_platform::console_write(int handle, const char* text, int length) {
    HANDLE h = handle_of(handle);
    if (!usable(h) || !text || length < 0)
        return -1;
    std::string_view shown(text, static_cast<std::size_t>(length));
    // A console takes UTF-16 whatever its code page; files and pipes get UTF-8 as on the
    // other systems.
    bool ok = false;
    if (is_console(h)) {
        ok = write_wide(h, win32_text::from_program(shown));
    } else {
        const std::string bytes = win32_text::program_to_utf8(shown);
        ok = write_bytes(h, bytes.data(), bytes.size());
    }
    // Counts the caller's bytes, not the converted units actually written, whose number can
    // differ. A write that stops part way is reported as -1.
    return ok ? length : -1;
}

bool win32_platform::console_get_attribute(int handle, int& attribute) {
    HANDLE h = handle_of(handle);
    if (!usable(h))
        return false;
    CONSOLE_SCREEN_BUFFER_INFO info;
    // The low byte holds the text and background colours; flags above it are dropped, so 0x8007
    // reads as 0x07. For a file or pipe the attribute set last is returned instead.
    if (is_console(h) && GetConsoleScreenBufferInfo(h, &info))
        m_attribute = info.wAttributes & 0xFF;
    attribute = m_attribute;
    return true;
}

bool win32_platform::console_set_attribute(int handle, int attribute) {
    HANDLE h = handle_of(handle);
    if (!usable(h))
        return false;
    m_attribute = attribute & 0xFF;
    if (!is_console(h))
        return true;
    CONSOLE_SCREEN_BUFFER_INFO info;
    // Saved at the first change alone, before it is made, and with all its bits; a later save
    // would take the program's own colour for the original that console_free restores.
    if (m_saved_attribute < 0 && GetConsoleScreenBufferInfo(h, &info))
        m_saved_attribute = info.wAttributes;
    return SetConsoleTextAttribute(h, static_cast<WORD>(m_attribute)) != 0;
}

bool win32_platform::console_fill_attribute(int handle, int attribute) {
    if (!console_set_attribute(handle, attribute))
        return false;
    HANDLE h = handle_of(handle);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!is_console(h) || !GetConsoleScreenBufferInfo(h, &info))
        return true;
    // Covers the whole screen buffer, including what is scrolled out of view, and changes colours
    // but no characters: 120 columns by 300 rows are 36000 cells.
    DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y), done = 0;
    return FillConsoleOutputAttribute(h, static_cast<WORD>(m_attribute), cells, COORD{0, 0}, &done) != 0;
}

bool win32_platform::console_set_title(const char* title) {
    if (!title || !GetConsoleWindow())
        return false;
    // The first change keeps the old title for console_free; later ones must not overwrite it with
    // a title of the program's own.
    if (!m_title_changed) {
        wchar_t saved[1024];
        DWORD n = GetConsoleTitleW(saved, 1024);
        m_saved_title.assign(saved, n);
        m_title_changed = true;
    }
    return SetConsoleTitleW(win32_text::from_program(title).c_str()) != 0;
}

int win32_platform::console_take_input(int handle, console_input_kind* kinds, int max) {
    HANDLE h = handle_of(handle);
    if (!kinds || max <= 0 || !is_console(h))
        return 0;
    DWORD pending = 0;
    // ReadConsoleInputW waits when the queue is empty, so the count is asked first and an empty
    // queue returns at once.
    if (!GetNumberOfConsoleInputEvents(h, &pending) || pending == 0)
        return 0;
    INPUT_RECORD records[64];
    DWORD want = static_cast<DWORD>(max < 64 ? max : 64), taken = 0;
    // At most 64 records go per call: with 100 pending and room for 200, 64 are taken and 36 stay
    // queued. Records taken are gone from the queue, and the caller learns their kinds alone.
    if (pending < want)
        want = pending;
    if (!ReadConsoleInputW(h, records, want, &taken))
        return 0;
    for (DWORD i = 0; i < taken; ++i) {
        switch (records[i].EventType) {
        case KEY_EVENT: kinds[i] = console_input_kind::key; break;
        case MOUSE_EVENT: kinds[i] = console_input_kind::mouse; break;
        case FOCUS_EVENT: kinds[i] = console_input_kind::focus; break;
        default: kinds[i] = console_input_kind::other; break;
        }
    }
    return static_cast<int>(taken);
}

int win32_platform::console_read_line(int handle, char* buffer, int max) {
    HANDLE h = handle_of(handle);
    if (!usable(h))
        return -1;
    std::string line;
    // Tells the end of input, which returns -1, from an empty line, which still brings its line
    // break.
    bool any = false;
    if (is_console(h)) {
        wchar_t chunk[256];
        std::wstring wide;
        for (;;) {
            DWORD n = 0;
            if (!ReadConsoleW(h, chunk, 256, &n, nullptr) || n == 0)
                break;
            any = true;
            wide.append(chunk, n);
            // A line longer than 256 units arrives in several pieces; the line break marks the
            // last one.
            if (wide.back() == L'\n')
                break;
        }
        line = win32_text::to_program(wide);
    } else {
        for (;;) {
            char c;
            DWORD n = 0;
            // One byte at a time, since a pipe cannot take back what was read beyond the line
            // break; the rest stays for the next call.
            if (!ReadFile(h, &c, 1, &n, nullptr) || n == 0)
                break;
            any = true;
            line += c;
            if (c == '\n')
                break;
        }
    }
    if (!any)
        return -1;
    // Keeps at most max bytes and adds no terminator, so the caller must use the returned length.
    // The rest of a longer line has been read already and is dropped.
    int kept = 0;
    for (char c : line)
        if (buffer && kept < max)
            buffer[kept++] = c;
    return kept;
}

void win32_platform::message_box(const std::string& text, const std::string& caption, message_box_icon icon) {
    // With no owner window, MB_TASKMODAL is what blocks the thread's other top-level windows while
    // the box is open.
    UINT style = MB_OK | MB_SETFOREGROUND | MB_TASKMODAL |
                 (icon == message_box_icon::error ? MB_ICONERROR : MB_ICONINFORMATION);
    MessageBoxW(nullptr, win32_text::from_program(text).c_str(), win32_text::from_program(caption).c_str(), style);
}

// Wraps to 0 after 2^32 ms, about 49.7 days. Unsigned differences stay right across the wrap: from
// 4294967290 to 5 is 11 ms.
std::uint32_t win32_platform::milliseconds() { return GetTickCount(); }

std::FILE* open_memory_stream(const void* data, std::size_t size) {
    // The C runtime here has no memory streams; an anonymous temporary file, removed when it
    // is closed, holds the bytes instead.
    if (size == 0)
        return nullptr;
    std::FILE* file = std::tmpfile();
    if (!file)
        return nullptr;
    // The stream holds a copy, so the caller's data need not outlive this call. The seek puts
    // reading at the start, and C requires such a step between writing and reading one stream.
    if (std::fwrite(data, 1, size, file) != size || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}
