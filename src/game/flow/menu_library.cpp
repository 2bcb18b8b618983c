/*
 * Runs the menu library and, for a network game, keeps the ticks going on a second thread
 * meanwhile. The library is called again and again with one word that carries the mode in and the
 * result out, until the result is one that the caller must act on. While its entry runs, window
 * messages are forwarded to its hook. The second thread is started before the first call and
 * joined after the last, so the caller gets ticks back on a single thread.
 */
#include "game/flow/menu_library.h"

#include "base/fatal.h"
#include "game/flow/level.h"
#include "game/session/players.h"
#include "game/session/tick.h"
#include "host/clock.h"
#include "host/system.h"
#include "host/window.h"
#include "platform/media/cut_scene.h"
#include "platform/media/sound.h"
#include "platform/shell/main_window.h"
#include "platform/shell/shutdown.h"
#include "platform/shell/timer.h"

#include <cstdio>
#include <thread>

namespace {

constexpr const char* kMenuLibrary = "Menudll.dll";

// Set exactly while the library's entry runs.
std::atomic<MenuHook*> RunningHook;

std::thread UpdateThread;
// StopUpdates is the request to the thread and UpdatesEnded its answer. The answer has a flag of
// its own because a join would block the waiting side, which has messages to pump.
std::atomic<bool> StopUpdates, UpdatesEnded;

template <typename Function>
Function* FindEntry(const host::Library& library, int ordinal) {
    Function* const function = library.Export<Function>(ordinal);
    if (!function) FatalError("%s has no entry %d", kMenuLibrary, ordinal);
    return function;
}

// The library is loaded for this one run.
void CallMenuLibrary(int& word) {
    const host::Library library(kMenuLibrary);
    if (!library) FatalError("Could not load %s", kMenuLibrary);
    MenuEntry* const entry = FindEntry<MenuEntry>(library, kMenuEntryOrdinal);
    RunningHook = FindEntry<MenuHook>(library, kMenuHookOrdinal);
    entry(&word);
    // Cleared before `library` goes out of scope, so no message is forwarded to a library that is
    // no longer held.
    RunningHook = nullptr;
    // A change of focus in the meantime was told to the library alone.
    if (host::HasFocus() != AppActive) host::PostMessage({host::MessageId::ActivateApp, host::HasFocus()});
}

void PlayMenuCutScene(std::string_view name) {
    // The exclusive hold on the sound is given up for the film and taken back for the menu that
    // follows.
    SetSoundExclusive(false);
    MuteAllChannels();
    const std::string path = CutScenePath(name);
    std::printf("Try to play: %s\n", path.c_str());
    PlayCutScene({}, path);
    SetSoundExclusive(true);
}

MenuResult RunMenu(MenuMode mode) {
    // The word is not reset between the calls: after Intro, which is 8, the film plays and the
    // library is entered again with 8 in the word.
    for (int word = static_cast<int>(mode);;) {
        CallMenuLibrary(word);
        std::printf("MenuRetParam==%d\n", word);
        switch (const auto result = static_cast<MenuResult>(word)) {
        case MenuResult::Reopen: break;
        case MenuResult::Intro: PlayMenuCutScene("intro.smk"); break;
        case MenuResult::Credits: PlayMenuCutScene("credits.smk"); break;
        default: return result;
        }
    }
}

void StartMenuUpdates() {
    PumpMessages();
    // Both must be cleared before the thread starts. A StopUpdates left from an earlier menu would
    // end the ticks at once, and an old UpdatesEnded would cut the next wait short.
    StopUpdates = UpdatesEnded = false;
    UpdateThread = std::thread([] {
        RunWorker([] {
            // RunTicks returns at once when the session has stopped.
            for (host::PollBrake brake; !StopUpdates; brake.Idle()) RunTicks(WorldTickCallback);
        });
        UpdatesEnded = true;
    });
}

void FinishMenuUpdates() {
    const double start = GetTime();
    StopUpdates = true;
    std::printf("Wait for UpdateThread to exit! \n");
    // The window goes on getting its messages while the last ticks finish; the join after it has
    // next to nothing left to wait for.
    for (host::PollBrake brake; !UpdatesEnded; brake.Idle()) PumpMessages();
    UpdateThread.join();
    std::printf("UpdateThread exit ok: took %f seconds\n", GetTime() - start);
}

} // namespace

MenuResult RunMenuWithUpdates(MenuMode mode) {
    // Level 12 stands still behind its menu, level 128 goes on. At start-up there is no game to
    // keep alive.
    const bool keepTicking = mode == MenuMode::InGame && CurrentLevel >= kFirstNetworkLevel && nPlayers() > 0;
    if (keepTicking) StartMenuUpdates();
    MenuResult result = RunMenu(mode);
    if (keepTicking) {
        FinishMenuUpdates();
        // A request to save is dropped for a game that kept ticking, and the caller sees Continue.
        if (result == MenuResult::SaveSlot) result = MenuResult::Continue;
    }
    PumpMessages();
    return result;
}

// Stops the ticks without pumping messages. It does nothing more when no thread is running, but
// must not be called on UpdateThread, which cannot join itself.
void AbortMenuUpdates() {
    StopUpdates = true;
    if (UpdateThread.joinable()) UpdateThread.join();
}

bool IsMenuRunning() { return RunningHook != nullptr; }

void ForwardToMenuWndProc(const host::Message& message) {
    // Outside a run of the library's entry the message is simply dropped.
    if (RunningHook) RunningHook.load()(&message);
}
