// Desktop backend: SDL2 on X11.
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>
#include <cstdio>

void sdl_platform::message_box(const std::string& text, const std::string& caption, message_box_icon icon) {
    Uint32 flags = icon == message_box_icon::error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    const std::string& shown_text = text;
    const std::string& shown_caption = caption;
    // A box needs a display; without one the text still reaches the user on standard error.
    if (!ensure_video() || SDL_ShowSimpleMessageBox(flags, shown_caption.c_str(), shown_text.c_str(), nullptr) != 0) {
        std::fprintf(stderr, "[%s] %s\n", shown_caption.c_str(), shown_text.c_str());
        std::fflush(stderr);
    }
}
