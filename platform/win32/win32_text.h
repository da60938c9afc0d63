// Every conversion of text between the program and the wide Win32 calls. Texts for the
// console, message boxes, error messages, window titles and the clipboard cross the platform
// interface as UTF-8; paths are in the system's ANSI code page, the one the C library's fopen
// uses, so that a path found here opens there.
#pragma once

#include <string>
#include <string_view>

namespace win32_text {

// The program's texts (UTF-8) to UTF-16 and back.
std::wstring from_program(std::string_view text);
std::string to_program(std::wstring_view text);

std::wstring from_utf8(std::string_view text);
std::string to_utf8(std::wstring_view text);

// The program's texts as written to output that is not a console (files, pipes): UTF-8.
std::string program_to_utf8(std::string_view text);

std::wstring from_path(std::string_view path);
std::string to_path(std::wstring_view path);

}  // namespace win32_text
