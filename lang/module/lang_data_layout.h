// Which part of "lang.pck" holds which table of a language module (the BASE part is part 0).
// Shared by the modules and the catalogue compiler.
#pragma once

namespace lang_module {

// The texts of group g (1 to 0x13) are part g.
inline constexpr int first_group_part = 0x01;
inline constexpr int last_group_part = 0x13;
inline constexpr int type_part = 0x14;           // type names by type number
inline constexpr int ability_part = 0x15;        // ability names in form 0, 1, 2: parts 0x15 to 0x17
inline constexpr int ability_form_count = 3;
inline constexpr int colour_part = 0x18;         // colour names by colour number
inline constexpr int module_part = 0x19;         // the module's own texts (below)
inline constexpr int part_count = 0x1A;

// Texts of the module part.
inline constexpr int module_text_greeting = 0;   // said through the callback when the module starts

}  // namespace lang_module
