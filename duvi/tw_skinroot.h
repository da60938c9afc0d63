// The root container of a skinned window: its template title becomes the system caption.
#pragma once

#include "duvi/tw_template.h"

class tw_skinroot : public tw_template {
public:
    tw_skinroot() = default;

    void set_title(const char* text) override;
};
