// From the command line to the first frame of a level.
#include "game/flow/game.h"

#include "actors/persons/ground_contact.h"
#include "base/fatal.h"
#include "base/text.h"
#include "game/flow/display.h"
#include "game/flow/level.h"
#include "game/flow/menu_app.h"
#include "game/flow/options.h"
#include "game/flow/restart.h"
#include "game/interface/briefing/briefing.h"
#include "game/interface/briefing/entries.h"
#include "game/interface/briefing/mission_map.h"
#include "game/interface/dialogue/dialogue.h"
#include "game/interface/interface.h"
#include "game/interface/loading_screen.h"
#include "game/session/lobby_link.h"
#include "game/session/players.h"
#include "game/session/session.h"
#include "host/audio/media_file.h"
#include "platform/media/sound.h"
#include "platform/shell/system_info.h"
#include "script/ai/ai_creation.h"
#include "script/ai/ai_map.h"
#include "script/machine/script_files.h"
#include "world/events.h"
#include "world/land_view.h"
#include "world/level_caches.h"
#include "world/random_table.h"
#include "world/screen.h"
#include "world/world_file.h"
#include "world/world_frame.h"

#include <cstdio>

namespace {

// Set in LoadLevel and read at the end of EnterLevel, so the total printed there includes what
// runs in between, such as the briefing.
double LoadStart = 0;

// Prints how long the step took; the format takes the seconds.
void Timed(const char* format, void (*step)()) {
    const double start = GetTime();
    step();
    std::printf(format, GetTime() - start);
}

// Wants two integers, the mark and then a menu result. Without the mark or the second number the
// result is empty, and ChooseLevel opens the menu.
std::optional<MenuResult> ParseDirectStart(std::string_view commandLine) {
    if (TakeInt(commandLine) != kDirectStartMark) return std::nullopt;
    const std::optional<int> result = TakeInt(commandLine);
    return result ? std::optional(static_cast<MenuResult>(*result)) : std::nullopt;
}

void StartEngine() {
    NearPlane = 1;
    ProjectionPlane = kNormalProjectionPlane;
    SetOptions();
    InitDialogue();
    InitInterface();
    SetLoadProgressActive(true);
    SetGroundSounds("SOUNDS\\FX\\CrunRoad.WAV", "SOUNDS\\FX\\CrunConc.WAV");
    ResetWorld();
    Timed("LoadAllCacheFiles() took %f seconds!\n", LoadAllCacheFiles);
}

void PlaceWorld() {
    LoadMapInfo();
    LoadBriefingFile();
    LoadWorld(LevelFile("World.DAT"));
    RemoveFlagBases();
}

void PlaceComputerPlayers() {
    RunEvents();
    AddAIFromFile(LevelFile("AI.DAT"), true);
}

void OpenSession() {
    StartLobbySession();
    Timed("StartPlayer(RED) took %f seconds\n", ResetSession);
    FreezeTime();
    // Ends what StartEngine switched on; the loading steps between the two run while it is active.
    SetLoadProgressActive(false);
}

void RequireNoPlayer() {
    if (nPlayers() > 0) FatalError("DoBrief() and red exists");
}

void RefreshFaceCache() {
    const std::string path = LevelFile("faccache.bin");
    // Writes the file anew when it covered fewer entries than there are projects: 900 loaded
    // against a PMax() of 950 leads to a save, 950 does not.
    if (LoadFace_Cache(path) < PMax()) SaveFace_Cache(path);
}

} // namespace

// False means that the player quit in the menu. On both other ways the level comes from PlayInfo,
// which has to be filled by then.
bool ChooseLevel(std::string_view commandLine) {
    constexpr int kChannels = 2, kBitsPerSample = 16, kSamplesPerSecond = 16000, kPlayingChannels = 8;
    // Glide leaves out its splash screen when it finds this variable.
    host::SetEnvironment("FX_GLIDE_NO_SPLASH", "1");
    InitSound(kChannels, kBitsPerSample, kSamplesPerSecond, kPlayingChannels);
    if (const std::optional<MenuResult> result = ParseDirectStart(commandLine)) {
        DirectStartGame(*result);
    } else if (MenuApp(MenuMode::StartUp) == MenuResult::Quit) {
        return false;
    }
    CurrentLevel = PlayInfo.Level;
    return true;
}

// Needs CurrentLevel from ChooseLevel, as the script path is built from it: level 3 gives LEVEL3.
// StartEngine resets the world and therefore has to run before PlaceWorld fills it.
void LoadLevel() {
    SetScriptPath(Format("LEVEL%d", CurrentLevel));
    LoadScriptList(LevelFile("scrcache.bin"));
    LoadStart = GetTime();
    std::printf("srand at %d\n", gPacketCounter);
    ResetSyncRandom();
    PrintMemoryStatus();

    Timed("3D init %f seconds!\n", StartEngine);
    Timed("World and sounds loaded %f seconds!\n", PlaceWorld);
    // Timed takes a plain function pointer, so the lambda may not capture anything.
    if (!RespawnMode) Timed("LoadAIMap() loaded %f seconds!\n", [] { SetupAIMap(LevelFile("AIMap")); });
    Timed("AI loaded in %f seconds\n", PlaceComputerPlayers);
    LoadFace_Cache(LevelFile("faccache.bin"));
    SetVehicleGroundOffsets();
    Timed("Mainlobby loaded in %f seconds\n", OpenSession);
    // Music and videos come later; their decoders load meanwhile, away from the work of loading the level.
    host::MediaFile::OpenDecodersAhead();
}

void AwaitVehicles() { Timed("Vehicles loaded in %f seconds\n", WaitForVehicles); }

void RunBriefing() {
    constexpr float kBriefingViewDistance = 4000;
    // A session that has stopped has been given a player, through whom the reason is shown.
    if (HasPendingSave() || RespawnMode || SessionStopped()) return;
    RequireNoPlayer();
    // The call returns the former distance, which is set again after the briefing.
    const float viewDistance = SetViewDistance(kBriefingViewDistance);
    DoBriefing();
    SetViewDistance(viewDistance);
    RequireNoPlayer();
}

bool EnterLevel() {
    SetViewDistanceByDetail(Options.DetailLevel);
    Timed("RED loaded in %f seconds\n", [] { WaitForLocalPlayer(WorldTickCallback); });
    RefreshFaceCache();
    AddDefaultMapObjects();
    StartIngameInterface();
    const bool savedGame = HasPendingSave();
    // Left out for a saved game, whose state LoadPendingSave puts into the world further down.
    if (!savedGame) CallPrepareWorld();

    RequestCatchUp();
    Timed("First UpdateWorld took %f seconds!\n", [] { RunTicks(WorldTickCallback); });
    Timed("First frame took %f seconds to render!\n", DisplayWorld);
    RequestCatchUp();
    // Runs before LoadPendingSave, so the map is made from the level as it starts and not as it
    // was saved.
    if (!RespawnMode) Timed("MakeAIMap() %f seconds!\n", MakeAIMap);
    if (savedGame) LoadPendingSave();
    std::printf("TotalLoadTime=%f seconds!\n", GetTime() - LoadStart);
    // Output to a file or pipe is buffered, so without this the timings could be lost if the game
    // ends abruptly.
    std::fflush(stdout);
    return savedGame;
}
