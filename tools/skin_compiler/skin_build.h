// The whole skin build: reads every source of a skin folder, checks it against the manifest
// of parts the program reads, and writes the seven archives, or nothing at all.
#pragma once

#include "tools/skin_compiler/skin_model.h"

#include <map>
#include <string>
#include <vector>

struct skin_build_options {
    std::string source_dir;     // the skin folder (pictures, templates, regions, manifest)
    std::string out_dir;        // where the archives go (the program folder)
    std::string png_dir;        // previews, when not empty
    std::string species_file;   // species facts for the icons, when not empty
    std::string dex_file;       // the Dex intermediate, read for the same facts, when not empty
    std::string manifest_out;   // the full part list with sources, when not empty
    std::string sprite_dir;     // the animated sprites (N.gif) for the icons, when not empty
    std::map<std::string, std::string> fonts;  // style name -> font file, for text in pictures
    int icon_count = 386;       // icons 1..icon_count (and the unknown icon 0)
};

// Every source of the folder into the model; false with errors in the model.
bool read_skin(const skin_build_options& options, skin_model& model);
// The manifest's entries that the model lacks or that differ from it, as errors.
void check_manifest(const std::string& name, const std::string& text, skin_model& model);
// Runs the build; messages for the person at the terminal go to `log`. 0 on success.
int run_skin_build(const skin_build_options& options, std::string& log);
