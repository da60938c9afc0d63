// icon_export: writes the program's icon (resource 101, drawn by the same code the program
// draws it with) as PNG files for the desktop's icon theme.
#include "tools/icon_export/icon_export_command.h"

#include "duvi/app_images.h"
#include "platform/png_writer.h"
#include "tools/tool_support/output_file.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int sizes[] = {16, 32, 48, 64, 128, 256};

}  // namespace

int icon_export_command(int argc, char** argv) {
    if (argc != 2 || !std::strcmp(argv[1], "--help")) {
        std::fprintf(argc == 2 ? stdout : stderr,
                     "Usage: icon_export FOLDER\n"
                     "Writes FOLDER/<N>x<N>/apps/duvi-dex.png for N = 16, 32, 48, 64, 128 and 256: the\n"
                     "program's icon in the layout of the freedesktop icon theme.\n");
        return argc == 2 ? 0 : 2;
    }
    const std::string folder = argv[1];
    for (int size : sizes) {
        const std::string dims = std::to_string(size) + "x" + std::to_string(size);
        const std::string path = folder + "/" + dims + "/apps/duvi-dex.png";
        // The folders are made by the build rule; a missing one is reported like any write.
        std::string reason;
        if (!write_output_file(path, png_encode(icon_resource_image(101, size), png_alpha::keep), reason)) {
            std::fprintf(stderr, "icon_export: %s\n", reason.c_str());
            return 1;
        }
    }
    return 0;
}
