// "API error" lines: the last system error and its text, printed through a channel's print.
#pragma once

#include "base/output_channel.h"

void print_api_error(output_channel& channel);
