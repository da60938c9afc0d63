// The raw template and region files that the development switches of the skin read instead
// of the archives (template file or part 0, region file and part 0), so that a skin author
// can try a part without rebuilding an archive. They lie in a folder of the program folder.
#pragma once

#include <optional>
#include <string>

inline constexpr const char* developer_template_file = "develop/template.bin";
inline constexpr const char* developer_region_file = "develop/region.bin";

// The whole file below the program folder, or nothing when it cannot be read. Files larger
// than an archive part can be are refused.
std::optional<std::string> read_developer_file(const char* relative);
