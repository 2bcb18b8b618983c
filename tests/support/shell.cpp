/*
 * Starts the window, timer and input on SDL's offscreen driver, and fakes key presses and captures
 * printed text for tests.
 */
#include "support/shell.h"

#include "base/fatal.h"
#include "host/controls.h"
#include "platform/media/keyboard.h"
#include "platform/shell/main_window.h"
#include "platform/shell/timer.h"

#include <gtest/gtest.h>

void OpenOffscreenShell() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Unlike the video driver, this one yields to a value already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("LP_NUM_THREADS", "0", 0); // the tests run side by side
    if (!RegisterWindowClass() || !CreateMainWindow()) FatalError("Could not open the window");
    InitTimer();
    if (!InitInput()) FatalError("InitInput() failed");
}

void TapKey(host::Key key, char letter) {
    host::NoteKey(key, true, letter);
    host::NoteKey(key, false, letter);
}

std::string Printed(const std::function<void()>& action) {
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}
