// Word splitting of multi-line labels.
#include "ovui/label_tokens.h"

// Cuts a label's text in one pass, with start at the first character not yet in a token. "a b\nc"
// gives "a ", "b", a line break and "c".
std::vector<label_token> label_tokens(const std::string& text) {
    std::vector<label_token> tokens;
    std::size_t start = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        char c = text[i - 1];
        if (c == ' ') {
            tokens.push_back({text.substr(start, i - start), false});
            start = i;
        } else if (c == '\n') {
            tokens.push_back({text.substr(start, i - 1 - start), false});
            tokens.push_back({std::string(), true});
            start = i;
        }
    }
    tokens.push_back({text.substr(start), false});
    return tokens;
}
