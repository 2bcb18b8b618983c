/*
 * Sets up the exit handlers, the window, the clock and the input in that order, runs the game
 * under a guard against faults and turns the outcome into an exit code.
 */
#include "platform/shell/win_main.h"

#include "base/fatal.h"
#include "game/flow/game.h"
#include "platform/media/keyboard.h"
#include "platform/shell/crash_report.h"
#include "platform/shell/main_window.h"
#include "platform/shell/shutdown.h"
#include "platform/shell/timer.h"

#include <cstdio>
#include <cstdlib>

static std::string_view CommandLine;

static void MainThreadFilter(const host::Exception& exception) { ReportException(exception, "main thread"); }

int WinMain(std::string_view commandLine) {
    CommandLine = commandLine;
    // Comes first, so that a FatalError in the later steps finds its handler.
    InstallExitHandlers();
    if (!RegisterWindowClass() || !CreateMainWindow()) {
        ShutdownApp();
        return EXIT_FAILURE;
    }
    InitTimer();
    if (!InitInput()) FatalError("InitInput() failed");

    const bool finished = host::RunGuarded([] { DoBrief(CommandLine); }, MainThreadFilter);
    const int exitCode = ShutdownApp();
    std::fflush(stdout);
    // After a fault ShutdownApp may still return the 0 of an ordinary Quit, so its code is not
    // used then.
    return finished ? exitCode : EXIT_FAILURE;
}
