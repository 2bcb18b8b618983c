// The program's one window: borderless, over the whole desktop, with an OpenGL 3.3 core context. Main thread only.
#pragma once

#include <string>

namespace host {

struct Extent {
    int Width = 0, Height = 0;
};

// Opens and shows the window and makes its context current. Prints the reason for a failure.
bool OpenWindow(const char* title);
void HideWindow();
// Sends the window its Destroy message; the context goes with it.
void DestroyWindow();
bool HasWindow();
// A window without a screen always has the focus.
bool HasFocus();

// The size of the context's default framebuffer, in pixels.
Extent WindowExtent();
// Shows the default framebuffer.
void SwapWindow();
// Whether SwapWindow waits for the display.
bool HasVerticalSync();
// Waits as WaitForPipe does, and takes in the window's events as soon as they arrive: a key that is pressed meanwhile
// reaches the lobby at once. Off the main thread only the pipe ends the wait.
void WaitForPipeOrWindow(int readEnd, double seconds);

// Waits for its OK button. Where no screen can show it, the text goes to standard error.
void ShowMessageBox(const char* caption, const std::string& text);

} // namespace host
