// Every tool's command line: numbers out of range, and places that are no files, end with a
// message and the tool's wrong-argument or failure status, never an abort or a success.
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct result {
    int status;  // the exit status; 128 + the signal for a program killed by one
    std::string err;
};

// A shell command in the test's folder; $APP and $TOOLS name the program and tools folders.
result run_in(const temp_folder& folder, const std::string& command) {
    const char* program_dir = std::getenv("DUVI_PROGRAM_DIR");
    EXPECT_NE(program_dir, nullptr);
    std::string line = "cd '" + folder.path() + "' && APP='" + std::string(program_dir ? program_dir : ".") +
                       "' && TOOLS='" DUVI_TOOLS_DIR "' && SOURCE='" DUVI_SOURCE_DIR "' && { " + command + "; } >out.txt 2>err.txt </dev/null";
    int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), folder.read("err.txt")};
}

TEST(tool_arguments, numbers_out_of_range_are_wrong_arguments) {
    temp_folder folder;
    const struct {
        const char* command;
        int status;
        const char* message;
    } cases[] = {
        {"DUVI_PLATFORM=headless $APP/skinview 3 22 --min 99999999999x1 --png x.png", 2, "skinview"},
        {"DUVI_PLATFORM=headless $APP/skinview 3 22 --min 1x99999999999 --png x.png", 2, "skinview"},
        {"DUVI_PLATFORM=headless $APP/skinview 3 22 --min 10x --png x.png", 2, "skinview"},
        {"DUVI_PLATFORM=headless $APP/skinview 3 4294967318 --png x.png", 2, "skinview"},
        {"DUVI_PLATFORM=headless $APP/skinview 4294967299 22 --png x.png", 2, "skinview"},
        {"DUVI_PLATFORM=headless $TOOLS/duvi-demo --at 99999999999,5", 2, "duvi-demo: unknown or incomplete option '--at'"},
        {"DUVI_PLATFORM=headless $TOOLS/duvi-demo --at 5,", 2, "duvi-demo: unknown or incomplete option '--at'"},
        {"$APP/pck extract x.pck 99999999999", 2, "pck: bad part number 99999999999"},
        {"$APP/dexdump --record 4294967321", 2, "dexdump: not a record number: 4294967321"},
        {"$TOOLS/skin_compiler --source s --out o --icons 99999999999", 2, "usage: skin_compiler"},
        {"$TOOLS/font_compiler --size 99999999999", 2, "font_compiler: --size: 99999999999 is not a pixel size"},
        {"$TOOLS/font_compiler --size ''", 2, "font_compiler: --size:  is not a pixel size"},
    };
    for (const auto& c : cases) {
        result r = run_in(folder, c.command);
        EXPECT_EQ(r.status, c.status) << c.command << ": " << r.err.substr(0, 300);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.command << ": " << r.err.substr(0, 300);
    }
}

TEST(tool_arguments, places_that_are_no_files_are_reported) {
    temp_folder folder;
    folder.write("skin/manifest.txt", "");
    const struct {
        const char* command;
        int status;
        const char* message;
    } cases[] = {
        {"$TOOLS/skin_compiler --source skin --out o --species skin", 1, "skin:0: cannot read the file: is a folder"},
        {"$TOOLS/skin_compiler --source skin --out o --dex skin", 1, "skin:0: cannot read the file: is a folder"},
        {"$TOOLS/skin_compiler --source \"$(printf 'x%.0s' $(seq 1 5000))\" --out o", 1, "File name too long"},
        {"$TOOLS/lang_compiler --out x.pck skin", 1, "lang_compiler: skin: is a folder, not a file"},
        {"$TOOLS/lang_compiler --out x.pck /dev/null", 1, "lang_compiler: /dev/null: is not a regular file"},
        {"mkdir gone && cd gone && rmdir ../gone && $APP/pck list a.pck", 1, "a.pck"},
        {"mkdir gone && cd gone && rmdir ../gone && $APP/dexdump --record 0", 1, "dexdump: no record 0"},
        // A font is read only as a regular file: FreeType itself would wait on a pipe.
        {"mkfifo font && timeout 20 $TOOLS/font_compiler --font font --out o.pck", 1,
         "font_compiler: font: is not a regular file"},
        // An archive is named as the user gave it, folders and all.
        {"$APP/pck list /tmp", 1, "souborem '/tmp' (sektor -1)"},
        {"mkdir -p sub && printf xx >sub/a.pck && $APP/pck list sub/a.pck", 1, "souborem 'sub/a.pck' (sektor -1)"},
        {"mkdir -p sub && mkfifo sub/p.pck && $APP/pck extract sub/p.pck 0", 1, "souborem 'sub/p.pck' (sektor -1)"},
        // Folders without the Dex: the loader finds nothing, which is said.
        {"mkdir -p empty && $APP/dexdump --dir empty", 1,
         "dexdump: empty: no Dex archive with the pokemon table (dxpokemon.pck)"},
        {"mkdir -p empty && $APP/dexdump --dir empty --moves", 1,
         "dexdump: empty: no Dex archive with the move table (dxmoves.pck)"},
        {"$APP/dexdump --dir /etc", 1, "dexdump: /etc: no Dex archive with the pokemon table (dxpokemon.pck)"},
        {"mkdir -p f/dxpokemon.pck && $APP/dexdump --dir f --record 1", 1,
         "dexdump: f: no Dex archive with the pokemon table (dxpokemon.pck)"},
    };
    for (const auto& c : cases) {
        result r = run_in(folder, c.command);
        EXPECT_EQ(r.status, c.status) << c.command << ": " << r.err.substr(0, 300);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.command << ": " << r.err.substr(0, 300);
    }
}

}  // namespace

namespace {

// An output name of every kind that is no regular file, each made by a shell command in a
// fresh folder (OUT stands for the name), with the test that the thing is still there as it
// was afterwards and the reason the refusal gives.
struct output_kind {
    const char* name;
    const char* make;
    const char* unchanged;
    const char* reason;
    bool needs_root;
};

const output_kind output_kinds[] = {
    {"named pipe", "mkfifo OUT", "test -p OUT", "is a named pipe, not a file", false},
    {"folder", "mkdir OUT", "test -d OUT", "is a folder, not a file", false},
    {"socket",
     "python3 -c 'import socket,sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' OUT", "test -S OUT",
     "is a socket, not a file", false},
    {"symbolic link", "echo kept >kept && ln -s \"$PWD/kept\" OUT",
     "test -L OUT && test \"$(cat kept)\" = kept", "is a symbolic link; name the file it points at", false},
    // The null device's own numbers, in the test's folder: only root may make a device.
    {"device", "mknod OUT c 1 3", "test -c OUT", "is a device, not a file", true},
};

std::string replaced(std::string text, const std::string& out) {
    for (std::size_t at; (at = text.find("OUT")) != std::string::npos;)
        text.replace(at, 3, out);
    return text;
}

}  // namespace

// Every tool that writes a named output refuses one that exists as no regular file, names it
// and ends with 1; the thing is neither opened (a pipe would block the tool) nor replaced.
TEST(tool_arguments, outputs_that_are_no_regular_files_are_refused) {
    temp_folder folder;
    const struct {
        const char* tool;
        const char* out;  // the output's name, relative to the case's folder
        const char* command;
    } tools[] = {
        {"pck", "out.pck", "$APP/pck create OUT in.txt"},
        {"lang_compiler", "out.pck", "$TOOLS/lang_compiler --out OUT \"$SOURCE/data/lang/en.txt\""},
        {"font_compiler", "out.pck",
         "$TOOLS/font_compiler --font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf --out OUT"},
        {"dex_compiler", "d/dxpokemon.pck", "$TOOLS/dex_compiler --tables \"$SOURCE/data/dex\" --out d"},
        {"dex_compiler", "inter.txt", "$TOOLS/dex_compiler --tables \"$SOURCE/data/dex\" --out . --intermediate OUT"},
        {"skinview", "shot.png", "env DUVI_PLATFORM=headless $APP/skinview 3 22 --png OUT"},
        {"icon_export", "i/16x16/apps/duvi-dex.png", "$TOOLS/icon_export i"},
        {"duvi-demo", "demo.log", "env DUVI_PLATFORM=headless $TOOLS/duvi-demo --log OUT"},
        {"list-demo", "list.log", "env DUVI_PLATFORM=headless $TOOLS/list-demo --log OUT"},
    };
    const bool root = geteuid() == 0;
    int case_number = 0;
    for (const auto& tool : tools)
        for (const output_kind& kind : output_kinds) {
            if (kind.needs_root && !root)
                continue;
            const std::string out = tool.out;
            const std::string where = "case" + std::to_string(++case_number);
            // A tool that opened a pipe would wait for a reader: the timeout ends it instead.
            const std::string command = "mkdir -p " + where + "/" + out + " && rmdir " + where + "/" + out +
                                        " && cd " + where + " && printf part >in.txt && " +
                                        replaced(kind.make, out) + " && ( timeout 20 " + tool.command +
                                        "; status=$?; " + replaced(kind.unchanged, out) +
                                        " || echo 'NOT AS BEFORE' >&2; exit $status )";
            result r = run_in(folder, replaced(command, out));
            const std::string label = std::string(tool.tool) + " over a " + kind.name + " " + out;
            const std::string message = std::string(tool.tool) + ": " + out + ": " + kind.reason;
            EXPECT_EQ(r.status, 1) << label << ": " << r.err.substr(0, 300);
            EXPECT_NE(r.err.find(message), std::string::npos) << label << ": " << r.err.substr(0, 300);
            EXPECT_EQ(r.err.find("NOT AS BEFORE"), std::string::npos) << label;
        }
}

// The temporary file beside an output has a fresh name and is made exclusively: a link
// planted under the old fixed name ("FILE.tmp") is never written through.
TEST(tool_arguments, planted_temporary_names_are_never_written_through) {
    temp_folder folder;
    const struct {
        const char* command;
        const char* out;
    } cases[] = {
        {"$TOOLS/dex_compiler --tables \"$SOURCE/data/dex\" --out . --intermediate inter.txt", "inter.txt"},
        {"$APP/pck create out.pck kept", "out.pck"},
    };
    for (const auto& c : cases) {
        const std::string out = c.out;
        const std::string command = "rm -rf p && mkdir p && cd p && echo kept >kept && ln -s \"$PWD/kept\" " + out +
                                    ".tmp && " + c.command + " && test -f " + out + " && ! test -L " + out +
                                    " && test \"$(cat kept)\" = kept && test \"$(ls | wc -l)\" = " +
                                    (out == "inter.txt" ? "5" : "3");
        result r = run_in(folder, command);
        EXPECT_EQ(r.status, 0) << c.command << ": " << r.err.substr(0, 300);
    }
}
