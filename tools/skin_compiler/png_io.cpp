// libpng reading and writing of RGBA images.
#include "tools/skin_compiler/png_io.h"

#include "tools/tool_support/output_file.h"
#include "tools/tool_support/tool_support.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace {

// The io pointer is the std::string that write_png registers with png_set_write_fn, so that string
// has to live until png_write_end has returned.
void append_to_string(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// Nothing is buffered outside the string. A null flush function would make libpng fall back to its
// stdio flush, which takes the io pointer for a FILE.
void no_flush(png_structp) {}

}  // namespace

bool write_png(const std::string& path, const canvas& pixels, std::string& error) {
    // Encoded in memory, then written as every tool writes its outputs (output_file.h).
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A libpng error in the calls below jumps back to this setjmp and leaves through the same
    // failure branch as a failed allocation.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "cannot write " + path;
        return false;
    }
    png_set_write_fn(png, &bytes, append_to_string, no_flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(pixels.width()), static_cast<png_uint_32>(pixels.height()), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<std::size_t>(pixels.width()) * 4);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            rgba p = pixels.pixel(x, y);
            row[4 * x] = p.r;
            row[4 * x + 1] = p.g;
            row[4 * x + 2] = p.b;
            row[4 * x + 3] = p.a;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // The output path is first touched here, after the whole image has been encoded, so an
    // encoding error leaves an existing file as it was.
    return write_output_file(path, bytes, error);
}

bool read_png(const std::string& path, canvas& pixels, std::string& error) {
    png_image image{};
    // The simplified libpng API wants a zeroed structure with its version set before reading
    // begins.
    image.version = PNG_IMAGE_VERSION;
    // Read as a regular file first: libpng would open a named pipe and wait on it.
    std::string bytes, reason;
    if (!read_regular_file(path, bytes, reason)) {
        error = "cannot read PNG " + reason;
        return false;
    }
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = "cannot read PNG " + path;
        return false;
    }
    // Only the header has been read here, so the limit holds before the buffer is allocated: at
    // most 4000 * 4000 * 4 = 64,000,000 bytes.
    if (image.width < 1 || image.height < 1 || image.width > 4000 || image.height > 4000) {
        // Leaving between begin and finish has to release the reader state by hand.
        png_image_free(&image);
        error = path + " is larger than 4000 x 4000";
        return false;
    }
    // libpng converts grey, palette and 16-bit sources to this one layout, four bytes per pixel.
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> buffer(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) {
        error = "cannot decode PNG " + path;
        return false;
    }
    // The caller's canvas is replaced only now, so it keeps its old contents on every failure
    // above.
    pixels = canvas(static_cast<int>(image.width), static_cast<int>(image.height));
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            const png_byte* p = &buffer[(static_cast<std::size_t>(y) * image.width + x) * 4];
            pixels.set_pixel(x, y, {p[0], p[1], p[2], p[3]});
        }
    return true;
}
