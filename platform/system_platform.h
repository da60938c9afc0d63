// The system services of the machine the program is built for, under one name, so that the
// test backend builds on the same services on every system.
#pragma once

#ifdef _WIN32
#include "platform/win32/win32_platform.h"
using system_platform = win32_platform;
#else
#include "platform/posix/posix_platform.h"
using system_platform = posix_platform;
#endif
