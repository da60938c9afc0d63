// A channel for tests: collects what each operation printed, and installs itself as `output`
// for its lifetime.
#pragma once

#include "base/output_channel.h"

#include <string>

class capture_output : public output_channel {
public:
    capture_output();
    ~capture_output() override;

    bool open() override { return true; }
    bool close() override { return true; }
    int print(const char* format, ...) override DUVI_PRINTF(2);
    int print_error(const char* format, ...) override DUVI_PRINTF(2);
    int print_info(const char* format, ...) override DUVI_PRINTF(2);
    void report_api_error() override {}

    std::string printed;  // print
    std::string errors;   // print_error
    std::string infos;    // print_info
    // Every kind in order, as one text.
    std::string all;

private:
    output_channel* m_previous;
};
