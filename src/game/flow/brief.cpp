// The game from start to end.
#include "game/flow/game.h"

#include "game/flow/level.h"
#include "game/flow/level_end.h"
#include "game/interface/interface.h"
#include "platform/shell/shutdown.h"
#include "platform/shell/system_info.h"
#include "world/upcalls.h"
#include "world/views.h"

#include <cstdio>

namespace {

// The start time is taken on construction, so assigning a fresh object restarts both the count and
// the clock.
struct FrameCount {
    int Frames = 0;
    double Since = GetTime();
};

// Returns whether the player has quit.
bool PlayUntilLevelEnds(FrameCount& count) {
    ResumePlay();
    // The count rises only after a pass that goes on playing; the one that ends the level is left
    // out.
    for (;; ++count.Frames) {
        const PassResult result = PlayFrame();
        if (result != PassResult::Playing) return result == PassResult::Quit;
    }
}

void Finish(const FrameCount& count) {
    std::printf("FrameRate=%f\n", count.Frames / (GetTime() - count.Since));
    PrintMemoryUsage();
    std::printf("\n\n\n");
    std::fflush(stdout);
    PrintMemoryStatus();
    ReleaseAll();
}

} // namespace

// The world has to stand again before the interface and the mission's clock start on it.
void RestartInPlace() {
    SetViewNormal();
    EndGameStatus = kLevelRunning;
    RestartLevel();
    StartIngameInterface();
    BeginMission();
}

void DoBrief(std::string_view commandLine) {
    if (!ChooseLevel(commandLine)) return;
    LoadLevel();
    AwaitVehicles();
    RunBriefing();
    // A loaded game skips BeginMission, which would clear its objectives and counters.
    if (const bool savedGame = EnterLevel(); !savedGame) BeginMission();

    for (FrameCount count;;) {
        const AfterLevel next = EndLevel(PlayUntilLevelEnds(count));
        if (next == AfterLevel::Finish) return Finish(count);
        // After Resume the loaded world is played as it is, and the frame count runs on.
        if (next == AfterLevel::Restart) {
            RestartInPlace();
            count = {};
        }
    }
}
