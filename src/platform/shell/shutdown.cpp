/*
 * Ends the process, either in order or with an error text. InstallExitHandlers puts the two
 * entries in place, HandleClose and HandleFatalError, and on the main thread both lead through
 * ReleaseAll and ShutdownApp to std::exit. A fatal error on another thread stores its text,
 * requests a close and unwinds that thread; HandleClose then finds the text and takes the error
 * path.
 */
#include "platform/shell/shutdown.h"

#include "base/fatal.h"
#include "game/flow/menu_library.h"
#include "game/flow/options.h"
#include "game/session/lobby_link.h"
#include "game/session/session.h"
#include "host/window.h"
#include "platform/media/cd_audio.h"
#include "platform/media/keyboard.h"
#include "platform/media/sound.h"
#include "platform/render/back_end.h"
#include "platform/shell/system_info.h"
#include "world/memory.h"
#include "world/projects.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {

// Only the first of several fatal errors is told.
std::mutex FatalTextLock;
std::optional<std::string> FatalText;

void KeepFirstFatalText(const char* text) {
    const std::lock_guard guard(FatalTextLock);
    if (!FatalText) FatalText = text;
}

std::optional<std::string> FirstFatalText() {
    const std::lock_guard guard(FatalTextLock);
    return FatalText;
}

void PrintFatalText() {
    // Needs a stored text: HandleFatalError stores one first, and HandleClose checks for it.
    std::printf("Error:%s\n", FirstFatalText()->c_str());
    std::fflush(stdout);
}

void ShowErrorBox() {
    host::HideWindow();
    host::ShowMessageBox("Varnok", *FirstFatalText());
}

// A fatal error inside one of the steps comes back here and goes on with the next.
[[noreturn]] void EndWithFatalText() {
    static constexpr void (*kSteps[])() = {PrintFatalText, ReleaseAll, ShowErrorBox, [] { ShutdownApp(); }};
    // Raised before the step is called, so a fatal error inside ReleaseAll, which is step 1, comes
    // back with 2 here and goes on to ShowErrorBox.
    static size_t next;
    while (next < std::size(kSteps)) kSteps[next++]();
    std::exit(EXIT_FAILURE);
}

void HandleFatalError(const char* text) {
    KeepFirstFatalText(text);
    if (host::OnMainThread()) EndWithFatalText();
    host::RequestClose();
    throw WorkerFailed{};
}

void HandleClose() {
    if (FirstFatalText()) EndWithFatalText();
    ReleaseAll();
    std::exit(ShutdownApp());
}

} // namespace

void InstallExitHandlers() {
    SetFatalHandler(HandleFatalError);
    host::SetCloseHandler(HandleClose);
}

void ReleaseAll() {
    static bool releasing;
    // A fatal error in the middle of the release leads back here through EndWithFatalText. That
    // inner call must return at once and not release the same things again.
    if (releasing) return;
    releasing = true;
    // From here on, closing the window no longer starts HandleClose in the middle of the release.
    host::SetCloseHandler(nullptr);
    AbortMenuUpdates();

    ShutdownSound();
    std::printf("PMax=%d OMax=%d VMax=%d FMax=%d\n", PMax(), OMax(), VMax(), FMax());
    PrintMemoryUsage();
    std::fflush(stdout);
    StopCD();
    LeaveSession();
    RestoreD3D();
    End3DFX();
    releasing = false;

    std::printf("Before FreeAllChunkMemory()\n");
    std::fflush(stdout);
    FreeChunkMemory();
    PrintMemoryStats();
    ApplyVolumeOptions();
}

int ShutdownApp() {
    host::SetCloseHandler(nullptr);
    host::DestroyWindow();
    // The window's end posts the quit message. What was queued before it has no game left to reach.
    int exitCode = EXIT_FAILURE;
    // The messages are taken off and dropped, not dispatched. WindowProc posts Quit with 0, so
    // that becomes the exit code; if no Quit is found, EXIT_FAILURE stays.
    while (const std::optional<host::Message> message = host::PeekMessage()) {
        if (message->Id == host::MessageId::Quit) exitCode = message->Param;
    }
    ReleaseInput();
    CloseLobbyLink();
    return exitCode;
}
