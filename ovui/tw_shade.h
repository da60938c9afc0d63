// A darkening overlay: halves the colours of whatever was drawn beneath it.
#pragma once

#include "ovui/tw_ovpalwnd.h"

class tw_shade : public tw_ovpalwnd {
public:
    tw_shade() = default;

    void draw(bitmap* target, tw_rect clip, int ox, int oy) override;
};
