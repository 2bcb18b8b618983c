/*
 * Builds the states in which inputs are tried, and moves a running game on from there. A stage
 * sets up its files and its world or level, does the slow loading, and then calls the work while
 * its local objects still hold that state. The mission and host stages start without sound, which
 * a fork adds for itself through TakeOverLevel. RunBusyTicks and PlayOn then make the game use
 * what an input has changed, and a flag records a tick or frame that was broken off.
 */
#include "fuzz/stages.h"

#include "base/text.h"
#include "game/flow/display.h"
#include "game/interface/interface.h"
#include "game/session/lobby_link.h"
#include "game/session/session.h"
#include "game/session/teams.h"
#include "host/audio/media_file.h"
#include "host/process.h"
#include "platform/media/sound.h"
#include "platform/render/render_funcs.h"
#include "script/machine/script_files.h"
#include "support/play.h"
#include "world/object_database.h"
#include "world/screen.h"
#include "world/world_frame.h"

#include <filesystem>

namespace {

bool InTickOrFrame = false;

void StartBareWorld() {
    static Texture anyTexture;
    // Whatever texture is asked for, the answer is this one object, so the bare world needs no
    // rendering device.
    RenderFuncs.CreateTextureFunc = [](std::string_view, bool) { return &anyTexture; };
    RenderFuncs.RenderFrameFunc = [] {};
    CurrentLevel = 1;
    SetScreenMode(640, 480, 16);
    NearPlane = 1;
    ProjectionPlane = 260;
    SetScriptPath("NOSCRIPTS");
    ResetWorld();
}

// A frame then does all its work but the filling of pixels, which would take most of the time.
void StopRasterising() {
    RenderFuncs.RenderFrameFunc = DrawInterface;
    RenderFuncs.DrawQuadFunc = [](TextureHandle, const Quad&) {};
}

PlayOptions Silent(int level, const char* commandLine) {
    // No sound may start before the forks: it would bring a thread, and TakeOverLevel takes an
    // existing sound device as a sign that its work is done.
    host::SetEnvironment("SDL_AUDIODRIVER", "none");
    host::SetEnvironment("MESA_SHADER_CACHE_DISABLE", "true"); // it has threads
    return {.Level = level, .CommandLine = commandLine};
}

// What is loaded before the forks is loaded only once.
void LoadSmallTypes() {
    for (int type = 0; type < OpenObjectsDat(); ++type) {
        if (!StartsWithNoCase(GetDataIndexName(type), "land")) NewProjectInstance(type);
    }
}

void WarmUp() {
    // Comes first, so that the 44 ticks and two frames below cost no drawing of pixels.
    StopRasterising();
    LoadSmallTypes();
    RunBusyTicks(40);
    PlayOn();
}

// The decoding libraries load on a thread of their own, which would leave a fork waiting for the loader's lock.
void AwaitDecoders() { host::MediaFile::Open("objects.dat", "wav"); }

} // namespace

void InEmptyWorld(const std::function<void()>& work) {
    const ScratchTree files;
    std::filesystem::create_directory("LEVEL1");
    StartBareWorld();
    work();
}

void InSampleWorld(const std::function<void()>& work) {
    const ScratchTree files;
    files.CopySampleTree();
    StartBareWorld();
    work();
}

void InMission(const std::function<void()>& work) {
    const Play play(Silent(1, "4711 2"));
    // Before the warm-up, in which the players already fire.
    GiveAllWeapons();
    WarmUp();
    SaveLevelCaches();
    work();
}

void AsHost(const std::function<void()>& work) {
    Play play(Silent(kFirstNetworkLevel, "4711 3"));
    play.Send(DP_WANTTOJOIN, Bytes(kJoinRequestSize, kTeamB), nPlayers());
    // Lets the second player in before the warm-up, so that its ticks run with both.
    DispatchLobbyMessages();
    WarmUp();
    work();
}

void AsJoiner(const std::function<void()>& work) {
    PlayOptions options = Silent(kFirstNetworkLevel, "4711 4");
    options.Briefing = [&] {
        AwaitDecoders();
        // The work runs inside the briefing, while the Play is still in use, so the drawing
        // functions are put back before it goes on.
        const RenderSlots slots = RenderFuncs;
        StopRasterising();
        LoadSmallTypes();
        TickHook = WorldTickCallback;
        work();
        RenderFuncs = slots;
    };
    const Play play(options);
}

void StartSound() {
    // Replaces the "none" of the silent stages. SDL reads the variable when audio starts, so it
    // must be set before InitSound.
    host::SetEnvironment("SDL_AUDIODRIVER", "dummy");
    InitSound(2, 16, 16000, 8);
    SoundUpdateHold = false;
}

void TakeOverLevel() {
    // Later inputs in the same process keep the sound and the lobby that the first one started.
    if (GetDirectSound()) return;
    StartLobbySession(); // first: it changes the environment, which a starting sound thread reads
    StartSound();
}

void AsTickOrFrame(const std::function<void()>& step) {
    // Left set when a fatal error breaks the step off.
    InTickOrFrame = true;
    // Steps must not be nested: the end of an inner one would clear the flag while the outer one
    // still runs.
    step();
    InTickOrFrame = false;
}

void RunBusyTicks(int ticks) {
    Bytes sent;
    AsTickOrFrame([&] {
        // Stops early once the local player is gone, so fewer ticks than asked for may run.
        for (int i = 0; i < ticks && LocalPlayer(); ++i) {
            TickInput tick{.PlayerCount = static_cast<uint8_t>(nPlayers())};
            tick.Players.fill({.Turn = 20, .Forward = kFullMove, .Buttons = Button::Fire});
            if (QueueTickInput(tick)) RunPendingTicks();
            // A pipe holds only so much, so it is emptied after each tick. What was sent is not
            // looked at.
            host::ReadPipe(Lobby.ToLobby.ReadEnd, sent, SIZE_MAX);
        }
    });
}

void PlayOn() {
    RunBusyTicks(4);
    if (!LocalPlayer()) return;
    AsTickOrFrame([] {
        // The map comes first, so that InterfaceOnlyMode is left false for the ticks and frames
        // that follow.
        for (const bool map : {true, false}) {
            InterfaceOnlyMode = map;
            DisplayWorld();
        }
    });
}

bool CanPlayOn() { return !InTickOrFrame && !SessionStopped(); }
