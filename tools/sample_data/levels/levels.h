// The plans of the sample's levels, from which everything in their folders is written.
#pragma once

#include "platform/render/weather.h"
#include "sample_data/ai/posts.h"
#include "sample_data/interface/story.h"
#include "sample_data/kit/script_builder.h"
#include "sample_data/kit/tree.h"
#include "sample_data/levels/mission.h"
#include "sample_data/levels/placement.h"
#include "sample_data/levels/sky.h"
#include "sample_data/weapon_types.h"

namespace sample {

struct LevelPlan {
    int Number = 0;
    LandShape Land;
    sample::Sky Sky = Sky::Day;
    WeatherKind Weather = WeatherKind::None;
    float ViewDistance = 3600;

    std::vector<Spot> TeamAStarts; // the single player's too; players start facing north
    std::vector<Spot> TeamBStarts;
    std::vector<Placement> Objects;
    std::vector<Stash> Stashes;
    // Each is named after its actor type, or the start of that name. It stands on its wheels unless it is lifted.
    std::vector<Placement> Vehicles;
    std::vector<std::vector<Spot>> Walls;
    std::vector<std::vector<Spot>> Rails; // each along a road, which levels the ground for it
    std::vector<Grove> Groves;
    std::vector<Post> Posts;
    // Weapon items, and the grenade, that fire another row of the weapon table in the hands of this level's computer
    // players. (A computer player throws a grenade when it crouches twice.)
    struct GuardWeapon {
        const char* Item;
        WeaponType Row;
    };
    std::vector<GuardWeapon> GuardWeapons;

    // A network level has only a title.
    sample::Story Story;
    std::vector<Objective> Objectives;
    const char* ClosingFilm = nullptr;
};

LevelPlan Level1();
// Levels 2 to 5, 6 to 8 and 9 to 12.
std::vector<LevelPlan> InlandLevels();
std::vector<LevelPlan> CoastLevels();
std::vector<LevelPlan> HighlandLevels();
LevelPlan Level128();

const std::vector<LevelPlan>& LevelPlans();

// "LEVEL1\World.DAT" for a file of level 1.
std::string LevelPath(const LevelPlan& plan, std::string_view file);
// The landscape's model.
std::string LandName(const LevelPlan& plan);
// All that its World.DAT lists.
std::vector<Placement> AllPlacements(const LevelPlan& plan, const Terrain& terrain);
// The calls that set the level's light, sky, landscape and weather.
void SetUpScene(ScriptBuilder& script, const LevelPlan& plan);

// One level, in a tree that has the skies, the scenery and the land's textures.
void AddLevel(Tree& tree, const LevelPlan& plan);
// Those, and all levels.
void AddLevels(Tree& tree);

} // namespace sample
