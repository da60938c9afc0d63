// Window and region template sources: one element or shape per line, named fields, every
// id4 written out; compiled into the 32-byte records the toolkit builds windows from.
#pragma once

#include "tools/skin_compiler/skin_model.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The fields of one element or region record, in the order they are stored.
struct template_record {
    int tpe = 0, ali = 0, opt = 0;
    int bf = 0, bp = 0, mf = 0, mp = 0, pf = 0, pp = 0, lw = 0, lh = 0;
    int x = 0, y = 0, w = 0, h = 0;
    std::array<char, 4> id{};
};

std::string encode_template(int width, int height, const std::string& title,
                            const std::vector<template_record>& records);
void append_record(std::string& out, const template_record& record);
// The inverse, for tests and previews: false when the bytes hold no whole header.
bool decode_template(const std::string& bytes, int& width, int& height, std::string& title,
                     std::vector<template_record>& records);

struct template_source {
    bool region = false;
    std::string name;
    int part = 0;
    int width = 0, height = 0;
    std::string title;         // in the program's character set
    std::string preview_region;  // name of the region a preview cuts the template with
    source_line header;
    std::vector<source_line> lines;
    std::vector<template_record> records;  // after resolving
};

// Reads the template and region declarations of one source file into `out`, and their
// names and parts into the model (so that every file can refer to every other).
bool read_template_source(const std::string& name, const std::string& text, skin_model& model,
                          std::vector<template_source>& out);
// Resolves the element lines of every template against the model's pictures and templates,
// checks every field, and stores the parts' bytes. Errors go to the model.
void compile_templates(std::vector<template_source>& sources, skin_model& model);
