// A platform header that reaches up into base/: the layer check must refuse it.
#pragma once

#include "base/settings.h"
