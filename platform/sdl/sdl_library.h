// SDL2 as the desktop backend's library, loaded when the backend first needs it rather than
// linked: a run on the in-process backend (tests, tools, a run without a display) then maps
// none of SDL and of the window-system, sound and bus libraries SDL links (about 4 MB of
// every such run, and their relocation at every start).
//
// The backend's sources include this header after SDL's own and call SDL as they would a
// linked SDL: each SDL function they use is a macro for the entry of the loaded library's
// table, as an OpenGL loader does it. Before the library is loaded, and when it cannot be,
// every entry is a stand-in that does nothing and returns zero or null, so that no call can
// reach a missing function; sdl_video::start() loads it, and fails when it cannot.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

#include <string>

// The SDL functions the backend calls, each as SDL_<name>.
#define DUVI_SDL_FUNCTIONS(X)                                                                              \
    X(CaptureMouse) X(ConvertPixels) X(CreateColorCursor) X(CreateRGBSurfaceWithFormat)                   \
    X(CreateRGBSurfaceWithFormatFrom) X(CreateSystemCursor) X(CreateWindow) X(DestroyWindow) X(EventState) \
    X(FreeCursor) X(FreeSurface) X(GetCurrentVideoDriver) X(GetDisplayBounds) X(GetDisplayDPI)            \
    X(GetDisplayUsableBounds) X(GetError) X(GetKeyboardFocus) X(GetModState) X(GetTicks) X(GetWindowID)   \
    X(GetWindowSize) X(GetWindowSurface) X(GetWindowWMInfo) X(HideWindow) X(InitSubSystem) X(LockSurface) \
    X(MinimizeWindow) X(PollEvent) X(PushEvent) X(Quit) X(QuitSubSystem) X(SetClipboardText) X(SetCursor) \
    X(SetError) X(SetHint) X(SetWindowIcon) X(SetWindowInputFocus) X(SetWindowModalFor)                   \
    X(SetWindowPosition) X(SetWindowSize) X(SetWindowTitle) X(ShowSimpleMessageBox) X(ShowWindow)         \
    X(StartTextInput) X(UnlockSurface) X(UpdateWindowSurface) X(UpdateWindowSurfaceRects)                 \
    X(WaitEventTimeout) X(WasInit)

struct sdl_library {
#define DUVI_SDL_ENTRY(name) decltype(&::SDL_##name) name;
    DUVI_SDL_FUNCTIONS(DUVI_SDL_ENTRY)
#undef DUVI_SDL_ENTRY
};

// The table the macros below call through: the library's functions once it is loaded, the
// stand-ins before and when it cannot be.
extern const sdl_library* sdl_calls;

// Loads SDL (once; a failure is remembered). False with the reason when it cannot be loaded
// or lacks one of the functions.
bool load_sdl_library(std::string& reason);

// The loader itself names the real functions.
#ifndef DUVI_SDL_LOADER
#define SDL_CaptureMouse sdl_calls->CaptureMouse
#define SDL_ConvertPixels sdl_calls->ConvertPixels
#define SDL_CreateColorCursor sdl_calls->CreateColorCursor
#define SDL_CreateRGBSurfaceWithFormat sdl_calls->CreateRGBSurfaceWithFormat
#define SDL_CreateRGBSurfaceWithFormatFrom sdl_calls->CreateRGBSurfaceWithFormatFrom
#define SDL_CreateSystemCursor sdl_calls->CreateSystemCursor
#define SDL_CreateWindow sdl_calls->CreateWindow
#define SDL_DestroyWindow sdl_calls->DestroyWindow
#define SDL_EventState sdl_calls->EventState
#define SDL_FreeCursor sdl_calls->FreeCursor
#define SDL_FreeSurface sdl_calls->FreeSurface
#define SDL_GetCurrentVideoDriver sdl_calls->GetCurrentVideoDriver
#define SDL_GetDisplayBounds sdl_calls->GetDisplayBounds
#define SDL_GetDisplayDPI sdl_calls->GetDisplayDPI
#define SDL_GetDisplayUsableBounds sdl_calls->GetDisplayUsableBounds
#define SDL_GetError sdl_calls->GetError
#define SDL_GetKeyboardFocus sdl_calls->GetKeyboardFocus
#define SDL_GetModState sdl_calls->GetModState
#define SDL_GetTicks sdl_calls->GetTicks
#define SDL_GetWindowID sdl_calls->GetWindowID
#define SDL_GetWindowSize sdl_calls->GetWindowSize
#define SDL_GetWindowSurface sdl_calls->GetWindowSurface
#define SDL_GetWindowWMInfo sdl_calls->GetWindowWMInfo
#define SDL_HideWindow sdl_calls->HideWindow
#define SDL_InitSubSystem sdl_calls->InitSubSystem
#define SDL_LockSurface sdl_calls->LockSurface
#define SDL_MinimizeWindow sdl_calls->MinimizeWindow
#define SDL_PollEvent sdl_calls->PollEvent
#define SDL_PushEvent sdl_calls->PushEvent
#define SDL_Quit sdl_calls->Quit
#define SDL_QuitSubSystem sdl_calls->QuitSubSystem
#define SDL_SetClipboardText sdl_calls->SetClipboardText
#define SDL_SetCursor sdl_calls->SetCursor
#define SDL_SetError sdl_calls->SetError
#define SDL_SetHint sdl_calls->SetHint
#define SDL_SetWindowIcon sdl_calls->SetWindowIcon
#define SDL_SetWindowInputFocus sdl_calls->SetWindowInputFocus
#define SDL_SetWindowModalFor sdl_calls->SetWindowModalFor
#define SDL_SetWindowPosition sdl_calls->SetWindowPosition
#define SDL_SetWindowSize sdl_calls->SetWindowSize
#define SDL_SetWindowTitle sdl_calls->SetWindowTitle
#define SDL_ShowSimpleMessageBox sdl_calls->ShowSimpleMessageBox
#define SDL_ShowWindow sdl_calls->ShowWindow
#define SDL_StartTextInput sdl_calls->StartTextInput
#define SDL_UnlockSurface sdl_calls->UnlockSurface
#define SDL_UpdateWindowSurface sdl_calls->UpdateWindowSurface
#define SDL_UpdateWindowSurfaceRects sdl_calls->UpdateWindowSurfaceRects
#define SDL_WaitEventTimeout sdl_calls->WaitEventTimeout
#define SDL_WasInit sdl_calls->WasInit
#endif
