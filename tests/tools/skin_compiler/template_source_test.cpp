// Window and region templates: the exact record bytes, and sources the compiler refuses with
// their file, line and field.
#include "tools/skin_compiler/template_source.h"

#include "duvi/skin_record_writer.h"

#include "tools/skin_compiler/palette_builder.h"
#include "tools/skin_compiler/picture_script.h"
#include "tools/skin_compiler/text_renderer.h"

#include <gtest/gtest.h>

namespace {

// A model with a few pictures to refer to: a 16 x 16 key with a mask, a gauge bar and cap.
const char* pictures = R"(archive 2
picture key 16 16
  rrect 0 0 16 16 4 #303030
end
picture key_held 16 16
  rrect 0 0 16 16 4 #101010
end
picture bar 1 8
  fill #c03030
end
picture cap 4 8
  fill #e04040
end
palette 10 key key_held bar cap
image 11 key palette=10 mask=12
image 13 key_held palette=10 mask=12
mask 12 key
image 20 bar palette=10 mask=21
mask 21 bar
image 22 cap palette=10 mask=23
mask 23 cap
)";

// What one run leaves behind. The model collects the pictures, the finished parts and the errors
// of the steps; the sources hold the parsed templates between reading and compiling.
struct compiled {
    skin_model model;
    std::vector<template_source> sources;
};

// Runs the steps in the order they depend on: templates refer to pictures by name and take part
// numbers and sizes from them, so the pictures are read and encoded first. compile_templates runs
// even if reading the templates recorded errors, which lets a test see the messages of both steps.
// Template errors stay in c.model.errors for the caller to check; a failed ASSERT here would only
// leave this function and not the test.
void compile(compiled& c, const std::string& templates) {
    text_renderer fonts;
    ASSERT_TRUE(read_picture_script("p.pic", pictures, c.model, fonts));
    read_template_source("t.tpl", templates, c.model, c.sources);
    encode_pictures(c.model);
    compile_templates(c.sources, c.model);
}

std::string hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    // Unsigned, because a plain char may be negative from 0x80 up and the shift would then index
    // before the digits.
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Compares whole records as hex, so a field that moves or changes its width shows at once. Part 7
// holds the window template and part 3 the region, each a 32-byte header followed by records of 32
// bytes.
TEST(TemplateSource, RecordsHaveTheExactBytesOfTheFormat) {
    compiled c;
    compile(c, "template win 7 200 100 title=\"Hi\"\n"
               "button \"ICON\" up=key hover=key_held style=toggle+radio x=5 y=6 ali=corner attach\n"
               "label  \"dHP\" x=1 y=2 w=30 h=16 style=18 hidden\n"
               "gauge  \"gATK\" bar=bar cap=cap x=0 y=40 w=100\n"
               "region shape 3\n"
               "rrect \"EDGE\" x=0 y=0 w=200 h=100 rx=20 ry=30 op=subtract ali=right off\n");
    ASSERT_TRUE(c.model.errors.empty()) << c.model.errors[0].text();
    const std::string& t = c.model.archives[3].at(7).bytes;
    ASSERT_EQ(t.size(), 32u + 3 * 32);
    // Width 200 is 00c8 and height 100 is 0064, two bytes each with the high byte first. The title
    // then fills 16 bytes, padded with NUL, which makes the 20 bytes compared.
    EXPECT_EQ(hex(t.substr(12, 20)), "00c80064" + hex(std::string("Hi") + std::string(14, '\0')));
    // tpe 3, ali 9, opt 2; bf 2, bp 3 (toggle+radio), mf 11, mp 13, pf 11 (down defaults to up),
    // pp 12 (mask), lw 2, lh 10 (palette); x 5, y 6, w 16, h 16; "ICON".
    EXPECT_EQ(hex(t.substr(32, 32)), "00030902" "0002" "0003" "000b" "000d" "000b" "000c" "0002" "000a"
                                     "0005" "0006" "0010" "0010" "49434f4e");
    // A short id4 is padded with NUL: "dHP\0"; style 18 lands in bf.
    EXPECT_EQ(hex(t.substr(64, 32)), "00070001" "0012" "0000" "0000" "0000" "0000" "0000" "0000" "0000"
                                     "0001" "0002" "001e" "0010" "64485000");
    // Gauge: bp = cap width, pf/pp the bar, lw/lh the cap, mf/mp the palette, h the pieces'.
    EXPECT_EQ(hex(t.substr(96, 32)), "00090000" "0000" "0004" "0002" "000a" "0002" "0014" "0002" "0016"
                                     "0000" "0028" "0064" "0008" "6741544b");
    const std::string& r = c.model.archives[4].at(3).bytes;
    ASSERT_EQ(r.size(), 64u);
    // Laid out like the window records: ali 3 is right, opt 1 is off, and bf 4 carries the
    // subtract operation. The radii 20 and 30 go into lw and lh as 0014 and 001e, followed by x,
    // y, w 200, h 100 and "EDGE".
    EXPECT_EQ(hex(r.substr(32, 32)), "00ca0301" "0004" "0000" "0000" "0000" "0000" "0000" "0014" "001e"
                                     "0000" "0000" "00c8" "0064" "45444745");

    int w = 0, h = 0;
    std::string title;
    std::vector<skin_record> records;
    // Decoding a template and writing its first record again must give the same bytes, so reader
    // and writer agree on the layout.
    ASSERT_TRUE(decode_template(t, w, h, title, records));
    EXPECT_EQ(w, 200);
    EXPECT_EQ(title, "Hi");
    ASSERT_EQ(records.size(), 3u);
    std::string again;
    append_skin_record(again, records[0]);
    EXPECT_EQ(again, t.substr(32, 32));
}

TEST(TemplateSource, RefusesBadSourcesNamingFileLineAndField) {
    struct row {
        const char* source;
        const char* error;  // the start of the first message
    };
    // The limits in the messages come from the window's size plus 10: a 100 x 50 window allows x
    // up to 110 and h up to 60. The third row passes both limits on its own, but 95 + 20 is 115
    // and reaches past 110.
    const row rows[] = {
        {"template w 1 100 50\nfill \"F\" x=111 y=0 w=1 h=1\n", "t.tpl:2: x: 111 is above its limit 110"},
        {"template w 1 100 50\nfill \"F\" x=0 y=0 w=1 h=61\n", "t.tpl:2: h: 61 is above its limit 60"},
        {"template w 1 100 50\nfill \"F\" x=95 y=0 w=20 h=1\n", "t.tpl:2: x: the element reaches past"},
        {"template w 1 100 50\nspinner \"S\" x=0 y=0 w=1 h=1\n", "t.tpl:2: spinner: unknown element kind"},
        {"template w 1 100 50\nlabel \"L\" x=0 y=0 w=1 h=1 colour=red\n", "t.tpl:2: colour: unknown field of a label"},
        {"template w 1 100 50\npicture \"P\" image=nothing\n", "t.tpl:2: image: no image part shows a picture 'nothing'"},
        {"template w 1 100 50\nlabel \"TOOLONG\" x=0 y=0 w=1 h=1\n", "t.tpl:2: id4: 'TOOLONG' is not 1 to 4"},
        {"template w 1 100 50\nraw \"R\" tpe=300\n", "t.tpl:2: tpe: 300 is above its limit 255"},
        {"template w 1 100 50\nfill \"F\" x=0 y=0 w=1 h=1 bp=256\n", "t.tpl:2: bp: 256 is above its limit 255"},
        {"template w 0 100 50\n", "t.tpl:1: template: window template part 0 is never read"},
        {"template w 1 4001 50\n", "t.tpl:1: template: needs a name, a part 0..255, a width and a height 0..4000"},
        {"template w 1 10 10\ntemplate v 1 10 10\n", "t.tpl:2: template: ovuiwndf.pck part 1 is already defined at t.tpl:1"},
        {"template w 1 100 50\ncontainer \"C\" template=w x=0 y=0\n", "t.tpl:1: template: template 'w' contains itself"},
        {"template w 1 100 50\ngauge \"G\" bar=key cap=cap x=0 y=0 w=50\n", "t.tpl:2: bar: ovuiwpal.pck part 11 ('key') is 16 x 16, not 1 x 16"},
        {"region r 0\nrect \"A\" x=0 y=0 w=5 h=5 op=blend\n", "t.tpl:2: op: 'blend' is none of union"},
        {"fill \"F\" x=0\n", "t.tpl:1: fill: comes before any 'template' or 'region' line"},
    };
    for (const row& r : rows) {
        // A fresh model for each row: most rows define part 1, which would otherwise be reported
        // as already defined, and the first error has to belong to this row.
        compiled c;
        compile(c, r.source);
        ASSERT_FALSE(c.model.errors.empty()) << r.source;
        // rfind with position 0 matches only at the start, so this tests that the message begins
        // with r.error.
        EXPECT_EQ(c.model.errors[0].text().rfind(r.error, 0), 0u) << c.model.errors[0].text();
    }
}

// Each line after the first has one mistake. The whole list is compared, so a line must be neither
// skipped because of an earlier error nor cause a second message of its own, and the messages must
// come in line order.
TEST(TemplateSource, EveryBadLineIsReportedWhateverCameBefore) {
    compiled c;
    compile(c, "template w 1 100 50\n"
               "fill \"F\" x=0 y=0 w=1 h=61\n"
               "picture \"P\" x=0 y=0 w=1 h=1 colour=red\n"
               "button \"B\" up=key hover=key_held x=abc\n"
               "gauge \"G\" bar=bar x=0 y=0 w=50\n"
               "vscroll \"V\" first=key x=0 y=0 w=16 h=40\n"
               "list \"L\" x=0 y=0 w=10 h=10 colour=red\n");
    std::vector<std::string> errors;
    for (const source_error& e : c.model.errors)
        errors.push_back(e.text());
    EXPECT_EQ(errors, (std::vector<std::string>{"t.tpl:2: h: 61 is above its limit 60",
                                                "t.tpl:3: colour: unknown field of a picture",
                                                "t.tpl:4: x: 'abc' is not a number in 0..65535",
                                                "t.tpl:5: cap: a gauge needs bar and cap pictures",
                                                "t.tpl:6: middle: a scrollbar needs first, last and middle pictures",
                                                "t.tpl:7: colour: unknown field of a list"}));
}

TEST(TemplateSource, NestingDeeperThanTenLevelsIsRefused) {
    // Builds templates t1 to tN in which each contains the next. A container names a template
    // defined further down, so names can only be resolved once the whole source has been read.
    auto chain = [](int levels) {
        std::string s;
        for (int i = 1; i <= levels; ++i) {
            s += "template t" + std::to_string(i) + " " + std::to_string(i) + " 100 100\n";
            // The innermost template gets no container; it would name a template that does not
            // exist.
            if (i < levels)
                s += "container \"C\" template=t" + std::to_string(i + 1) + " x=0 y=0\n";
        }
        return s;
    };
    // Ten levels are the last depth allowed, eleven the first refused.
    compiled ten;
    compile(ten, chain(10));
    EXPECT_TRUE(ten.model.errors.empty());
    compiled eleven;
    compile(eleven, chain(11));
    ASSERT_FALSE(eleven.model.errors.empty());
    // The error stands at the outermost template. In this chain t2 nests only 10 levels, so t1
    // alone is over the limit.
    EXPECT_EQ(eleven.model.errors[0].text(), "t.tpl:1: template: template 't1' nests 11 levels; the toolkit builds at most 10");
}

}  // namespace
