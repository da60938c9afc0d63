// Any bytes as the two parts of the skin font and as a palette part: loading never fails
// hard, and measuring and drawing stay inside the target and agree on the width.
#include "base/quiet_output.h"
#include "duvi/font.h"
#include "duvi/palette.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    static quiet_output quiet;
    output = &quiet;
    std::size_t split = (static_cast<std::size_t>(data[0]) << 8 | data[1]) % size;
    std::string bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    split = split > bytes.size() ? bytes.size() : split;
    std::string image = bytes.substr(0, split), kerns = bytes.substr(split);
    font_set font;
    font.load(&image, &kerns);
    std::string text = bytes.substr(0, bytes.size() < 40 ? bytes.size() : 40);
    bitmap target(64, 20);
    int drawn = draw_text(target, {-5, -5, 100, 40}, static_cast<int>(size % 50) - 10, -3, text, {1, 2, 3}, font);
    if (drawn != text_width(font, text))
        std::abort();
    palette p = read_palette_part(bytes);
    if (!p.loaded)
        std::abort();
    return 0;
}
