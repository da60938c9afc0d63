// The one way the tools write a named output: never into or over anything but a regular file.
//
// What each kind of existing OUT gets:
//   missing or a regular file   written through a fresh temporary file beside it and a rename
//   a folder, device, named     refused with a message; nothing is opened, made or replaced
//     pipe or socket
//   a symbolic link             refused with a message: the rename would replace the link
//                               itself, and writing through it would change a file the user
//                               never named; the user names the file it points at instead
#pragma once

#include <cstdio>
#include <string>

// True when `path` may be written as an output: it does not exist or is a regular file.
// False with "path: reason" in `reason` otherwise.
bool output_path_usable(const std::string& path, std::string& reason);

// Creates a temporary file beside `path` (so a rename stays on one file system) under a fresh
// name and exclusively: a file or link planted under any name is never opened. Null with
// the reason in `reason` when none can be made; `temporary` names the file made.
std::FILE* create_temporary_beside(const std::string& path, std::string& temporary, std::string& reason);

// Writes `bytes` to `path` when output_path_usable allows it, through create_temporary_beside
// and a rename, so a failed write never leaves half a file behind and no other file is
// touched. False with "path: reason" in `reason` otherwise.
bool write_output_file(const std::string& path, const std::string& bytes, std::string& reason);

// Opens `path` for a text written while the tool runs (a log), emptied first, when
// output_path_usable allows it; the open never waits on a named pipe that appeared meanwhile.
// Null with "path: reason" in `reason` otherwise.
std::FILE* open_output_stream(const std::string& path, std::string& reason);
