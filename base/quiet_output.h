// A channel that drops every line: for fuzz targets and benchmarks, whose inputs make the
// loaders report on every run and whose own output must stay readable.
#pragma once

#include "base/output_channel.h"

class quiet_output : public output_channel {
public:
    bool open() override { return true; }
    bool close() override { return true; }
    int print(const char*, ...) override { return 0; }
    int print_error(const char*, ...) override { return 0; }
    int print_info(const char*, ...) override { return 0; }
    void report_api_error() override {}
};
