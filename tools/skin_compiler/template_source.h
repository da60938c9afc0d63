// Window and region template sources: one element or shape per line, named fields, every
// id4 written out; compiled into the 32-byte records the toolkit builds windows from.
#pragma once

#include "duvi/skin_record.h"
#include "tools/skin_compiler/skin_model.h"

#include <string>
#include <vector>

// Records are the toolkit's own `skin_record`, written by its writer (duvi/skin_record_writer.h).
// The inverse, for tests and previews, through the toolkit's reader: false when the bytes
// hold no whole header.
bool decode_template(const std::string& bytes, int& width, int& height, std::string& title,
                     std::vector<skin_record>& records);

struct template_source {
    bool region = false;
    std::string name;
    int part = 0;
    int width = 0, height = 0;
    std::string title;         // in the program's character set
    std::string preview_region;  // name of the region a preview cuts the template with
    source_line header;
    std::vector<source_line> lines;
    std::vector<skin_record> records;  // after resolving
};

// Reads the template and region declarations of one source file into `out`, and their
// names and parts into the model (so that every file can refer to every other).
bool read_template_source(const std::string& name, const std::string& text, skin_model& model,
                          std::vector<template_source>& out);
// Resolves the element lines of every template against the model's pictures and templates,
// checks every field, and stores the parts' bytes. Errors go to the model.
void compile_templates(std::vector<template_source>& sources, skin_model& model);
