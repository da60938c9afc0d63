// Tokenizer of the skin sources.
#include "tools/skin_compiler/source_text.h"

#include "base/charset.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

// Cuts source text into lines of words and name=value fields, and turns single values into
// numbers. Splitting goes line by line: the bytes are checked first, then a scanner builds one
// word at a time and decides on the way whether it is a field. It stops at the first error, with
// the lines before it already appended to the caller's list. The number parsers take the whole
// text or refuse it, and leave the output untouched on refusal.
std::string source_error::text() const {
    std::string out = file + ":" + std::to_string(line) + ":";
    if (!field.empty())
        out += " " + field + ":";
    return out + " " + message;
}

// The first field of that name wins when a line repeats it. The pointer refers into this line and
// lives no longer than it does.
const std::string* source_line::field(const std::string& name) const {
    for (const auto& [key, value] : fields)
        if (key == name)
            return &value;
    return nullptr;
}

namespace {

// Letters, digits and underscores, not starting with a digit, so "1x=3" stays a plain word.
bool is_key(const std::string& text) {
    if (text.empty() || !(std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '_'))
        return false;
    for (char c : text)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    return true;
}

// Sources are UTF-8 text: a NUL would cut a word short wherever it is read as a C string
// ("380\0" read as 380), and other bytes would reach pictures and titles as garbage.
std::optional<std::string> bad_byte(const std::string& raw) {
    for (std::size_t at = 0; at < raw.size();) {
        std::size_t start = at;
        if (raw[at] == '\0')
            return "a NUL byte at byte " + std::to_string(start);
        char32_t c = utf8_next(raw, at);
        // U+FFFD also stands for a decoding failure, so it is accepted only where the source
        // really holds its three bytes.
        if (c == 0xFFFD && raw.compare(start, 3, "\xEF\xBF\xBD") != 0)
            return "not UTF-8 text at byte " + std::to_string(start);
    }
    return std::nullopt;
}

}  // namespace

std::optional<source_error> split_source(const std::string& file, const std::string& text,
                                         std::vector<source_line>& lines) {
    int number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string raw = text.substr(start, end - start);
        start = end + 1;
        ++number;
        // Files with CRLF line ends would otherwise carry the carriage return into the last word.
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        if (auto bad = bad_byte(raw))
            return source_error{file, number, "", *bad};

        source_line line{file, number, {}, {}};
        std::size_t i = 0;
        while (i < raw.size()) {
            while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t'))
                ++i;
            if (i >= raw.size())
                break;
            if (raw[i] == '#' && (i + 1 == raw.size() || raw[i + 1] == ' ' || raw[i + 1] == '\t' || raw[i + 1] == '#'))
                break;
            // A word: plain characters and quoted stretches, up to a blank outside quotes.
            std::string word;
            std::string key;
            // Once a quote has opened in a word, a later "=" is plain text: "a=b" in quotes is a
            // word, while title="a b" is a field because its "=" comes first.
            bool quoted_any = false;
            while (i < raw.size() && raw[i] != ' ' && raw[i] != '\t') {
                if (raw[i] == '"') {
                    quoted_any = true;
                    ++i;
                    bool closed = false;
                    while (i < raw.size()) {
                        // A backslash before any other character is kept as it is.
                        if (raw[i] == '\\' && i + 1 < raw.size() && (raw[i + 1] == '"' || raw[i + 1] == '\\')) {
                            word += raw[i + 1];
                            i += 2;
                        } else if (raw[i] == '"') {
                            ++i;
                            closed = true;
                            break;
                        } else {
                            word += raw[i++];
                        }
                    }
                    if (!closed)
                        return source_error{file, number, "", "unterminated quoted text"};
                } else if (raw[i] == '=' && !quoted_any && key.empty() && is_key(word)) {
                    key = word;
                    word.clear();
                    ++i;
                } else {
                    word += raw[i++];
                }
            }
            if (!key.empty())
                line.fields.emplace_back(key, word);
            else
                line.words.push_back(word);
        }
        if (!line.words.empty() || !line.fields.empty())
            lines.push_back(std::move(line));
        if (end == text.size())
            break;
    }
    return std::nullopt;
}

std::vector<std::string> split_at(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t at = 0;;) {
        std::size_t next = text.find(separator, at);
        // On the last piece the count is huge and substr cuts it at the end of the text. "a++b"
        // split at "+" gives "a", "" and "b"; an empty text gives one empty piece.
        pieces.push_back(text.substr(at, next - at));
        if (next == std::string::npos)
            return pieces;
        at = next + 1;
    }
}

bool parse_int(const std::string& text, long long low, long long high, long long& value) {
    if (text.empty())
        return false;
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    // Base 0 accepts 0x1F as 31; "010" is then read again in base 10 and gives 10, not 8.
    long long v = std::strtoll(begin, &end, 0);
    // strtoll's base 0 would read a leading 0 as octal; skin sources never mean that.
    if (text.size() > 1 && text[0] == '0' && std::isdigit(static_cast<unsigned char>(text[1])))
        v = std::strtoll(begin, &end, 10);
    // Comparing with the full length refuses trailing text such as "12px", and errno catches
    // overflow.
    if (errno != 0 || end != begin + text.size() || end == begin)
        return false;
    if (v < low || v > high)
        return false;
    value = v;
    return true;
}

bool parse_real(const std::string& text, double& value) {
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(text.c_str(), &end);
    // v != v is true only for NaN, which would pass both range tests; infinities fail them.
    if (errno != 0 || end != text.c_str() + text.size() || v != v || v > 1e6 || v < -1e6)
        return false;
    value = v;
    return true;
}
