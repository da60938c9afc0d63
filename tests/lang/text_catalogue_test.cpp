// The compiled catalogues of both languages hold every text the program asks for, with the
// placeholders its callers fill, and the module hands each of them out.
#include "archive/bad_file_registry.h"
#include "archive/pck_reader.h"
#include "lang/lang_wrappers.h"
#include "lang/language.h"
#include "lang/module/lang_data_layout.h"
#include "lang/module/text_format.h"
#include "lang/module/text_part.h"
#include "lang/text_ids.h"
#include "tests/lang/module_folder.h"
#include "tests/support/capture_output.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using lang_module::text_table;

// Every table of a compiled catalogue, read through the program's archive reader.
std::map<int, text_table> read_catalogue(const module_folder& folder, const std::string& language) {
    // The language is part of the name, so both catalogues can lie in one folder, apart from any
    // lang.pck.
    std::string name = "check_" + language + ".pck";
    folder.copy_in(built_archive(language), name);
    int handle = pck_open(name, PCK_MODE_DEFLATED, 3);
    std::map<int, text_table> tables;
    // Part 0 is the BASE part, which names the library and is not a text table.
    for (int part = 1; part < lang_module::part_count; ++part) {
        const std::string* bytes = pck_load_part(handle, part, 3);
        // A fatal ASSERT cannot be used in a function that returns a value, so the failure is
        // noted and the null pointer is skipped by the test below.
        EXPECT_TRUE(bytes) << language << " part " << part;
        if (bytes) {
            EXPECT_TRUE(lang_module::parse_text_part(*bytes, tables[part])) << language << " part " << part;
        }
    }
    return tables;
}

// The parameter is the language code that goes into the archive's name.
class catalogue : public ::testing::TestWithParam<const char*> {};

// Walks every number of every id range and compares two bit masks with the slots the text uses,
// where bit n stands for placeholder {n}.
TEST_P(catalogue, defines_every_text_with_its_placeholders) {
    capture_output log;
    module_folder folder;
    std::map<int, text_table> tables = read_catalogue(folder, GetParam());
    for (const text_ids::text_id_entry& id : text_ids::all_text_ids) {
        for (int number = id.first; number <= id.last; ++number) {
            // Indexing adds an empty table for a group that was not read, so such a group ends in
            // the "missing" message below.
            const text_table& table = tables[id.group];
            auto text = table.find(static_cast<std::uint32_t>(number));
            std::string where = std::string(id.name) + " (" + std::to_string(id.group) + ", " +
                                std::to_string(number) + ")";
            // This has to stop the test, because the entry is dereferenced next.
            ASSERT_NE(text, table.end()) << GetParam() << ": missing " << where;
            EXPECT_FALSE(text->second.empty()) << GetParam() << ": empty " << where;
            lang_module::placeholder_check check = lang_module::check_placeholders(text->second);
            EXPECT_TRUE(check.well_formed) << GetParam() << ": " << where;
            // A text "{1} {5}" uses bits 1 and 5, which is 34. If the caller passes slot 1 alone,
            // 34 & ~2 leaves 32 and the check fails.
            EXPECT_EQ(check.used & ~id.passed, 0u) << GetParam() << ": " << where << " shows a slot nobody fills";
            // The opposite direction: with slot 2 needed and the same 34 used, 4 & ~34 leaves 4,
            // so a translation that drops a value is caught.
            EXPECT_EQ(id.needed & ~check.used, 0u) << GetParam() << ": " << where << " leaves out a slot";
        }
    }
    struct table_range {
        int part, first, last;
    };
    // Abilities fill three consecutive parts with the same numbers, one part for each form of the
    // name.
    const table_range named[] = {
        {lang_module::type_part, text_ids::type_first, text_ids::type_last},
        {lang_module::ability_part, text_ids::ability_first, text_ids::ability_last},
        {lang_module::ability_part + 1, text_ids::ability_first, text_ids::ability_last},
        {lang_module::ability_part + 2, text_ids::ability_first, text_ids::ability_last},
        {lang_module::colour_part, text_ids::colour_first, text_ids::colour_last},
    };
    for (const table_range& range : named) {
        const text_table& table = tables[range.part];
        // Both ends are inclusive, hence the + 1. Together with the loop below, equal size proves
        // that the table holds no number outside the range.
        EXPECT_EQ(table.size(), static_cast<std::size_t>(range.last - range.first + 1)) << "part " << range.part;
        for (int number = range.first; number <= range.last; ++number) {
            auto text = table.find(static_cast<std::uint32_t>(number));
            EXPECT_TRUE(text != table.end() && !text->second.empty()) << "part " << range.part << " " << number;
        }
    }
}

// Asks for the same texts through the started module and its wrappers. An empty answer is what a
// failed lookup gives, so no text may come back empty.
TEST_P(catalogue, module_answers_every_text) {
    capture_output log;
    module_folder folder;
    folder.install(GetParam());
    ASSERT_TRUE(start_language());
    for (const text_ids::text_id_entry& id : text_ids::all_text_ids)
        for (int number = id.first; number <= id.last; ++number)
            EXPECT_NE(lang_get_text(id.group, number, {.p1 = 2, .p2 = 3, .p5 = "x"}), "")
                << id.name << " " << number;
    for (int ability = text_ids::ability_first; ability <= text_ids::ability_last; ++ability)
        for (int form = 0; form < text_ids::ability_forms; ++form)
            EXPECT_NE(lang_get_ability(ability, form), "") << ability << " " << form;
    // A part that was missing or damaged would have left a record here.
    EXPECT_TRUE(bad_files().records().empty());
}

INSTANTIATE_TEST_SUITE_P(languages, catalogue, ::testing::Values("cz", "en"));

// The tests above look at numbers the program knows; this one also finds an extra entry that was
// added to one language and forgotten in the other.
TEST(catalogues, both_languages_number_the_same_texts) {
    capture_output log;
    module_folder folder;
    std::map<int, text_table> czech = read_catalogue(folder, "cz");
    std::map<int, text_table> english = read_catalogue(folder, "en");
    for (int part = 1; part < lang_module::part_count; ++part) {
        std::vector<std::uint32_t> cz_numbers, en_numbers;
        for (const auto& [number, text] : czech[part])
            cz_numbers.push_back(number);
        for (const auto& [number, text] : english[part])
            en_numbers.push_back(number);
        // Numbers alone are compared, since the texts differ by nature. A part that could not be
        // read was already reported by read_catalogue.
        EXPECT_EQ(cz_numbers, en_numbers) << "part " << part;
    }
}

}  // namespace
