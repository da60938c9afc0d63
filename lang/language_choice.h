// Which language archive `start` reads as its texts: "lang.pck" as the build installed it,
// or one of the two language archives beside it, chosen by the environment variable
// DUVI_LANGUAGE ("cz" or "en") or, when that is not set, by the user's locale.
#pragma once

#include <functional>
#include <string>

struct language_environment {
    const char* duvi_language = nullptr;  // DUVI_LANGUAGE
    const char* lc_all = nullptr;         // LC_ALL, LC_MESSAGES and LANG, in the order the
    const char* lc_messages = nullptr;    // C library consults them
    const char* lang = nullptr;
    const char* system_locale = nullptr;  // the platform's user_locale(), when none of them is set
};

struct language_choice {
    std::string file;     // the archive to read, relative to the program folder
    std::string warning;  // one log line when DUVI_LANGUAGE had a value we do not know
};

// A locale starting with "cs" chooses Czech, any other locale English, and so do "C",
// "C.UTF-8", "POSIX" and no locale at all (neither a variable nor the system's own). An unknown DUVI_LANGUAGE keeps the build's default
// "lang.pck", and so does a chosen archive that `exists` does not confirm (a program folder
// with "lang.pck" alone).
language_choice choose_language(const language_environment& env, const std::function<bool(const std::string&)>& exists);

// The choice for this process, from its environment and the program folder; made once until
// reset_language_choice (tests).
const language_choice& current_language_choice();
void reset_language_choice();
