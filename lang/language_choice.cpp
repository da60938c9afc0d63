// Choosing the language archive from the environment.
#include "lang/language_choice.h"

#include "platform/platform.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

namespace {

// Picks the language archive's name: DUVI_LANGUAGE comes first, then the locale, and this default
// stays when neither gives a language or the chosen archive is absent. choose_language decides
// from the values and the existence test it is given; current_language_choice supplies the real
// ones and caches the answer.
constexpr const char* default_file = "lang.pck";

bool is_set(const char* value) { return value && *value; }

std::string archive_of(const char* code) { return std::string("lang_") + code + ".pck"; }

// The first locale variable that is set decides, as for the C library, then the system's
// own locale (Windows keeps the user's apart from the environment). A locale that names
// no language ("C", "C.UTF-8", "POSIX") or none at all is the C library's own, whose texts
// are English: so are ours.
std::string locale_language(const language_environment& env) {
    for (const char* value : {env.lc_all, env.lc_messages, env.lang, env.system_locale}) {
        if (is_set(value))
            return std::strncmp(value, "cs", 2) == 0 ? "cz" : "en";
    }
    return "en";
}

std::optional<language_choice> cached;

}  // namespace

language_choice choose_language(const language_environment& env,
                                const std::function<bool(const std::string&)>& exists) {
    language_choice choice{default_file, {}};
    std::optional<std::string> code;
    if (is_set(env.duvi_language)) {
        if (!std::strcmp(env.duvi_language, "cz") || !std::strcmp(env.duvi_language, "en")) {
            code = env.duvi_language;
        } else {
            // Printed as a quoted C string so that a hostile value cannot forge log lines.
            std::string shown;
            for (const char* p = env.duvi_language; *p && shown.size() < 40; ++p)
                shown += (static_cast<unsigned char>(*p) < 32 || *p == '"') ? '?' : *p;
            choice.warning = "--LANG: DUVI_LANGUAGE \"" + shown + "\" is neither cz nor en; using the default language.\n";
        }
    }
    // A rejected DUVI_LANGUAGE also keeps the locale out: "de" with LANG=cs_CZ leaves the default
    // file.
    if (!code && choice.warning.empty())
        code = locale_language(env);
    // An absent archive falls back without a warning.
    if (code && exists(archive_of(code->c_str())))
        choice.file = archive_of(code->c_str());
    return choice;
}

const language_choice& current_language_choice() {
    if (!cached) {
        language_environment env;
        env.duvi_language = std::getenv("DUVI_LANGUAGE");
        env.lc_all = std::getenv("LC_ALL");
        env.lc_messages = std::getenv("LC_MESSAGES");
        env.lang = std::getenv("LANG");
        const std::string system_locale = the_platform().user_locale();
        env.system_locale = system_locale.c_str();
        cached = choose_language(env, [](const std::string& name) {
            std::error_code error;
            return std::filesystem::is_regular_file(program_path(name), error);
        });
    }
    return *cached;
}

void reset_language_choice() { cached.reset(); }
