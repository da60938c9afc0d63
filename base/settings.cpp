// The one record of run settings.
#include "base/settings.h"

run_settings settings;
