// The Pokédex window's journal: one flushed line per note.
#include "dex_window/dex_journal.h"

#include <cstdarg>

void dex_journal::set_stream(std::FILE* stream, bool owned) {
    if (m_owned && m_stream)
        std::fclose(m_stream);
    m_stream = stream;
    m_owned = owned;
}

dex_journal::~dex_journal() { set_stream(nullptr); }

void dex_journal::note(const char* format, ...) {
    if (!m_stream)
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(m_stream, format, args);
    va_end(args);
    std::fputc('\n', m_stream);
    // A script reads the journal while the window runs.
    std::fflush(m_stream);
}
