// A language module with ten of the eleven exports: everything but `Del`.
#include "lang/lang_module_interface.h"

extern "C" {

// C linkage keeps the plain names, by which a loader can look the exports up. The bodies are
// stubs: nothing is allocated, and the text results are a zero and a null pointer. Adding `Del`
// here would remove the one gap this module is for.
uint32_t GetVersion(void) { return 0x00020003u; }
int Start(lang_callback_fn) { return 1; }
lang_text GetText(int, int, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t,
                                                        intptr_t, intptr_t, intptr_t) {
    return {0, nullptr};
}
lang_text FormatText(const char*, intptr_t, intptr_t, intptr_t, intptr_t,
                                                           intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) {
    return {0, nullptr};
}
lang_text FormatInt(int) { return {0, nullptr}; }
lang_text FormatFloat(float) { return {0, nullptr}; }
lang_text FormatPercent(float) { return {0, nullptr}; }
lang_text GetType(int) { return {0, nullptr}; }
lang_text GetAbility(int, int) { return {0, nullptr}; }
lang_text GetColor(int) { return {0, nullptr}; }

}  // extern "C"
