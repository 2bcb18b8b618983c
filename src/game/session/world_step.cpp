/*
 * Advances the world by one tick, and holds the seat, sinking and AI work of WorldTickCallback,
 * which StepWorld does not call by name. StepWorld moves the projects, runs the players' control
 * routines and then collides everything, all under the old tick number. Only then does it advance
 * gPacketCounter, so events, expiry and respawns already see the new one. InTick is raised around
 * the collisions and again around that last part.
 */
#include "game/session/world_step.h"

#include "actors/vehicles/vehicle_damage.h"
#include "base/fatal.h"
#include "game/interface/items.h"
#include "game/session/players.h"
#include "game/session/respawn.h"
#include "game/session/riding.h"
#include "game/session/session.h"
#include "game/session/tick.h"
#include "script/ai/ai_update.h"
#include "script/ai/gunfire.h"
#include "world/bumpers.h"
#include "world/collision.h"
#include "world/events.h"
#include "world/object_database.h"
#include "world/physics.h"
#include "world/random_table.h"

bool InTick = false;

namespace {

// The stamp keeps a routine from running twice when the walk starts over.
void RunControlRoutine(Player& player) {
    // The counter advances only later in StepWorld, so the stamp holds for the whole walk: at
    // counter 100 it is 99, and a second visit finds 99 and returns. It is stored before the call,
    // so that a walk restarted from inside the routine skips this player too.
    const int stamp = gPacketCounter - 1;
    if (!player.ControlFunc || player.ControlStamp == stamp) return;
    player.ControlStamp = stamp;
    player.ControlFunc(player);
}

void Collide() {
    gContactCount = 0;
    BuildCollisionGrid(GridWalk::RenewingClasses);
    InTick = true;
    CollideProjects();
    InTick = false;
}

void EjectDeadRiders() {
    for (Player* player = GetOrderedPlayers(); player; player = player->Next) {
        if (!IsListed(*player)) FatalError("pelk2");
        if (!IsVehicle(*player) && player->Health <= 0 && IsRiding(*player)) LeaveVehicle(*player);
    }
}

void Expire(Project& project) {
    if (!project.IsActive()) {
        FatalError("projectindex %d:%s not active but in enumerated list??", project.ProInx,
                   GetDataIndexName(project.Dataindex));
    }
    // kImmortal is a marker and no real tick, so it must be sorted out before the sum below.
    if (project.BirthTick == kImmortal) return;
    // Born at tick 100 with a lifetime of 50, a project lasts through tick 150 and goes at 151. A
    // world item with a real birth tick goes at once, whatever its lifetime.
    if (!project.Flags.Has(ProjectFlag::WorldItem) && gPacketCounter <= project.BirthTick + project.Lifetime) return;

    const bool heard = !RespawnMode && project.ShotKind.Has(ShotBit::Projectile) && project.Owner &&
                       !project.Flags.Has(ProjectFlag::IgnoresOwnKind);
    // Owner and position are read from the project, so this has to come before FreeProject.
    if (heard) RecordGunfire(*project.Owner, project.Position.R);
    FreeProject(project);
}

void ChangeSeat(int index) {
    Player& player = *PlayersTable[index];
    if (player.Health <= 0) return;
    if (!IsItemSelecting(player) && player.Buttons.Has(Button::Use)) UseNearestVehicle(index);

    // Looked up only now, since UseNearestVehicle may just have changed the seat.
    const Player* vehicle = VehicleOf(player);
    if (vehicle && vehicle->Type == ActorType::Motorcycle && IsTipped(*vehicle)) LeaveVehicle(player);
}

// A shadow lies on the water's surface, so a body well below its shadow has gone under.
void WreckIfSunk(Player& vehicle) {
    constexpr float kSunkDepth = 10;
    if (!IsVehicle(vehicle) || vehicle.nProjects == 0 || vehicle.Type == ActorType::Target) return;
    if (!IsGroundVehicleType(vehicle.Type) || vehicle.Flags.Has(PlayerFlag::ComputerDriven | PlayerFlag::Suspended)) {
        return;
    }
    Project& body = BodyOf(vehicle);
    if (body.Mother || !body.Shadow || !body.LandFace || !body.HitCallback) return;
    // Y grows downwards: with the shadow at 200, a body at 210 still floats and one at 211 is
    // wrecked.
    if (body.Position.R.Y > body.Shadow->Position.R.Y + kSunkDepth) {
        body.HitCallback(body, nullptr, SinkAmount, nullptr, nullptr);
    }
}

} // namespace

void WorldTickCallback() {
    for (int i = 0; i < nPlayers(); ++i) ChangeSeat(i);
    ForEachOrderedPlayer(WreckIfSunk);
    UpdateAIs();
}

void StepWorld() {
    for (const Bumper& bumper : bumperlist) BumperPreStep(bumper);
    ForEachActiveProject(StepProject, [](const Project& soon) {
        if (soon.Flags.Has(kSimulated)) Prefetch(&soon.Velocity, &soon.Radius);
    });
    if (TickHook) TickHook();
    ForEachOrderedPlayer(RunControlRoutine);
    for (const Bumper& bumper : bumperlist) Bump2(bumper);
    Collide();
    EjectDeadRiders();

    SyncRandom();
    InTick = true;
    ++gPacketCounter;
    RunEvents();
    ForEachActiveProject(Expire);
    UpdateRespawns();
    InTick = false;
}
