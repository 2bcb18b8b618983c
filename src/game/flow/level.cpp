/*
 * Holds the state of the running level and rebuilds its world from the level's files. A restart
 * freezes time, empties the world, loads it again and uses up the waiting ticks; only then are the
 * vehicles created, the camera moved and the camera's script told to prepare the world. The status
 * and the flags are plain globals that the frame loop and the level's end write and read, so their
 * values outlast a restart until someone resets them.
 */
#include "game/flow/level.h"

#include "base/text.h"
#include "game/flow/display.h"
#include "game/flow/restart.h"
#include "game/flow/saves/teardown.h"
#include "game/interface/items.h"
#include "game/session/players.h"
#include "game/session/session.h"
#include "game/session/teams.h"
#include "game/session/tick.h"
#include "platform/media/sound.h"
#include "platform/render/back_end.h"
#include "platform/render/weather.h"
#include "platform/shell/main_window.h"
#include "script/ai/ai_creation.h"
#include "script/ai/ai_list.h"
#include "script/machine/engine_events.h"
#include "script/machine/machine.h"
#include "script/machine/script_files.h"
#include "world/animation.h"
#include "world/events.h"
#include "world/land_queries.h"
#include "world/level_caches.h"
#include "world/object_database.h"
#include "world/world_file.h"
#include "world/world_objects.h"

int CurrentLevel = -1;
int EndGameStatus = kLevelRunning;
bool EndScreensFlag = false;
bool ScoreTableKeyHeld = false;

namespace {

struct GroundOffset {
    const char* Type;
    float Offset;
};

// Keyed by the type's name, which is turned into a data index when the offsets are applied.
constexpr GroundOffset kVehicleGroundOffsets[] = {
    {"truck", -11}, {"car", -8},     {"tank", 12},     {"tank2", -16}, {"tank3", -7},
    {"plane", -12}, {"plane2", -18}, {"motorcyc", -7}, {"strain", -9},
};

void EmptyWorld() {
    // The guard lasts to the end of the function, so it covers the events that are run below as
    // well as the deletions.
    const ScopedScriptsDisabled silent;
    DeleteAllAIs();
    DeleteAllPlayers();
    SetWeatherType(WeatherKind::None);
    FreeAllUsedProjects();
    RunNextTicksEvents();
    UnbindScript(Camera());
}

void ReloadWorld() {
    // The counter starts from 0 for the load; RestartLevel sets its final value once the world has
    // settled.
    gPacketCounter = 0;
    // EmptyWorld took the script off the camera, which itself outlives the restart.
    BindScript(Camera(), "mainscr");
    LoadWorld(LevelFile("World.DAT"));
    LoadFace_Cache(LevelFile("faccache.bin"));
    // Works on the projects that LoadWorld has just created, so it cannot come earlier.
    SetVehicleGroundOffsets();
    RunNextTicksEvents();
    ReattachProjects();
    AddAIFromFile(LevelFile("AI.DAT"), false);
}

// Brings the session up to the new world: first the ticks that still wait, then vehicles and a
// player. A session that stops on the way ends the wait for ticks.
void SettleAfterRestart() {
    // Without players the records that still wait are only used up.
    while (CountPendingTicks() > 0 && !SessionStopped()) RunTick();
    CreateWorldVehicles();
    if (nPlayers() == 0) AddRedPlayer(kTeamA); // a session that has just stopped has added one
    PumpAllMessages();
    RecenterCursor();
    RequestCatchUp();
}

} // namespace

// For level 3, "AI.DAT" gives "LEVEL3\AI.DAT". Before a level is chosen the number would be -1.
std::string LevelFile(const char* name) { return Format("LEVEL%d\\%s", CurrentLevel, name); }

void LoadAllCacheFiles() {
    LoadTextureList(LevelFile("texcache.bin"));
    PreloadAnimations(LevelFile("acache.bin"));
    PreloadSounds(LevelFile("scache.bin"));
    LoadProjectList(LevelFile("ocache.bin"));
}

// Writes the four lists that LoadAllCacheFiles reads, under the same names, and the script list
// besides. A name changed in one of the two must change in the other.
void SaveLevelCaches() {
    SaveScriptList(LevelFile("scrcache.bin"));
    SaveAnimationList(LevelFile("acache.bin"));
    SavePreloadList(LevelFile("scache.bin"));
    SaveProjectList(LevelFile("ocache.bin"));
    SaveTextureList(LevelFile("texcache.bin"));
}

void SetVehicleGroundOffsets() {
    for (const GroundOffset& vehicle : kVehicleGroundOffsets) {
        // Looked up once for each type, outside the walk over the projects. Inactive projects of
        // the type are left alone.
        const int dataindex = GetDataIndex(vehicle.Type);
        for (Project* project : Pro) {
            if (project->Dataindex == dataindex && project->IsActive()) AlignToLand(*project, vehicle.Offset);
        }
    }
}

void RemoveFlagBases() {
    if (GameModeByte == GameMode::CaptureTheFlag) return;
    const int flagBase = GetDataIndex("flagbase");
    for (int i = 0; i < PMax(); ++i) {
        if (Pro[i]->Dataindex == flagBase) FreeProject(Pro[i]);
    }
}

void CallPrepareWorld() { RaiseScriptEvent(Camera(), "PrepareWorld"); }

void GiveAllWeapons() {
    // Only the first entry of the table gets the weapons, and without players there is no such
    // entry.
    if (RespawnMode || nPlayers() == 0) return;
    for (const char* weapon :
         {"knife", "gun", "snipegun", "rifle1", "gasw", "flamew", "bazooka", "kpist", "grenade", "detonat"}) {
        AddPlayerItem(*PlayersTable[0], GetProject(weapon));
    }
}

void RestartLevel() {
    // Time stays frozen beyond the end of this function, until ResumePlay lets it run.
    FreezeTime();
    EmptyWorld();
    ReloadWorld();
    SettleAfterRestart();
    MoveCameraToLocalPlayer();
    // The ticks run while settling may have moved the counter by any amount, so it is set to 1 for
    // the scripts that prepare the world.
    gPacketCounter = 1;
    CallPrepareWorld();
}
