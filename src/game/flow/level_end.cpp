/*
 * Closes a level: saves its caches, empties it, freezes time and shows the results until the
 * player has chosen what comes next. The answer tells the loop in DoBrief whether to build the
 * level again, play a loaded game or finish. Success and failure share the results display and the
 * menu behind escape, going round until one of them settles the matter. For a restart or a loaded
 * game, time runs again only in ResumePlay.
 */
#include "game/flow/level_end.h"

#include "game/flow/display.h"
#include "game/flow/level.h"
#include "game/flow/menu_app.h"
#include "game/flow/restart.h"
#include "game/flow/saves/teardown.h"
#include "game/interface/briefing/camera_lock.h"
#include "game/interface/dialogue/dialogue.h"
#include "game/interface/interface.h"
#include "game/interface/results/mission_stats.h"
#include "game/interface/results/text_screens.h"
#include "game/session/players.h"
#include "game/session/session.h"
#include "platform/media/cut_scene.h"
#include "platform/media/keyboard.h"
#include "script/machine/machine.h"
#include "world/views.h"

#include <cstdio>

namespace {

void ClearLevel() {
    const ScopedScriptsDisabled silent;
    // Sounds are stopped while their projects still exist, before all of them are freed.
    for (Project* project : Pro) StopProjectSounds(*project);
    FreeAllUsedProjects();
}

AfterLevel Finish() {
    UnfreezeTime();
    return AfterLevel::Finish;
}

AfterLevel LeaveResults() {
    CleanUpDialogue();
    SetDebriefMode(DebriefMode::None);
    return Finish();
}

// Returns the key that ended it: space or escape.
Key ShowResults(DebriefMode mode) {
    SetDebriefMode(mode);
    StartPreBriefingInterface();
    for (;;) {
        AwaitTextScreenFrame();
        DisplayWorld();
        // Space is tested first and wins when both keys are down.
        for (const Key key : {Key::Space, Key::Escape}) {
            if (KeyDown(key)) return key;
        }
    }
}

// None when the results are to be shown again.
std::optional<AfterLevel> AskMenuAfterResults() {
    // The escape that left the results may still be held, and must not reach the menu as well.
    WaitForRelease(Key::Escape);
    const MenuResult result = MenuApp(MenuMode::InGame);
    if (result == MenuResult::Quit) return LeaveResults();
    // If the results are shown again, an escape still held from the menu would end them at once.
    WaitForRelease(Key::Escape);
    SetDebriefMode(DebriefMode::None);
    // Continue also means a restart, because the level's world has been cleared and there is
    // nothing to go back to.
    if (result == MenuResult::Continue || result == MenuResult::StartLevel) return AfterLevel::Restart;
    if (result == MenuResult::LoadSlot) return AfterLevel::Resume;
    return std::nullopt;
}

// Keeps reopening the menu until the player starts a level, loads a game or quits; after the last
// level there are no results to return to.
AfterLevel ShowCredits() {
    PlayCutSceneNamed("credits.smk");
    for (;;) {
        WaitForRelease(Key::Escape);
        switch (MenuApp(MenuMode::InGame)) {
        case MenuResult::StartLevel: return AfterLevel::Restart;
        case MenuResult::LoadSlot: return AfterLevel::Resume;
        case MenuResult::Quit: return AfterLevel::Finish;
        default: break;
        }
    }
}

AfterLevel ShowSuccess() {
    MarkLevelDone();
    if (CurrentLevel == kLastCampaignLevel) return ShowCredits();
    StopMissionClock();
    // Escape leads to the menu and, if that settles nothing, back to the results; space leaves the
    // loop.
    while (ShowResults(DebriefMode::Success) == Key::Escape) {
        if (const std::optional<AfterLevel> next = AskMenuAfterResults()) return *next;
    }
    UnfreezeTime();
    // From level 11 this goes on to 12 and does not come back. The line below is reached by levels
    // beyond the campaign.
    if (CurrentLevel < kLastCampaignLevel) StartNextLevel();
    return LeaveResults();
}

AfterLevel ShowFailure() {
    for (;;) {
        StopMissionClock();
        if (ShowResults(DebriefMode::Fail) == Key::Space) break;
        if (const std::optional<AfterLevel> next = AskMenuAfterResults()) return *next;
    }
    SetViewNormal();
    SetDebriefMode(DebriefMode::None);
    return AfterLevel::Restart;
}

} // namespace

AfterLevel EndLevel(bool quit) {
    // Read before ClearLevel frees the projects.
    const int health = LocalPlayer()->Health;
    EndScreensFlag = true;
    std::printf("Got EndGameStatus=%d health=%d\n", EndGameStatus, health);
    std::fflush(stdout);
    CancelCameraLock();
    SaveLevelCaches();
    ClearLevel();
    FreezeTime();
    WaitForRelease(Key::Escape);

    if (RespawnMode || quit) return Finish();
    // A status of 1 with no health left is a failure. The remainder of a negative odd number is
    // -1, hence the test against 0 and not for 1.
    const bool won = EndGameStatus % 2 != 0 && health > 0;
    return won ? ShowSuccess() : ShowFailure();
}
