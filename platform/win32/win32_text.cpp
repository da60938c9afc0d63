// Text conversions of the Win32 backend, kept in one place.
#include "platform/win32/win32_text.h"

#include <windows.h>

namespace {

// Converts between the narrow encodings and UTF-16 through the pair widen() and narrow(), which
// the named functions call with either CP_UTF8 or the ANSI code page. Both ask Windows for the
// size first and convert on a second call. Lengths are passed explicitly, so views need no
// terminator and none ends up in the result. Empty or failed conversions give an empty string.
std::wstring widen(unsigned code_page, std::string_view text) {
    if (text.empty())
        return {};
    int size = MultiByteToWideChar(code_page, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (size <= 0)
        return {};
    std::wstring out(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(code_page, 0, text.data(), static_cast<int>(text.size()), out.data(), size);
    return out;
}

// The two null arguments are required for CP_UTF8. With the ANSI code page they select the
// system's default character for anything the page cannot hold.
std::string narrow(unsigned code_page, std::wstring_view text) {
    if (text.empty())
        return {};
    int size = WideCharToMultiByte(code_page, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                   nullptr);
    if (size <= 0)
        return {};
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(code_page, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

}  // namespace

namespace win32_text {

// The program's texts cross the platform interface as UTF-8 (the output channels convert
// from the program's character set).
std::wstring from_program(std::string_view text) { return from_utf8(text); }

std::string to_program(std::wstring_view text) { return to_utf8(text); }

std::wstring from_utf8(std::string_view text) { return widen(CP_UTF8, text); }
std::string to_utf8(std::wstring_view text) { return narrow(CP_UTF8, text); }

// A plain copy, since the text is UTF-8 already; console_write() goes through it for files and
// pipes.
std::string program_to_utf8(std::string_view text) { return std::string(text); }

std::wstring from_path(std::string_view path) { return widen(CP_ACP, path); }
// Characters outside the ANSI code page are replaced here, so such a path does not convert back to
// the same name.
std::string to_path(std::wstring_view path) { return narrow(CP_ACP, path); }

}  // namespace win32_text
