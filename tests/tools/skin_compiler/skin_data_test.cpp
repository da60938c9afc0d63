// The skin archives of the program folder: every part the manifest lists opens through the
// product's reader with no bad-file report, and the Pokédex window's templates hold every
// control the window addresses.
#include "tools/skin_compiler/skin_build.h"
#include "tools/skin_compiler/template_source.h"

#include "archive/bad_file_registry.h"
#include "archive/pck_reader.h"
#include "tests/support/program_folder.h"
#include "tools/skin_compiler/source_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace {

// Opens the built skin archives through the archive reader and compares them with the manifest and
// with the controls that the windows need. The fixture enters the program folder before a test and
// leaves it afterwards. part() opens an archive when it is first asked for and fetches single
// parts; collect() uses it to walk a template and its nested templates into one flat map by
// element name. The manifest test works on raw part bytes, the window tests on that map.
class SkinData : public ::testing::Test {
protected:
    void SetUp() override {
        const char* folder = std::getenv("DUVI_PROGRAM_DIR");
        // getenv returns null for an unset variable, so this must come before the folder is used.
        // A fatal failure in SetUp also keeps the test body from running.
        ASSERT_NE(folder, nullptr) << "DUVI_PROGRAM_DIR names the built program folder";
        use_program_folder(folder);
    }
    void TearDown() override { leave_program_folder(); }

    const std::string* part(int file, int number) {
        // A new map entry starts as 0, which stands for "not open". Handles are therefore stored
        // plus one, so that the valid handle 0 is kept as 1. A result of -1 becomes 0 again: the
        // call returns null and the next one retries.
        int& handle = m_handles[file];
        if (handle == 0)
            handle = pck_open(ui_file_name(file), PCK_MODE_DEFLATED, 3) + 1;
        return handle > 0 ? pck_load_part(handle - 1, number, 3) : nullptr;
    }

    // Every element of a template and of the templates nested in it, by id4.
    void collect(int template_part, std::map<std::string, skin_record>& out, int depth = 1) {
        const std::string* bytes = part(3, template_part);
        // A fatal assertion leaves only this call of collect; the caller carries on with the
        // elements gathered so far.
        ASSERT_NE(bytes, nullptr) << "template " << template_part;
        int w = 0, h = 0;
        std::string title;
        std::vector<skin_record> records;
        ASSERT_TRUE(decode_template(*bytes, w, h, title, records));
        // Stops a template that contains itself, directly or through others, from recursing
        // without end. The outermost template counts as depth 1.
        ASSERT_LE(depth, 10);
        for (const skin_record& r : records) {
            // The name is four bytes with no promised terminator, so the length is given
            // explicitly.
            std::string id(r.id4, 4);
            // Shorter names are cut at their NUL, so "cHT" is found under three characters;
            // without a NUL, find returns npos and all four stay. If a name occurs twice, the
            // later element replaces the earlier one.
            out[id.substr(0, id.find('\0'))] = r;
            // For an element of type 2, bp is the part number of the nested template.
            if (r.tpe == 2)
                collect(r.bp, out, depth + 1);
        }
    }

private:
    std::map<int, int> m_handles;
};

TEST_F(SkinData, EveryPartOfTheManifestOpens) {
    std::ifstream in(std::string(DUVI_SKIN_SOURCE_DIR) + "/manifest.txt");
    ASSERT_TRUE(in);
    // The empty braces make a default iterator, which marks the end of the stream.
    std::string text((std::istreambuf_iterator<char>(in)), {});
    std::vector<source_line> lines;
    // split_source returns an error when it fails, so a false result means success.
    ASSERT_FALSE(split_source("manifest.txt", text, lines));
    int checked = 0;
    for (const source_line& line : lines) {
        int file = ui_archive_number(line.words[0]);
        ASSERT_NE(file, 0) << line.words[0];
        std::string range = line.words[1];
        // "0-3" splits at position 1 into first 0 and last 3; a single number such as "7" has no
        // dash and checks one part.
        std::size_t dash = range.find('-');
        int first = std::stoi(range.substr(0, dash));
        int last = dash == std::string::npos ? first : std::stoi(range.substr(dash + 1));
        for (int n = first; n <= last; ++n) {
            const std::string* bytes = part(file, n);
            ASSERT_NE(bytes, nullptr) << line.words[0] << " part " << n;
            EXPECT_FALSE(bytes->empty()) << line.words[0] << " part " << n;
            const std::string& kind = line.words[2];
            if (kind == "icon") {
                EXPECT_EQ(bytes->substr(0, 4), "\xA5ICO") << "icon " << n;
            }
            if (kind == "palette") {
                EXPECT_EQ(bytes->size(), 768u);
            }
            // The size is optional in a manifest line. Pictures and masks take one byte per pixel,
            // so "16x16" requires exactly 256 bytes.
            if ((kind == "picture" || kind == "mask") && line.words.size() > 3) {
                std::string size = line.words[3];
                std::size_t x = size.find('x');
                EXPECT_EQ(bytes->size(), std::stoul(size.substr(0, x)) * std::stoul(size.substr(x + 1)))
                    << line.words[0] << " part " << n;
            }
            ++checked;
        }
    }
    // Without this, a manifest holding no lines would pass with nothing tested.
    EXPECT_GT(checked, 0);
    EXPECT_EQ(max_bad_file_severity(), 0);
}

TEST_F(SkinData, EveryArchivePartInflates) {
    // "-ok" reads every part of every archive: unused numbers must be readable too.
    for (int file : {1, 2, 3, 4, 6, 7, 8}) {
        int handle = pck_open(ui_file_name(file), PCK_MODE_DEFLATED, 3);
        ASSERT_GE(handle, 0) << ui_file_name(file);
        int count = pck_part_count(handle, 3);
        // An unused number may load as an empty string, but it must not load as null.
        for (int n = 0; n < count; ++n)
            EXPECT_NE(pck_load_part(handle, n, 3), nullptr) << ui_file_name(file) << " " << n;
    }
    EXPECT_EQ(max_bad_file_severity(), 0);
}

TEST_F(SkinData, PokedexWindowHoldsEveryControlItAddresses) {
    std::map<std::string, skin_record> elements;
    // Part 1 of the template archive is the window's outermost template; nested ones are reached
    // from it.
    collect(1, elements);
    // What the window sends notifications to, and the kind of element each must be.
    std::map<std::string, int> wanted = {
        {"LIST", 8}, {"LST|", 5}, {"LST-", 6}, {"LST^", 3}, {"LSTv", 3}, {"LST<", 3}, {"LST>", 3}, {"LST~", 3},
        {"LSTX", 3}, {"SBAR", 7}, {"WRDX", 7}, {"CAPT", 7}, {"ICON", 3}, {"MINI", 3}, {"XBTN", 3}, {"SIZE", 4},
        {"RGHT", 2}, {"DATA", 2}, {"DXRX", 3}, {"dPIC", 1}, {"TpCt", 0}, {"TpCb", 0}, {"TpCl", 0}, {"TpCr", 0},
        {"TpCg", 0}, {"TpC|", 0}, {"TpC-", 0}, {"TpC~", 3}, {"DRAW", 0}, {"STV~", 3}, {"BRD~", 3}, {"BRDS", 3},
        {"Ver:", 7}, {"(ver", 7}, {"cEGG", 7}, {"-STA", 7}, {"-SPC", 7}, {"dSPC", 7}, {"sSPC", 9}, {"cSPC", 7}};
    // Nine tabs, 0 to 8: each has a button of type 3 and a nested template of type 2 as its page.
    for (char n = '0'; n <= '8'; ++n) {
        wanted[std::string("DXR") + n] = 3;
        wanted[std::string("DCN") + n] = 2;
    }
    for (const char* list : {"LstM", "LstE", "LstT"})
        wanted[list] = 8;
    // Each stem gains one more character, so "LsM" yields "LsM|", "LsM-", "LsM^" and so on, within
    // the four bytes a name may have.
    for (const char* stem : {"LsM", "LsE", "LsT"}) {
        wanted[std::string(stem) + "|"] = 5;
        wanted[std::string(stem) + "-"] = 6;
        for (const char* key : {"^", "v", "<", ">", "~", "X"})
            wanted[std::string(stem) + key] = 3;
    }
    for (const char* label : {"dNME", "dDEX", "dTP1", "dTP2", "dBR1", "dBR2", "dAB1", "dAB2", "dGEN", "dHTM", "dHTU",
                              "dWTM", "dWTU", "dCOL", "dEXP", "dCTC", "dCTc", "cTP1", "cBRG", "cAB1", "cSTA", "cGEN",
                              "cHT", "cWT", "cCOL", "cEXP", "cCTC", "cSTb", "cSTv", "cST^", "cSTc"})
        wanted[label] = 7;
    for (const char* stat : {"HP", "ATK", "DEF", "SPD", "SAT", "SDE"}) {
        for (const char* prefix : {"d", "v", "^", "c"})
            wanted[prefix + std::string(stat)] = 7;
        wanted["g" + std::string(stat)] = 9;
        wanted["s" + std::string(stat)] = 9;
    }
    for (char c : std::string("ABCDEF01234")) {
        wanted[std::string("CM~") + c] = 3;
        wanted[std::string("CMo") + c] = 7;
    }
    for (const auto& [id, type] : wanted) {
        auto found = elements.find(id);
        // Fatal, because the checks below read through the iterator.
        ASSERT_NE(found, elements.end()) << "no element \"" << id << "\"";
        EXPECT_EQ(found->second.tpe, type) << id;
        // Bit 2 of opt marks an element as attached to the window.
        EXPECT_TRUE(found->second.opt & 2) << id << " is not attached to the window";
    }
    // The evolution view's container is exactly as large as its background picture.
    EXPECT_EQ(elements["DCN2"].w, 430);
    // Indexing the map would create a blank record for a missing name, but the loop above has
    // already proved that this one exists.
    EXPECT_EQ(elements["DCN2"].h, 381);
    // For this button bp holds flags, not a part number as it does for nested templates.
    EXPECT_EQ(elements["DXR0"].bp & 8, 8) << "the first tab starts pressed";
}

TEST_F(SkinData, EvolutionMemberAndStartWindowExist) {
    std::map<std::string, skin_record> member, start;
    collect(23, member);
    for (const char* id : {"ePIC", "eNAM", "GRAY"}) {
        // Must come before the indexing below, which would quietly insert a missing element.
        ASSERT_TRUE(member.count(id)) << id;
        EXPECT_TRUE(member[id].opt & 2) << id;
    }
    collect(22, start);
    EXPECT_FALSE(start.empty());
}

}  // namespace
