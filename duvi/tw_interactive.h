// The base of every window that takes mouse input (controls and top-level windows); it adds
// nothing to the container but its id.
#pragma once

#include "duvi/tw_container.h"

class tw_interactive : public tw_container {
public:
    tw_interactive();
    ~tw_interactive() override;
};
