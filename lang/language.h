// The language object: loading the language module named in "lang.pck", and the callback
// through which the module logs, tests the link and reads its data.
#pragma once

#include "lang/lang_module_interface.h"

#include <cstdint>
#include <string>

// The process-wide language object. `loaded` is true only after every export was found and
// `Start` was called; the wrappers call nothing while it is false.
struct language {
    bool loaded = false;
    lang_get_version_fn get_version = nullptr;
    lang_start_fn start = nullptr;
    lang_get_text_fn get_text = nullptr;
    lang_format_text_fn format_text = nullptr;
    lang_format_int_fn format_int = nullptr;
    lang_format_float_fn format_float = nullptr;
    lang_format_percent_fn format_percent = nullptr;
    lang_get_type_fn get_type = nullptr;
    lang_get_ability_fn get_ability = nullptr;
    lang_get_color_fn get_color = nullptr;
    lang_del_fn del = nullptr;
    std::uint32_t version = 0;  // major in the upper, minor in the lower 16 bits
};

language& the_language();

// The module's file name: "lang" with the platform's library suffix until "lang.pck" names
// another; used as the file name in bad-file reports about the module.
const std::string& language_module_name();
// The language archive: "lang.pck", or the archive of the language that DUVI_LANGUAGE or the
// locale chose (see language_choice.h).
const std::string& language_data_name();

// Reads the BASE part, loads the library from the program folder, resolves its exports and
// starts it. True when the module is loaded and started; every failure is logged and reported.
bool start_language();

// The callback handed to the module's `Start`.
intptr_t language_callback(int op, intptr_t a, intptr_t b);

// Back to the state before start: unloaded, default module name, "lang.pck" not open. For
// tests, which load modules from several program folders in one process.
void reset_language();
