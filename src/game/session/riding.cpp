// Getting into and out of vehicles.
#include "game/session/riding.h"

#include "actors/vehicles/vehicle_sounds.h"
#include "actors/weapons/hand_weapons.h"
#include "base/fatal.h"
#include "game/session/player_info.h"
#include "game/session/players.h"
#include "script/machine/engine_events.h"
#include "world/hierarchy.h"
#include "world/land_queries.h"

#include <algorithm>

namespace {

// The rounds travel with the rider: GetIn hands them to the vehicle, and GetOut brings back what
// is left. A restored seat skips the first copy, which would overwrite the vehicle's count with
// the rider's older one.
void CopyRounds(Player& to, const Player& from) {
    to.Bullets = from.Bullets;
    to.HeavyAmmo = from.HeavyAmmo;
    to.FuelAmmo = from.FuelAmmo;
}

void ReleaseControls(Player& player) {
    player.Pitch = player.Turn = player.Side = player.Forward = 0;
    player.Buttons = {};
}

// Needs the rider to be attached already, because the zero position at the end is relative to the
// seat. The parts and the item in hand are kept, but no longer drawn.
void TakeSeat(Player& rider, const Project& seat) {
    for (const int index : PartIndices(rider)) {
        CopyAxes(*Pro[index], seat);
        ClearFlags(*Pro[index], ProjectFlag::Drawn);
    }
    for (Project* item : HeldItems(rider)) CopyAxes(*item, seat);
    if (Project* item = HeldItem(rider)) ClearFlags(*item, ProjectFlag::Drawn);
    SetProjectPosition(BodyOf(rider), {});
}

void GetIn(Player& rider, Player& vehicle, Boarding boarding) {
    if (rider.Health <= 0) FatalError("ForceChangevehicle player is dead");
    if (vehicle.HitPoints <= 0) FatalError("ForceChangevehicle vehicle is dead");
    if (IsRiding(rider)) FatalError("ForceChangeVehilce() Mother exists");

    // The team goes in before a tipped vehicle is packed and recreated. The attaching comes after
    // that, so that the rider is bound to the new body.
    vehicle.Team = rider.Team;
    vehicle.TeamMask = rider.TeamMask;
    // A new one stands upright.
    if (boarding == Boarding::Real && IsTipped(vehicle)) RecreatePlayer(vehicle, PackNewPlayerInfo(vehicle));

    AttachPlayers(vehicle, rider);
    TakeSeat(rider, BodyOf(vehicle));
    vehicle.Flags.Set(PlayerFlag::Occupied);
    if (boarding == Boarding::Real) CopyRounds(vehicle, rider);
    StartEngineSoundOfPlayer(vehicle);
    ResumePlayer(vehicle);
}

// Level, and to the right of where the seat points. One that points straight up or down has a level Right itself.
Vec3 SideOf(const Project& seat) {
    // A seat that faces {0, 0, 1} gives {1, 0, 0}. One that faces {0, 1, 0} gives a vector without
    // length, and so falls back on Right.
    const Vec3 forward = seat.Dof.R;
    return UnitOr({forward.Z, 0, -forward.X}, UnitOr(Flat(seat.Right.R), {1, 0, 0}));
}

void StandBeside(Player& rider, Project& seat) {
    constexpr float kAboveLand = 5;
    constexpr int kLegs = 1;
    constexpr Vec3 kLegsOffset{0, 15, 0};

    const Vec3 side = SideOf(seat);
    // The side turned back by a quarter: {1, 0, 0} gives {0, 0, 1}. Since the side is level, the
    // rider stands upright however the vehicle leans.
    const Vec3 forward = MakeUnitVectorR({-side.Z, 0, side.X}, 22);
    for (const int index : PartIndices(rider)) {
        Project& part = *Pro[index];
        part.Dof.R = forward;
        part.Up.R = {0, 1, 0};
        part.Right.R = side;
    }

    Project& body = BodyOf(rider);
    Vec3 exit = WorldPositionOf(seat) + side * seat.Radius;
    body.LandFace = RootOf(seat).LandFace;
    GetLandFace(body, exit);
    // Only land above the point lifts it (+y is down). Land exactly level with it lifts it too: a gun's seat may be
    // level with the ground, which holds only what starts above it.
    if (body.LandFace) {
        // With exit.Y at 100, land at 90 gives 85 and land at 100 gives 95. Land at 120 lies below
        // the point and leaves it as it is.
        if (const float land = HeightR(body.LandFace, exit); land <= exit.Y) exit.Y = land - kAboveLand;
    }
    SetProjectPosition(body, exit);
    SetProjectPosition(PartOf(rider, kLegs), kLegsOffset);
    ClearFlags(body, ProjectFlag::PositionChanged);
    // R and P both become the exit, so that HasJumped does not take the move out of the seat for a
    // fall through the world.
    body.WorldPosition = {exit, exit};
}

Player& GetOut(Player& rider) {
    if (!IsRiding(rider)) FatalError("ForceChangeVehicle() no vehicle");
    if (!VehicleOf(rider)) FatalError("ForceChangeVehicle() pMother->Player = NULL");
    if (rider.Type != ActorType::Red) FatalError("not red in forcechangelvehicle()");
    // Fetched before the detaching, which cuts the link between the two.
    Player& vehicle = *VehicleOf(rider);

    vehicle.Flags.Clear(PlayerFlag::Occupied);
    DettachPlayers(vehicle, rider);
    CopyRounds(rider, vehicle);
    // Without this, the rider's last input would stay in the controls of the empty vehicle.
    ReleaseControls(vehicle);
    // From this tick on, IsIdle in respawn.cpp counts the time that the vehicle stands unused.
    vehicle.KeysIgnoredUntil = gPacketCounter;

    StandBeside(rider, BodyOf(vehicle));
    ReleaseControls(rider);
    BodyOf(rider).Velocity = BodyOf(vehicle).Velocity;
    if (Project* item = HeldItem(rider)) SetFlags(*item, ProjectFlag::Drawn);
    StopEngineSoundOfPlayer(vehicle);
    return vehicle;
}

// Its place in NotUsedPlayersTable, or -1.
int FindVehicleInReach(const Player& user) {
    constexpr float kReach = 10;
    int nearest = -1;
    float nearestDistance = 0;
    for (int i = 0; i < nNotUsedPlayers(); ++i) {
        const Player& vehicle = *NotUsedPlayersTable[i];
        if (!IsListed(vehicle) || vehicle.Flags.Has(PlayerFlag::Occupied) || vehicle.HitPoints <= 0) continue;
        const Project& body = BodyOf(vehicle);
        const float distance = Distance(WorldPositionOf(body), BodyOf(user).Position.R);
        // A vehicle with a Radius of 30 is in reach at any distance below 40. Of two that are
        // equally near, the earlier one in the table wins.
        if (distance < kReach + body.Radius && (nearest < 0 || distance < nearestDistance)) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// The parts' positions were stored relative to the seat, and binding would shift them.
void Reattach(Player& rider, Player& vehicle) {
    std::vector<Vector> positions;
    AllocateOrDie("out of mem 981", [&] { positions.reserve(rider.nProjects); });
    for (const int index : PartIndices(rider)) positions.push_back(Pro[index]->Position);
    // A vehicle that rides on another, such as a mounted gun, is just attached. A person goes
    // through ForceChangeVehicle, where TakeSeat sets the body's position to zero, so the stored
    // positions are written back afterwards.
    IsVehicle(rider) ? AttachPlayers(vehicle, rider) : ForceChangeVehicle(rider, &vehicle, Boarding::Restored);
    for (int part = 0; part < rider.nProjects; ++part) PartOf(rider, part).Position = positions[part];
}

} // namespace

// Only its body makes an actor a rider: a gas round that sticks to the vehicle has an owner too.
static bool IsRidersBody(const Project* child) { return child->Owner && IsBodyOf(*child->Owner, *child); }

Player* FirstRiderOf(const Project& seat) {
    const auto rider = std::ranges::find_if(seat.Children, IsRidersBody);
    return rider == seat.Children.end() ? nullptr : (*rider)->Owner;
}

Player* DriverOf(const Project& seat) {
    for (const Project* child : seat.Children) {
        // IsRidersBody has already made sure that there is an owner.
        if (IsRidersBody(child) && !IsVehicle(*child->Owner)) return child->Owner;
    }
    return nullptr;
}

bool IsTipped(const Player& vehicle) {
    // For an Up of unit length this is the cosine of 60 degrees: a vehicle that leans further
    // counts as tipped.
    constexpr float kLeastUpright = 0.5f;
    return BodyOf(vehicle).Up.R.Y < kLeastUpright;
}

void ForceChangeVehicle(Player& rider, Player* vehicle, Boarding boarding) {
    if (vehicle) {
        GetIn(rider, *vehicle, boarding);
    } else {
        vehicle = &GetOut(rider);
    }
    // Starts the wait that UseNearestVehicle imposes. Restoring a seat is no use of the vehicle,
    // so it leaves the times alone.
    if (boarding == Boarding::Real) rider.KeysIgnoredUntil = vehicle->KeysIgnoredUntil = gPacketCounter;
}

void UseNearestVehicle(int index) {
    Player& user = *PlayersTable[index];
    // Read before the branches below overwrite the field. The last line tests this older value, so
    // using a vehicle in this call does not keep nearby scripts from being activated too.
    const int lastUse = user.KeysIgnoredUntil;
    if (lastUse >= 1 && gPacketCounter - lastUse < kTicksPerSecond) return;

    if (IsRiding(user)) {
        LeaveVehicle(user);
    } else if (const int vehicle = FindVehicleInReach(user); vehicle >= 0) {
        // Whether the user gets in is for the vehicle's script to say.
        RaiseScriptEvent(BodyOf(*NotUsedPlayersTable[vehicle]), "EnterVehicle", static_cast<float>(index),
                         static_cast<float>(vehicle));
        user.KeysIgnoredUntil = gPacketCounter;
    }
    if (lastUse != gPacketCounter && ActivateNearbyScripts(BodyOf(user))) user.KeysIgnoredUntil = gPacketCounter;
}

// MotherCounter names a vehicle by its place in the ordered list, so the numbering is checked
// along the way. Riders that are seated already are skipped, which lets AddRedPlayer call this
// before each newcomer.
void ReattachRiders() {
    int counter = 0;
    for (Player* rider = GetOrderedPlayers(); rider; rider = rider->Next, ++counter) {
        if (rider->Counter != counter) FatalError("pPlayer->Counter=%d != Counter=%d", rider->Counter, counter);
        if (rider->MotherCounter == kNoCounter || IsRiding(*rider)) continue;
        Player* vehicle = FindPlayerByCounter(rider->MotherCounter);
        // The last test refuses a loop: an actor cannot ride something that itself hangs, directly
        // or through others, from that actor's body.
        if (!vehicle || vehicle->nProjects == 0 || &RootOf(BodyOf(*vehicle)) == &BodyOf(*rider)) {
            FatalError("ReattachRiders() player %d cannot ride player %d", counter, rider->MotherCounter);
        }
        Reattach(*rider, *vehicle);
    }
}
