// icon_export: writes the program's icon (resource 101, drawn by the same code the program
// draws it with) as PNG files for the desktop's icon theme, or as the Windows icon file that
// the Windows programs carry as their resource.
#include "tools/icon_export/icon_export_command.h"

#include "duvi/app_images.h"
#include "platform/png_writer.h"
#include "tools/tool_support/output_file.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

namespace {

constexpr int sizes[] = {16, 32, 48, 64, 128, 256};
// The sizes Explorer shows, from the list's small icons to the large tiles.
constexpr int windows_sizes[] = {16, 24, 32, 48, 256};

void put16(std::string& out, unsigned v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// One image of an icon file as Windows reads it: a bitmap header of twice the height (the
// colour bitmap and the transparency mask stacked), 32-bit BGRA rows bottom-up, then the
// 1-bit mask (set where the icon is transparent) in rows of whole 32-bit words. The 256-pixel
// image is a PNG instead, as Windows keeps its large icons.
std::string icon_image(const platform_image& image) {
    if (image.width >= 256)
        return png_encode(image, png_alpha::keep);
    std::string out;
    const int w = image.width, h = image.height;
    const int mask_row = (w + 31) / 32 * 4;
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(w));
    put32(out, static_cast<std::uint32_t>(2 * h));
    put16(out, 1);
    put16(out, 32);
    put32(out, 0);  // no compression
    put32(out, static_cast<std::uint32_t>(w * h * 4 + mask_row * h));
    for (int i = 0; i < 4; ++i)
        put32(out, 0);  // resolution and palette: none
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x)
            put32(out, image.pixels[static_cast<std::size_t>(y) * w + x]);  // 0xAARRGGBB is BGRA in memory
    for (int y = h - 1; y >= 0; --y) {
        std::string row(static_cast<std::size_t>(mask_row), '\0');
        for (int x = 0; x < w; ++x)
            if ((image.pixels[static_cast<std::size_t>(y) * w + x] >> 24) == 0)
                row[static_cast<std::size_t>(x / 8)] = static_cast<char>(row[static_cast<std::size_t>(x / 8)] | (0x80 >> (x % 8)));
        out += row;
    }
    return out;
}

// The icon file: its header, one directory entry per size, then the images.
std::string icon_file() {
    std::string images[std::size(windows_sizes)];
    std::string out;
    put16(out, 0);
    put16(out, 1);  // an icon, not a cursor
    put16(out, static_cast<unsigned>(std::size(windows_sizes)));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(std::size(windows_sizes));
    for (std::size_t i = 0; i < std::size(windows_sizes); ++i) {
        const int size = windows_sizes[i];
        images[i] = icon_image(icon_resource_image(101, size));
        out += static_cast<char>(size >= 256 ? 0 : size);  // 0 stands for 256
        out += static_cast<char>(size >= 256 ? 0 : size);
        out += '\0';  // no palette
        out += '\0';
        put16(out, 1);
        put16(out, 32);
        put32(out, static_cast<std::uint32_t>(images[i].size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const std::string& image : images)
        out += image;
    return out;
}

int write_icon_file(const std::string& path) {
    const std::string bytes = icon_file();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (file && std::fclose(file) != 0)
        written = false;
    if (!written) {
        std::fprintf(stderr, "icon_export: %s: cannot be written\n", path.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int icon_export_command(int argc, char** argv) {
    if (argc == 3 && !std::strcmp(argv[1], "--ico"))
        return write_icon_file(argv[2]);
    if (argc != 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "--ico")) {
        const bool help = argc == 2 && !std::strcmp(argv[1], "--help");
        std::fprintf(help ? stdout : stderr,
                     "Usage: icon_export FOLDER\n"
                     "       icon_export --ico FILE\n"
                     "Writes FOLDER/<N>x<N>/apps/duvi-dex.png for N = 16, 32, 48, 64, 128 and 256: the\n"
                     "program's icon in the layout of the freedesktop icon theme; with --ico, the Windows\n"
                     "icon file of the same drawing (16, 24, 32, 48 and 256 pixels).\n");
        return help ? 0 : 2;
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
