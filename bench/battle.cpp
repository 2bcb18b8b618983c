/*
 * Builds a level of one or more fields, sets two equal teams against each other on each, and keeps
 * the fight going by replacing whoever has died. The plan and its land are made first and written
 * over the files of level 1 through the game's Prepare hook; Muster then turns the posts into live
 * fighters. From there on PrepareTick goes before each RunTick, since it refills the teams and
 * queues the input. BattleDigest condenses the outcome into one number, so that two runs can be
 * compared.
 */
#include "battle.h"

#include "base/fatal.h"
#include "base/text.h"
#include "game/session/tick.h"
#include "host/files.h"
#include "host/graphics/hardware.h"
#include "sample_data/ai/ai.h"
#include "sample_data/levels/landscape.h"
#include "script/ai/ai_creation.h"
#include "script/ai/senses.h"
#include "support/proving_ground.h"
#include "world/land_view.h"

using namespace sample;

namespace {

constexpr int kFieldCells = 64;
constexpr float kFieldSize = kFieldCells * 160;

// The front runs from west to east through the middle of a field. One team comes from each side.
constexpr float kSides[] = {-1, 1};

// With 4 ranks of 25 files a team has 100 persons on each field. Seven kinds do not divide 25
// files, so the kinds shift from rank to rank instead of forming columns.
constexpr int kRanks = 4, kFiles = 25;
constexpr float kFirstRank = 300, kPersonSpacing = 160;
constexpr const char* kPersons[] = {"vakt1", "Officer1", "vakt2", "vakt3", "vakt4", "vakt6", "gasGuard"};

constexpr int kVehicleRanks = 2, kVehicleFiles = 10;
// Neighbouring circuits have their centres 900 apart and a radius of 350, which leaves 200 between
// them.
constexpr float kFirstVehicleRank = 1100, kVehicleSpacing = 900, kCircuitRadius = 350;
constexpr float kVehicleLift = 25, kSecondsForSegment = 3;
constexpr const char* kVehicles[] = {"Tank", "Truck", "Tank2", "Car"};

// The counts are for one field and add up to 2,000.
constexpr std::pair<const char*, int> kScenery[] = {{"pine", 900}, {"oak", 500},    {"boulder", 300},
                                                    {"wall", 120}, {"barrel", 100}, {"cottage", 80}};

// The grid is centred on the origin: 4 fields give two across, with centres at -5120 and 5120 on
// both axes, and a single field lies at 0. The count must be a square number, or the rows would
// not match the land, whose side is also taken from the root.
std::vector<Spot> FieldCentres(int fields) {
    const int across = ToInt(Sqrt(fields));
    const auto place = [=](int index) { return (index - (across - 1) / 2.0f) * kFieldSize; };
    std::vector<Spot> centres;
    for (int field = 0; field < fields; ++field) centres.push_back({place(field % across), place(field / across)});
    return centres;
}

// A person marches across the front and back, until it meets the enemy.
std::vector<Post> PersonPosts(Spot field, float side) {
    std::vector<Post> posts;
    for (int n = 0; n < kRanks * kFiles; ++n) {
        const float x = field.X + (n % kFiles - (kFiles - 1) / 2.0f) * kPersonSpacing;
        // The integer division comes first and gives the rank, so the depths are 300, 460, 620 and
        // 780 from the front. The side's sign puts the team on its own half.
        const float depth = side * (kFirstRank + n / kFiles * kPersonSpacing);
        posts.push_back(Patrol(Format("%s.1", kPersons[n % std::size(kPersons)]),
                               {{x, field.Z + depth}, {x, field.Z}, {x, field.Z - depth}, {x + 60, field.Z}}));
    }
    return posts;
}

// A vehicle circles behind its team, and fires at what it sees.
std::vector<Post> VehiclePosts(Spot field, float side) {
    std::vector<Post> posts;
    for (int n = 0; n < kVehicleRanks * kVehicleFiles; ++n) {
        // Ten files spread from 4050 west to 4050 east of the field's centre, and the two ranks
        // circle 1100 and 2000 behind the front, clear of the last rank of persons at 780.
        const Spot centre{field.X + (n % kVehicleFiles - (kVehicleFiles - 1) / 2.0f) * kVehicleSpacing,
                          field.Z + side * (kFirstVehicleRank + n / kVehicleFiles * kVehicleSpacing)};
        posts.push_back({Format("%s.1", kVehicles[n % std::size(kVehicles)]), AIMode::Patrol,
                         Circuit({centre, kCircuitRadius}), kVehicleLift, kSecondsForSegment});
    }
    return posts;
}

// It takes the place of level 1. The hero stands at the western end of the first front.
LevelPlan BattlePlan(int fields) {
    const std::vector<Spot> centres = FieldCentres(fields);
    LevelPlan plan{.Number = 1, .Land = {.Cells = kFieldCells * ToInt(Sqrt(fields)), .Elevation = 100}};
    // The persons' files begin 1920 west of the centre, so this start is level with the outermost
    // one, on the front line itself. The clearing below is centred on the same spot.
    plan.TeamAStarts = {{centres[0].X - 1900, centres[0].Z}};
    plan.Land.Clearings = {{plan.TeamAStarts[0], 300}};
    for (const Spot field : centres) {
        for (const float side : kSides) {
            // Nothing is strewn on a road.
            for (const Post& post : VehiclePosts(field, side)) plan.Land.Roads.push_back(post.Route);
        }
        for (const auto& [type, count] : kScenery) plan.Groves.push_back({type, {field, kFieldSize / 2}, count});
    }
    return plan;
}

// The land keeps the textures of the level that it replaces.
void WriteLevel(const LevelPlan& plan, const Terrain& land) {
    Tree tree;
    AddLandscape(tree, LandName(plan), land, plan.Sky);
    ReplaceModel(LandName(plan), *tree.FindModel(LandName(plan)));

    ScriptBuilder script;
    script.Function("startup", [&] { SetUpScene(script, plan); });
    const auto write = [&](const char* file, ByteSpan bytes) {
        if (!host::WriteFile(LevelPath(plan, file), bytes)) FatalError("Could not write %s", file);
    };
    write("mainscr.scr", script.Build());
    write("World.DAT", AsBytes(WorldText(AllPlacements(plan, land), land)));
    write("AI.DAT", {});
    write("mobjs.dat", {});
    // The weapons of the level it replaces are lighter in its guards' hands; here they fire as everywhere else.
    for (const LevelPlan::GuardWeapon& weapon : Level1().GuardWeapons) {
        host::RemoveFile(LevelPath(plan, Format("%s.scr", weapon.Item)));
    }
    // The maps are made last, when the land's model and the level's own files are in place.
    MakeAIMaps({&plan, 1});
}

} // namespace

// The Prepare hook reads Plan and Land, so both must stay declared ahead of Game: members are
// initialised in the order of their declaration, not of this list. For the same reason the hook
// must not touch Fighters or Replaced, which come after Game.
Battle::Battle(int fields, RendererKind renderer)
    : Plan(BattlePlan(fields)), Land(Plan.Land), Game({.Prepare = [&] {
          WriteLevel(Plan, Land);
          EditMenuState([=](MenuState& state) { state.Options.Renderer = renderer; });
          host::Hardware().PacesPresents = false;
      }}) {
    // The hero keeps his position and is only turned to face east, along the front, so that the
    // fight lies before him.
    Game.Place(Game.Body().Position.R, {1, 0, 0});
    SetFlags(Game.Body(), ProjectFlag::Invulnerable);
    // Beyond the view distance nobody senses.
    SetViewDistance(4 * Land.HalfSize());
    for (const Spot field : FieldCentres(fields)) Muster(field);
}

// The first side gets mask 1 and the second mask 2, on every field alike, so there are two teams
// however many fields there are. Each field adds 240 fighters. Fighters may move its elements as
// it grows, so a reference to one must not be kept beyond the call of Enlist.
void Battle::Muster(Spot field) {
    for (int teamMask = 1; const float side : kSides) {
        for (const auto postsOf : {PersonPosts, VehiclePosts}) {
            for (const Post& post : postsOf(field, side)) Enlist(Fighters.emplace_back(Fighter{post, teamMask}));
        }
        teamMask <<= 1;
    }
}

// Serves both the first muster and every replacement: the fighter keeps its post and team, while
// Player is overwritten with the newly created one. A replacement therefore starts its route from
// the beginning.
void Battle::Enlist(Fighter& fighter) const {
    const Post& post = fighter.Post;
    Route route;
    for (const Spot spot : post.Route) route.push_back(Land.Surface(spot) - Vec3{0, post.Lift, 0});
    AI& ai = CreateAI(post.Name, post.Mode, post.Radius, route);
    fighter.Player = ai.Player;
    fighter.Player->TeamMask = fighter.TeamMask;
}

void Battle::PrepareTick() {
    for (Fighter& fighter : Fighters) {
        // Only the dead are enlisted again, so the number of fighters stays constant and the load
        // of one tick can be compared with that of another.
        if (!PlayerIsDead(fighter.Player)) continue;
        Enlist(fighter);
        ++Replaced;
    }
    UpdateSoundChannels();
    Game.TakeSent();
    if (!QueueTickInput({.PlayerCount = 1})) FatalError("The ticks have stopped");
}

// For stretches that are not timed. A benchmark calls PrepareTick and RunTick itself, to keep the
// preparation out of its figures.
void Battle::Run(int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
        PrepareTick();
        RunTick();
    }
}

int CountActiveProjects() {
    int count = 0;
    ForEachActiveProject([&](const Project&) { ++count; });
    return count;
}

// The order in which projects and players are visited counts as well as their values, so a change
// that only reorders them gives another digest. The hash is the standard library's own, so digests
// are comparable only between programs that use the same one.
uint64_t BattleDigest() {
    ByteWriter state;
    ForEachActiveProject([&](const Project& project) {
        state.I32(project.ProInx);
        for (const Vec3 v :
             {project.Position.R, project.Dof.R, project.Up.R, project.Velocity, project.AngularVelocity}) {
            for (const float value : {v.X, v.Y, v.Z}) state.F32(value);
        }
    });
    // A vehicle's condition is in HitPoints and a person's in Health, so one number is written for
    // each actor.
    ForEachOrderedPlayer(
        [&](const Player& player) { state.I32(IsVehicle(player) ? player.HitPoints : player.Health); });
    return std::hash<std::string_view>{}(AsText(state.Data()));
}
