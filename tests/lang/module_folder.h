// A throw-away program folder holding a language module and its "lang.pck", for the tests of
// the loader: the built modules and archives are copied in under the names a test chooses.
#pragma once

#include "tests/support/temp_folder.h"

#include <string>

// Where the build put the modules and the compiled catalogues of both languages.
std::string built_module(const std::string& language);   // lang_cz.so or lang_en.so
std::string built_archive(const std::string& language);  // lang_cz.pck or lang_en.pck
std::string test_module(const std::string& name);        // a module built for the tests
std::string read_file(const std::string& path);

class module_folder : public temp_folder {
public:
    module_folder();   // also resets the language object
    ~module_folder();  // and again, so that no test sees another's module

    // Copies `source` into the folder as `name`.
    void copy_in(const std::string& source, const std::string& name) const;
    // The built module and archive of `language` as lang_<language>.so and lang.pck.
    void install(const std::string& language) const;
};
