// The whole build: archives written through the archive writer and readable by the reader,
// or, for a refused source, no archive at all.
#include "tools/skin_compiler/skin_build.h"

#include "archive/bad_file_registry.h"
#include "archive/pck_reader.h"
#include "tests/support/temp_folder.h"
#include "tools/skin_compiler/png_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs the whole skin build in temporary folders and judges it by the return code, the log and the
// archives left behind. skin_folder writes one picture source, one template source and a manifest,
// and points the build options at them; a test may then change files or options before it starts
// the build. Archives from a good build are opened again through the archive reader, while a
// refused build must return 1 and log the expected error. The two sources here are valid together,
// so a test can break one thing and leave the rest sound.
const char* good_pictures = "archive 2\npicture dot 2 2\n  fill #204060\nend\npalette 0 dot\nimage 1 dot palette=0\n";
// Its image=dot refers to the image part that good_pictures defines, so this template depends on
// that source.
const char* good_template = "template w 1 40 20 title=\"T\"\npicture \"DOT \" image=dot x=0 y=0 w=40 h=20\n";

struct skin_folder {
    temp_folder folder;
    skin_build_options options;
    skin_folder(const std::string& pictures, const std::string& templates, const std::string& manifest) {
        folder.write("skin/a.pic", pictures);
        folder.write("skin/b.tpl", templates);
        folder.write("skin/manifest.txt", manifest);
        // Sources live in a subfolder and archives go to its parent, so output files and extra
        // test files do not mix with the sources.
        options.source_dir = folder.path() + "/skin";
        options.out_dir = folder.path();
        options.icon_count = 2;
    }
};

TEST(SkinBuild, WritesArchivesThatTheReaderOpens) {
    skin_folder s(good_pictures, good_template, "ovuiwpal.pck 1 picture 2x2 a dot\novuiwndf.pck 1 template\n");
    std::string log;
    ASSERT_EQ(run_skin_build(s.options, log), 0) << log;
    int handle = pck_open("ovuiwndf.pck", PCK_MODE_DEFLATED, 3);
    ASSERT_GE(handle, 0);
    // Parts are numbered from 0, so a template numbered 1 makes the archive two parts long.
    EXPECT_EQ(pck_part_count(handle, 3), 2);
    const std::string* empty = pck_load_part(handle, 0, 3);  // the unused part 0 is empty
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->empty());
    const std::string* part = pck_load_part(handle, 1, 3);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->size(), 64u);
    int icons = pck_open("pkdxicos.pck", PCK_MODE_DEFLATED, 3);
    // An icon_count of 2 gives parts 0, 1 and 2.
    EXPECT_EQ(pck_part_count(icons, 3), 3);
    EXPECT_EQ(max_bad_file_severity(), 0);
    // The sources define nothing for this archive, and the build must not leave a file for it.
    EXPECT_FALSE(fs::exists(s.folder.path() + "/ovuifont.pck"));
}

TEST(SkinBuild, PngSourcesAreDrawnIntoPictures) {
    // The first picture takes its PNG from inside the skin folder and the second climbs out with
    // "..", so one source shows both the accepted and the refused path.
    skin_folder s("archive 2\npicture dot 2 2\n  png art/dot.png 0 0\nend\npalette 0 dot\nimage 1 dot palette=0\n"
                  "picture bad 2 2\n  png ../dot.png 0 0\nend\n",
                  good_template, "ovuiwpal.pck 1 picture 2x2\n");
    canvas art(2, 2);
    art.clear({200, 10, 20, 255});
    std::string error;
    std::filesystem::create_directories(s.folder.path() + "/skin/art");
    ASSERT_TRUE(write_png(s.folder.path() + "/skin/art/dot.png", art, error)) << error;
    skin_model model;
    // Calls the reading step directly, because the test needs the model that run_skin_build does
    // not hand back.
    EXPECT_FALSE(read_skin(s.options, model));
    ASSERT_EQ(model.errors.size(), 1u);
    EXPECT_EQ(model.errors[0].text(), "skin/a.pic:8: png: '../dot.png' is not a PNG file inside the skin folder");
    // The good picture is drawn although the source as a whole was refused: one bad command does
    // not discard the others.
    EXPECT_EQ(model.pictures.at("dot").pixels.pixel(1, 1), (rgba{200, 10, 20, 255}));
}

TEST(SkinBuild, RefusedSourceWritesNoArchive) {
    // The template is 40 wide, so an element at x=45 starts outside it.
    skin_folder s(good_pictures, "template w 1 40 20\npicture \"DOT \" image=dot x=45 y=0 w=40 h=20\n",
                  "ovuiwndf.pck 1 template\n");
    s.folder.write("ovuiwpal.pck", "an older archive");
    std::string log;
    EXPECT_EQ(run_skin_build(s.options, log), 1);
    EXPECT_NE(log.find("skin/b.tpl:2: x:"), std::string::npos) << log;
    EXPECT_NE(log.find("no archive was written"), std::string::npos);
    EXPECT_FALSE(fs::exists(s.folder.path() + "/ovuiwndf.pck"));
    // The old content is 16 characters long, so an unchanged size shows that the refused build did
    // not write over it.
    EXPECT_EQ(fs::file_size(s.folder.path() + "/ovuiwpal.pck"), 16u) << "the older archive stays as it was";
}

TEST(SkinBuild, ManifestNamesWhatTheSourcesLack) {
    struct row {
        const char* manifest;
        const char* error;
    };
    const row rows[] = {
        {"ovuinpal.pck 109 picture 12x12 check mark\n", "skin/manifest.txt:1: part: ovuinpal.pck part 109 is read by the program but no source defines it"},
        {"ovuiwpal.pck 0 picture\n", "skin/manifest.txt:1: kind: ovuiwpal.pck part 0 is a palette (skin/a.pic:5), not a picture"},
        {"ovuiwpal.pck 1 picture 16x16\n", "skin/manifest.txt:1: size: ovuiwpal.pck part 1 is 2x2 (skin/a.pic:6), not 16x16"},
        {"pkdxicos.pck 0-3 icon 48x48\n", "skin/manifest.txt:1: part: pkdxicos.pck part 3 is read by the program"},
        {"nowhere.pck 1 picture\n", "skin/manifest.txt:1: archive: 'nowhere.pck' is not a skin archive"},
    };
    for (const row& r : rows) {
        skin_folder s(good_pictures, good_template, r.manifest);
        std::string log;
        EXPECT_EQ(run_skin_build(s.options, log), 1);
        // The expected text must open the log, so no other error may come before it.
        EXPECT_EQ(log.rfind(r.error, 0), 0u) << log;
    }
}

TEST(SkinBuild, UnreadablePlacesAndWrongFactsFilesAreErrorsNotAborts) {
    struct row {
        const char* description;
        // Runs on a complete, valid folder just before the build, so that what it changes is what
        // the build fails on.
        std::function<void(skin_folder&)> arrange;
        std::string error;  // the start of the first error line
    };
    const row rows[] = {
        {"--species names a folder", [](skin_folder& s) { s.options.species_file = s.folder.path() + "/skin"; },
         "skin:0: cannot read the file: is a folder, not a file"},
        {"--dex names a folder", [](skin_folder& s) { s.options.dex_file = s.folder.path() + "/skin"; },
         "skin:0: cannot read the file: is a folder, not a file"},
        {"--species names a pipe", [](skin_folder& s) { s.options.species_file = "/dev/stdin"; },
         "stdin:0: cannot read the file: is not a regular file"},
        {"manifest.txt is a folder",
         [](skin_folder& s) {
             // The constructor has already written the manifest as a file, and a folder cannot
             // take the name until that file is gone.
             fs::remove(s.folder.path() + "/skin/manifest.txt");
             fs::create_directory(s.folder.path() + "/skin/manifest.txt");
         },
         "skin/manifest.txt:0: cannot read the manifest: is a folder, not a file"},
        {"a source path of 100 kB", [](skin_folder& s) { s.options.source_dir = std::string(100000, 'x'); },
         std::string(100000, 'x') + ":0: File name too long"},
        {"an empty --species file",
         [](skin_folder& s) {
             s.folder.write("species.tsv", "");
             s.options.species_file = s.folder.path() + "/species.tsv";
         },
         "species.tsv:0: holds no species"},
        {"a --species file of comments",
         [](skin_folder& s) {
             // With no record to point at, the error carries the number of the last line read: 2
             // here, and 0 for the empty file above.
             s.folder.write("species.tsv", "# nothing\n\n");
             s.options.species_file = s.folder.path() + "/species.tsv";
         },
         "species.tsv:2: holds no species"},
        {"a random --species file",
         [](skin_folder& s) {
             // The first line has no tabs, so it fails the cell count before the question of
             // missing species comes up.
             s.folder.write("species.tsv", "\x89PNG\r\n\x1a\n");
             s.options.species_file = s.folder.path() + "/species.tsv";
         },
         "species.tsv:1: needs 5 tab-separated cells"},
        {"an empty --dex file",
         [](skin_folder& s) {
             s.folder.write("dex.tsv", "");
             s.options.dex_file = s.folder.path() + "/dex.tsv";
         },
         "dex.tsv:0: holds no species records"},
        {"a random --dex file",
         [](skin_folder& s) {
             s.folder.write("dex.tsv", "random words\nand more\n");
             s.options.dex_file = s.folder.path() + "/dex.tsv";
         },
         "dex.tsv:2: holds no species records"},
    };
    for (const row& r : rows) {
        skin_folder s(good_pictures, good_template, "ovuiwpal.pck 1 picture 2x2\n");
        r.arrange(s);
        std::string log;
        EXPECT_EQ(run_skin_build(s.options, log), 1) << r.description;
        // The log is cut to 300 characters because one row puts a path of 100,000 characters into
        // it.
        EXPECT_EQ(log.rfind(r.error, 0), 0u) << r.description << ": " << log.substr(0, 300);
    }
}

TEST(SkinBuild, AnUnreadableSourceFolderIsAnError) {
    // Permission bits do not stop the superuser, so the build would succeed and the test would
    // fail for no reason.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every folder";
    skin_folder s(good_pictures, good_template, "ovuiwpal.pck 1 picture 2x2\n");
    ::chmod((s.folder.path() + "/skin").c_str(), 0);
    std::string log;
    // This check is not fatal, so the folder's mode is restored whatever the result and the
    // temporary folder can be removed.
    EXPECT_EQ(run_skin_build(s.options, log), 1);
    ::chmod((s.folder.path() + "/skin").c_str(), 0700);
    EXPECT_NE(log.find("cannot be read: Permission denied"), std::string::npos) << log;
}

}  // namespace
