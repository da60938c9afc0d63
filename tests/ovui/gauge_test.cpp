// Gauges: the bar and cap for the value, and the value notifications.
#include "ovui/tw_gauge.h"
#include "tests/duvi/skin_test_support.h"

namespace {

// Sets a gauge's value and limit directly or by messages, then checks where its two pieces stand
// and which notifications arrive. The pieces get their places during a paint, so `pieces` draws
// into a scratch bitmap before it reads them. Child 0 is the bar and child 1 the cap. The gauge is
// 110 wide with a cap of 10, which leaves 100 pixels of travel and makes value and pixel agree at
// a maximum of 100.
class gauge_test : public skin_test {
protected:
    void SetUp() override {
        skin_test::SetUp();
        gauge = std::make_unique<tw_gauge>(8, 10, 1, 1, 1, 2, 1, 3, 1, 4, 0, 0, 0, 0);
        gauge->move({0, 0, 110, 8});
        ASSERT_TRUE(gauge->attach(&ca, "GAUG"));
    }
    // Where the bar and the cap stand after a repaint.
    std::pair<tw_rect, tw_rect> pieces() {
        bitmap target(110, 8);
        gauge->draw(&target, {0, 0, 110, 8}, 0, 0);
        return {gauge->children().get(0)->rect(), gauge->children().get(1)->rect()};
    }

    recording_array ca;
    std::unique_ptr<tw_gauge> gauge;
};

TEST_F(gauge_test, the_bar_grows_with_the_value_and_the_cap_follows_it) {
    EXPECT_EQ(ca.array2control("GAUG", NOTIFY_TYPE_GETVAL, 0, 0, 0, nullptr), 50);
    // The bar is 50 * (110 - 10) / 100 = 50 wide, and the cap starts where it ends.
    EXPECT_EQ(pieces(), std::make_pair(tw_rect{0, 0, 50, 8}, tw_rect{50, 0, 10, 8}));
    gauge->set_value(0);
    EXPECT_EQ(pieces(), std::make_pair(tw_rect{0, 0, 0, 8}, tw_rect{0, 0, 10, 8}));
    gauge->set_value(100);
    EXPECT_EQ(pieces().second, (tw_rect{100, 0, 10, 8}));
    gauge->move({0, 0, 60, 8});  // a narrower gauge needs no other handling
    // Value 100 still stands, so the cap sits at the new end of travel, 60 - 10 = 50.
    EXPECT_EQ(pieces().second, (tw_rect{50, 0, 10, 8}));
}

TEST_F(gauge_test, values_are_clamped_and_changes_reported) {
    struct step {
        int msg;
        int a;
        int value;
        int max;
        std::vector<std::string> reports;
    };
    // The rows share one gauge and depend on their order. A maximum of 0 becomes 1 and pulls the
    // value down from 100 to 1; raising it to 50 then leaves the value at 1, so nothing is
    // reported.
    const step steps[] = {
        {NOTIFY_TYPE_SETVAL, -5, 0, 100, {"GAUG 5 0,0,0"}},
        {NOTIFY_TYPE_SETVAL, 1000, 100, 100, {"GAUG 5 100,0,0"}},
        {NOTIFY_TYPE_SETVAL, 100, 100, 100, {}},
        {NOTIFY_TYPE_SETMAX, 0, 1, 1, {"GAUG 5 1,0,0"}},
        {NOTIFY_TYPE_SETMAX, 50, 1, 50, {}},
        {NOTIFY_TYPE_CHANGEVAL, 1, 2, 50, {"GAUG 5 2,0,0"}},
        {NOTIFY_TYPE_CHANGEVAL, -3, 0, 50, {"GAUG 5 0,0,0"}},
    };
    for (const auto& s : steps) {
        ca.log.clear();
        EXPECT_EQ(ca.array2control("GAUG", s.msg, s.a, 0, 0, nullptr), 0);
        EXPECT_EQ(gauge->value(), s.value) << s.msg << " " << s.a;
        EXPECT_EQ(gauge->max(), s.max) << s.msg << " " << s.a;
        EXPECT_EQ(ca.log, s.reports) << s.msg << " " << s.a;
    }
    EXPECT_EQ(ca.array2control("GAUG", NOTIFY_TYPE_HIDE, 0, 0, 0, nullptr), 0);
    EXPECT_FALSE(gauge->visible());
    // SETCAPTION is answered with -2, unlike the messages above, which return 0.
    EXPECT_EQ(ca.array2control("GAUG", NOTIFY_TYPE_SETCAPTION, 0, 0, 0, nullptr), -2);
}

}  // namespace
