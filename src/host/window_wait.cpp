// Waiting for a pipe while the window's events keep arriving. In a file of its own, since the window system's headers
// define names such as None.
#include "host/desktop.h"
#include "host/messages.h"
#include "host/pipes.h"
#include "host/window.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace host {
namespace {

// The connection on which the window system sends the events, where there is one to watch: -1 off the main thread,
// which must leave the window alone, and under other window systems.
int WindowEventFile() {
    if (!OnMainThread() || !HasWindow()) return -1;
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info)) return -1;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) return ConnectionNumber(info.info.x11.display);
#endif
    return -1;
}

} // namespace

void WaitForPipeOrWindow(int readEnd, double seconds) {
    const int events = WindowEventFile();
    if (events < 0) return WaitForPipe(readEnd, seconds);
    pollfd watched[] = {{.fd = readEnd, .events = POLLIN}, {.fd = events, .events = POLLIN}};
    WaitForEvents(watched, seconds);
    if (watched[1].revents & POLLIN) TakeInEvents();
}

} // namespace host
