// The font loader, its traces and fallbacks, text measuring with kerning, and drawing.
#include "tests/duvi/duvi_test_support.h"

#include "base/settings.h"
#include "duvi/font.h"
#include "duvi/ui_data.h"
#include "tests/support/capture_output.h"
#include "tests/support/temp_folder.h"

namespace {

// A font image: one separator column before each glyph and one after the last; each glyph
// is a list of column masks (bit k = ink in row k from the top).
std::string font_image(const std::vector<std::vector<std::uint16_t>>& glyphs) {
    std::vector<std::uint16_t> columns;
    std::vector<bool> separator;
    for (const auto& g : glyphs) {
        columns.push_back(0);
        separator.push_back(true);
        for (std::uint16_t c : g) {
            columns.push_back(c);
            separator.push_back(false);
        }
    }
    columns.push_back(0);
    separator.push_back(true);
    std::size_t line = columns.size();
    std::string image(17 * line, '\x01');
    for (std::size_t c = 0; c < line; ++c) {
        image[c] = separator[c] ? '\x01' : '\0';
        for (int k = 0; k < 16; ++k)
            if (columns[c] >> k & 1)
                image[(k + 1) * line + c] = '\0';
    }
    return image;
}

TEST(font, marker_row_splits_glyphs_and_rows_become_column_masks) {
    // Marker row paper, ink, ink, paper, ink, paper; ink in row 1 (bit 0) of the second
    // column and in row 16 (bit 15) of the fifth.
    std::string image(17 * 6, '\x01');
    for (int c : {1, 2, 4})
        image[c] = '\0';
    image[1 * 6 + 2] = '\0';
    image[16 * 6 + 4] = '\0';
    capture_output out;
    font_set font;
    font.load(&image, nullptr);
    EXPECT_EQ(font.glyph(0).width, 2);
    EXPECT_EQ(font.glyph(0).column(0), 0);
    EXPECT_EQ(font.glyph(0).column(1), 0x0001);
    EXPECT_EQ(font.glyph(1).width, 1);
    EXPECT_EQ(font.glyph(1).column(0), 0x8000);
    EXPECT_EQ(font.glyph(1).columns, std::string("\x80\x00", 2));
    for (int c = 2; c < 256; ++c)
        ASSERT_EQ(font.glyph(static_cast<unsigned char>(c)).width, 0) << c;
    EXPECT_EQ(out.printed, "---FONT: Font was loaded.\n---FONT: Can't load kerns - file unavailable!\n");
}

TEST(font, a_glyph_still_open_at_the_end_keeps_its_columns_and_extra_runs_are_ignored) {
    std::string image(17 * 4, '\x01');
    image[1] = image[2] = image[3] = '\0';  // the last glyph never closes
    font_set font;
    capture_output out;
    font.load(&image, nullptr);
    EXPECT_EQ(font.glyph(0).width, 3);

    std::vector<std::vector<std::uint16_t>> many(300, {0x0001});
    std::string big = font_image(many);
    font_set full;
    full.load(&big, nullptr);
    EXPECT_EQ(full.glyph(255).width, 1);
}

TEST(font, loading_traces_the_lengths_with_verbose_logging) {
    struct trace_case {
        std::size_t length;
        const char* line_text;
    };
    const trace_case cases[] = {{34, "---FONT: The length of one line is 2, with a 0 error.\n"},
                                {40, "---FONT: The length of one line is 2, with a 6 error.\n"}};
    run_settings saved = settings;
    settings.verbose = true;
    for (const auto& c : cases) {
        capture_output out;
        std::string image(c.length, '\x01');
        font_set font;
        font.load(&image, nullptr);
        EXPECT_NE(out.printed.find(c.line_text), std::string::npos) << out.printed;
        EXPECT_NE(out.printed.find("---FONT: The length is " + std::to_string(c.length) + ".\n"), std::string::npos);
    }
    settings = saved;
}

TEST(font, the_log_file_channel_gets_the_column_trace) {
    run_settings saved = settings;
    settings.output_mode = 4;
    capture_output out;
    std::string image(17 * 3, '\x01');
    image[1] = '\0';
    image[1 * 3 + 1] = '\0';  // ink in the glyph's top row
    font_set font;
    font.load(&image, nullptr);
    settings = saved;
    EXPECT_NE(out.printed.find("Column 0000, symbol  0 (Space):In space\n"), std::string::npos);
    EXPECT_NE(out.printed.find("Column 0001, symbol  0 (Space):->Data.\n"
                               "Column 0001, symbol  0 (Data) :In data: {...............#}; w<-1\n"
                               "Column 0002, symbol  0 (Data) :->Space.\n"),
              std::string::npos)
        << out.printed;
}

TEST(font, short_parts_are_skipped_silently) {
    capture_output out;
    std::string tiny(31, '\0');
    font_set font;
    font.load(&tiny, &tiny);
    EXPECT_EQ(out.printed, "");
    EXPECT_EQ(font.glyph(0).width, 0);
    EXPECT_EQ(font.glyph(0).kern_before[0], 2);
    EXPECT_TRUE(font.loaded());
}

TEST(font, widths_and_kerning_measure_a_text) {
    std::vector<std::vector<std::uint16_t>> glyphs(256, std::vector<std::uint16_t>{0x00FF});
    glyphs['a'] = {1, 1, 1};
    glyphs['b'] = {1, 1, 1, 1, 1};
    glyphs['c'] = {0, 0};  // all-paper columns still count
    std::string image = font_image(glyphs);
    font_set font;
    capture_output out;
    font.load(&image, nullptr);
    EXPECT_EQ(text_width(font, ""), 0);
    EXPECT_EQ(text_width(font, "a"), 3);
    EXPECT_EQ(text_width(font, "ab"), 3 + 5 + 2);
    EXPECT_EQ(text_width(font, "cc"), 2 + 2 + 2);

    // Table A gives kern_before of glyph s after p at s * 256 + p, table B kern_after.
    std::string kerns(2 * 65536, '\0');
    kerns['b' * 256 + 'a'] = static_cast<char>(-1);
    kerns[65536 + 'b' * 256 + 'a'] = 4;
    font.load(nullptr, &kerns);
    EXPECT_EQ(text_width(font, "ab"), 3 + 5 - 1 + 4);
    EXPECT_EQ(text_width(font, "ba"), 5 + 3 + 0);
    EXPECT_EQ(text_width(font, "aa"), 6);

    // A kerning part of one table sets every kern_before and leaves kern_after alone.
    font_set half;
    std::string table_a(65536, '\x03');
    half.load(&image, &table_a);
    EXPECT_EQ(half.glyph('x').kern_before['y'], 3);
    EXPECT_EQ(half.glyph('x').kern_after['y'], 0);

    // A part that ends inside a glyph's row of table B: that row up to its end, nothing after.
    font_set cut;
    std::string broken(65536 + 'b' * 256 + 10, '\x05');
    broken[65536 + 'b' * 256 + 9] = static_cast<char>(-7);
    cut.load(&image, &broken);
    EXPECT_EQ(cut.glyph(255).kern_before[255], 5);
    EXPECT_EQ(cut.glyph('a').kern_after[200], 5);
    EXPECT_EQ(cut.glyph('b').kern_after[9], -7);
    EXPECT_EQ(cut.glyph('b').kern_after[10], 0);
    EXPECT_EQ(cut.glyph('c').kern_after[0], 0);
}

TEST(font, drawing_paints_through_the_clip_and_returns_the_measured_width) {
    // Every code needs a glyph of at least one column, or the later ones would move down.
    std::vector<std::vector<std::uint16_t>> glyphs(256, std::vector<std::uint16_t>{0});
    glyphs['I'] = {0xFFFF};  // a full column
    glyphs['-'] = {0x0100, 0x0100, 0x0100};  // row 8
    glyphs[' '] = {0, 0};
    std::string image = font_image(glyphs);
    font_set font;
    capture_output out;
    font.load(&image, nullptr);
    bitmap target(20, 20);
    int width = draw_text(target, {0, 0, 20, 20}, 2, 1, "I-I", {255, 0, 0}, font);
    EXPECT_EQ(width, text_width(font, "I-I"));
    EXPECT_EQ(width, 1 + 2 + 3 + 2 + 1);
    EXPECT_EQ(target.pixel(2, 1), 0xff0000u);
    EXPECT_EQ(target.pixel(2, 16), 0xff0000u);
    EXPECT_EQ(target.pixel(2, 17), 0u);
    EXPECT_EQ(target.pixel(5, 9), 0xff0000u);  // '-' starts at 2 + 1 + 2, row 1 + 8
    EXPECT_EQ(target.pixel(5, 8), 0u);
    EXPECT_EQ(target.pixel(10, 5), 0xff0000u);

    // Past the clip nothing is painted but the width is the same; the clip is also kept
    // inside the target.
    bitmap small(20, 20);
    EXPECT_EQ(draw_text(small, {0, 0, 4, 10}, 2, 1, "I-I", {0, 255, 0}, font), width);
    EXPECT_EQ(small.pixel(2, 9), 0xff00u);
    EXPECT_EQ(small.pixel(2, 10), 0u);
    EXPECT_EQ(small.pixel(10, 5), 0u);
    EXPECT_EQ(draw_text(small, {-50, -50, 500, 500}, 15, 10, "I-I-I", {0, 0, 255}, font),
              text_width(font, "I-I-I"));
}

class font_archive_test : public headless_test {
protected:
    temp_folder folder;
};

TEST_F(font_archive_test, without_the_archive_the_stand_in_reads_as_no_glyphs_and_texts_are_empty) {
    capture_output out;
    font_set* font = font_get(0);
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->loaded());
    // The stand-in's marker row is all paper, so no glyph is read; its bytes fill the first
    // kerning entries of glyph 0 only.
    EXPECT_NE(out.printed.find("---FONT: Font was loaded.\n"), std::string::npos);
    EXPECT_NE(out.printed.find("---FONT: Kerns were loaded.\n"), std::string::npos);
    for (int c = 0; c < 256; ++c)
        ASSERT_EQ(font->glyph(static_cast<unsigned char>(c)).width, 0);
    EXPECT_EQ(text_width("ab"), 2);
    EXPECT_EQ(font_get(1), nullptr);
    EXPECT_EQ(font_get(0), font);  // loaded once per run
}

TEST_F(font_archive_test, missing_parts_print_both_lines_and_text_is_empty) {
    folder.write_archive("ovuifont.pck", {std::string(40, '\x01')});  // part 0 only, all paper
    capture_output out;
    font_set* font = font_get(0);
    // The archive reader reports the missing part first.
    EXPECT_NE(out.printed.find("---FONT: Font was loaded.\n---FONT: Can't load kerns - file unavailable!\n"),
              std::string::npos)
        << out.printed;
    EXPECT_EQ(text_width("ab"), 2);
    bitmap target(10, 10);
    EXPECT_EQ(draw_text(target, {0, 0, 10, 10}, 0, 0, "ab", {255, 255, 255}), 2);
    EXPECT_EQ(font->glyph('a').width, 0);
}

}  // namespace
