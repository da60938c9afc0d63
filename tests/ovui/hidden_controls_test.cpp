// Every kind of control paints nothing while it is hidden, whatever it holds.
#include "duvi/palette.h"
#include "ovui/listview.h"
#include "ovui/tw_button.h"
#include "ovui/tw_fill.h"
#include "ovui/tw_gauge.h"
#include "ovui/tw_label.h"
#include "ovui/tw_mover.h"
#include "ovui/tw_ovback.h"
#include "ovui/tw_ovico.h"
#include "ovui/tw_scrollbar.h"
#include "ovui/tw_shade.h"
#include "ovui/tw_text.h"
#include "tests/ovui/icon_bytes.h"
#include "tests/duvi/skin_test_support.h"

#include <functional>

namespace {

// Builds one control of each listed kind, draws it into a small bitmap and looks for any pixel
// that differs from the background. Each control is drawn first shown and then hidden, with the
// same contents. Containers that paint nothing of their own accord are given a black fill to show.
// Controls that need pictures or glyphs take them from the small archive and plain font that the
// fixture sets up.
constexpr int side = 20;
// It must differ from what the controls paint, or a visible one would seem to paint nothing. Black
// fills give 0x000000 and the icon's colour entry 1 gives 0x090909, so both stand out against it.
constexpr std::uint32_t background = 0x010101;

// A fill over the whole of a container, so that a container shows something when visible.
template <typename T>
std::unique_ptr<triwindow> holding_a_fill(std::unique_ptr<T> control) {
    // The container takes the fill as a bare pointer through `link`, so nothing here deletes it.
    auto* fill = new tw_fill(0, 0, 0);
    fill->move({0, 0, side, side});
    control->link(fill);
    return control;
}

class hidden_controls_test : public skin_test {
protected:
    void SetUp() override {
        skin_test::SetUp();
        // The text and label rows need glyphs to leave any pixel behind.
        install_plain_font(3);
        // File 1: a picture of solid white (part 0) and a 2 by 2 icon (part 1).
        write_ui_archive(1, {std::string(side * side, '\xF0'), icon_part_bytes(2, 2, 2, std::string(4, '\x01'), {9, 9, 9})});
    }
    // Draws `w` into a target filled with the background; whether any pixel changed.
    static bool paints(triwindow& w) {
        // A new bitmap for each call keeps the shown pass from leaving pixels that the hidden pass
        // would count.
        bitmap target(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                target.setpixel(x, y, background);
        w.draw(&target, {0, 0, side, side}, 0, 0);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (target.pixel(x, y) != background)
                    return true;
        return false;
    }
};

TEST_F(hidden_controls_test, no_hidden_control_paints) {
    // All six scrollbar pieces use the white picture, file 1 part 0, so the bar shows wherever a
    // piece lands.
    const scrollbar_piece white{1, 0, 0, 0, 0, 0};
    const struct {
        const char* kind;
        // A factory rather than a finished control: each one is built in its own turn of the loop,
        // after the fixture has set up the archive and font, and is freed at the end of that turn.
        std::function<std::unique_ptr<triwindow>()> make;
    } kinds[] = {
        {"picture", [] { return std::make_unique<tw_ovback>(side, side, 1, 0, 0, 0, 0, 0); }},
        {"fill", [] { return std::make_unique<tw_fill>(0, 0, 0); }},
        {"shade", [] { return std::make_unique<tw_shade>(); }},
        {"icon", [] { return std::make_unique<tw_ovico>(1, 1, 4); }},
        {"text", [] { return std::make_unique<tw_text>("WWWW", tw_color{255, 255, 255}); }},
        {"label", [] { return std::make_unique<tw_label>("WWWW", 0); }},
        {"scrollbar",
         [&] {
             return std::make_unique<tw_scrollbar>(side, side, 2, 2, scrollbar_pieces{white, white, white},
                                                   scrollbar_pieces{white, white, white}, scrollbar_axis::vertical);
         }},
        {"gauge", [] { return std::make_unique<tw_gauge>(side, 4, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0); }},
        {"button",
         [] {
             // A button paints through its looks, so the fill goes into the up look, the one a new
             // button shows, instead of into the button itself.
             auto button = std::make_unique<tw_button>();
             auto* fill = new tw_fill(0, 0, 0);
             fill->move({0, 0, side, side});
             button->look_up().link(fill);
             return std::unique_ptr<triwindow>(std::move(button));
         }},
        {"mover", [] { return holding_a_fill(std::make_unique<tw_mover>()); }},
        {"list view", [] { return holding_a_fill(std::make_unique<listview>(4, 1, 0, 0, 0, 0)); }},
    };
    for (const auto& k : kinds) {
        std::unique_ptr<triwindow> control = k.make();
        control->move({0, 0, side, side});
        // This check gives the next one its meaning: a control with nothing to draw would pass the
        // hidden check whether or not hiding works. A new kind added to the table must therefore
        // be given visible contents.
        EXPECT_TRUE(paints(*control)) << k.kind << ": shown, it paints";
        control->show(false);
        EXPECT_FALSE(paints(*control)) << k.kind << ": hidden, it paints nothing";
    }
}

}  // namespace
