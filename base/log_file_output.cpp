// The log-file channel.
#include "base/log_file_output.h"

#include "base/api_error.h"
#include "base/write_folder.h"
#include "platform/platform.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace {

// The C library's 24-character calendar form of the current local time
// ("Wed Jan  3 14:05:09 2024").
std::string calendar_time() {
    // The names are spelled out here because strftime's %a and %b follow the C locale. The order
    // matches tm_wday, where 0 is Sunday, and tm_mon, where 0 is January.
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::time_t now = std::time(nullptr);
    // Read once, on the thread that opens the log, before any other thread could ask.
    const std::tm* local = std::localtime(&now);
    // Stays empty when localtime returns null or an index lies outside its table; the banners then
    // print 24 spaces, since %24.24s pads as well as cuts.
    char text[64] = "";
    if (local && local->tm_wday >= 0 && local->tm_wday < 7 && local->tm_mon >= 0 && local->tm_mon < 12)
        std::snprintf(text, sizeof text, "%s %s %2d %02d:%02d:%02d %d", days[local->tm_wday], months[local->tm_mon],
                      local->tm_mday, local->tm_hour, local->tm_min, local->tm_sec, local->tm_year + 1900);
    return text;
}

// The longest text kept back while its line has not ended; with one message more it stays
// below the stream's buffer, so each batch is one write.
constexpr std::size_t pending_limit = 16 * 1024;
constexpr std::size_t stream_buffer_size = 64 * 1024;
static_assert(pending_limit + output_message_limit < stream_buffer_size);

}  // namespace

// Closing here gives a log that is still open its closing banner. After an explicit close() the
// file pointer is null and this does nothing.
log_file_output::~log_file_output() { close(); }

void log_file_output::cannot_write(const std::string& reason) {
    // The log is where messages would go, so this one goes to standard error, once a run.
    if (m_reported)
        return;
    m_reported = true;
    const std::string path = write_path("log.log");
    std::fprintf(stderr, "The log file %s cannot be written: %s\n", (path.empty() ? program_path("log.log") : path).c_str(),
                 reason.c_str());
    std::fflush(stderr);
}

bool log_file_output::open() {
    if (m_file)
        return false;
    if (program_folder().empty())
        return false;
    const write_folder& where = program_write_folder();
    const std::string path = write_path("log.log");
    // Text mode: line breaks are the platform's own. Only a regular file: a named pipe
    // would block the start until something read it.
    bool not_regular = false;
    m_file = path.empty() ? nullptr : the_platform().open_regular_file(path, file_access::append, not_regular);
    // A buffer larger than any batch write_pending hands over: a batch then leaves in one
    // write, which the system appends whole.
    if (m_file)
        std::setvbuf(m_file, nullptr, _IOFBF, stream_buffer_size);
    if (!m_file) {
        cannot_write(path.empty()       ? "there is no folder to write it in"
                     : not_regular     ? "it is not a regular file"
                                       : the_platform().error_text(the_platform().last_error()));
        return true;
    }
    std::fprintf(m_file, "\n\n--- (OV) LOGGING TO FILE STARTED AT %24.24s ---\n", calendar_time().c_str());
    if (where.reason == write_reason::installed)
        std::fprintf(m_file, "--- (OV) The program is installed in %s; the log is kept in %s ---\n",
                     program_folder().c_str(), where.folder.c_str());
    else if (where.reason == write_reason::read_only)
        std::fprintf(m_file, "--- (OV) The program folder %s cannot be written; the log is kept in %s ---\n",
                     program_folder().c_str(), where.folder.c_str());
    if (std::fflush(m_file) != 0 || std::ferror(m_file))
        cannot_write(the_platform().error_text(the_platform().last_error()));
    return true;
}

bool log_file_output::close() {
    if (!m_file)
        return false;
    write_pending(true);
    std::fprintf(m_file, "--- (OV) LOGGING TO FILE FINISHED AT %24.24s ---\n\n\n", calendar_time().c_str());
    std::fclose(m_file);
    m_file = nullptr;
    return true;
}

bool log_file_output::write_pending(bool whole) {
    std::size_t length = whole ? m_pending.size() : m_pending.rfind('\n') + 1;
    // A line that never ends is written in pieces once it is this long, so memory stays bounded.
    if (length == 0 && m_pending.size() >= pending_limit)
        length = m_pending.size();
    if (length == 0)
        return true;
    std::size_t written = std::fwrite(m_pending.data(), 1, length, m_file);
    bool flushed = std::fflush(m_file) == 0;
    m_pending.erase(0, length);
    if (written < length || !flushed) {
        cannot_write(the_platform().error_text(the_platform().last_error()));
        return false;
    }
    return true;
}

int log_file_output::append(const char* format, va_list args) {
    if (!m_file)
        return -1;
    message_buffer buffer;
    int n = format_message(buffer, format, args);
    if (n > 0) {
        m_pending.append(buffer, static_cast<std::size_t>(n));
        if (!write_pending(false))
            return -1;
    }
    return n;
}

// Does not open the file: without one the line is dropped and the result is -1.
int log_file_output::print(const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = append(format, args);
    va_end(args);
    return n;
}

int log_file_output::print_error(const char* format, ...) {
    // Returns at once when the file is open. After close() it reopens the log, so a late error
    // starts a new section with its own start banner.
    open();
    va_list args;
    va_start(args, format);
    int n = append(format, args);
    va_end(args);
    return n;
}

int log_file_output::print_info(const char* format, ...) {
    open();
    va_list args;
    va_start(args, format);
    int n = append(format, args);
    va_end(args);
    return n;
}

void log_file_output::report_api_error() { print_api_error(*this); }
