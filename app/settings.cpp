#include "app/settings.h"

run_settings settings;
