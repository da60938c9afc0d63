// The binary interface between the program and a language module: the text result, the
// callback and the eleven exports. Plain C so that a module can be written in either language.
//
// A text result is a length and an address returned together by value. On 32-bit x86 this
// struct has exactly the layout of the classic 64-bit pair (length in the lower, address in
// the upper half), and on 64-bit systems the address keeps its full width instead of being
// squeezed into 32 bits. Callback arguments and its result are pointer-sized for the same
// reason: operations 1 and 2 pass addresses through them.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct lang_text {
    uint32_t length;   // bytes of the text, without a terminating NUL
    const char* text;  // null: no text
} lang_text;

// Operations of the callback the program hands to `Start`.
enum {
    LANG_OP_TEST = 0,        // a, b: any values; logged; answers 1
    LANG_OP_SAY = 1,         // a: address of a NUL-terminated text; logged; answers 1
    LANG_OP_DATA = 2,        // a: address of a uint32_t for the length (may be 0), b: part number
    LANG_OP_CORRUPT = 3,     // b: part number of "lang.pck" the module found damaged; answers 1
};

typedef intptr_t (*lang_callback_fn)(int op, intptr_t a, intptr_t b);

// The exports, in the order the loader resolves them. Values of placeholders are
// pointer-sized: slots 1 to 4 carry numbers, slots 5 to 9 addresses of NUL-terminated texts.
typedef uint32_t (*lang_get_version_fn)(void);
typedef int (*lang_start_fn)(lang_callback_fn callback);
typedef lang_text (*lang_get_text_fn)(int group, int number, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4,
                                      intptr_t v5, intptr_t v6, intptr_t v7, intptr_t v8);
typedef lang_text (*lang_format_text_fn)(const char* text, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4,
                                         intptr_t v5, intptr_t v6, intptr_t v7, intptr_t v8, intptr_t v9);
typedef lang_text (*lang_format_int_fn)(int value);
typedef lang_text (*lang_format_float_fn)(float value);
typedef lang_text (*lang_format_percent_fn)(float value);
typedef lang_text (*lang_get_type_fn)(int type);
typedef lang_text (*lang_get_ability_fn)(int ability, int form);
typedef lang_text (*lang_get_color_fn)(int colour);
// Frees a text the module returned; the argument is the address of the result as received.
typedef void (*lang_del_fn)(lang_text* text);

#ifdef __cplusplus
}
#endif
