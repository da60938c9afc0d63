// A minimal PNG encoder: one IHDR, one IDAT with filter 0 rows, IEND.
#include "platform/png_writer.h"

#include "platform/window_support.h"

#include <zlib.h>

#include <cstdio>

namespace {

// Most significant byte first, as PNG stores its integers: 0x00000102 is appended as 00 00 01 02.
void put_u32(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v >> 24);
    out += static_cast<char>(v >> 16);
    out += static_cast<char>(v >> 8);
    out += static_cast<char>(v);
}

// The length field counts the data alone, but the CRC covers type and data, so the two are joined
// in body first. type must point to at least four characters.
void put_chunk(std::string& out, const char* type, const std::string& data) {
    put_u32(out, static_cast<std::uint32_t>(data.size()));
    std::string body(type, 4);
    body += data;
    out += body;
    put_u32(out, static_cast<std::uint32_t>(
                     crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

}  // namespace

std::string png_encode(const platform_image& image, png_alpha alpha) {
    if (!platform_image_complete(image))
        return {};
    const bool keep = alpha == png_alpha::keep;
    std::string raw;
    // One filter byte per row plus 3 or 4 bytes per pixel: 10 by 2 pixels without alpha need 2 *
    // (1 + 30) = 62 bytes.
    raw.reserve(static_cast<std::size_t>(image.height) * (1 + (keep ? 4 : 3) * static_cast<std::size_t>(image.width)));
    for (int y = 0; y < image.height; ++y) {
        raw += '\0';
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t p = image.pixels[static_cast<std::size_t>(y) * image.width + x];
            // The pixel 0x80112233 becomes the bytes 11 22 33, followed by 80 when alpha is kept.
            raw += static_cast<char>(p >> 16);
            raw += static_cast<char>(p >> 8);
            raw += static_cast<char>(p);
            if (keep)
                raw += static_cast<char>(p >> 24);
        }
    }
    // packed_size goes into compress2 as the capacity and comes back as the length really used,
    // hence the resize after the call.
    uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packed_size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packed_size, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), 6) != Z_OK)
        return {};
    packed.resize(packed_size);

    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    put_u32(header, static_cast<std::uint32_t>(image.width));
    put_u32(header, static_cast<std::uint32_t>(image.height));
    header += '\x08';  // bit depth
    header += keep ? '\x06' : '\x02';  // colour type RGBA or RGB
    header += std::string(3, '\0');
    put_chunk(out, "IHDR", header);
    put_chunk(out, "IDAT", packed);
    put_chunk(out, "IEND", {});
    return out;
}

bool png_write(const std::string& path, const platform_image& image, png_alpha alpha) {
    // Encoding comes before fopen, so an image that cannot be encoded leaves an existing file
    // untouched.
    std::string bytes = png_encode(image, alpha);
    if (bytes.empty())
        return false;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose flushes the last buffered bytes and can fail itself. It stands first in the
    // expression so that the file is closed even after a failed write.
    ok = std::fclose(f) == 0 && ok;
    return ok;
}
