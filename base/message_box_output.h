// Message boxes for errors ("!!!") and important messages ("Tester Info").
#pragma once

#include "base/output_channel.h"

class message_box_output : public output_channel {
public:
    bool open() override { return false; }
    bool close() override { return false; }
    int print(const char*, ...) override { return 0; }
    int print_error(const char* format, ...) override DUVI_PRINTF(2);
    int print_info(const char* format, ...) override DUVI_PRINTF(2);
    void report_api_error() override;
};
