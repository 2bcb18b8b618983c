#include "host/window.h"

#include "host/controls.h"
#include "host/desktop.h"

#include <SDL.h>
#include <cstdio>
#include <malloc.h>
#include <utility>

namespace host {
namespace {

WindowProcedure Procedure;
SDL_Window* Window;
SDL_GLContext Context;
bool HasScreen;
bool VerticalSync;

bool Complain(const char* what) {
    std::fprintf(stderr, "%s: %s\n", what, SDL_GetError());
    return false;
}

bool NoDisplay() {
    const char* named = SDL_getenv("DISPLAY") ? SDL_getenv("DISPLAY") : SDL_getenv("WAYLAND_DISPLAY");
    if (named) {
        std::fprintf(stderr,
                     "The display %s cannot be opened. Start the game from a desktop, or set DISPLAY to one "
                     "that runs.\n",
                     named);
    } else {
        std::fputs("There is no display. Start the game from a desktop, or set DISPLAY to one.\n", stderr);
    }
    return false;
}

bool StartVideo() {
    // Without a display SDL silently draws off screen, which only those who asked for it can want. Asked first, so
    // that the display libraries have no chance to print their own complaints.
    const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER");
    if (!driverChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return NoDisplay();

    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // An X display that cannot be opened would otherwise send SDL on to Wayland, which complains of its own setup.
    const bool onlyX = !driverChosen && !SDL_getenv("WAYLAND_DISPLAY");
    if (onlyX) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return onlyX ? NoDisplay() : Complain("Cannot reach the display");
    HasScreen = std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
    return HasScreen || driverChosen || NoDisplay();
}

} // namespace

bool RegisterWindowProcedure(WindowProcedure procedure) {
    Procedure = procedure;
    return StartVideo();
}

void DispatchMessage(const Message& message) {
    if (Procedure && message.Id != MessageId::Quit) Procedure(message);
}

bool OpenWindow(const char* title) {
    // A software OpenGL frees and takes megabytes each frame; giving them back to the system costs more than drawing.
    constexpr int kKeptHeap = 256 << 20;
    mallopt(M_TRIM_THRESHOLD, kKeptHeap);

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // Without a window manager nobody enlarges a full-screen window, so it starts at the desktop's size.
    SDL_Rect desktop;
    if (SDL_GetDisplayBounds(0, &desktop) != 0) return Complain("Cannot measure the desktop");
    Window = SDL_CreateWindow(title, desktop.x, desktop.y, desktop.w, desktop.h,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_BORDERLESS | SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (!Window) return Complain("Cannot open a window");
    Context = SDL_GL_CreateContext(Window);
    if (!Context) return Complain("Cannot start OpenGL 3.3");
    VerticalSync = HasScreen && SDL_GL_SetSwapInterval(1) == 0;
    NoteFocus(true);
    return true;
}

void HideWindow() {
    if (!Window) return;
    ShowCursor();
    SDL_HideWindow(Window);
}

void DestroyWindow() {
    if (!Window) return;
    DispatchMessage({MessageId::Destroy});
    ShowCursor();
    SDL_GL_DeleteContext(std::exchange(Context, nullptr));
    SDL_DestroyWindow(std::exchange(Window, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool HasWindow() { return Window != nullptr; }

Extent WindowExtent() {
    Extent extent;
    if (Window) SDL_GL_GetDrawableSize(Window, &extent.Width, &extent.Height);
    return extent;
}

void SwapWindow() {
    if (Window) SDL_GL_SwapWindow(Window);
}

bool HasVerticalSync() { return VerticalSync; }

void ShowMessageBox(const char* caption, const std::string& text) {
    if (HasScreen && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text.c_str(), nullptr) == 0) return;
    std::fprintf(stderr, "%s: %s\n", caption, text.c_str());
}

} // namespace host
