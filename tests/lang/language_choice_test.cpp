// The choice of the language archive by DUVI_LANGUAGE and the locale.
#include "lang/language_choice.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Feeds hand-made environments to `choose_language` and checks the archive name it picks and
// whether it warns. The caller passes a predicate that says which archive names exist, so these
// tests need no real files or process environment. They cover the order in which the sources are
// asked, the fallback when no archive exists, and a warning that quotes a hostile value. `what`
// names the failing row of the table.
TEST(language_choice, variable_then_locale_then_the_default) {
    struct case_ {
        const char* what;
        language_environment env;
        const char* file;
        bool warns;
    };
    // The five strings of `env` are, in order, DUVI_LANGUAGE, LC_ALL, LC_MESSAGES, LANG and the
    // system's locale; fields left out are null. An empty string is passed over like a null one,
    // so {null, "", "en_GB", "cs_CZ"} is decided by en_GB.
    const case_ cases[] = {
        {"nothing set is English", {}, "lang_en.pck", false},
        {"the variable", {"en", nullptr, nullptr, "cs_CZ.UTF-8"}, "lang_en.pck", false},
        {"the variable, Czech", {"cz", nullptr, nullptr, "en_US.UTF-8"}, "lang_cz.pck", false},
        {"an unknown value", {"de", nullptr, nullptr, "cs_CZ.UTF-8"}, "lang.pck", true},
        {"an empty value counts as unset", {"", nullptr, nullptr, "cs_CZ"}, "lang_cz.pck", false},
        {"a Czech locale", {nullptr, nullptr, nullptr, "cs_CZ.UTF-8"}, "lang_cz.pck", false},
        {"any other locale", {nullptr, nullptr, nullptr, "en_US.UTF-8"}, "lang_en.pck", false},
        {"a German locale", {nullptr, nullptr, nullptr, "de_DE"}, "lang_en.pck", false},
        {"LC_ALL wins", {nullptr, "cs_CZ", "en_GB", "en_US"}, "lang_cz.pck", false},
        {"LC_MESSAGES before LANG", {nullptr, "", "en_GB", "cs_CZ"}, "lang_en.pck", false},
        {"C.UTF-8 is English", {nullptr, nullptr, nullptr, "C.UTF-8"}, "lang_en.pck", false},
        {"C is English", {nullptr, nullptr, nullptr, "C"}, "lang_en.pck", false},
        {"POSIX is English, LC_ALL first", {nullptr, "POSIX", nullptr, "cs_CZ"}, "lang_en.pck", false},
        {"empty variables are no locale", {nullptr, "", "", ""}, "lang_en.pck", false},
        {"the variable over a C locale", {"cz", nullptr, nullptr, "C.UTF-8"}, "lang_cz.pck", false},
        {"the system's Czech locale without variables", {nullptr, nullptr, nullptr, nullptr, "cs_CZ"}, "lang_cz.pck", false},
        {"the system's other locale", {nullptr, nullptr, nullptr, nullptr, "de_AT"}, "lang_en.pck", false},
        {"a variable before the system's locale", {nullptr, nullptr, nullptr, "en_GB.UTF-8", "cs_CZ"}, "lang_en.pck", false},
        {"DUVI_LANGUAGE before the system's locale", {"en", nullptr, nullptr, nullptr, "cs_CZ"}, "lang_en.pck", false},
    };
    // "lang.pck" does not exist here, yet the "de" row still expects that name: the default is
    // returned without the predicate having to accept it.
    const auto both = [](const std::string& name) { return name == "lang_cz.pck" || name == "lang_en.pck"; };
    for (const case_& c : cases) {
        const language_choice choice = choose_language(c.env, both);
        EXPECT_EQ(choice.file, c.file) << c.what;
        EXPECT_EQ(!choice.warning.empty(), c.warns) << c.what;
    }
}

TEST(language_choice, a_missing_archive_falls_back_to_the_default) {
    // With no archive present, even a known language ends at the default name.
    const auto none = [](const std::string&) { return false; };
    EXPECT_EQ(choose_language({"en", nullptr, nullptr, nullptr}, none).file, "lang.pck");
    EXPECT_EQ(choose_language({nullptr, nullptr, nullptr, "cs_CZ"}, none).file, "lang.pck");
}

TEST(language_choice, a_hostile_value_cannot_forge_log_lines) {
    // 517 characters with a line break and a quote near the front, so both escaping and shortening
    // are put to the test.
    const std::string value = "x\n--LANG: forged\"" + std::string(500, 'y');
    const language_choice choice =
        choose_language({value.c_str(), nullptr, nullptr, nullptr}, [](const std::string&) { return true; });
    // The first line break must be the last character, which leaves the warning a single log line.
    EXPECT_EQ(choice.warning.find('\n'), choice.warning.size() - 1);
    // A limit far below the length of the value shows that the value is cut before it is quoted.
    EXPECT_LT(choice.warning.size(), 120u);
}

}  // namespace
