// The glyphs of a type axis and its pointer report.
#include "ovui/tw_typeaxis.h"

#include "base/charset.h"
#include "base/type_colours.h"
#include "ovui/tw_text.h"

namespace {
constexpr int glyph_count = 17;
// A glyph is centred as if the cell were 17 pixels wide: an odd-width badge then sits on
// the cell's middle column, and one of the full 16 pixels still starts at 0.
constexpr int centring_width = 17;
}  // namespace

tw_typeaxis::tw_typeaxis(orientation along) {
    for (int i = 0; i < glyph_count; ++i) {
        const char code = static_cast<char>(charset_type_glyph_first + i);
        const type_rgb colour = type_colour(i + 1);
        auto* glyph = &add<tw_text>(&code, 1, tw_color{colour.r, colour.g, colour.b});
        const int offset = (centring_width - glyph->width()) / 2;
        if (along == orientation::horizontal)
            glyph->move({cell * i + offset, 0, glyph->width(), glyph->height()});
        else
            glyph->move({offset, cell * i, glyph->width(), glyph->height()});
    }
}

bool tw_typeaxis::on_mousemove(int, int, int x, int y) {
    // A vertical strip is at most one cell wide, so a coordinate beyond it can only run along
    // a horizontal one; on a horizontal strip the first cell gives type 1 either way.
    const int along = x > cell ? x : y;
    return control2array(NOTIFY_TYPE_MOUSEMOVE, along / cell + 1, x, y, nullptr) == 1;
}
