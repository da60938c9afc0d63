// GIF decoding through giflib and the compositing of its frames.
#include "tools/skin_compiler/gif_sprite.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

namespace {

// Read cursor over a string it does not own, so the string must outlive the giflib handle. `at`
// cannot pass the end, because read_from_memory adds at most what is left; its subtraction relies
// on that.
struct memory_source {
    const std::string* bytes;
    std::size_t at = 0;
};

// Input callback for giflib. A count smaller than `length` tells the library that the data has
// ended: with 10 bytes and `at` 8, a request for 5 copies 2, and the next one returns 0. A
// negative length counts as 0.
int read_from_memory(GifFileType* gif, GifByteType* into, int length) {
    auto* source = static_cast<memory_source*>(gif->UserData);
    const std::size_t left = source->bytes->size() - source->at;
    const std::size_t n = std::min<std::size_t>(left, length < 0 ? 0 : static_cast<std::size_t>(length));
    std::memcpy(into, source->bytes->data() + source->at, n);
    source->at += n;
    return static_cast<int>(n);
}

// Packs to 0x00RRGGBB without the opaque bits. The compositing adds sprite_opaque, which keeps
// drawn black (0xFF000000) apart from an empty pixel (0).
std::uint32_t rgb(const GifColorType& c) {
    return std::uint32_t{c.Red} << 16 | std::uint32_t{c.Green} << 8 | c.Blue;
}

// Closes the handle on each return path; the pointer is null when opening failed.
struct gif_closer {
    GifFileType* gif;
    ~gif_closer() {
        int ignored = 0;
        if (gif)
            DGifCloseFile(gif, &ignored);
    }
};

}  // namespace

bool decode_gif_sprite(const std::string& bytes, gif_sprite& out, std::string& error) {
    // Clears what an earlier call left. After a failure `out` may still hold the size and the
    // frames read so far, so the result counts only when true is returned.
    out = gif_sprite{};
    memory_source source{&bytes};
    int code = 0;
    GifFileType* gif = DGifOpen(&source, read_from_memory, &code);
    gif_closer closer{gif};
    if (!gif) {
        error = std::string("not a GIF: ") + (GifErrorString(code) ? GifErrorString(code) : "unknown error");
        return false;
    }
    // The screen size is checked before the frames are read, so that a header asking for a
    // huge screen costs nothing.
    if (gif->SWidth < 1 || gif->SHeight < 1 || gif->SWidth > gif_max_side || gif->SHeight > gif_max_side) {
        error = "logical screen " + std::to_string(gif->SWidth) + "x" + std::to_string(gif->SHeight) +
                " is outside 1.." + std::to_string(gif_max_side);
        return false;
    }
    const int w = gif->SWidth, h = gif->SHeight;
    out.width = w;
    out.height = h;
    // Returns false itself, so that a caller can report and leave in one statement. The message is
    // copied into `error` before the closer releases the handle.
    auto gif_error = [&](const char* what) {
        const char* why = GifErrorString(gif->Error);
        error = std::string(what) + ": " + (why ? why : "unknown error");
        return false;
    };
    // Records are read one by one rather than slurped, so that a frame's size is checked
    // before its pixels take memory.
    std::vector<std::uint32_t> screen(static_cast<std::size_t>(w) * h, 0);
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    std::vector<GifPixelType> raster;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &type) == GIF_ERROR)
            return gif_error("damaged GIF");
        if (type == TERMINATE_RECORD_TYPE)
            break;
        if (type == EXTENSION_RECORD_TYPE) {
            int function = 0;
            GifByteType* data = nullptr;
            if (DGifGetExtension(gif, &function, &data) == GIF_ERROR)
                return gif_error("damaged GIF");
            // The first byte of an extension block is its length and the payload follows it. A
            // control block needs 4 payload bytes; with fewer, `control` stays as it was.
            if (function == GRAPHICS_EXT_FUNC_CODE && data && data[0] >= 4)
                DGifExtensionToGCB(data[0], data + 1, &control);
            // The remaining sub-blocks must be consumed, or the next record would be read from the
            // middle of this extension.
            while (data)
                if (DGifGetExtensionNext(gif, &data) == GIF_ERROR)
                    return gif_error("damaged GIF");
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE)
            continue;
        if (DGifGetImageDesc(gif) == GIF_ERROR)
            return gif_error("damaged GIF");
        const int frame = static_cast<int>(out.frames.size()) + 1;
        // `frame` counts from 1 and includes the one about to be read. On a 1024x1024 screen 16
        // frames make exactly 16 << 20 pixels and pass; the 17th is refused.
        if (frame > gif_max_frames || static_cast<long long>(frame) * w * h > gif_max_pixels) {
            error = "more than " + std::to_string(frame - 1) + " frames of " + std::to_string(w) + "x" +
                    std::to_string(h) + " pixels";
            return false;
        }
        const GifImageDesc& desc = gif->Image;
        const int left = desc.Left, top = desc.Top, fw = desc.Width, fh = desc.Height;
        if (fw < 1 || fh < 1 || fw > gif_max_side || fh > gif_max_side) {
            error = "frame " + std::to_string(frame) + " is " + std::to_string(fw) + "x" + std::to_string(fh) +
                    ", outside 1.." + std::to_string(gif_max_side);
            return false;
        }
        const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        if (!map || map->ColorCount < 1) {
            error = "frame " + std::to_string(frame) + " has no colour map";
            return false;
        }
        raster.assign(static_cast<std::size_t>(fw) * fh, 0);
        // Interlaced frames come in four passes of rows.
        static const int pass_start[4] = {0, 4, 2, 1}, pass_step[4] = {8, 8, 4, 2};
        // Rows arrive in stored order and are written to their display place. With 10 interlaced
        // rows the passes fill 0 8, then 4, then 2 6, then 1 3 5 7 9.
        const int passes = desc.Interlace ? 4 : 1;
        for (int pass = 0; pass < passes; ++pass)
            for (int y = desc.Interlace ? pass_start[pass] : 0; y < fh; y += desc.Interlace ? pass_step[pass] : 1)
                if (DGifGetLine(gif, raster.data() + static_cast<std::size_t>(y) * fw, fw) == GIF_ERROR)
                    return gif_error(("frame " + std::to_string(frame) + " is damaged").c_str());
        if (frame == 1) {
            for (int k = 0; k < map->ColorCount; ++k)
                out.colours.push_back(rgb(map->Colors[k]));
            out.transparent = control.TransparentColor;
        }
        // The copy has to be taken before the frame is drawn, and is made only when this frame
        // asks to be undone.
        const std::vector<std::uint32_t> before =
            control.DisposalMode == DISPOSE_PREVIOUS ? screen : std::vector<std::uint32_t>();
        // Offsets in a GIF are unsigned, so only the right and bottom edges of the screen need
        // clipping.
        for (int y = 0; y < fh; ++y) {
            const int sy = top + y;
            if (sy >= h)
                break;
            for (int x = 0; x < fw && left + x < w; ++x) {
                const int k = raster[static_cast<std::size_t>(y) * fw + x];
                // An index beyond the map is how damaged files look; a viewer shows nothing there.
                if (k == control.TransparentColor || k >= map->ColorCount)
                    continue;
                screen[static_cast<std::size_t>(sy) * w + left + x] = sprite_opaque | rgb(map->Colors[k]);
            }
        }
        out.frames.push_back({screen, control.DelayTime});
        // What the next frame starts from. The background colour is shown as transparent, as
        // browsers do: the sprites are drawn over the page's own background.
        if (control.DisposalMode == DISPOSE_BACKGROUND) {
            // Clears the frame's whole rectangle, also where the frame itself was transparent. A
            // frame 10 wide at left 60 on a screen 64 wide clears columns 60..63.
            for (int y = top; y < std::min(h, top + fh); ++y)
                for (int x = left; x < std::min(w, left + fw); ++x)
                    screen[static_cast<std::size_t>(y) * w + x] = 0;
        } else if (control.DisposalMode == DISPOSE_PREVIOUS) {
            screen = before;
        }
        // A control block belongs to the one frame that follows it.
        control = GraphicsControlBlock{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    }
    if (out.frames.empty()) {
        error = "holds no frame";
        return false;
    }
    return true;
}
