// The detail page's number forms through the real language modules: the decimal mark and the
// units are each language's own, and Deoxys's forms are named in both.
#include "base/charset.h"
#include "dex_window/detail_texts.h"
#include "lang/lang_wrappers.h"
#include "lang/language.h"
#include "tests/lang/module_folder.h"
#include "tests/support/capture_output.h"

#include <gtest/gtest.h>

namespace {

struct language_forms {
    const char* language;
    const char* ivysaur_pounds;  // 130 hg: 28.7 lb
    const char* pikachu_pounds;  // 132 tenths
    const char* whole_pounds;    // 20 tenths
    const char* groudon_pounds;  // 20944 tenths
    const char* emerald_deoxys;  // stat set of version row 15
};

TEST(detail_texts_language, pounds_and_forms_in_each_language) {
    const language_forms cases[] = {
        {"en", "28.7 lb", "13.2 lb", "2 lb", "2,094.4 lb", "Emerald – Speed Forme"},
        {"cz", "28,7 lb", "13,2 lb", "2 lb", "2094,4 lb", "Smaragdová – Rychlostní forma"},
    };
    for (const language_forms& c : cases) {
        capture_output log;
        module_folder folder;
        folder.install(c.language);
        ASSERT_TRUE(start_language()) << c.language;
        EXPECT_EQ(weight_imperial_text(287), c.ivysaur_pounds) << c.language;
        EXPECT_EQ(weight_imperial_text(132), c.pikachu_pounds) << c.language;
        EXPECT_EQ(weight_imperial_text(20), c.whole_pounds) << c.language;
        EXPECT_EQ(weight_imperial_text(20944), c.groudon_pounds) << c.language;
        EXPECT_EQ(charset_to_utf8(stat_set_caption(386, 15)), c.emerald_deoxys) << c.language;
        EXPECT_EQ(stat_set_caption(25, 15), lang_get_text(text_ids::version_name.id(15))) << c.language;
    }
}

}  // namespace
