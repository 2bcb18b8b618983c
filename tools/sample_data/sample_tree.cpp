#include "sample_data/sample_tree.h"

#include "base/text.h"
#include "game/flow/menu_state.h"
#include "host/files.h"
#include "sample_data/ai/ai.h"
#include "sample_data/combat/combat.h"
#include "sample_data/figures/figures.h"
#include "sample_data/interface/interface.h"
#include "sample_data/items/items.h"
#include "sample_data/levels/levels.h"
#include "sample_data/media/media.h"
#include "sample_data/textures/textures.h"
#include "sample_data/vehicles/vehicles.h"

namespace sample {
namespace {

// What the game has cached of an older tree would not fit the new one.
void RemoveCaches() {
    constexpr int kLevelNumbers = 256;
    host::RemoveFile("diacache.dat");
    for (int level = 0; level < kLevelNumbers; ++level) {
        const std::string folder = Format("LEVEL%d", level);
        for (const std::string& name : host::ListFiles(folder)) {
            if (EndsWithNoCase(name, "cache.bin")) host::RemoveFile(folder + "\\" + name);
        }
    }
}

// The sample's voices have no words, so a new tree starts with the subtitles on.
void WriteFirstOptions() {
    if (host::FileExists(kMenuInfoFile)) return;
    MenuState state = ReadMenuState(kMenuInfoFile);
    state.Options.TextDisplay = true;
    WriteMenuState(kMenuInfoFile, state);
}

void AddMeshesAndScripts(Tree& tree) {
    AddWeaponTable(tree);
    AddProjectiles(tree);
    AddEffects(tree);
    AddPersons(tree);
    AddAnimals(tree);
    AddHandWeapons(tree);
    AddGear(tree);
    AddVehicles(tree);
    AddDestructibles(tree);
    AddItemModels(tree);
    AddItemScripts(tree);
    AddAITypes(tree);
}

void WriteFiles() {
    Tree tree;
    AddMeshesAndScripts(tree);

    AddLevels(tree);

    AddFonts(tree);
    AddIcons(tree);
    AddPortraits(tree);
    AddScreens(tree);
    AddStories(tree);

    AddSounds(tree);
    AddMusic(tree);
    AddVideos(tree);
    tree.AddText("MENU\\about.txt", "The pictures of saved games are kept in this folder.\n");

    AddRendererContent(tree);
    // Last, when every texture is known.
    AddTextureFiles(tree);

    RemoveCaches();
    tree.Write();
}

} // namespace

void WriteSampleTree() {
    WriteFiles();
    WriteFirstOptions();
    MakeAIMaps(LevelPlans());
    RemoveCaches(); // those that loading the levels has just left
}

} // namespace sample
