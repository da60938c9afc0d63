// The tester console's header.
#include "base/tester_console_output.h"

#include <cstring>

// Adds the header only when the base class newly made the console, so reopening does not repeat
// it.
bool tester_console_output::open() {
    bool made = console_output::open();
    if (made) {
        static const char header[] = "--- TESTER INFO ---\n";
        write_direct(header, static_cast<int>(std::strlen(header)), -1);
    }
    return made;
}
