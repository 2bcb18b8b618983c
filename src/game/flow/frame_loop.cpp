// One pass of play: the hot keys, a frame, and the ticks that are due.
#include "game/flow/game.h"

#include "base/fatal.h"
#include "base/text.h"
#include "game/flow/display.h"
#include "game/flow/level.h"
#include "game/flow/menu_app.h"
#include "game/interface/briefing/camera_lock.h"
#include "game/interface/briefing/mission_map.h"
#include "game/interface/interface.h"
#include "game/interface/results/mission_stats.h"
#include "game/session/players.h"
#include "game/session/riding.h"
#include "game/session/session.h"
#include "game/session/tick.h"
#include "host/files.h"
#include "platform/media/cd_audio.h"
#include "platform/media/keyboard.h"
#include "platform/media/sound.h"
#include "platform/render/render_funcs.h"
#include "platform/shell/main_window.h"
#include "world/screen.h"
#include "world/views.h"

#include <climits>

namespace {

// The parity carries the outcome, since EndLevel takes an odd status as won and an even one as
// lost.
constexpr int kWonByCheat = 1, kLostByDeath = 2;

// A quarter of pi: a full circle takes eight seconds at this rate.
constexpr float kOrbitTurnRate = 0.785398f; // radians a second
constexpr float kOrbitZoomRate = 10;

struct ViewKey {
    ::Key Key;
    // A plain function pointer, which lambdas without captures convert to, so they share the table
    // with the named view functions.
    void (*Act)();
};

// Every entry is tested on each pass, so keys held together act together, in table order.
constexpr ViewKey kViewKeys[] = {
    {Key::PageUp, [] { MoveOrbitView(0, 0, kOrbitZoomRate); }},
    {Key::Insert, [] { MoveOrbitView(0, 0, -kOrbitZoomRate); }},
    {Key::Delete, [] { MoveOrbitView(0, -kOrbitTurnRate, 0); }},
    {Key::PageDown, [] { MoveOrbitView(0, kOrbitTurnRate, 0); }},
    {Key::End, [] { MoveOrbitView(kOrbitTurnRate, 0, 0); }},
    {Key::Home, [] { MoveOrbitView(-kOrbitTurnRate, 0, 0); }},
    {Key::F1, SetViewNormal},
    {Key::F2, SetViewChaseBehind},
    {Key::F3, SetViewChaseFront},
    {Key::F4, SetViewFixedAngle},
    {Key::F9, SetViewOrbit},
};

int ShotCounter = 0;              // the number of the last screenshot
// Empty for as long as the player lives.
std::optional<int> DeathDeadline; // the last tick of a level whose player has died

bool IsLocalPlayerAlive() { return LocalPlayer()->Health > 0; }

// Every level runs in a process of its own, so a count from 1 would write over the pictures of the earlier ones.
int HighestShotInTree() {
    int highest = 0;
    for (const std::string& name : host::ListFiles("")) {
        std::string_view rest = name;
        if (!StartsWithNoCase(rest, "shot")) continue;
        rest.remove_prefix(std::string_view("shot").size());
        const std::optional<int> number = TakeInt(rest);
        // TakeInt has cut the digits off, so "shot12.tga" leaves ".tga" and counts, while
        // "shot12b.tga" leaves "b.tga" and does not. INT_MAX is passed over because the caller
        // adds 1.
        if (number && EqualsNoCase(rest, ".tga") && *number < INT_MAX) highest = std::max(highest, *number);
    }
    return highest;
}

// Waits until F12 is let go, so that one press takes one picture. The tree is searched anew each
// time: with shot7.tga as the highest, the next is shot8.tga.
void TakeScreenShot() {
    while (KeyDown(Key::F12)) ReadKeyboard();
    ShotCounter = HighestShotInTree() + 1;
    RenderFuncs.ScreenShotFunc(Format("shot%d.tga", ShotCounter), Thumbnail::None);
}

void HandleHotKeys() {
    InterfaceOnlyMode = KeyDown(Key::Tab); // the mission map
    if (RespawnMode) ScoreTableKeyHeld = KeyDown(Key::Grave);
    if (GodMode && nPlayers() > 1) FatalError("godmode on in multiplayer");
    // The status only marks the level as over; this pass still draws and runs its ticks, and
    // PlayFrame reports the end on its way out.
    if (GodMode && KeyDown(Key::F10)) EndGameStatus = kWonByCheat;
    if (KeyDown(Key::F12) && RenderFuncs.ScreenShotFunc) TakeScreenShot();
}

void HandleViewKeys() {
    for (const ViewKey& viewKey : kViewKeys) {
        if (KeyDown(viewKey.Key)) viewKey.Act();
    }
}

MenuResult OpenMenu() {
    // The clock runs again after every result, Quit included.
    PauseMissionClock(true);
    const MenuResult result = MenuApp(MenuMode::InGame);
    PauseMissionClock(false);
    return result;
}

// This is all the pacing that play has: at most one frame for each tick.
void AwaitNextTick() {
    // Ticks are run until the counter moves on from the value that was drawn. With time frozen or
    // the session stopped it might never move, so either ends the wait after a single try.
    const int drawn = gPacketCounter;
    do {
        RunTicks(WorldTickCallback);
    } while (gPacketCounter == drawn && !TimeFrozen && !SessionStopped());
}

// The camera circles the body for four seconds.
void ApplyDeathRule() {
    // Being alive again clears the deadline, so a later death gets its full four seconds.
    if (IsLocalPlayerAlive()) return DeathDeadline.reset();
    // Only the first pass after the death sets up the orbit and the deadline. Doing so on each
    // pass would hold the camera still and put the end off for ever.
    if (!DeathDeadline) {
        SetViewOrbit();
        SetOrbitView(-0.6f, 0.5f, 2);
        DeathDeadline = gPacketCounter + SecondsToTicks(4);
    }
    MoveOrbitView(0, -kOrbitTurnRate, 0);
    // The deadline tick itself still plays; the level ends on the first pass that finds the
    // counter beyond it.
    if (gPacketCounter > *DeathDeadline) EndGameStatus = kLostByDeath;
}

} // namespace

void BeginMission() {
    if (nPlayers() == 1) RelinkVehicleLandFaces();
    ResetHitCounters();
    ClearObjectivesDone();
    StartMissionClock();
}

// Undoes what the menu, the end screens or a finished level left behind. The status must be back
// to running, or the next PlayFrame would report the level as over at once.
void ResumePlay() {
    PauseMissionClock(false);
    PumpAllMessages();
    RecenterCursor();
    EndScreensFlag = false;
    ForgetSavedProjectionPlane();
    ProjectionPlane = kNormalProjectionPlane;
    CancelCameraLock();
    CameraLockActive = false;
    SoundUpdateHold = false;
    UnfreezeTime();
    EndGameStatus = kLevelRunning;
    DeathDeadline.reset();
    // The remembered face may belong to a world that has since been replaced.
    Camera().LandFace = nullptr;
}

// Input comes first, then the picture, then the ticks, and the status is looked at last, so a
// level that ends during the ticks is reported in the same pass.
PassResult PlayFrame() {
    ReadKeyboard();
    PumpMessages();
    // Level 1 plays track 2.
    PlayCDTrack(static_cast<uint8_t>(CurrentLevel + 1));
    HandleHotKeys();
    if (KeyDown(Key::Escape)) {
        const MenuResult result = OpenMenu();
        if (result == MenuResult::Quit) return PassResult::Quit;
        // The game has been replaced under this pass, so it ends without drawing. Other results,
        // such as Continue, fall through to the frame.
        if (result == MenuResult::StartLevel || result == MenuResult::LoadSlot) {
            ResumePlay();
            return PassResult::Playing;
        }
    }
    // A dead player's view belongs to the orbit of ApplyDeathRule, which these keys would disturb.
    if (IsLocalPlayerAlive()) HandleViewKeys();

    DisplayWorld();
    AwaitNextTick();
    // Where players respawn, a death does not end the level.
    if (!RespawnMode) ApplyDeathRule();
    return EndGameStatus == kLevelRunning ? PassResult::Playing : PassResult::LevelOver;
}
