// The toolkit's log lines: errors (always), debug lines and the construction and destruction
// trace (only with verbose logging).
#pragma once

// "--DUVI [error!!]: <text> [!!]" through the error operation of the output channel.
void duvi_error(const char* text);
// "--DUVI [debug]: <text>" with verbose logging.
void duvi_debug(const char* text);
// "--DUVI [new/del]: <name>" with verbose logging; names are "*class" or "~class".
void duvi_lifecycle(const char* name);
