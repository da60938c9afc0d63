// The list view driven by a sequence of operations from outside bytes: the owner's
// notifications with any arguments, presses, drags and clicks anywhere, and drawing with cell
// texts of any bytes (colour codes included) and any highlight counts. Nothing may crash, hang
// or allocate without bound.
//
// Input: groups of 9 bytes: an operation byte and two signed 32-bit arguments (big-endian).
// The texts the list draws are the input itself, cut at the operation's position.
#include "duvi/controlarray.h"
#include "duvi/font.h"
#include "ovui/list_text.h"
#include "ovui/listview.h"

#include <cstdint>
#include <string>

namespace {

std::int32_t read32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 |
                                     std::uint32_t{p[3]});
}

// A font with glyphs of different widths (0 to 3 columns), so that measuring, centring and
// cutting meet every case.
const font_set& test_font() {
    static font_set font = [] {
        std::string image;
        const int line = 1 + 256 * 5;
        image.assign(static_cast<std::size_t>(17 * line), '\x01');
        int c = 1;
        for (int g = 0; g < 256; ++g) {
            const int width = 1 + g % 3;
            for (int j = 0; j < width; ++j, ++c)
                for (int row = 0; row < 17; ++row)
                    image[static_cast<std::size_t>(row * line + c)] = (row == 0 || (row + j) % 2) ? 0 : 1;
            ++c;
        }
        std::string kerns(131072, '\0');
        for (std::size_t i = 0; i < kerns.size(); i += 7)
            kerns[i] = static_cast<char>(i % 5 - 2);
        font_set f;
        f.load(&image, &kerns);
        return f;
    }();
    return font;
}

class fuzz_owner : public controlarray {
public:
    tw_result on_control_notify(const char*, int msg, int a, int x, int y, void*) override {
        switch (msg) {
        case NOTIFY_TYPE_GETSELECTED:
            return selected;
        case NOTIFY_TYPE_GETCAPTION:
        case NOTIFY_TYPE_GETITEM:
            if (text.empty() || ((a ^ x ^ y) & 7) == 0)
                return (a & 3) - 3;  // the answers that mean "no text"
            answer = text.substr(static_cast<std::size_t>(static_cast<unsigned>(a + y) % text.size()));
            return reinterpret_cast<tw_result>(answer.c_str());
        case NOTIFY_TYPE_GETHILITED:
            return hilite;
        default:
            return 0;
        }
    }
    std::string text;
    std::string answer;
    int selected = 0;
    int hilite = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_owner owner;
    owner.text.assign(reinterpret_cast<const char*>(data), size);
    listview view(size > 0 ? data[0] % 40 : 16, size > 1 ? data[1] % 9 : 4, 0, 0, 0, 0);
    view.attach(&owner, "LIST");
    view.move({0, 0, 120, 90});
    bitmap target(140, 100);
    for (std::size_t at = 2; at + 9 <= size && at < 2 + 9 * 400; at += 9) {
        const int op = data[at] % 24;
        const std::int32_t a = read32(data + at + 1), b = read32(data + at + 5);
        const int x = a % 200 - 40, y = b % 150 - 30;
        switch (op) {
        case 0: view.on_notify(NOTIFY_TYPE_ADDCAPTION, a % 40, b % 300, b & 3, nullptr); break;
        case 1: view.on_notify(NOTIFY_TYPE_DELCAPTION, a % 40, 0, 0, nullptr); break;
        case 2: view.on_notify(NOTIFY_TYPE_SETCAPTION, a, b % 12, a, nullptr); break;
        case 3: view.on_notify(NOTIFY_TYPE_SETVAL, a, 0, 0, nullptr); break;
        case 4: view.on_notify(NOTIFY_TYPE_SETXOFFSET, a % 2000, 0, 0, nullptr); break;
        case 5: view.on_notify(NOTIFY_TYPE_SETTEXT, 0, 0, 0, owner.text.data()); break;
        case 6: view.on_notify(NOTIFY_TYPE_SETTEXT, 0, 0, 0, nullptr); break;
        case 7: view.on_ldragstart(x, y, x, y); break;
        case 8: view.on_ldrag(0, 0, x, y); break;
        case 9: view.on_ldragend(0, 0, x, y); break;
        case 10: view.on_ldragcancel(x, y); break;
        case 11: view.on_lclick(x, y); break;
        case 12: view.on_rclick(x, y); break;
        case 13: view.on_mousemove(0, 0, x, y); break;
        case 14: owner.selected = a; break;
        case 15: owner.hilite = a; break;
        case 16: view.move({0, 0, 1 + a % 300, 1 + b % 200}); break;
        case 17: view.on_notify(a % 64, a, b, a ^ b, nullptr); break;
        default: {
            const tw_rect clip{x / 2, y / 2, 1 + (a & 0xFF), 1 + (b & 0xFF)};
            if (op < 21) {
                view.draw(&target, tw_intersect(clip, {0, 0, 140, 100}), x / 4, y / 4);
            } else {
                const std::size_t length = static_cast<std::size_t>(b & 0x3F);
                draw_list_text(target, clip, x, y, a % 300, a & 3,
                               owner.text.substr(at % size, length), {0, 0, 0}, test_font());
                (void)list_text_width(test_font(), owner.text.substr(at % size, length));
            }
        }
        }
    }
    return 0;
}
