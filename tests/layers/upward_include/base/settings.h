// A base header that includes only downward.
#pragma once

#include "platform/reaches_up.h"
