// Desktop backend: SDL2 on X11.
#include "platform/sdl/sdl_platform.h"

#include "app/charset.h"

#include <SDL.h>
#include <chrono>
#include <cstdio>
#include <thread>

sdl_platform::~sdl_platform() {
    if (m_video)
        SDL_Quit();
}

bool sdl_platform::ensure_video() {
    if (m_video)
        return true;
    if (m_video_failed)
        return false;
    // Without this hint the first window surface re-creates the X window.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    m_video = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) == 0;
    m_video_failed = !m_video;
    return m_video;
}

void sdl_platform::message_box(const std::string& text, const std::string& caption, message_box_icon icon) {
    Uint32 flags = icon == message_box_icon::error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    std::string shown_text = charset_to_utf8(text), shown_caption = charset_to_utf8(caption);
    // A box needs a display; without one the text still reaches the user on standard error.
    if (!ensure_video() || SDL_ShowSimpleMessageBox(flags, shown_caption.c_str(), shown_text.c_str(), nullptr) != 0) {
        std::fprintf(stderr, "[%s] %s\n", shown_caption.c_str(), shown_text.c_str());
        std::fflush(stderr);
    }
}

void sdl_platform::wait_for_input(int timeout_ms) {
    if (ensure_video()) {
        SDL_WaitEventTimeout(nullptr, timeout_ms);
        return;
    }
    // No display: still wait, so a caller's loop never spins.
    std::this_thread::sleep_for(std::chrono::milliseconds(timeout_ms > 0 ? timeout_ms : 0));
}

void sdl_platform::pump_events() {
    if (m_video)
        SDL_PumpEvents();
}
