// Fuzz target for the skin compiler's readers: picture scripts, window and region templates
// (compiled against a few fixed pictures) and the two species formats. They must refuse
// anything with a message and never crash.
#include "tools/skin_compiler/icon_maker.h"
#include "tools/skin_compiler/palette_builder.h"
#include "tools/skin_compiler/picture_script.h"
#include "tools/skin_compiler/template_source.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

const char* fixed_pictures = "archive 2\npicture key 16 16\n  rrect 0 0 16 16 4 #303030\nend\n"
                             "picture bar 1 8\n  fill #c03030\nend\npalette 10 key bar\n"
                             "image 11 key palette=10 mask=12\nmask 12 key\nimage 20 bar palette=10 mask=21\nmask 21 bar\n";

// Large pictures only make the run slow, not more interesting.
bool small_numbers(const std::string& text) {
    int digits = 0;
    for (char c : text) {
        digits = std::isdigit(static_cast<unsigned char>(c)) ? digits + 1 : 0;
        if (digits > 3)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (!small_numbers(text))
        return 0;
    skin_model model;
    text_renderer fonts;
    switch (data[0] % 4) {
    case 0:
        read_picture_script("f.pic", text, model, fonts);
        encode_pictures(model);
        break;
    case 1: {
        read_picture_script("p.pic", fixed_pictures, model, fonts);
        std::vector<template_source> sources;
        read_template_source("f.tpl", text, model, sources);
        encode_pictures(model);
        compile_templates(sources, model);
        break;
    }
    case 2: {
        std::vector<species_facts> facts;
        read_species("f.tsv", text, facts, model);
        break;
    }
    default: {
        std::vector<species_facts> facts;
        read_dex_species("f.tsv", text, facts, model);
        break;
    }
    }
    for (const source_error& e : model.errors)
        (void)e.text();
    return 0;
}
