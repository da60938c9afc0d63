// A headless platform whose console is a recording: what was written (with the attribute it
// was written in), the title, and scripted input records and lines. Installs itself as the
// platform for its lifetime.
#pragma once

#include "platform/headless/headless_platform.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

class fake_console_platform : public headless_platform {
public:
    // What a test sees and scripts.
    struct state {
        bool console = false;
        int attribute = console_default_attribute;
        int filled = -1;
        std::string title;
        // Every write, prefixed by the attribute it was made in, e.g. "[1B]text".
        std::vector<std::string> writes;
        std::deque<std::vector<console_input_kind>> input;
        std::deque<int> line_results;  // what each console_read_line returns; -1 when empty
        int line_reads = 0;
        std::vector<std::string> boxes;  // "caption|text"
    };

    // Installs a fake console as the platform; the previous one comes back at destruction.
    class installed {
    public:
        installed();
        ~installed();
        state& console() { return *m_state; }

    private:
        std::shared_ptr<state> m_state;
        std::unique_ptr<platform> m_previous;
    };

    explicit fake_console_platform(std::shared_ptr<state> shared) : m_state(std::move(shared)) {}

    bool console_alloc() override;
    bool console_free() override;
    int console_handle(console_stream which) override;
    int console_write(int handle, const char* text, int length) override;
    bool console_get_attribute(int handle, int& attribute) override;
    bool console_set_attribute(int handle, int attribute) override;
    bool console_fill_attribute(int handle, int attribute) override;
    bool console_set_title(const char* title) override;
    int console_take_input(int handle, console_input_kind* kinds, int max) override;
    int console_read_line(int handle, char* buffer, int max) override;
    void message_box(const std::string& text, const std::string& caption, message_box_icon icon) override;

private:
    std::shared_ptr<state> m_state;
};
