/*
 * Hands the screen to the menu and takes it back. In a running game the sound, the renderer and,
 * below the network levels, time are stopped before the menu and started again after it; at
 * start-up the intro videos take that place. Afterwards the key and menu settings are read again,
 * since the menu may have changed them, and the result is acted on before it goes to the caller.
 */
#include "game/flow/menu_app.h"

#include "base/fatal.h"
#include "game/flow/menu_library.h"
#include "game/flow/options.h"
#include "game/flow/restart.h"
#include "game/interface/results/high_scores.h"
#include "game/session/lobby_link.h"
#include "game/session/session.h"
#include "platform/media/cd_audio.h"
#include "platform/media/cut_scene.h"
#include "platform/media/keyboard.h"
#include "platform/media/sound.h"
#include "platform/render/back_end.h"
#include "platform/render/render_funcs.h"
#include "platform/shell/main_window.h"
#include "platform/shell/timer.h"

namespace {

constexpr double kReopenDelay = 1;
constexpr double kDisplayPatience = 1;

// 0 until a menu has closed, which MenuApp takes as no earlier menu to wait for.
double MenuClosedAt;

// A network game goes on behind the menu.
bool MenuStopsTime() { return CurrentLevel < kFirstNetworkLevel; }

void SendMenuClosed() { DP_SendMessage(kHostIndex, MessageId::DP_MENUCLOSED); }

void PlayIntro() {
    const std::string videos[] = {CutScenePath("logga.smk"), CutScenePath("intro.smk"), CutScenePath("m1c2.smk")};
    PlayIntroVideos(videos);
}

void SuspendGame() {
    SaveMenuInfo();
    MuteAllChannels();
    StopCD();
    RememberVideoOptions();
    if (RenderFuncs.SuspendFunc) RenderFuncs.SuspendFunc();
    SaveMenuInfo();
    if (MenuStopsTime()) FreezeTime();
    if (RenderFuncs.SuspendFunc) FreezeDirectDraw();
}

void ResumeGame() {
    const double start = GetTime();
    // Messages are pumped between the tries, and after a second without success the program gives
    // up.
    while (!UnfreezeDirectDraw()) {
        PumpMessages();
        if (GetTime() - start > kDisplayPatience) FatalError("MenuApp() break 1");
    }
    if (RenderFuncs.ResumeFunc) RenderFuncs.ResumeFunc();
    // PlayFrame opens the menu whenever escape is down, so the press that closed it must be over
    // first.
    WaitForRelease(Key::Escape);
    SendMenuClosed();
    // Mirrors the freeze in SuspendGame. Both ask the same question of CurrentLevel, which must
    // not change in between.
    if (MenuStopsTime()) UnfreezeTime();
}

} // namespace

MenuResult MenuApp(MenuMode mode) {
    // A call half a second after the last menu closed returns here, before anything is suspended.
    if (MenuClosedAt > 0 && GetTime() - MenuClosedAt < kReopenDelay) return MenuResult::Continue;
    const bool inGame = mode == MenuMode::InGame;
    if (inGame) {
        SuspendGame();
    } else {
        PlayIntro();
        LoadMenuInfo();
    }

    PumpMessages();
    const MenuResult result = RunMenuWithUpdates(mode);
    if (static_cast<int>(result) > kDirectStartMark) FatalError("menu returned > 4711");
    if (inGame) {
        PumpMessages();
        // After Quit the game stays suspended, and no message about the closed menu is sent.
        if (result != MenuResult::Quit) ResumeGame();
    }
    MenuClosedAt = GetTime();
    ReadKeyConfig();
    LoadMenuInfo();
    // Quit leaves before any new setting is applied.
    if (result == MenuResult::Quit) return result;

    if (result == MenuResult::StartLevel) ResetLevelScores();
    // Continue alone starts nothing; every other result that gets here is passed on, with the
    // scores reset first for a new level.
    if (result != MenuResult::Continue) DirectStartGame(result);
    if (inGame) RestartIfVideoChanged();
    ApplyVolumeOptions();
    if (!RespawnMode) {
        PumpAllMessages();
        RecenterCursor();
    }
    return result;
}
