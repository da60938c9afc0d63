// Template containers built from hand-made templates: lengths, limits, options, nesting and
// its depth check, the element types, the developer switch and the notifications.
#include "duvi/tw_template.h"
#include "ovui/skin_elements.h"
#include "ovui/tw_button.h"
#include "ovui/tw_fill.h"
#include "ovui/tw_gauge.h"
#include "ovui/tw_label.h"
#include "ovui/tw_mover.h"
#include "ovui/tw_ovback.h"
#include "ovui/tw_scrollbar.h"
#include "tests/duvi/skin_test_support.h"
#include "tests/duvi/template_bytes.h"

#include "base/settings.h"

namespace {

// Builds tw_template containers from bytes made in memory or from archive parts the test has just
// written, then checks the resulting children, their rectangles and the log. Tests of a single
// part go through build(), while tests of nesting and of absent parts write file 3 first, because
// constructing a container by file and part number is what loads it. Controls whose record asks
// for it are registered in the array `ca`, and the tests then reach them by id with array2control.
class template_test : public skin_test {
protected:
    // Builds `bytes` into a fresh container with the array `ca`.
    std::unique_ptr<tw_template> build(const std::string& bytes, int depth = 0) {
        auto t = std::make_unique<tw_template>();
        t->build_from_template(bytes_of(bytes), static_cast<int>(bytes.size()), depth, &ca);
        return t;
    }
    // Counts the slots that hold a window, not size(), so an empty slot in the child list does not
    // pass for a built element.
    int child_count(tw_container& c) {
        int n = 0;
        for (int i = 0; i < c.children().size(); ++i)
            n += c.children().get(i) != nullptr;
        return n;
    }

    // Handed to the containers by pointer. The tests keep their containers as locals, so the array
    // outlives them and attached controls can still be detached on destruction.
    recording_array ca;
};

record_fields fill_at(int x, int y, int w, int h, const char* id = "FILL", int opt = 0) {
    return {.tpe = 1, .opt = opt, .x = x, .y = y, .w = w, .h = h, .id4 = id};
}

TEST_F(template_test, a_part_holds_whole_records_only) {
    std::string one = template_bytes(120, 80, {fill_at(1, 2, 3, 4)});
    // A header takes 32 bytes and a record another 32, so one record makes a part of 64. Cut to
    // 63, the record is one byte short and is dropped, yet the header still sizes the container to
    // 120 x 80.
    auto empty = build(one.substr(0, 63));
    EXPECT_EQ(empty->rect(), (tw_rect{0, 0, 120, 80}));
    EXPECT_EQ(child_count(*empty), 0);
    auto full = build(one);
    ASSERT_EQ(child_count(*full), 1);
    triwindow* fill = full->children().get(0);
    EXPECT_EQ(fill->rect(), (tw_rect{1, 2, 3, 4}));
    EXPECT_STREQ(fill->id(), "FILL");
    EXPECT_NE(dynamic_cast<tw_fill*>(fill), nullptr);
}

TEST_F(template_test, builds_elements_through_the_installed_table_only) {
    const std::string bytes = template_bytes(120, 80, {fill_at(1, 2, 3, 4)});
    set_template_elements(nullptr);
    EXPECT_EQ(child_count(*build(bytes)), 0) << "no table, no elements";

    // A table of the caller's own: type 1 builds a plain window.
    template_element_table own{};
    // The factory ignores the record, yet the window ends up at (1, 2, 3, 4) with the checks
    // below: placing an element is the work of the template code, not of the table entry.
    own[1] = [](const skin_record& r, const element_context&) -> std::unique_ptr<triwindow> {
        return std::make_unique<triwindow>();
    };
    set_template_elements(&own);
    auto t = build(bytes);
    ASSERT_EQ(child_count(*t), 1);
    EXPECT_EQ(dynamic_cast<tw_fill*>(t->children().get(0)), nullptr);
    EXPECT_EQ(t->children().get(0)->rect(), (tw_rect{1, 2, 3, 4}));

    // Puts the standard elements back. The same bytes now give a tw_fill again, which shows that
    // the type number means only what the installed table makes of it.
    install_skin_elements();
    EXPECT_NE(dynamic_cast<tw_fill*>(build(bytes)->children().get(0)), nullptr);
}

TEST_F(template_test, records_beyond_the_limits_are_skipped_and_the_rest_built) {
    // A position may lie up to 10 beyond the size in the header: in a width of 100, x 110 is built
    // and 111 is not, and y 60 still passes in a height of 50. OUT2 fails because 256 does not fit
    // the range of mf, and OUT3 because lw is above 4000.
    std::string bytes = template_bytes(100, 50,
                                       {fill_at(110, 0, 5, 5, "EDGE"), fill_at(111, 0, 5, 5, "OUT1"),
                                        {.tpe = 1, .mf = 256, .id4 = "OUT2"}, {.tpe = 0, .lw = 4001, .id4 = "OUT3"},
                                        fill_at(0, 60, 5, 5, "EDGY")});
    auto t = build(bytes);
    // A bad record costs only itself. EDGY stands last, after three rejected ones, and still
    // becomes the second child, so the indices count built elements and not records.
    ASSERT_EQ(child_count(*t), 2);
    EXPECT_STREQ(t->children().get(0)->id(), "EDGE");
    EXPECT_STREQ(t->children().get(1)->id(), "EDGY");
    EXPECT_NE(m_log.printed.find("Template: Check failed!\n"), std::string::npos);
}

TEST_F(template_test, a_header_above_4000_builds_nothing) {
    // The width is one above the limit. The record in the part is valid by itself, so the missing
    // child shows that a refused header stops the whole build, and the rectangle stays as it was
    // in a fresh container.
    auto t = build(template_bytes(4001, 10, {fill_at(0, 0, 5, 5)}));
    EXPECT_EQ(child_count(*t), 0);
    EXPECT_EQ(t->rect(), (tw_rect{}));
    EXPECT_NE(m_log.printed.find("Check failed!\n"), std::string::npos);
}

TEST_F(template_test, options_hide_and_attach) {
    // The option value is a set of bits: 1 starts the element hidden, 2 attaches it to the array,
    // and 3 does both.
    auto t = build(template_bytes(100, 100,
                                  {fill_at(0, 0, 5, 5, "PLAN", 0), fill_at(0, 0, 5, 5, "HIDE", 1),
                                   fill_at(0, 0, 5, 5, "ATTA", 2), fill_at(0, 0, 5, 5, "BOTH", 3)}));
    ASSERT_EQ(child_count(*t), 4);
    EXPECT_TRUE(t->children().get(0)->visible());
    EXPECT_FALSE(t->children().get(1)->visible());
    EXPECT_TRUE(t->children().get(2)->visible());
    EXPECT_FALSE(t->children().get(3)->visible());
    // PLAN exists as a child but was not attached, so the array answers -1 for its id. ATTA is
    // attached and answers 0, and the change is visible on the child itself.
    EXPECT_EQ(ca.array2control("PLAN", NOTIFY_TYPE_HIDE, 0, 0, 0, nullptr), -1);
    EXPECT_EQ(ca.array2control("ATTA", NOTIFY_TYPE_HIDE, 0, 0, 0, nullptr), 0);
    EXPECT_FALSE(t->children().get(2)->visible());
    // Being hidden does not keep a control from being attached, otherwise nothing could show it
    // again by its id.
    EXPECT_EQ(ca.array2control("BOTH", NOTIFY_TYPE_SHOW, 0, 0, 0, nullptr), 0);
    EXPECT_TRUE(t->children().get(3)->visible());
}

TEST_F(template_test, every_element_type_builds_its_control) {
    // Twelve records, of which the last two have types with no element. The field values within a
    // record differ where possible, so that a check can tell which field reached which property of
    // the control.
    std::string bytes = template_bytes(
        200, 200,
        {{.tpe = 0, .ali = 5, .bf = 1, .bp = 2, .mf = 0, .mp = 3, .pf = 1, .pp = 4, .lw = 8, .lh = 9, .w = 20, .h = 20,
          .id4 = "PICT"},
         {.tpe = 1, .mf = 0, .mp = 3, .pf = 0xFF, .w = 5, .h = 5, .id4 = "FILL"},
         {.tpe = 3, .bf = 1, .bp = 0x009, .mf = 1, .mp = 2, .pf = 3, .pp = 4, .lw = 0, .lh = 0, .w = 30, .h = 12,
          .id4 = "BUTN"},
         {.tpe = 4, .bf = 0, .w = 200, .h = 20, .id4 = "MOVE"},
         {.tpe = 4, .ali = 9, .bf = 1, .x = 190, .y = 190, .w = 10, .h = 10, .id4 = "SIZE"},
         {.tpe = 5, .bf = 1, .bp = 10, .mf = 6, .mp = 20, .pf = 6, .pp = 30, .w = 16, .h = 100, .id4 = "VBAR"},
         {.tpe = 6, .bf = 1, .bp = 10, .mf = 6, .mp = 20, .pf = 6, .pp = 30, .w = 100, .h = 16, .id4 = "HBAR"},
         {.tpe = 7, .bf = 0x12, .w = 50, .h = 16, .id4 = "TEXT"},
         {.tpe = 9, .bp = 10, .mf = 0, .mp = 5, .pf = 1, .pp = 40, .lw = 1, .lh = 50, .w = 110, .h = 8, .id4 = "GAUG"},
         {.tpe = 8, .id4 = "LIST"},
         {.tpe = 10, .id4 = "TEN!"},
         {.tpe = 255, .id4 = "BIG!"}});
    auto t = build(bytes);
    ASSERT_EQ(child_count(*t), 10);
    auto* picture = dynamic_cast<tw_ovback*>(t->children().get(0));
    ASSERT_NE(picture, nullptr);
    // For a picture ali becomes the anchor, lw and lh the picture size, bf and bp the file and
    // part, mp the palette part and pp the mask part.
    EXPECT_EQ(picture->anchor(), 5);
    EXPECT_EQ(picture->pic_w(), 8);
    EXPECT_EQ(picture->pic_h(), 9);
    EXPECT_EQ(picture->file(), 1);
    EXPECT_EQ(picture->part(), 2);
    EXPECT_EQ(picture->pal_part(), 3);
    EXPECT_EQ(picture->mask_part(), 4);
    auto* fill = dynamic_cast<tw_fill*>(t->children().get(1));
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->shade(), -1);  // 0xFF as a signed byte
    auto* button = dynamic_cast<tw_button*>(t->children().get(2));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->state(), BUTTON_STATE_DOWN);  // style 0x008: starts latched
    EXPECT_EQ(button->style(), 0x009u);
    // A button is made of two pictures, one in each look. Here bp is the style instead of a part,
    // so the parts come from other fields: mf gives the up picture (1), pf the down picture (3)
    // and pp the mask (4). The up picture fills the button from its own origin, hence 0, 0, 30,
    // 12.
    auto* up = dynamic_cast<tw_ovback*>(button->look_up().children().get(0));
    auto* down = dynamic_cast<tw_ovback*>(button->look_down().children().get(0));
    ASSERT_TRUE(up && down);
    EXPECT_EQ(up->part(), 1);
    EXPECT_EQ(down->part(), 3);
    EXPECT_EQ(up->mask_part(), 4);
    EXPECT_EQ(up->rect(), (tw_rect{0, 0, 30, 12}));
    // Type 4 gives a tw_mover in both cases; the record with bf 1 and ali 9 is the one that
    // becomes a sizer.
    EXPECT_FALSE(dynamic_cast<tw_mover*>(t->children().get(3))->sizer());
    EXPECT_TRUE(dynamic_cast<tw_mover*>(t->children().get(4))->sizer());
    auto* vbar = dynamic_cast<tw_scrollbar*>(t->children().get(5));
    auto* hbar = dynamic_cast<tw_scrollbar*>(t->children().get(6));
    ASSERT_TRUE(vbar && hbar);
    EXPECT_FALSE(vbar->horizontal());
    EXPECT_TRUE(hbar->horizontal());
    EXPECT_EQ(vbar->max(), 100);
    EXPECT_EQ(vbar->thumb(), 25);
    EXPECT_EQ(vbar->value(), 50);
    auto* label = dynamic_cast<tw_label*>(t->children().get(7));
    ASSERT_NE(label, nullptr);
    // The record has no text field, so a new label shows its id until it is told otherwise.
    EXPECT_EQ(label->text(), "TEXT");
    EXPECT_EQ(label->style(), 0x12);
    auto* gauge = dynamic_cast<tw_gauge*>(t->children().get(8));
    ASSERT_NE(gauge, nullptr);
    // The cap width matches bp and the value matches lh.
    EXPECT_EQ(gauge->cap_w(), 10);
    EXPECT_EQ(gauge->value(), 50);
    EXPECT_STREQ(t->children().get(9)->id(), "LIST");
    // Types 10 and 255 build nothing.
    EXPECT_NE(m_log.printed.find("Template: Not loaded!\nTemplate: Not loaded!\n"), std::string::npos);
}

TEST_F(template_test, nested_templates_keep_their_own_size_and_nest_ten_deep) {
    // Part n holds one nested container of part n + 1; part 20 is a 50 x 20 leaf.
    std::vector<std::string> parts(21);
    // Part 0 stays empty, since the chain starts at part 1. The nested record asks for 300 x 300
    // throughout, which makes a size taken from the record easy to tell from one taken from the
    // nested part.
    for (int n = 1; n < 20; ++n)
        parts[static_cast<std::size_t>(n)] =
            template_bytes(300, 300, {{.tpe = 2, .bf = 3, .bp = n + 1, .x = 7, .y = 9, .w = 300, .h = 300, .id4 = "NEST"}});
    parts[20] = template_bytes(50, 20, {fill_at(0, 0, 5, 5)});
    write_ui_archive(3, parts);

    // Starts at part 19, so only one level lies below it. The leaf takes its position (7, 9) from
    // the record and its size 50 x 20 from the header of part 20, not the 300 x 300 of the record.
    tw_template leaf_holder(3, 19, 0, &ca);
    triwindow* leaf = leaf_holder.children().get(0);
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->rect(), (tw_rect{7, 9, 50, 20}));

    tw_template root(3, 1, 0, &ca);
    int levels = 1;
    tw_container* level = &root;
    // Walks down the first children and counts the levels that have something in them, the root
    // being level 1. The walk stops at the first container without children, so `level` is left at
    // the tenth, whose child is the refused eleventh. Part 20 is never reached.
    while (auto* next = dynamic_cast<tw_container*>(level->children().get(0))) {
        if (next->children().size() == 0)
            break;
        ++levels;
        level = next;
    }
    EXPECT_EQ(levels, 10);
    // The eleventh level exists but is empty.
    EXPECT_NE(level->children().get(0), nullptr);
    EXPECT_NE(m_log.printed.find("Template Container Recurse Check failed!\n"), std::string::npos);
}

// The elements of a built tree, its nested containers' included.
int tree_elements(const tw_container& container) {
    // The container passed in is not counted itself, only what lies below it.
    int count = 0;
    for (int i = 0; i < container.children().size(); ++i) {
        ++count;
        if (auto* nested = dynamic_cast<const tw_container*>(container.children().get(i)))
            count += tree_elements(*nested);
    }
    return count;
}

TEST_F(template_test, a_template_nesting_itself_stops_at_the_element_limit) {
    // Three nested containers of the template itself: ten levels would be 3^10 containers.
    write_ui_archive(3, {"", template_bytes(40, 40,
                                            {{.tpe = 2, .bf = 3, .bp = 1, .w = 40, .h = 40, .id4 = "NST1"},
                                             {.tpe = 2, .bf = 3, .bp = 1, .w = 40, .h = 40, .id4 = "NST2"},
                                             {.tpe = 2, .bf = 3, .bp = 1, .w = 40, .h = 40, .id4 = "NST3"}})});
    {
        // The inner block destroys this tree before the log is cleared and the second one is
        // built.
        tw_template root(3, 1, 0, &ca);
        const int built = tree_elements(root);
        EXPECT_LE(built, template_max_elements);
        // The upper bound alone would also hold for a build that stopped far too early. The lower
        // one shows that the tree really grew towards the limit before it was cut off.
        EXPECT_GT(built, template_max_elements / 2);
        EXPECT_NE(m_log.printed.find("Template: Too many elements, the rest is not loaded!\n"), std::string::npos);
    }
    // Each build of a root counts afresh.
    m_log.printed.clear();
    // If the count were carried over from the first root, this build would start at the limit and
    // stay almost empty.
    tw_template again(3, 1, 0, &ca);
    EXPECT_GT(tree_elements(again), template_max_elements / 2);
}

TEST_F(template_test, verbose_build_logs_each_record) {
    settings.verbose = true;
    auto t = build(template_bytes(100, 100, {fill_at(1, 2, 3, 4, "AB"), {.tpe = 12, .id4 = "XXXX"}}));
    EXPECT_NE(m_log.printed.find("Loading Template Container. Recurse Check=1.\n"), std::string::npos);
    // The short id is padded to four characters and the coordinates are printed with three digits,
    // so the whole line can be searched for as one string.
    const std::size_t line = m_log.printed.find("Template: AB  , tpe01 ali00 opt00 bf00 bp00 mf00 mp00 pf00 pp00 "
                                                "lw000 lh000 x001 y002 w003 h004 ");
    ASSERT_NE(line, std::string::npos);
    // The construction traces of the element come between the record and its result.
    EXPECT_NE(m_log.printed.find("Loaded\n", line), std::string::npos);
    // Type 12 appears as 0C, so the type is printed in hexadecimal. Nothing is constructed for it,
    // which is why its result follows on the same line.
    EXPECT_NE(m_log.printed.find("tpe0C ali00 opt00 bf00 bp00 mf00 mp00 pf00 pp00 lw000 lh000 x000 y000 w000 h000 "
                                 "Not loaded!\n"),
              std::string::npos);
}

TEST_F(template_test, rebuilding_replaces_the_children_and_detaches_old_controls) {
    auto t = build(template_bytes(100, 100, {fill_at(0, 0, 5, 5, "OLD!", 2)}));
    EXPECT_EQ(ca.array2control("OLD!", NOTIFY_TYPE_HIDE, 0, 0, 0, nullptr), 0);
    // 64 is the length of a header and one record. The temporary string lives until the end of
    // this statement, so the pointer stays valid for the whole call, but not after it.
    t->build_from_template(bytes_of(template_bytes(60, 40, {fill_at(0, 0, 5, 5, "NEW!", 2)})), 64, 0, &ca);
    // The old control has to leave the array together with its window, otherwise its id would
    // still lead to a destroyed child.
    EXPECT_EQ(ca.array2control("OLD!", NOTIFY_TYPE_HIDE, 0, 0, 0, nullptr), -1);
    EXPECT_EQ(ca.array2control("NEW!", NOTIFY_TYPE_HIDE, 0, 0, 0, nullptr), 0);
    EXPECT_EQ(t->rect(), (tw_rect{0, 0, 60, 40}));
}

TEST_F(template_test, null_data_and_missing_parts) {
    tw_template t;
    // The length of 100 is there on purpose: the null pointer has to be caught even when the size
    // looks plausible.
    t.build_from_template(nullptr, 100, 0, &ca);
    EXPECT_NE(m_log.printed.find("got a null pointer\n"), std::string::npos);
    EXPECT_NE(m_log.infos.find("--OVUI: Nepodarilo se nacist skin!\n"), std::string::npos);
    // 31 bytes are one short of a header, so not even the container's size can be read and the
    // rectangle stays empty.
    write_ui_archive(3, {"", template_bytes(10, 10, {}).substr(0, 31)});
    tw_template short_part(3, 1, 0, &ca);  // shorter than a header: nothing, silently
    tw_template missing(3, 7, 0, &ca);     // no such part
    EXPECT_EQ(short_part.rect(), (tw_rect{}));
    EXPECT_EQ(missing.rect(), (tw_rect{}));
}

TEST_F(template_test, file_or_part_0_reads_the_developer_file) {
    // Part 0 with a real file number, and further down file 0 with a real part number: either one
    // alone is enough to switch to the developer file. It is not there yet, so the first container
    // stays empty.
    tw_template none(3, 0, 0, &ca);
    EXPECT_EQ(m_log.infos, "---- Debug functionality in template loading:file not found! ---\n");
    EXPECT_EQ(none.rect(), (tw_rect{}));
    m_folder->write("develop/template.bin", template_bytes(33, 44, {fill_at(1, 1, 2, 2)}));
    m_log.infos.clear();
    tw_template raw(0, 5, 0, &ca);
    EXPECT_EQ(m_log.infos, "---- Debug functionality in template loading:template from raw file ---\n");
    EXPECT_EQ(raw.rect(), (tw_rect{0, 0, 33, 44}));
    EXPECT_EQ(child_count(raw), 1);
}

TEST_F(template_test, notifications_of_a_template_container) {
    tw_container parent;
    // Linking hands the raw pointer to the parent, which is why the test has no delete for it.
    auto* t = new tw_template();
    parent.link(t);
    t->move({10, 20, 30, 40});
    ASSERT_TRUE(t->attach(&ca, "CONT"));
    EXPECT_EQ(ca.array2control("CONT", NOTIFY_TYPE_GETX, 0, 0, 0, nullptr), 10);
    EXPECT_EQ(ca.array2control("CONT", NOTIFY_TYPE_GETH, 0, 0, 0, nullptr), 40);
    // Only the position is passed, and the size of 30 x 40 is kept.
    EXPECT_EQ(ca.array2control("CONT", NOTIFY_TYPE_MOVE, 0, 5, 6, nullptr), 0);
    EXPECT_EQ(t->rect(), (tw_rect{5, 6, 30, 40}));
    // COVERWITH takes the window to insert as its last argument; without one it answers -4 and
    // changes nothing that the checks below rely on.
    EXPECT_EQ(ca.array2control("CONT", NOTIFY_TYPE_COVERWITH, 0, 0, 0, nullptr), -4);
    auto* cover = new tw_fill(0, 0, 0);
    EXPECT_EQ(ca.array2control("CONT", NOTIFY_TYPE_COVERWITH, 0, 0, 0, cover), 1);
    EXPECT_EQ(t->children().get(0), cover);
    EXPECT_EQ(cover->rect(), (tw_rect{0, 0, 30, 40}));  // fills the container, wherever it stands
    EXPECT_EQ(ca.array2control("CONT", NOTIFY_TYPE_HIDE, 0, 0, 0, nullptr), 0);
    EXPECT_FALSE(t->visible());
    // A notification the container does not handle gives -2, which is distinct from the -1 for an
    // id that is not in the array.
    EXPECT_EQ(ca.array2control("CONT", NOTIFY_TYPE_SETVAL, 0, 0, 0, nullptr), -2);
}

}  // namespace
