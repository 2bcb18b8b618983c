/*
 * Builds computer players from a name, a mode and a route. CreateAI finds the actor type by the
 * part of the name before the dot, makes a Player, joins an AI record to it and fills both from
 * the tables here, the script and ApplyAIInfo. Some carriers get a gun on the way; on battleships
 * and Zeppelins that gun is a computer player too, made by a nested CreateAI.
 */
#include "script/ai/ai_creation.h"

#include "actors/placement.h"
#include "actors/vehicles/vehicle_sounds.h"
#include "actors/weapons/weapon_table.h"
#include "base/fatal.h"
#include "base/text.h"
#include "game/session/players.h"
#include "script/ai/ai_info.h"
#include "script/ai/ai_list.h"
#include "script/ai/senses.h"
#include "script/machine/instances.h"
#include "script/machine/machine.h"
#include "world/hierarchy.h"

#include <algorithm>
#include <cstdio>

namespace {

using enum ActorType;

// Compared without regard to case and as a whole, so "Tank" does not catch "Tank2". Several names
// may lead to one type, as radioman, BGuard, vakt1 and vakt6 do to Vakt1.
constexpr std::pair<const char*, ActorType> kTypeNames[] = {
    {"Plane", Plane},
    {"Tank", Tank},
    {"Officer1", Officer},
    {"radioman", Vakt1},
    {"BGuard", Vakt1},
    {"vakt1", Vakt1},
    {"vakt6", Vakt1},
    {"vakt2", Vakt2},
    {"Truck", Truck},
    {"dog1", Dog},
    {"oldman", OldFool},
    {"stromb", Stromb},
    {"Priest", Priest},
    {"mercedes", Mercedes},
    {"wolf", Wolf},
    {"spider", Spider},
    {"sciman", SciMan},
    {"train1", Train},
    {"AAGun3", AaGun3},
    {"gasGuard", GasGuard},
    {"Submarin", Submarine},
    {"Zeppelin", Zeppelin},
    {"target", Target},
    {"batlship", Battleship},
    {"trains", STrain},
    {"Tank2", Tank2},
    {"Car", Car2},
    {"traitor", Traitor},
    {"prisoner", Prisoner},
    {"sailor", Sailor},
    {"scient", Scientist},
    {"civil", Civil},
    {"eguard", EliteGuard},
    {"Plane2", Plane2},
    {"GGGun", GgGun},
    {"tsar", Tsar},
    {"vakt3", Vakt3},
    {"vakt4", Vakt4},
    {"hyena", Hyena},
    {"BunkerS", BunkerS},
    {"BunkerG", BunkerL},
    {"prof1", DrMeyer},
    {"batlshia", BattleshipA},
    {"batlshig", BattleshipG},
    {"Zeppelip", ZeppelinP},
    {"ZeppeGun", ZeppeGun},
    {"newcivil", NewCivil},
    {"svetlana", Svetlana},
};

// Far from the camera their physics rests.
constexpr ActorType kOnFoot[] = {Officer, Vakt1,    Vakt2,  Dog,       OldFool, Stromb,     Priest,
                                 Wolf,    GasGuard, Sailor, Scientist, Civil,   EliteGuard, Tsar,
                                 Vakt3,   Vakt4,    Hyena,  NewCivil,  Svetlana};

// The types that differ from a new record.
struct Senses {
    ActorType Type;
    // What a row leaves out takes these usual values, not 0: the Tank row keeps 1600, 1600 and 200
    // and changes only the weapon part.
    float View = kUsualViewRange, MaxView = kUsualViewRange, Hearing = kUsualHearingRange;
    int WeaponPart = 0;
};
constexpr Senses kSenses[] = {
    {.Type = Target, .View = 0, .MaxView = 0, .Hearing = 0},
    {.Type = Dog, .View = 20},
    {.Type = Wolf, .View = 20},
    {.Type = Hyena, .View = 20},
    {.Type = EliteGuard, .View = 20},
    {.Type = OldFool, .View = 30},
    {.Type = Car2, .View = 800, .MaxView = 800, .WeaponPart = 7},
    {.Type = Tank, .WeaponPart = 5},
    {.Type = Tank2, .WeaponPart = 5},
    {.Type = AaGun3, .View = 2000, .MaxView = 2000, .Hearing = 500, .WeaponPart = 3},
    {.Type = GgGun, .View = 2000, .MaxView = 2000, .Hearing = 500, .WeaponPart = 3},
    {.Type = ZeppeGun, .View = 2000, .MaxView = 2000, .Hearing = 500, .WeaponPart = 3},
    {.Type = BunkerS, .View = 600, .MaxView = 600, .WeaponPart = 3},
    {.Type = BunkerL, .View = 600, .MaxView = 600, .WeaponPart = 3},
};

constexpr int kEnemyTeamMask = 2;
constexpr float kShotSpeedShare = 0.8f;
constexpr float kCruisingSpeed = 10;
constexpr int kHeadingCode = 7;

constexpr Vec3 kSubmarineGunOffset{0, 9, -100};
constexpr Vec3 kShipGunOffset{0, -1, -350};
constexpr Vec3 kAirshipGunOffset{0, 72, 20};
// Counted from the carrier, not from the gun. A ship's gun at (0, -1, -350) thus looks along (0,
// 1, 340) and an airship's at (0, 72, 20) along (0, -72, -30). They start out facing opposite ways
// in z, and MountGun then turns the ship's gun round.
constexpr Vec3 kMountedGunLooksAt{0, 0, -10};

void TurnAround(Player& gun) { RotateProject(BodyOf(gun), BodyOf(gun).Up.R, kPi); }

// Goes back into CreateAI. The nesting ends there, as the gun types fall into the default case of
// MountGun. The offset is added as it stands, whichever way the carrier faces.
Player& CreateGunAI(const char* name, Vec3 carrier, Vec3 offset) {
    return *CreateAI(name, AIMode::Guard, 1, {carrier + offset, carrier + kMountedGunLooksAt}).Player;
}

void MountGun(Player& carrier, Vec3 position) {
    switch (carrier.Type) {
    case Submarine: TurnAround(AddMountedGun(carrier, PlaneGun, kSubmarineGunOffset)); break;
    case Battleship:
    case BattleshipA:
    case BattleshipG: {
        Player& gun = CreateGunAI(carrier.Type == BattleshipG ? "GGGun" : "AAGun3", position, kShipGunOffset);
        TurnAround(gun);
        AttachPlayers(carrier, gun);
        break;
    }
    case Zeppelin:
    case ZeppelinP: AttachPlayers(carrier, CreateGunAI("ZeppeGun", position, kAirshipGunOffset)); break;
    default: break;
    }
}

void GiveSenses(AI& ai, ActorType type) {
    const Senses* senses = std::ranges::find(kSenses, type, &Senses::Type);
    if (senses != std::end(kSenses)) {
        ai.ViewRange = senses->View;
        ai.MaxViewRange = senses->MaxView;
        ai.HearingRange = senses->Hearing;
        ai.WeaponPart = senses->WeaponPart;
    }
    ai.State.Assign(AIFlag::OnFoot, std::ranges::count(kOnFoot, type) > 0);
    ai.IsSciManOrDog = type == SciMan || type == Dog;
}

// Sets the speed along the body's R axis, so the body must have its heading by now.
void StartInFlight(Player& plane) {
    Project& body = BodyOf(plane);
    plane.Thrust = body.Drive = 1;
    body.Velocity = body.Dof.R * kCruisingSpeed;
}

} // namespace

ActorType ActorTypeOfAI(std::string_view name) {
    for (const auto& [typeName, type] : kTypeNames) {
        if (EqualsNoCase(typeName, BeforeDot(name))) return type;
    }
    std::printf("AI Name:%s NameAndExt:%s\n", std::string(BeforeDot(name)).c_str(), std::string(name).c_str());
    FatalError("CreateAI(): incorrect type.");
}

void CheckAIName(std::string_view name) {
    // The limit of 20 counts the closing zero: 19 characters pass and 20 do not.
    if (name.size() >= kAINameSize) FatalError("AI name too long: %s", std::string(name).c_str());
}

AI& CreateAI(std::string_view name, AIModes mode, float radius, const Route& route) {
    const ActorType type = ActorTypeOfAI(name);
    CheckAIName(name);
    // The heading below reads route[0] and route[1], and RoutePoint divides by the route's size,
    // so a shorter route must stop here.
    if (route.size() < 2) FatalError("AI->nRoutes=%d\n", static_cast<int>(route.size()));

    Player& player = NewPlayerRecord();
    CreatePlayer(player, type, route[0]);
    AI& ai = NewAI(player);
    AllocateOrDie("Could not allocate AI route.", [&] { ai.Route = route; });
    player.Flags.Set(PlayerFlag::ComputerDriven);
    // May create a second player and AI before this one is finished. `player` and `ai` are used
    // again afterwards, so existing records must not move when others are added.
    MountGun(player, route[0]);
    StartEngineSoundOfPlayer(player);
    AlignVehicleToRecord(BodyOf(player), MakeUnitVectorR(Flat(route[1] - route[0]), kHeadingCode));

    ai.Name = name;
    ai.Radius = radius;
    ai.BaseMode = ai.Mode = mode;
    ai.CreationHealth = player.Health;
    player.TeamMask = kEnemyTeamMask;
    SetTarget(player, nullptr);
    GiveSenses(ai, type);
    // Has to follow GiveSenses, which sets the WeaponPart that WeaponOf looks up. A launch value
    // of 100 gives 80.
    ai.ShotSpeed = kShotSpeedShare * GetWeaponLaunch(nullptr, WeaponOf(ai), nullptr);
    if (IsAeroplane(player) && radius > 0) StartInFlight(player);

    BindAIScript(player, name);
    // Runs last, so that whatever it writes to the record stands over the values set above.
    ApplyAIInfo(BeforeDot(name), &ai, player);
    return ai;
}

void AddNewAI(std::string_view name, Vec3 position) {
    // The second point lies one unit along z. It makes up the shortest route that CreateAI accepts
    // and gives the heading.
    CreateAI(name, AIMode::Guard, 1, {position, position + Vec3{0, 0, 1}});
}

void BindAIScript(Player& player, std::string_view name) {
    {
        // Lives only to the end of this block, so it covers the unbinding but not the BindScript
        // below.
        const ScopedScriptsDisabled noKilledEvents;
        UnbindScript(BodyOf(player));
        for (const int index : PartIndices(player)) {
            const ScriptInstance* instance = Pro[index]->Script;
            // The body loses its script whatever the name, but a part loses its own only if the
            // names match before the dot, so "vakt1.a" also clears "vakt1.b".
            if (instance && EqualsNoCase(BeforeDot(instance->Script->Name), BeforeDot(name))) UnbindScript(*Pro[index]);
        }
    }
    BindScript(name, &BodyOf(player), Binding::ForAI);
}
