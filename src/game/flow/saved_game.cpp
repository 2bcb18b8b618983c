/*
 * Writes the running single-player game as a row of sections and rebuilds the world from them.
 * ReadSections and ReplaceWorld must read in the order in which WriteSections writes. Loading
 * clears the world, makes projects and players anew with scripts disabled, then restores events,
 * sounds and mission results, and at the end checks the links between projects. Once the old world
 * is gone there is no way back, so a broken link ends in FatalError.
 */
#include "game/flow/saved_game.h"

#include "base/fatal.h"
#include "game/flow/display.h"
#include "game/flow/level.h"
#include "game/flow/saves/saved_players.h"
#include "game/flow/saves/saved_projects.h"
#include "game/flow/saves/teardown.h"
#include "game/interface/briefing/camera_lock.h"
#include "game/interface/briefing/mission_map.h"
#include "game/interface/interface.h"
#include "game/interface/results/mission_stats.h"
#include "game/session/players.h"
#include "game/session/session.h"
#include "game/session/tick.h"
#include "platform/media/sound.h"
#include "script/machine/engine_events.h"
#include "script/machine/instances.h"
#include "script/machine/machine.h"
#include "world/data_files.h"
#include "world/events.h"
#include "world/object_database.h"
#include "world/world_objects.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr size_t kLevelNumbers = 256;

// Held items are made anew wherever there is room, and the dead are left out.
bool KeepsItsIndex(const Project& project) {
    const Player* owner = project.Owner;
    // A project without an owner keeps its slot. An owned one does so only as a part of a saved
    // player, because MovePartsToSavedSlots puts just those back.
    return !owner || (IsSavedPlayer(*owner) && std::ranges::count(PartIndices(*owner), project.ProInx) > 0);
}

void WriteSections(ByteWriter& out) {
    // Goes first so that LoadGame can read it alone and leave the world untouched when another
    // level runs.
    out.I32(CurrentLevel);
    out.I32(gPacketCounter);
    SaveScriptState(Camera(), out);
    SaveProjects(out);
    SaveWorldObjectIndex(out);
    SaveAllPlayers(out);
    SaveAllBindings(out);
    SaveScriptEvents(out, KeepsItsIndex);
    SaveLoopingSounds(out);
    SaveObjectivesDone(out);
    SaveMissionStats(out);
    SaveMissionTime(out);
}

// No script may notice that its project goes and comes back.
void ReplaceWorld(ByteReader& in) {
    const ScopedScriptsDisabled silent;
    DeleteAllPlayers();
    for (Project* project : Pro) StopProjectSounds(*project);
    FreeAllUsedProjects();
    // Runs what the teardown has left for the next tick now, before there are loaded projects it
    // could reach.
    RunNextTicksEvents();

    LoadScriptState(Camera(), in);
    LoadProjects(in);
    LoadWorldObjectIndex(in);
    RunNextTicksEvents();
    ReattachProjects();
    LoadAllPlayers(in);
    LoadAllBindings(in);
}

void ReadSections(ByteReader& in) {
    gPacketCounter = in.I32();
    ReplaceWorld(in);
    // Must follow ReplaceWorld: the slots of Pro are final only once the players' parts have been
    // swapped into place.
    LoadScriptEvents(in);
    LoadLoopingSounds(in);
    LoadObjectivesDone(in);
    LoadMissionStats(in);
    LoadMissionTime(in);
}

void CallLoadGameInit() { RaiseScriptEvent(Camera(), "LoadGameInit"); }

void CheckFamily(const Project& project) {
    const char* name = GetDataIndexName(project.Dataindex);
    // The link is checked from both ends: a mother must list the project, and each child must name
    // it as its mother.
    if (project.Mother && std::ranges::count(project.Mother->Children, &project) == 0) {
        FatalError("Mother Error %s", name);
    }
    for (const Project* child : project.Children) {
        if (child->Mother != &project) FatalError("Mother Error %s childs->Mother != itself", name);
        if (child == &project) FatalError("Mother Error %s childs == itself", name);
    }
}

void CheckLoadedWorld() {
    int used = 0;
    for (const Project* project = ActiveProjects; project; project = project->ActiveNext) {
        if (project->DisplayNext == project) FatalError("pPro->Next == NextEnumed");
        // A list that runs in a circle would never end, so more steps than there are projects is
        // fatal.
        if (++used > PMax()) FatalError("LoadGame() 4711");
    }
    for (int i = 0; i < PMax(); ++i) {
        if (!Pro[i]->IsActive()) continue;
        if (Pro[i]->ProInx != i) FatalError("LoadGame() Pro[%d]->ProInx = %d", i, Pro[i]->ProInx);
        CheckFamily(*Pro[i]);
    }
    CheckLoadedPlayers();
    std::printf("LoadGame() got %d used outof %d projects\n", used, PMax());
}

} // namespace

bool SaveGame(std::string_view file) {
    if (EndScreensFlag || !LocalPlayer()) return false;
    if (LocalPlayer()->Health <= 0) {
        DebugNote("You are dead");
        return false;
    }
    const ScopedScriptsDisabled silent;
    ByteWriter out;
    WriteSections(out);
    // A failed write ends the program, whereas a refusal above returns false and the game goes on.
    if (!WriteDataFile(file, out.Data())) FatalError("could not savegame");
    return true;
}

int LoadGame(std::string_view file) {
    const auto bytes = OpenDataFile(file);
    if (!bytes) FatalError("could not loadgame");
    ByteReader in(*bytes, file);
    const int level = in.CheckIndex(in.U32(), kLevelNumbers, "level");
    // Nothing has changed up to here, so the caller is free to restart with the level it gets.
    if (level != CurrentLevel) return level;

    StartIngameInterface();
    FreezeTime();
    ReadSections(in);

    WorldChanged = true;
    MoveCameraToLocalPlayer();
    for (Project* project : Pro) UpdateProjectFlags(*project);
    // Raised after all sections are read and ReplaceWorld has ended its ban on scripts, so the
    // handlers find a complete world.
    CallLoadGameInit();
    RebuildEnumeratedList();
    // Comes after the script event and the rebuilt list, so that it also covers what those two
    // have changed.
    CheckLoadedWorld();

    CancelCameraLock();
    RequestCatchUp();
    UnfreezeTime();
    Camera().LandFace = nullptr;
    return level;
}
