// The skin archives the build made, as the runtime reads them: the start window and the
// Pokédex window build and draw without a missing part, and `start -ok` over the program
// folder finds no bad part.
#include "app/start_window.h"
#include "duvi/tw_skinroot.h"
#include "duvi/tw_skinwindow.h"
#include "duvi/tw_template.h"
#include "tests/duvi/skin_test_support.h"

#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

class skin_archive_test : public skin_test {
protected:
    void SetUp() override {
        skin_test::SetUp();
        const char* folder = std::getenv("DUVI_PROGRAM_DIR");
        if (!folder || !std::filesystem::exists(std::string(folder) + "/ovuiwndf.pck"))
            GTEST_SKIP() << "no built program folder";
        program = folder;
        set_program_folder(program);
    }
    // Builds template `part` into a shown window and paints it once.
    void build_and_paint(tw_skinwindow& window, int part, int region) {
        window.load_skin(3, part);
        ASSERT_NE(window.skin_root(), nullptr) << part;
        window.set_region(4, region);
        window.show(true);
        run();
    }

    std::string program;
};

TEST_F(skin_archive_test, the_start_window_builds_shaped_and_draws_every_picture) {
    std::unique_ptr<tw_skinwindow> window = make_start_window();
    ASSERT_NE(window->skin_root(), nullptr);
    EXPECT_GT(window->skin_w(), 0);
    EXPECT_TRUE(window->region_on());
    window->show(true);
    run();
    ASSERT_NE(screen().window(window->hwnd())->shape, std::nullopt);
    EXPECT_EQ(m_log.infos, "");
    EXPECT_EQ(m_log.printed.find("Check failed"), std::string::npos);
    EXPECT_EQ(m_log.printed.find("Not loaded"), std::string::npos);
}

TEST_F(skin_archive_test, the_dex_window_template_builds_in_both_shapes) {
    for (int region : {0, 1}) {
        tw_skinwindow window;
        build_and_paint(window, 1, region);
        EXPECT_EQ(m_log.infos, "") << region;
        EXPECT_EQ(m_log.printed.find("Check failed"), std::string::npos);
        EXPECT_EQ(m_log.printed.find("Not loaded"), std::string::npos);
    }
    // The member of the evolution view builds as a plain container.
    recording_array ca;
    tw_template member(3, 23, 0, &ca);
    EXPECT_GT(member.rect().w, 0);
}

TEST_F(skin_archive_test, start_ok_over_the_program_folder_finds_no_bad_part) {
    // The Pokédex window stays open until the headless backend closes it.
    const std::string command =
        "cd '" + program + "' && DUVI_PLATFORM=headless DUVI_HEADLESS_CLOSE_MS=1000 ./start -ok -cd </dev/null 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        out.append(buffer, n);
    const int status = pclose(pipe);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("Check done."), std::string::npos) << out;
    EXPECT_NE(out.find("No bad files have been saved."), std::string::npos) << out;
}

}  // namespace
