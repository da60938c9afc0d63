// How a multi-line label cuts its text into word pieces and line breaks.
#pragma once

#include <string>
#include <vector>

struct label_token {
    std::string text;         // a word with its trailing space (empty for a line break)
    bool line_break = false;
};

// A space ends a word and stays with it; a line feed ends a word, is dropped and becomes a
// line-break token of its own. The last character is never taken as a separator, so an
// empty text gives one empty token and a trailing space stays in the last token.
std::vector<label_token> label_tokens(const std::string& text);
