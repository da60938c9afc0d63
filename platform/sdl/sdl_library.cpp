// Loading SDL2 for the desktop backend.
#define DUVI_SDL_LOADER
#include "platform/sdl/sdl_library.h"

#include <dlfcn.h>
#include <type_traits>

namespace {

// A function that takes what the SDL function takes and returns zero or null.
template <class F>
struct stand_in;
template <class R, class... A>
struct stand_in<R (*)(A...)> {
    static R call(A...) {
        if constexpr (!std::is_void_v<R>)
            return R{};
    }
};
template <class R, class... A>
struct stand_in<R (*)(A..., ...)> {
    static R call(A..., ...) {
        if constexpr (!std::is_void_v<R>)
            return R{};
    }
};

// SDL_SetError's printf attribute is not part of its type; the stand-in needs none.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-attributes"
#define DUVI_SDL_STAND_IN(name) &stand_in<decltype(&::SDL_##name)>::call,
constexpr sdl_library stand_ins{DUVI_SDL_FUNCTIONS(DUVI_SDL_STAND_IN)};
#undef DUVI_SDL_STAND_IN
#pragma GCC diagnostic pop

// The file name of SDL2's run-time library (its soname).
constexpr const char* library_name = "libSDL2-2.0.so.0";

sdl_library loaded;
bool tried = false;
std::string failure;

bool load(std::string& reason) {
    void* library = dlopen(library_name, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        reason = why ? why : std::string(library_name) + " cannot be loaded";
        return false;
    }
    bool whole = true;
#define DUVI_SDL_FIND(name)                                                                        \
    loaded.name = reinterpret_cast<decltype(loaded.name)>(dlsym(library, "SDL_" #name));           \
    if (!loaded.name && whole) {                                                                   \
        whole = false;                                                                             \
        reason = std::string(library_name) + " has no SDL_" #name;                                 \
    }
    DUVI_SDL_FUNCTIONS(DUVI_SDL_FIND)
#undef DUVI_SDL_FIND
    return whole;
}

}  // namespace

const sdl_library* sdl_calls = &stand_ins;

bool load_sdl_library(std::string& reason) {
    if (!tried) {
        tried = true;
        if (load(failure))
            sdl_calls = &loaded;
    }
    if (sdl_calls == &loaded)
        return true;
    reason = failure;
    return false;
}
