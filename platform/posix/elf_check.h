// A look at a shared library's file before the dynamic loader maps it: a file cut short maps
// without complaint and then faults (SIGBUS) at the first touch of a missing page.
#pragma once

#include <string>

// True when the open file `descriptor` is an ELF shared object of this machine whose file
// covers its header, its program headers and every loadable segment; false with the reason
// otherwise.
bool elf_library_is_whole(int descriptor, std::string& reason);
