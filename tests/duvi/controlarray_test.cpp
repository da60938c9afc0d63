// Delivery of notifications by id, the answers with fixed meaning, and their log lines.
#include "duvi/controlarray.h"

#include "base/settings.h"
#include "tests/support/capture_output.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A control that logs "name msg a" for each notification and gives a fixed answer. It logs before
// it throws, so the log shows that a throwing control was reached. The log is borrowed and must
// outlive the probe.
struct probe : control {
    std::vector<std::string>* log;
    std::string name;
    tw_result answer;
    bool throws = false;
    probe(std::vector<std::string>* l, std::string n, tw_result a) : log(l), name(std::move(n)), answer(a) {}
    tw_result on_notify(int msg, int a, int, int, void*) override {
        log->push_back(name + " " + std::to_string(msg) + " " + std::to_string(a));
        if (throws)
            throw std::runtime_error("boom");
        return answer;
    }
};

// The receiving end for messages that controls send up. It takes exactly four characters of the
// sender's id, and its answer of 77 differs from the probes' answers, so a result shows who gave
// it.
struct owner : controlarray {
    std::vector<std::string> heard;
    tw_result on_control_notify(const char* from, int msg, int a, int, int, void*) override {
        heard.push_back(std::string(from, 4) + " " + std::to_string(msg) + " " + std::to_string(a));
        return 77;
    }
};

TEST(controlarray, every_control_of_an_id_receives_and_the_last_attached_answers) {
    std::vector<std::string> log;
    owner o;
    probe first(&log, "first", 1), second(&log, "second", 2);
    EXPECT_TRUE(first.attach(&o, "LIST"));
    EXPECT_TRUE(second.attach(&o, "LIST"));
    // Delivery follows the order of attaching and each answer replaces the one before, so the 1 of
    // the first probe is lost and 2 comes back.
    EXPECT_EQ(o.array2control("LIST", NOTIFY_TYPE_SETVAL, 5, 0, 0, nullptr), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"first 7 5", "second 7 5"}));
    // The way up goes to the array alone: the second probe shares the id but hears nothing of it.
    EXPECT_EQ(first.control2array(NOTIFY_TYPE_PRESSED, 3, 0, 0, nullptr), 77);
    EXPECT_EQ(o.heard, (std::vector<std::string>{"LIST 1 3"}));
}

TEST(controlarray, attach_refuses_the_default_constant_a_second_attach_and_no_array) {
    owner o;
    control c;
    EXPECT_STREQ(c.id4(), "****");
    EXPECT_FALSE(c.attach(&o, id4_default));
    EXPECT_FALSE(c.attach(nullptr, "ABCD"));
    // A separate array has its own address, so this passes where id4_default is refused: the check
    // compares the pointer, not the text. Afterwards id4() reads the same as before attaching, so
    // it can't tell whether a control is attached.
    char from_data[] = "****";
    EXPECT_TRUE(c.attach(&o, from_data));  // reads "****" but is not the constant
    EXPECT_FALSE(c.attach(&o, "OTHR"));
    EXPECT_STREQ(c.id4(), "****");
    control d;
    // Ids are cut to their first four characters, and the short form is the one that messages must
    // use.
    EXPECT_TRUE(d.attach(&o, "LONGER"));
    EXPECT_STREQ(d.id4(), "LONG");
    EXPECT_EQ(d.on_notify(1, 0, 0, 0, nullptr), NOTIFY_NOT_HANDLED);
    // A control that ignores a message still counts as its receiver, so this answer differs from
    // NOTIFY_NO_RECEIVER.
    EXPECT_EQ(o.array2control("LONG", 1, 0, 0, 0, nullptr), NOTIFY_NOT_HANDLED);
}

TEST(controlarray, an_unknown_id_has_no_receiver_and_says_so) {
    capture_output out;
    owner o;
    EXPECT_EQ(o.array2control("NONE", NOTIFY_TYPE_SHOW, 1, 2, 3, nullptr), NOTIFY_NO_RECEIVER);
    // rfind from position 0 tests how the line begins; the text stops at "ptr=" because the
    // printed form of a pointer is not fixed.
    EXPECT_EQ(out.infos.rfind("Zprava pro objekt 'NONE' nema prijemce (msg=0x25 (NOTIFY_TYPE_SHOW) a=0x1 x=0x2 y=0x3 ptr=",
                              0),
              0u)
        << out.infos;
    control loose;
    EXPECT_EQ(loose.control2array(NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr), NOTIFY_NO_RECEIVER);
}

TEST(controlarray, remove_forgets_the_id_and_silences_its_controls) {
    std::vector<std::string> log;
    capture_output out;
    owner o;
    probe bar(&log, "bar", 0);
    bar.attach(&o, "SBAR");
    // The array handles this kind itself. The probe would also answer 0, so it is the empty log
    // below that proves the message was not passed on.
    EXPECT_EQ(o.array2control("SBAR", NOTIFY_TYPE_REMOVE, 0, 0, 0, nullptr), 0);
    EXPECT_EQ(o.array2control("SBAR", NOTIFY_TYPE_SHOW, 0, 0, 0, nullptr), NOTIFY_NO_RECEIVER);
    EXPECT_EQ(bar.control2array(NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr), NOTIFY_NO_RECEIVER);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(bar.attached());
}

TEST(controlarray, a_destroyed_control_leaves_its_id_and_the_last_one_erases_it) {
    std::vector<std::string> log;
    owner o;
    auto a = std::make_unique<probe>(&log, "a", 1);
    auto b = std::make_unique<probe>(&log, "b", 2);
    a->attach(&o, "PAIR");
    b->attach(&o, "PAIR");
    // The control attached last is the one that goes, so the answer falls back from 2 to the 1 of
    // the remaining control.
    b.reset();
    EXPECT_EQ(o.array2control("PAIR", 1, 0, 0, 0, nullptr), 1);
    EXPECT_EQ(o.id_count(), 1u);
    a.reset();
    EXPECT_EQ(o.id_count(), 0u);
    EXPECT_FALSE(o.remove(nullptr, "PAIR"));
}

TEST(controlarray, a_throwing_handler_gives_minus_five_stops_the_delivery_and_is_logged) {
    std::vector<std::string> log;
    capture_output out;
    owner o;
    probe first(&log, "first", 1), second(&log, "second", 2);
    first.throws = true;
    first.attach(&o, "BOOM");
    second.attach(&o, "BOOM");
    // The exception does not leave array2control; it becomes the return value, and the second
    // probe is not called.
    EXPECT_EQ(o.array2control("BOOM", NOTIFY_TYPE_SETVAL, 1, 2, 3, nullptr), NOTIFY_EXCEPTION);
    EXPECT_EQ(log, (std::vector<std::string>{"first 7 1"}));
    EXPECT_EQ(out.infos.rfind("CHYBA!! Vyjimka pri posilani zpravy objektu 'BOOM'! (msg=0x7 a=0x1 x=0x2 y=0x3 ptr=", 0), 0u)
        << out.infos;
}

TEST(controlarray, handlers_may_remove_their_own_id_or_die_during_delivery) {
    std::vector<std::string> log;
    owner o;
    struct remover : probe {
        owner* array_owner;
        remover(std::vector<std::string>* l, owner* ow) : probe(l, "remover", 5), array_owner(ow) {}
        tw_result on_notify(int msg, int a, int x, int y, void* p) override {
            probe::on_notify(msg, a, x, y, p);
            // This takes the id away while array2control is still delivering to it, so the
            // delivery must not go on with the list as it was. The remover itself is only
            // detached, not destroyed, so reading its answer afterwards is valid.
            array_owner->array2control("SELF", NOTIFY_TYPE_REMOVE, 0, 0, 0, nullptr);
            return answer;
        }
    };
    remover r(&log, &o);
    probe after(&log, "after", 9);
    r.attach(&o, "SELF");
    after.attach(&o, "SELF");
    // The result is that of the last control that ran: 5, not the 9 of the one that was detached
    // before its turn.
    EXPECT_EQ(o.array2control("SELF", NOTIFY_TYPE_SETVAL, 0, 0, 0, nullptr), 5);
    EXPECT_EQ(log, (std::vector<std::string>{"remover 7 0"}));
    EXPECT_EQ(o.id_count(), 0u);
}

TEST(controlarray, controls_outlive_their_array_and_then_answer_no_receiver) {
    std::vector<std::string> log;
    probe p(&log, "p", 1);
    {
        // The scope destroys the array before the probe, the reverse of the other tests. The array
        // has to detach its controls as it goes, or the probe would later call into a dead object.
        owner o;
        p.attach(&o, "LONE");
    }
    EXPECT_FALSE(p.attached());
    EXPECT_EQ(p.control2array(1, 0, 0, 0, nullptr), NOTIFY_NO_RECEIVER);
}

TEST(controlarray, verbose_logging_writes_every_message_with_its_kind_name) {
    // The settings are global, so they are copied here and put back before the checks, leaving
    // later tests unaffected.
    run_settings saved = settings;
    settings.verbose = true;
    capture_output out;
    std::vector<std::string> log;
    owner o;
    probe p(&log, "p", 0x10);
    p.attach(&o, "ABCD");
    // 200 is 0xC8 and has no name of its own, so it is logged as NOTIFY_TYPE_NONE; so is
    // NOTIFY_TYPE_LAST below. The probe's answer of 0x10 is the code in the "proccessed" line.
    o.array2control("ABCD", 200, 1, 2, 3, nullptr);
    p.control2array(NOTIFY_TYPE_LAST, 0, 0, 0, nullptr);
    settings = saved;
    EXPECT_NE(out.printed.find("array2control to   ABCD msg=0xC8 (NOTIFY_TYPE_NONE) a=0x00000001 x=0x00000002 y=0x00000003"),
              std::string::npos)
        << out.printed;
    EXPECT_NE(out.printed.find("            -- message was proccessed with code 0x00000010\n"), std::string::npos);
    EXPECT_NE(out.printed.find("control2array from ABCD msg=0x30 (NOTIFY_TYPE_NONE)"), std::string::npos);
    EXPECT_STREQ(notify_type_name(NOTIFY_TYPE_SETSTYLE), "NOTIFY_TYPE_SETSTYLE");
    EXPECT_STREQ(notify_type_name(-1), "NOTIFY_TYPE_NONE");
}

}  // namespace
