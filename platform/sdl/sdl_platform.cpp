// Desktop backend: SDL2 on X11.
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>
#include <cstdio>

sdl_platform::~sdl_platform() {
    if (m_video)
        SDL_Quit();
}

bool sdl_platform::ensure_video() {
    if (m_video)
        return true;
    // Without this hint the first window surface re-creates the X window.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    m_video = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) == 0;
    return m_video;
}

void sdl_platform::message_box(const std::string& text, const std::string& caption, message_box_icon icon) {
    Uint32 flags = icon == message_box_icon::error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    if (!ensure_video() || SDL_ShowSimpleMessageBox(flags, caption.c_str(), text.c_str(), nullptr) != 0)
        std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
}

void sdl_platform::wait_for_input(int timeout_ms) {
    if (ensure_video())
        SDL_WaitEventTimeout(nullptr, timeout_ms);
}

void sdl_platform::pump_events() {
    if (m_video)
        SDL_PumpEvents();
}
