// The files that are read into a running mission, which then plays on.
#include "fuzz/formats.h"

#include "fuzz/stages.h"
#include "game/flow/display.h"
#include "game/flow/level.h"
#include "game/flow/saved_game.h"
#include "game/flow/saves/teardown.h"
#include "game/interface/briefing/entries.h"
#include "game/interface/briefing/mission_map.h"
#include "game/interface/dialogue/dialogue_file.h"
#include "game/interface/interface.h"
#include "game/interface/loading_screen.h"
#include "game/interface/results/mission_stats.h"
#include "game/interface/results/text_screens.h"
#include "game/session/players.h"
#include "game/session/riding.h"
#include "platform/media/sound.h"
#include "platform/render/back_end.h"
#include "script/ai/ai_creation.h"
#include "support/play.h"
#include "world/animation.h"
#include "world/landscape.h"
#include "world/level_caches.h"
#include "world/projects.h"
#include "world/water.h"
#include "world/world_file.h"
#include "world/world_objects.h"

#include <set>

namespace {

// Read is a template argument, so each instance is a plain function without parameters that fits
// in a format table. The order matters: the level is taken over first, and play goes on last, so
// that ticks run over whatever Read has put there.
template <void (*Read)()>
void AndPlayOn() {
    TakeOverLevel();
    Read();
    PlayOn();
}

// --- What is placed in the level. It comes on top of what is there, which is much faster than a new start.

void ReadWorld() {
    LoadWorld("LEVEL1\\World.DAT");
    SetVehicleGroundOffsets();
    RunNextTicksEvents();
    CreateWorldVehicles();
}

// World pieces are cut at three of these, 240 bytes.
constexpr size_t kPlacementSize = 80;

// Both rows run the same reader. The first ignores the copy it is given and takes its seeds from
// the named records of another level's world.
constexpr InputFormat kWorld[] = {
    {"LEVEL1\\World.DAT", AndPlayOn<ReadWorld>,
     [](const Bytes&) { return NamedPieces(FileBytes("LEVEL128\\World.DAT")); }},
    {"LEVEL1\\data1.bin", AndPlayOn<ReadWorld>, [](const Bytes& copy) { return Pieces(copy, 3 * kPlacementSize); },
     "LEVEL1\\World.DAT"},
};

void ReadAI() {
    AddAIFromFile("LEVEL1\\AI.DAT", true);
    // Twelve busy ticks run on the new AI before PlayOn adds its own.
    RunBusyTicks(12);
}

constexpr InputFormat kAI[] = {
    {"LEVEL1\\AI.DAT", AndPlayOn<ReadAI>, NamedPieces},
    {"LEVEL1\\data2.bin", AndPlayOn<ReadAI>, nullptr, "LEVEL1\\AI.DAT"},
};

// --- Texts

void ReadDialogue() {
    CleanUpDialogue();
    InitDialogue();
    // Each line that was read is queued by its name, so damaged names are looked up as well.
    for (const Dlg& line : GetDialogueDat()) QueueDialogueForPlayer(line.Name);
}

void ReadBriefing() {
    LoadMapInfo();
    LoadBriefingFile();
    AddDefaultMapObjects();
    MarkObjectiveDone(kMaxObjectives, true);
    // The results are dropped. The calls are there to put each entry's name and stand through the
    // code that uses them.
    for (const BriefingEntry& entry : BriefingEntries()) {
        FindBriefingTarget(entry.Name);
        OffsetOf(entry.Stand);
    }
}

// The mode is a template argument for the same reason as Read above. PlayOn is not called here:
// three drawn frames are what exercises the text.
template <DebriefMode kMode>
void ShowTextScreen() {
    TakeOverLevel();
    StopMissionClock();
    StartPreBriefingInterface();
    SetDebriefMode(kMode);
    AsTickOrFrame([] {
        for (int frame = 0; frame < 3; ++frame) DisplayWorld();
    });
    // The mode goes back to None before the ingame interface starts again.
    SetDebriefMode(DebriefMode::None);
    StartIngameInterface();
}

constexpr InputFormat kTexts[] = {
    {"dialogue.dat", AndPlayOn<ReadDialogue>},
    {"diacache.dat", AndPlayOn<ReadDialogue>},
    {"LEVEL1\\brief.dat", AndPlayOn<ReadBriefing>},
    {"LEVEL1\\mobjs.dat", AndPlayOn<ReadBriefing>},
    {"LEVEL1\\MAPMTX.DAT", AndPlayOn<ReadBriefing>},
    {"LEVEL1\\MAPOBJ.TXT", AndPlayOn<ReadBriefing>},
    {"LEVEL1\\mission.dat", ShowTextScreen<DebriefMode::PreBriefing>},
    {"LEVEL1\\endbrf.dat", ShowTextScreen<DebriefMode::Success>},
    {"LEVEL1\\HiScores.dat", ShowTextScreen<DebriefMode::Success>, [](const Bytes&) { return Inputs{Bytes(16, 1)}; }},
};

// --- Caches

void ReadProjectCache() { LoadProjectList("LEVEL1\\ocache.bin"); }
void ReadFaceCache() { LoadFace_Cache("LEVEL1\\faccache.bin"); }
// No file name is passed here, unlike in the other cache readers; the table below pairs this one
// with wcache.bin.
void ReadWaterCache() { InitWater(*LandMesh()); }
void ReadAnimationCache() { PreloadAnimations("LEVEL1\\acache.bin"); }
void ReadSoundCache() { PreloadSounds("LEVEL1\\scache.bin"); }
void ReadTextureList() { LoadTextureList("LEVEL1\\texcache.bin"); }

void ReadStepCount() {
    SetLoadProgressActive(true);
    UpdateLoadProgress();
}

// The sample is ignored. Sound runs for 40 ticks and the preload list is then saved, so the seed
// is one that the game has written itself.
Inputs SoundCacheSeeds(const Bytes&) {
    StartSound();
    RunBusyTicks(40);
    SavePreloadList("LEVEL1\\scache.bin");
    return {FileBytes("LEVEL1\\scache.bin")};
}

constexpr InputFormat kCaches[] = {
    {"LEVEL1\\ocache.bin", AndPlayOn<ReadProjectCache>},
    {"LEVEL1\\faccache.bin", AndPlayOn<ReadFaceCache>},
    {"LEVEL1\\wcache.bin", AndPlayOn<ReadWaterCache>},
    {"LEVEL1\\acache.bin", ReadAnimationCache},
    {"LEVEL1\\scache.bin", AndPlayOn<ReadSoundCache>, SoundCacheSeeds},
    {"LEVEL1\\texcache.bin", ReadTextureList},
    {"LEVEL1\\loading.dat", ReadStepCount},
};

// --- Saved games

constexpr const char* kSavedGame = "sg0.dat";

// What has been loaded must also bear being saved again.
void ReadSavedGame() {
    // The save at the end goes to the same file, so it overwrites the input.
    TakeOverLevel();
    LoadGame(kSavedGame);
    PlayOn();
    SaveGame(kSavedGame);
}

// Trees and houses would take up most of the file, and most of the mutations.
void ThinOutScenery() {
    std::set<int> seen;
    ForEachActiveProject([&](Project& project) {
        // Only free-standing projects count as scenery: not owned, without a mother, and neither
        // the camera nor land or sky.
        const bool scenery = !project.Owner && !project.Mother && &project != &Camera() && !IsLandOrSky(project);
        // The first project of each Dataindex stays and later ones go: of three with index 7, two
        // are freed. Projects that are not scenery never reach the set, so they cannot use up an
        // index. The walk must bear the freeing of the project it is visiting.
        if (scenery && !seen.insert(project.Dataindex).second) FreeProject(project);
    });
}

Inputs SavedGameSeeds(const Bytes&) {
    StartSound();
    ThinOutScenery();
    Inputs seeds;
    // Up to three saves, 60 ticks apart, ending early when one fails. The second is followed by a
    // forced change into a car, so the third is made after that change.
    for (int i = 0; i < 3 && SaveGame(kSavedGame); ++i) {
        seeds.push_back(FileBytes(kSavedGame));
        if (i == 1) ForceChangeVehicle(*LocalPlayer(), Play::Find(ActorType::Car), Boarding::Real);
        RunBusyTicks(60);
    }
    return seeds;
}

constexpr InputFormat kSavedGames[] = {{kSavedGame, ReadSavedGame, SavedGameSeeds}};

} // namespace

// A constexpr variable has internal linkage by default. The extern declarations in formats.h are
// what make these visible to other sources, so that include must stay.
constexpr Formats kWorldFormats = kWorld, kAIFormats = kAI, kTextFormats = kTexts, kCacheFormats = kCaches,
                  kSavedGameFormats = kSavedGames;
