// The process-wide resource record.
#include "base/app_resources.h"

// Keeps the process-wide resource record, in which cursors are numbered from 0 in the order they
// are added and fetched by number.
application_resources app_resources;

int application_resources::add_cursor(app_cursor_handle handle) {
    cursors.push_back(handle);
    return static_cast<int>(cursors.size()) - 1;
}

app_cursor_handle application_resources::cursor(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= cursors.size())
        return 0;
    return cursors[static_cast<std::size_t>(index)];
}
