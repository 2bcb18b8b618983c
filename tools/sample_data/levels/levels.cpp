/*
 * Turns the level plans into the files of the tree. AddLevels first adds what the levels share,
 * then AddLevel writes each plan's land model, World.DAT, AI.DAT, guards' weapon scripts and main
 * script. One Terrain serves the model, the placements and the posts, so that things stand on the
 * ground that is drawn.
 */
#include "sample_data/levels/levels.h"

#include "base/fatal.h"
#include "base/text.h"
#include "sample_data/combat/combat.h"
#include "sample_data/items/items.h"
#include "sample_data/levels/landscape.h"
#include "sample_data/levels/scenery.h"
#include "sample_data/vehicles/vehicles.h"
#include "world/upcalls.h"

namespace sample {
namespace {

// A person's origin is in the middle of the body.
constexpr float kStartLift = 20;

// The game looks for these at the start of every level, placed or not.
constexpr const char* kUsualMarks[] = {"truck", "car",    "tank",     "tank2", "tank3",
                                       "plane", "plane2", "motorcyc", "strain"};

// A vehicle's mark is a type without vertices.
void AddMark(Tree& tree, std::string_view name) {
    // A mark that is already there is left alone, so a level may list a type from kUsualMarks or
    // one that another level has added. The name is cut at the dot, as the mark belongs to the
    // type and not to one vehicle.
    const Model* model = tree.FindModel(BeforeDot(name));
    if (model && !model->Shape.Vertices.empty()) FatalError("The mark %s is a mesh", std::string(name).c_str());
    if (!model) tree.AddModel(BeforeDot(name), {});
}

ScriptBuilder NetworkScript(const LevelPlan& plan) {
    ScriptBuilder script;
    script.Function("startup", [&] {
        script.Call("ZOLSetRespawnMode", true);
        SetUpScene(script, plan);
    });
    return script;
}

std::vector<LevelPlan> GatherPlans() {
    std::vector<LevelPlan> plans;
    for (const auto& some : {{Level1()}, InlandLevels(), CoastLevels(), HighlandLevels(), {Level128()}}) {
        plans.insert(plans.end(), some.begin(), some.end());
    }
    return plans;
}

} // namespace

const std::vector<LevelPlan>& LevelPlans() {
    // Built on the first call and kept until the program ends, so references to a plan stay valid.
    static const std::vector<LevelPlan> plans = GatherPlans();
    return plans;
}

std::string LevelPath(const LevelPlan& plan, std::string_view file) {
    return Format("LEVEL%d\\", plan.Number).append(file);
}

// Level 128 gives "land128", which just fits the 7 characters that AddLandscape allows.
std::string LandName(const LevelPlan& plan) { return Format("land%d", plan.Number); }

std::vector<Placement> AllPlacements(const LevelPlan& plan, const Terrain& terrain) {
    std::vector<Placement> all;
    const auto add = [&](const std::vector<Placement>& more) { all.insert(all.end(), more.begin(), more.end()); };
    // A plan without starts for team B counts as single-player here and gets a different start
    // mark.
    const char* teamA = plan.TeamBStarts.empty() ? "redstart" : "TeamAPos";
    for (const Spot start : plan.TeamAStarts) all.push_back({teamA, start, kNorth, kStartLift});
    for (const Spot start : plan.TeamBStarts) all.push_back({"TeamBPos", start, kNorth, kStartLift});
    add(plan.Objects);
    for (const Stash& stash : plan.Stashes) add(LayOut(stash));
    for (Placement vehicle : plan.Vehicles) {
        // The loop variable is a copy, so the plan itself stays unchanged. The ride height is
        // added to the plan's lift, so a lift of zero puts the wheels on the ground.
        vehicle.Lift += RideHeight(static_cast<ActorType>(FindActorTypeByPrefix(BeforeDot(vehicle.Name))));
        all.push_back(vehicle);
    }
    for (const std::vector<Spot>& corners : plan.Walls) add(WallAlong(corners));
    for (const std::vector<Spot>& corners : plan.Rails) add(RailsAlong(corners));
    for (const Grove& grove : plan.Groves) add(Strew(grove, terrain));
    return all;
}

void SetUpScene(ScriptBuilder& script, const LevelPlan& plan) {
    // Land with a coast, or with a base below zero, gets the sea as its horizon; level 1 does,
    // with its CoastRadius of 3500.
    const bool atSea = plan.Land.CoastRadius > 0 || plan.Land.Elevation < 0;
    SetUpLandscape(script, LandName(plan), plan.Sky, plan.ViewDistance, atSea ? Horizon::Sea : Horizon::Haze);
    if (plan.Weather != WeatherKind::None) script.Call("ZOLSetWeatherType", plan.Weather, "");
}

void AddLevel(Tree& tree, const LevelPlan& plan) {
    const Terrain terrain(plan.Land);
    AddLandscape(tree, LandName(plan), terrain, plan.Sky);
    // The usual marks do not cover every plan: level 128's torpboat, for one, is added here.
    for (const Placement& vehicle : plan.Vehicles) AddMark(tree, vehicle.Name);
    tree.AddText(LevelPath(plan, "World.DAT"), WorldText(AllPlacements(plan, terrain), terrain));
    tree.AddText(LevelPath(plan, "AI.DAT"), AIText(plan.Posts, terrain));
    for (const auto& [item, row] : plan.GuardWeapons) {
        const ScriptBuilder script =
            EqualsNoCase(item, kGrenadeName) ? ThrownScript(WeaponType::Grenade, row) : GuardsWeaponScript(item, row);
        tree.AddFile(LevelPath(plan, Format("%s.scr", item)), script.Build());
    }
    tree.AddFile(LevelPath(plan, "mainscr.scr"),
                 (plan.Objectives.empty() ? NetworkScript(plan) : MissionScript(plan)).Build());
}

void AddLevels(Tree& tree) {
    AddSkies(tree);
    AddScenery(tree);
    AddLandTextures(tree);
    for (const char* mark : kUsualMarks) AddMark(tree, mark);
    for (const LevelPlan& plan : LevelPlans()) AddLevel(tree, plan);
}

} // namespace sample
