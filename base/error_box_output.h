// The default channel: a message box for every error, nothing else.
#pragma once

#include "base/message_box_output.h"

class error_box_output : public message_box_output {
public:
    int print_info(const char*, ...) override { return 0; }
};
