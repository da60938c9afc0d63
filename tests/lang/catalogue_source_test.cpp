// The catalogue compiler's reading of its sources: texts, escapes, the character set, and
// errors that name the line.
#include "base/charset.h"
#include "lang/base_part.h"
#include "lang/module/lang_data_layout.h"
#include "tools/lang_compiler/catalogue.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using lang_module::module_part;

// Looks a text up without adding to the maps. The two marker strings make a failed comparison tell
// a missing part from a missing number.
std::string text_of(const catalogue& texts, int part, std::uint32_t number) {
    auto table = texts.parts.find(part);
    if (table == texts.parts.end())
        return "<no part>";
    auto text = table->second.find(number);
    return text == table->second.end() ? "<no text>" : text->second;
}

TEST(catalogue_source, texts_escapes_and_sections) {
    // Mixes the forms a source may take: decimal and hexadecimal numbers (0x10 is looked up as 16
    // below), LF and CRLF line ends, blank lines, and UTF-8 letters.
    const char* source =
        "# comment\n"
        "[module]\n"
        "library = lang_xx\n"
        "greeting = Ahoj\n"
        "\n"
        "[group 2]\n"
        "0 = Pokédex\n"
        "0x10 =   spaces trimmed   \n"
        "17 = \"  kept  \"\n"
        "18 = a\\tb\\nc \\\\ \\\" \\xE1 \\u00A0|\n"
        "19 = # not a comment {1} {5}\n"
        "[group 0x13]\r\n"
        "1 = řeč\r\n"
        "[types]\n"
        "1 = Normální\n"
        "[abilities]\n"
        "26 = Levitace | Levit. | Levitate\n"
        "[colours]\n"
        "0 = Červená\n";
    catalogue texts;
    std::vector<catalogue_error> errors;
    parse_catalogue(source, texts, errors);
    // The streamed message is evaluated only on failure, so `front()` is not called on an empty
    // list.
    ASSERT_TRUE(errors.empty()) << errors.front().line << ": " << errors.front().message;
    EXPECT_EQ(texts.library, "lang_xx");
    EXPECT_EQ(text_of(texts, module_part, 0), "Ahoj");
    // Texts are held in the program's own character set, not in UTF-8, so those with accented
    // letters are converted back before they are compared.
    EXPECT_EQ(charset_to_utf8(text_of(texts, 2, 0)), "Pokédex");
    EXPECT_EQ(text_of(texts, 2, 16), "spaces trimmed");
    EXPECT_EQ(text_of(texts, 2, 17), "  kept  ");
    EXPECT_EQ(text_of(texts, 2, 18), "a\tb\nc \\ \" \xE1 \xA0|");
    EXPECT_EQ(text_of(texts, 2, 19), "# not a comment {1} {5}");
    EXPECT_EQ(charset_to_utf8(text_of(texts, 0x13, 1)), "řeč");
    EXPECT_EQ(charset_to_utf8(text_of(texts, lang_module::type_part, 1)), "Normální");
    // One ability line fills three consecutive parts under the same number, in the order its forms
    // are written.
    EXPECT_EQ(text_of(texts, lang_module::ability_part, 26), "Levitace");
    EXPECT_EQ(text_of(texts, lang_module::ability_part + 1, 26), "Levit.");
    EXPECT_EQ(text_of(texts, lang_module::ability_part + 2, 26), "Levitate");
    EXPECT_EQ(charset_to_utf8(text_of(texts, lang_module::colour_part, 0)), "Červená");

    // The archive has a fixed number of parts however few sections the source fills; the first is
    // the BASE part, which carries the library name.
    std::vector<std::string> parts = catalogue_archive_parts(texts);
    ASSERT_EQ(parts.size(), static_cast<std::size_t>(lang_module::part_count));
    EXPECT_EQ(read_base_part(parts[0]).name, "lang_xx");
}

TEST(catalogue_source, errors_name_the_line) {
    // `line` counts from 1, with 0 for an error that belongs to no line. `message_start` is a
    // prefix, so the rest of a message may be reworded freely.
    struct bad_source {
        std::string source;
        int line;
        const char* message_start;
    };
    // Byte positions in messages count from 0 within the text, not the line: in "a" followed by a
    // bad character it is byte 1. The malformed UTF-8 covers a cut sequence (C3), overlong forms
    // (C1 81 for 'A', C0 80 for NUL) and a surrogate (ED A0 80). The source with a raw NUL gives
    // its length, 39, because a plain literal would end at the NUL. 0x100000000 is the first
    // number too large for 32 bits.
    const bad_source cases[] = {
        {"[module]\nlibrary = x\n[group 0x14]\n", 3, "unknown section"},
        {"[module]\nlibrary = x\n[group 0]\n", 3, "unknown section"},
        {"0 = text\n[module]\nlibrary = x\n", 1, "an entry before the first section"},
        {"[module]\nlibrary = x\n[group 1]\nno equals sign\n", 4, "expected `key = text`"},
        {"[module]\nlibrary = x\n[group 1]\nfive = 5\n", 4, "expected a number"},
        {"[module]\nlibrary = x\n[group 1]\n0x100000000 = big\n", 4, "expected a number"},
        {"[module]\nlibrary = x\n[group 1]\n1 = a\n1 = b\n", 5, "number 1 is defined twice"},
        {"[module]\nlibrary = x\n[group 1]\n1 = \"open\n", 4, "a quoted text must end"},
        {"[module]\nlibrary = x\n[group 1]\n1 = \\q\n", 4, "unknown escape"},
        {"[module]\nlibrary = x\n[group 1]\n1 = \\x4\n", 4, "\\x needs two"},
        {"[module]\nlibrary = x\n[group 1]\n1 = \\u20AG\n", 4, "\\u needs four"},
        {"[module]\nlibrary = x\n[group 1]\n1 = \\u2192\n", 4, "\\u2192 has no code"},
        {"[module]\nlibrary = x\n[group 1]\n1 = \xE2\x86\x92\n", 4, "character at byte 0"},
        {"[module]\nlibrary = x\n[group 1]\n1 = \xC3\n", 4, "character at byte 0"},
        {"[module]\nlibrary = x\n[group 1]\n1 = \xC1\x81\n", 4, "character at byte 0"},
        {"[module]\nlibrary = x\n[group 1]\n1 = a\xC0\x80" "b\n", 4, "character at byte 1"},
        {"[module]\nlibrary = x\n[group 1]\n1 = \xED\xA0\x80\n", 4, "character at byte 0"},
        {std::string("[module]\nlibrary = x\n[group 1]\n1 = a\0b\n", 39), 4, "character at byte 1"},
        {"[module]\nlibrary = x\n[group 1]\n1 = a\\x00b\n", 4, "\\x00 would end"},
        {"[module]\nlibrary = x\n[group 1]\n1 = a\\u0000b\n", 4, "\\u0000 would end"},
        {"[module]\nlibrary = x\n[group 1]\n1 = ends with \\\n", 4, "a backslash ends"},
        {"[module]\nlibrary = x\n[group 1]\n1 = {1?a\n", 4, "the brace at byte 0"},
        {"[module]\nlibrary = x\n[abilities]\n1 = a | b\n", 4, "an ability needs three forms"},
        {"[module]\nlibrary = ../x\n", 2, "the library's name must be"},
        {"[module]\nlibrary = x\nlibrary = y\n", 3, "library is named twice"},
        {"[module]\ncolour = red\n", 2, "unknown key colour"},
        {"[group 1]\n1 = a\n", 0, "no [module] section"},
    };
    for (const bad_source& c : cases) {
        catalogue texts;
        std::vector<catalogue_error> errors;
        parse_catalogue(c.source, texts, errors);
        ASSERT_FALSE(errors.empty()) << c.source;
        // Only the first error is compared; a source may report more after it.
        EXPECT_EQ(errors.front().line, c.line) << c.source;
        EXPECT_EQ(errors.front().message.rfind(c.message_start, 0), 0u) << c.source << " -> " << errors.front().message;
    }
}

TEST(catalogue_source, check_against_the_program_list) {
    catalogue texts;
    std::vector<catalogue_error> errors;
    // Parses cleanly but breaks the program's list in both directions: number 1 lacks the slot {1}
    // it must show, and number 5 shows {1}, which is never filled for it, beside the {5} it needs.
    parse_catalogue("[module]\nlibrary = x\n[group 9]\n1 = Level\n5 = {1} {5}\n", texts, errors);
    ASSERT_TRUE(errors.empty());
    // Adds its findings to the same list and carries on after the first, which is why one call can
    // serve the whole set of expectations below.
    check_catalogue(texts, errors);
    // True if some error begins with `start`; the order of the errors does not matter.
    auto has = [&](const std::string& start) {
        for (const catalogue_error& error : errors)
            if (error.message.rfind(start, 0) == 0)
                return true;
        return false;
    };
    EXPECT_TRUE(has("missing text (group 0x1, number 1) (window_title)"));
    EXPECT_TRUE(has("text (group 0x9, number 1) (evolution_level) must show slot 1"));
    EXPECT_TRUE(has("text (group 0x9, number 5) (evolution_stone) shows slot 1, which its caller does not fill"));
    // Number 5 does show slot 5, so its stray {1} must not also bring a complaint about the slot
    // that is there.
    EXPECT_FALSE(has("text (group 0x9, number 5) (evolution_stone) must show slot 5"));
    EXPECT_TRUE(has("missing type 17"));
    EXPECT_TRUE(has("missing other-language ability name 77"));
    EXPECT_TRUE(has("missing colour 0"));
}

TEST(lang_compiler, names_the_file_and_line_and_writes_nothing) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("lang-compiler-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "bad.txt") << "[module]\nlibrary = x\n[groups 2]\n";
    // Error output is joined to standard output because popen reads only the latter.
    std::string command = std::string(DUVI_LANG_COMPILER) + " --out '" + (folder / "out.pck").string() + "' '" +
                          (folder / "bad.txt").string() + "' 2>&1";
    std::string said;
    // Stays -1 if the pipe can't be opened. That passes the check for a non-zero status, but the
    // empty `said` then fails the search for the message.
    int status = -1;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe))
            said += buffer;
        // pclose waits for the compiler to end, so the check for the output file can't run too
        // early.
        status = pclose(pipe);
    }
    EXPECT_NE(status, 0);
    EXPECT_NE(said.find("bad.txt:3: unknown section [groups 2]"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(folder / "out.pck"));
    fs::remove_all(folder);
}

}  // namespace
