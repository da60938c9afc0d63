// Shared pieces of the toolkit tests: a headless backend per test, and a window that writes
// down every operation it receives.
#pragma once

#include "duvi/tw_interactive.h"
#include "duvi/tw_mainwindow.h"
#include "platform/headless/headless_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Installs a fresh headless backend and an instance handle, so top-level windows can be made.
class headless_test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    headless_windows& screen() { return *m_windows; }

private:
    headless_windows* m_windows = nullptr;
};

// Writes "name x,y" (or "name x0,y0 x,y") for every operation; answers `handles` to each.
class recording_window : public tw_interactive {
public:
    explicit recording_window(std::vector<std::string>* log, std::string name = {}, bool handles = true)
        : m_log(log), m_name(std::move(name)), m_handles(handles) {}

    bool on_ldown(int x, int y) override { return note("ldown", x, y); }
    bool on_lup(int x, int y) override { return note("lup", x, y); }
    bool on_lclick(int x, int y) override { return note("lclick", x, y); }
    bool on_rdown(int x, int y) override { return note("rdown", x, y); }
    bool on_rup(int x, int y) override { return note("rup", x, y); }
    bool on_rclick(int x, int y) override { return note("rclick", x, y); }
    bool on_ldragstart(int x0, int y0, int x, int y) override { return note("ldragstart", x0, y0, x, y); }
    bool on_rdragstart(int x0, int y0, int x, int y) override { return note("rdragstart", x0, y0, x, y); }
    bool on_ldrag(int x0, int y0, int x, int y) override { return note("ldrag", x0, y0, x, y); }
    bool on_rdrag(int x0, int y0, int x, int y) override { return note("rdrag", x0, y0, x, y); }
    bool on_ldragcancel(int x, int y) override { return note("ldragcancel", x, y); }
    bool on_rdragcancel(int x, int y) override { return note("rdragcancel", x, y); }
    bool on_ldragend(int x0, int y0, int x, int y) override { return note("ldragend", x0, y0, x, y); }
    bool on_rdragend(int x0, int y0, int x, int y) override { return note("rdragend", x0, y0, x, y); }
    bool on_mousemove(int x0, int y0, int x, int y) override;
    tw_result message(int code, void* data) override;

    // Also write down mouse moves and messages (left out by default: they are many).
    bool log_moves = false;
    bool log_messages = false;
    // What on_mousemove asks for with TWR_SETCURSOR (-1: nothing).
    int cursor = -1;

private:
    bool note(const char* what, int x, int y);
    bool note(const char* what, int x0, int y0, int x, int y);
    std::vector<std::string>* m_log;
    std::string m_name;
    bool m_handles;
};

// A top-level window whose whole surface is one recording child.
struct recorded_toplevel {
    std::vector<std::string> log;
    tw_mainwindow* window = nullptr;  // owned by the test
    recording_window* child = nullptr;
};
