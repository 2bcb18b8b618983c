/*
 * Writes a small network level into the test's tree, then puts vehicles, scenery and the hero on
 * it. WriteLevel is the Prepare step of Play, so the land model and the level's files are in place
 * before the game starts. The methods that place things take their height from SurfaceAt, which
 * asks the running game's land. Y grows downwards: the ground at y -30 is 30 above level zero.
 */
#include "support/proving_ground.h"

#include "actors/placement.h"
#include "actors/vehicles/vehicle_damage.h"
#include "base/fatal.h"
#include "base/text.h"
#include "game/session/session.h"
#include "host/files.h"
#include "sample_data/kit/objects_file.h"
#include "sample_data/levels/landscape.h"
#include "sample_data/levels/placement.h"
#include "sample_data/vehicles/vehicles.h"
#include "world/hierarchy.h"
#include "world/land_queries.h"
#include "world/object_database.h"
#include "world/object_file.h"

#include <algorithm>

namespace {

// A network level needs no map for the computer players.
constexpr int kLevel = 128;
constexpr const char* kLandName = "land128";

constexpr Vec3 kHeroStart{-3000, 0, 0};

// An entry is a name of fixed size, then the 32-bit offset of the model's record in the file.
constexpr size_t kEntrySize = kObjectNameSize + sizeof(int32_t);

size_t EntryAt(int index) { return sizeof(int32_t) + index * kEntrySize; }

int32_t IntAt(ByteSpan file, size_t place) { return ByteReader(file.subspan(place), "objects.dat").I32(); }

void WriteLevel() {
    const sample::Terrain island(
        {.CellSize = 400, .Elevation = -ProvingGround::kGroundY, .Roughness = 0, .CoastRadius = 7000});
    ReplaceModel(kLandName, {.Shape = island.Faces(), .Middle = sample::Mesh{}, .WithEdges = true});

    sample::ScriptBuilder script;
    script.Function("startup", [&] {
        script.Call("ZOLSetRespawnMode", true);
        sample::SetUpLandscape(script, kLandName, sample::Sky::Day, 4000);
    });
    const std::string world =
        sample::WorldText({{"redstart", {kHeroStart.X, kHeroStart.Z}, sample::kNorth, 20}}, island);
    (void)host::WriteFile("LEVEL128\\mainscr.scr", script.Build());
    (void)host::WriteFile("LEVEL128\\World.DAT", AsBytes(world));
    (void)host::WriteFile("LEVEL128\\mobjs.dat", {});
    (void)host::WriteFile("LEVEL128\\AI.DAT", {});
}

// Of the land or the water.
Vec3 SurfaceAt(Vec3 place, Face*& face) {
    // GetLandFace stores what it finds in a project, so a local one takes the result.
    Project probe;
    GetLandFace(probe, place);
    face = probe.LandFace;
    return {place.X, HeightR(face, place), place.Z};
}

} // namespace

// Much quicker than a whole new tree: the model's record is appended, and the type's entry pointed at it.
void ReplaceModel(std::string_view name, const sample::Model& model) {
    Bytes file = host::ReadFile("objects.dat").value();
    // The name has to be in the table, as only a match ends this search.
    int index = 0;
    while (!EqualsNoCase(reinterpret_cast<const char*>(&file[EntryAt(index)]), name)) ++index;
    // Taken before the insertion below: in a file of 50000 bytes the new record starts at offset
    // 50000.
    ByteWriter offset;
    offset.I32(static_cast<int32_t>(file.size()));
    std::ranges::copy(offset.Data(), &file[EntryAt(index) + kObjectNameSize]);

    // A file with this one model; its record runs from the offset in entry 0 to the end.
    const Bytes alone = sample::ObjectsFile({{std::string(name), model}});
    file.insert(file.end(), alone.begin() + IntAt(alone, EntryAt(0) + kObjectNameSize), alone.end());
    (void)host::WriteFile("objects.dat", file);
}

ProvingGround::ProvingGround() : Play({.Level = kLevel, .Prepare = WriteLevel}) { RespawnMode = false; }

Player& ProvingGround::MakeVehicle(ActorType type, Vec3 place) {
    Face* face = nullptr;
    const Vec3 position = SurfaceAt(place, face) - Vec3{0, sample::RideHeight(type), 0};
    Project& marker = GetProject();
    marker.Position.R = position;
    Player& vehicle = NewVehicle(type, face, position);
    FreeProject(marker);
    return vehicle;
}

// The land ends 6000 from the origin, so a start at z -4000 leaves 10000 units of it to the north;
// other types start on the sea.
Vec3 ProvingGround::StartOf(ActorType type) {
    const bool airship = type == ActorType::Zeppelin || type == ActorType::ZeppelinP;
    return IsGroundVehicleType(type) || airship ? Vec3{0, 0, -4000} : kOpenSea;
}

Project& ProvingGround::MakeScenery(const char* name, Vec3 place) {
    Project& scenery = GetProject(name);
    // SurfaceAt fills LandFace before the call starts, so the project already has its face when it
    // is positioned.
    SetProjectPosition(scenery, SurfaceAt(place, scenery.LandFace));
    return scenery;
}

bool ProvingGround::Board(Player& vehicle) {
    constexpr int kLongestStart = 110;
    const Project& body = BodyOf(vehicle);
    Run(SecondsToTicks(1) + 1); // the use button acts once a second
    // Beside the vehicle, just inside its radius: with a radius of 200 the hero stands 190 to its
    // right.
    Place(body.Position.R + body.Right.R * body.Radius * 0.95f);
    Run(1, {.Buttons = Button::Use});
    Run(kLongestStart + 1);
    return VehicleOf(Hero()) == &vehicle;
}

Player& ProvingGround::Drive(ActorType type) {
    Player& vehicle = MakeVehicle(type, StartOf(type));
    if (!Board(vehicle)) FatalError("The hero could not get in");
    return vehicle;
}

void ProvingGround::Abandon(Player& vehicle) {
    if (NotUsedIndexOf(vehicle) >= 0) DeletePlayer(&vehicle, Record::Free);
    Place(kHeroStart);
}

int CountProjects(const char* name) {
    int count = 0;
    ForEachActiveProject([&](const Project& project) { count += project.Dataindex == GetDataIndex(name); });
    return count;
}
