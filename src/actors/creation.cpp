/*
 * Sets up a player record as an actor of a given type, and releases the projects that belong to
 * one. CreateShip clears the record, lets the routine listed for the type fill it, and then
 * completes what all types have in common. The same table supplies the names under which the AI
 * settings of a type are looked up.
 */
#include "actors/creation.h"

#include "actors/persons/animals.h"
#include "actors/persons/persons.h"
#include "actors/persons/red.h"
#include "actors/player_links.h"
#include "actors/vehicles/vehicles.h"
#include "base/fatal.h"
#include "base/text.h"
#include "script/ai/ai_info.h"
#include "world/hierarchy.h"
#include "world/random_table.h"

namespace {

// A marker to aim at, which cannot be seen, moved or touched.
void CreateTarget(Player& player, ActorType type, Vec3 position) {
    player.Type = type;
    Project& marker = GetProject("siren");
    // The marker must belong to the player, since CreateShip asks for the player's body as soon as
    // this routine returns.
    AddProjectToPlayer(player, marker);
    marker.GravityFactor = 0;
    SetProjectPosition(marker, position);
    ClearFlags(marker, kSimulated | kCollides | ProjectFlag::Drawn);
}

// It comes back with whatever carries it, not by itself.
void CreatePlaneGun(Player& player, ActorType type, Vec3 position) {
    CreateAAGun(player, type, position);
    // Done after the general routine, so that nothing it may have put there remains.
    player.DeleteFunc = nullptr;
}

// An entry is found by its position alone. The assertion below the table notices a missing or
// surplus entry but not two that are swapped, so a new type must go in at the place of its
// ActorType. A null Create marks a type that has a name but cannot be created, such as "heli".
struct ShipType {
    const char* Name;
    CreateFunc Create;
};

// By ActorType, each name with its create routine.
// clang-format off
constexpr ShipType ShipTypeNames[] = {
    {"plane", CreatePlane},            {"car", CreateCar},                {"tank", CreateTank},
    {"heli", nullptr},                 {"red", CreateRed},                {"officer", CreateGuard},
    {"vakt1", CreateGuard},            {"VAKT2", CreateGuard},            {"TRUCK", CreateTruck},
    {"DOG", CreateDog},                {"OLDFOOL", CreateOldFool},        {"STROMB", CreateStromb},
    {"PRIEST", CreatePriest},          {"MERCEDES", CreateMerc},          {"WOLF", CreateWolf},
    {"SPIDER", nullptr},               {"SCIMAN", CreateScientist},       {"AIBIRD", CreateBird},
    {"TRAIN", CreateTrain},            {"TRAILER", nullptr},              {"AAGUN3", CreateAAGun},
    {"WOODBOAT", CreateWoodBoat},      {"GASGUARD", CreateGasGuard},      {"PLANEGUN", CreatePlaneGun},
    {"SUBMARINE", CreateSubmarine},    {"ZEPPELIN", CreateZeppelin},      {"TARGET", CreateTarget},
    {"ACCARRIER", CreateACCarrier},    {"BATTLESHIP", CreateBattleship},  {"STRAIN", CreateTrain},
    {"TANK2", CreateTank2},            {"CAR", CreateCar},                {"TRAITOR", CreateTraitor},
    {"PRISONER", CreatePrisoner},      {"SAILOR", CreateSailor},          {"SCIENTIST", CreateScientist},
    {"CIVIL", CreateCivil},            {"GOGGLES", nullptr},              {"ELITEGUARD", CreateEliteGuard},
    {"TANK3", CreateTank3},            {"PLANE2", CreatePlane2},          {"GGGUN", CreateGGGun},
    {"TSAR", CreateTsar},              {"VAKT3", CreateGuard},            {"VAKT4", CreateGuard},
    {"MOTORCYCLE", CreateMotorcycle},  {"HYENA", CreateHyena},            {"TORPBOAT", CreateTorpBoat},
    {"BUNKERS", CreateBunker},         {"BUNKERL", CreateBunker},         {"DRMEYER", CreateDrMeyer},
    {"BATTLESHIPA", CreateBattleship}, {"BATTLESHIPG", CreateBattleship}, {"ZEPPELINP", CreateZeppelin},
    {"ZEPPEGUN", CreateZeppeGun},      {"NEWCIVIL", CreatePrisoner},      {"SVETLANA", CreateSvetlana},
};
// clang-format on
static_assert(std::size(ShipTypeNames) == kActorTypeCount);

} // namespace

// The record may have been in use before. Its old contents are wiped, so nothing that the caller
// stored in it survives, and the type's routine begins with only the start position filled in.
void CreateShip(Player& player, ActorType type, Vec3 position) {
    ResetSyncRandom();
    // Must come before the record is cleared, which would wipe out whatever the links are found
    // by.
    DropPlayerLinks(player);
    player = {};
    player.StartPosition = position;

    const int number = static_cast<int>(type);
    if (number >= kActorTypeCount) FatalError("Type not found in CreateShip %d", number);
    const auto& [name, create] = ShipTypeNames[number];
    // Stops with the type's name, where calling the null routine would crash without telling which
    // type was asked for.
    if (!create) FatalError("Type not found in CreateShip %s", name);
    create(player, type, position);

    SetFlags(BodyOf(player), ProjectFlag::MainProject);
    // The type's routine has set the hit points by now, and a new actor starts with its full
    // number. Taken any earlier, the maximum would be that of the cleared record.
    player.MaxHitPoints = player.HitPoints;
    player.LastShot = 0;
    player.Pitch = player.Turn = player.Side = player.Forward = 0;
}

// The type is not checked here, so it must be one that has an entry in the table. Types without a
// create routine have a name too.
const char* GetShipTypeName(ActorType type) { return ShipTypeNames[static_cast<int>(type)].Name; }

void ApplyTypeAIInfo(ActorType type, Player& player) {
    // The name goes in with the table's own spelling: "vakt1" gives "my_vakt1", but "VAKT2" gives
    // "my_VAKT2".
    ApplyAIInfo(Format("my_%s", GetShipTypeName(type)), nullptr, player);
}

// Frees the bumpers and parts but leaves the player record itself uncleared.
void UnbindPlayer(Player& player) {
    FreeBumpersOf(player);
    // A part that has expired may have been handed out to somebody else.
    for (const int index : PartIndices(player)) {
        // If the player still lists index 40 but Pro[40] now has another owner, that project is
        // passed over and its new owner keeps it.
        if (Pro[index]->Owner == &player) FreeProject(Pro[index]);
    }
}
