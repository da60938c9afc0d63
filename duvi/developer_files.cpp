// Reading of the developer's raw skin files.
#include "duvi/developer_files.h"

#include "base/write_folder.h"
#include "archive/pck_reader.h"
#include "platform/platform.h"

#include <fstream>

std::optional<std::string> read_developer_file(const char* relative) {
    // An installed program cannot hold the developer's files in its own folder; they lie in
    // the folder it writes to, which is the program folder otherwise.
    const std::string path = write_path(relative);
    if (path.empty())
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size < 0 || size > static_cast<std::streamoff>(pck_max_part_size))
        return std::nullopt;
    in.seekg(0, std::ios::beg);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (size > 0 && !in.read(bytes.data(), size))
        return std::nullopt;
    return bytes;
}
