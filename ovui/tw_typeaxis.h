// A strip of the 17 type glyphs (the font's type badges, each in its type's colour), one per
// 16-pixel cell, that tells
// its owner which type the pointer is over: MOUSEMOVE with a = the type (1..17), answering
// true exactly when the owner answered 1 (it showed a hint).
#pragma once

#include "duvi/control.h"
#include "duvi/tw_interactive.h"

class tw_typeaxis : public tw_interactive, public control {
public:
    enum class orientation { horizontal, vertical };

    explicit tw_typeaxis(orientation along);

    bool on_mousemove(int x0, int y0, int x, int y) override;

    static constexpr int cell = 16;
};
