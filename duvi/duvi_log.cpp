// The toolkit's log line forms.
#include "duvi/duvi_log.h"

#include "base/output_channel.h"
#include "base/settings.h"

// Puts the toolkit's prefixes on its log lines; errors go straight to output, the others through
// DUVI_TRACE.
void duvi_error(const char* text) { output->print_error("--DUVI [error!!]: %s [!!]\n", text); }

void duvi_debug(const char* text) { DUVI_TRACE("--DUVI [debug]: %s\n", text); }

void duvi_lifecycle(const char* name) { DUVI_TRACE("--DUVI [new/del]: %s\n", name); }
