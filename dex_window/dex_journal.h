// A journal of what the Pokédex window does for the person or script watching it: one line
// per selection, scroll, menu, choice, sort, filter, search, tab, shape and window command,
// written only when an owner hands the window a stream (the list demo's log, or the file that
// DUVI_DEX_JOURNAL names for `start`). It is no output channel: nothing of the run's own log
// goes here.
#pragma once

#include "base/output_channel.h"

#include <cstdio>

class dex_journal {
public:
    // Null writes nothing. The journal does not own the stream unless `owned`.
    void set_stream(std::FILE* stream, bool owned = false);
    ~dex_journal();

    bool on() const { return m_stream != nullptr; }
    void note(const char* format, ...) DUVI_PRINTF(2);

private:
    std::FILE* m_stream = nullptr;
    bool m_owned = false;
};
