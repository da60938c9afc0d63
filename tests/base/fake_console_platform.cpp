// The recording console behind the console-channel tests.
#include "tests/base/fake_console_platform.h"

#include <cstdio>

// Puts a scripted, recording console in place of the current platform and brings the former one
// back when installed is destroyed. The platform and installed share one state: console calls
// record into it or take from its queues, and the test reads and fills the same object. A test
// must create installed before it opens a channel, or the channel reaches the former platform.
fake_console_platform::installed::installed() : m_state(std::make_shared<state>()) {
    m_previous = set_platform(std::make_unique<fake_console_platform>(m_state));
}

fake_console_platform::installed::~installed() { set_platform(std::move(m_previous)); }

bool fake_console_platform::console_alloc() {
    if (m_state->console)
        return false;
    m_state->console = true;
    return true;
}

bool fake_console_platform::console_free() {
    bool was = m_state->console;
    m_state->console = false;
    return was;
}

int fake_console_platform::console_handle(console_stream which) { return which == console_stream::input ? 10 : 11; }

int fake_console_platform::console_write(int handle, const char* text, int length) {
    // Only the output handle from console_handle is accepted. Whether a console is allocated is
    // not checked, so a write by a closed channel would show up in the record.
    if (handle != 11)
        return -1;
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "[%02X]", m_state->attribute);
    m_state->writes.push_back(prefix + std::string(text, static_cast<std::size_t>(length)));
    return length;
}

bool fake_console_platform::console_get_attribute(int, int& attribute) {
    attribute = m_state->attribute;
    return true;
}

bool fake_console_platform::console_set_attribute(int, int attribute) {
    m_state->attribute = attribute;
    return true;
}

bool fake_console_platform::console_fill_attribute(int, int attribute) {
    m_state->filled = attribute;
    return true;
}

bool fake_console_platform::console_set_title(const char* title) {
    m_state->title = title;
    return true;
}

int fake_console_platform::console_take_input(int, console_input_kind* kinds, int max) {
    if (m_state->input.empty())
        return 0;
    // Moved out before pop_front destroys it. The whole batch leaves the queue even if max is
    // smaller, and the surplus is dropped.
    std::vector<console_input_kind> records = std::move(m_state->input.front());
    m_state->input.pop_front();
    int n = 0;
    for (auto kind : records)
        if (n < max)
            kinds[n++] = kind;
    return n;
}

int fake_console_platform::console_read_line(int, char*, int) {
    // Counted before the script is looked at, so a failing read counts too.
    ++m_state->line_reads;
    if (m_state->line_results.empty())
        return -1;
    int result = m_state->line_results.front();
    m_state->line_results.pop_front();
    return result;
}

void fake_console_platform::message_box(const std::string& text, const std::string& caption, message_box_icon) {
    m_state->boxes.push_back(caption + "|" + text);
}
