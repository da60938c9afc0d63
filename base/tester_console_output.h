// The tester console: the console channel showing only errors and important messages,
// under a header.
#pragma once

#include "base/console_output.h"

class tester_console_output : public console_output {
public:
    bool open() override;
    int print(const char*, ...) override { return 0; }
};
