// The one record of run settings.
#include "app/settings.h"

run_settings settings;
