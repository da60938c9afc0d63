// The output channel for an output mode: 0 console, 1 tester console, 2 message boxes,
// 4 log file, 3 and every other value error boxes.
#pragma once

#include "base/output_channel.h"

#include <memory>

std::unique_ptr<output_channel> make_output_channel(int output_mode);
