// Built-ins that read and change human players and vehicles.
#include "actors/persons/health.h"
#include "actors/persons/red_gear.h"
#include "actors/placement.h"
#include "base/fatal.h"
#include "game/session/players.h"
#include "game/session/riding.h"
#include "game/session/session.h"
#include "game/session/teams.h"
#include "script/builtins/handlers.h"
#include "script/machine/instances.h"
#include "world/object_database.h"

#include <algorithm>

namespace {

constexpr int kScriptKillScore = 10;

// The sum is converted, not the amount, and a negative amount takes away: 10 and 2.5 give 12.
void Add(int16_t& count, float amount) { count = ToInt<int16_t>(count + amount); }
// This can only lower a count: with a limit of 30, 50 becomes 30 and 20 stays 20.
void Limit(int16_t& count, float most) { count = std::min(count, ToInt<int16_t>(most)); }

// What persons and vehicles have in common.
void ChangeSupplies(Player& player, Stat which, float value) {
    // Ammunition changes by the given amount, while ArmourFactor is replaced. A Stat without a
    // case is passed over silently; the callers send here whatever they do not handle themselves.
    switch (which) {
    case Stat::Bullets: Add(player.Bullets, value); break;
    case Stat::ArmourFactor: player.ArmourFactor = value; break;
    case Stat::FuelAmmo: Add(player.FuelAmmo, value); break;
    case Stat::HeavyAmmo: Add(player.HeavyAmmo, value); break;
    default: break;
    }
}

// A Stat without a case, such as one of the limits, reads as 0, which a script cannot tell from a
// real 0.
float StatOf(const Player& player, Stat which) {
    switch (which) {
    case Stat::Health: return player.Health;
    case Stat::Bullets: return player.Bullets;
    case Stat::HitPoints: return player.HitPoints;
    case Stat::ArmourFactor: return player.ArmourFactor;
    case Stat::FuelAmmo: return player.FuelAmmo;
    case Stat::HeavyAmmo: return player.HeavyAmmo;
    default: return 0;
    }
}

// An owner is not enough, since a project can belong to a player without being that player's body;
// ZOLSetSamePlayer makes such projects.
Player* PlayerWithBody(const Project& body) { return body.Owner && IsBodyOf(*body.Owner, body) ? body.Owner : nullptr; }

Player* VehicleWithBody(const Project& body) {
    Player* player = PlayerWithBody(body);
    return player && IsVehicle(*player) ? player : nullptr;
}

} // namespace

void ZOLGetPlayerPro(Caller caller, Result body) {
    const Player* own = OwnPlayerOf(caller);
    if (!own) FatalError("ZOLGetPlayerPro, this is not a Player");
    body.Set(BodyOf(*own).ProInx);
}

void ZOLGetPlayerInx(Human player, Result body) { body.Set(BodyOf(player).ProInx); }

void ZOLGetPlayerNr(ProjectOrOwn project, Result number) { number.Set(GetplayerNr(project)); }

void ZOLGetLocalNr(Result number) { number.Set(LocalPlayerIndex); }

void ZOLReadPlayer(Human player, Stat which, Result value) { value.Set(StatOf(player, which)); }

void ZOLChangePlayer(Human player, Stat which, float value) {
    // HitPoints is replaced by the value here, whereas ZOLSetVehicleStat adds to it. The limits
    // only cut down what the player carries, and the remaining kinds are amounts to add.
    switch (which) {
    case Stat::Health: ChangePlayerHealth(HumanIndexOf(player), ToInt<int16_t>(value)); break;
    case Stat::HitPoints: player->HitPoints = ToInt<int16_t>(value); break;
    case Stat::BulletLimit: Limit(player->Bullets, value); break;
    case Stat::HeavyAmmoLimit: Limit(player->HeavyAmmo, value); break;
    case Stat::FuelAmmoLimit: Limit(player->FuelAmmo, value); break;
    default: ChangeSupplies(player, which, value); break;
    }
}

void ZOLIsDead(Caller caller, Result dead) {
    const Player* own = OwnPlayerOf(caller);
    // A script whose project has no player gets 0, the same answer as for a living one.
    dead.Set(own && own->Health <= 0);
}

void ZOLGetArmor(Caller caller, Result points) {
    const Player* own = OwnPlayerOf(caller);
    // Vehicles answer with their hit points and persons with their health; without a player the
    // answer is 0.
    points.Set(!own ? 0 : IsVehicle(*own) ? own->HitPoints : own->Health);
}

void ZOLSetTeam(Caller caller, int mask) {
    Player* own = OwnPlayerOf(caller);
    if (!own) FatalError("Player NULL in ZOLSetTeam");
    own->TeamMask = mask;
}

void ZOLTeamMate(Caller caller, Project& project, Result isMate) {
    const Player* own = OwnPlayerOf(caller);
    // Teams are bit masks, and one shared bit is enough: 3 and 2 are mates, 1 and 2 are not. A
    // project without an owner is nobody's mate.
    isMate.Set(own && project.Owner && (own->TeamMask & project.Owner->TeamMask));
}

void ZOLIsTeamA(Human player, Result isTeamA) { isTeamA.Set(TeamOf(player) == kTeamA); }

// From a project that nobody owns, the project is left without an owner too.
void ZOLSetSamePlayer(OwnProject own, Project& project) { SetOwner(project, own->Owner); }

void ZOLSetPlayerFlags(ProjectOrOwn body, int flag, AnyNumber) {
    Player* player = PlayerWithBody(body);
    if (!player) FatalError("ZOLSetPlayerFlags() player not found");
    // Any flag but 1 changes nothing, yet the body must still belong to a player.
    if (flag == 1) player->Flags.Set(PlayerFlag::ReportsDeath);
}

// This replaces the whole set of buttons, so any others that were held are let go.
void ZOLSetPlayerFire(OwnProject own) { OwnerOf(own).Buttons = Button::Fire; }

void ZOLGasMask(ProjectOrOwn project, int on) {
    if (on == 1) PutOnGasMask(OwnerOf(project));
}

void ZOLSetScore(int teamOrPlayer, ScoreKind kind, int points) {
    // The kind decides what the first argument means. For team points, 0 is team B and anything
    // else team A; for a kill it is a player's number, and points is not used.
    if (kind == ScoreKind::TeamPoints) Teams[teamOrPlayer ? kTeamA : kTeamB].Points += points;
    if (kind == ScoreKind::Kill) AddPlayerScore(HumanAt(teamOrPlayer), kScriptKillScore, 0);
}

void ZOLNewVehicle(Result number, Result instance, int type, Vec3 position, Vec3 direction) {
    // The number must be checked before the cast, as it comes straight from the script.
    if (type < 0 || type >= kActorTypeCount) ScriptError("there is no actor type %d", type);
    Project& body = BodyOf(NewVehicle(static_cast<ActorType>(type), nullptr, position));
    // A direction without length cannot be made a unit vector, so the body then keeps the
    // direction it already has.
    AlignVehicleToRecord(body, UnitOr(direction, body.Dof.R));
    instance.Set(GetScriptInstanceNr(body.Script));
    // The new vehicle is taken to be the last in NotUsedPlayersTable: with 5 entries its number is
    // 4, which VehicleAt accepts later.
    number.Set(nNotUsedPlayers() - 1);
}

void ZOLChangeVehicle(Human player, VehicleOrOwn vehicle) {
    ForceChangeVehicle(player, &vehicle.Referred, Boarding::Real);
}

void ZOLEnableVehicle(VehicleOrOwn vehicle) { ResumePlayer(vehicle); }

void ZOLDisableVehicle(VehicleOrOwn vehicle) { SuspendPlayer(vehicle); }

void ZOLPlayerHasVehicle(Human player, Result dataindex) {
    const Project* seat = BodyOf(player).Mother;
    // A person who rides has the vehicle's body as Mother; on foot there is none, and the answer
    // is kNoMesh.
    dataindex.Set(seat ? seat->Dataindex : kNoMesh);
}

void ZOLProIsVehicle(Project& project, Result isVehicle) { isVehicle.Set(project.Owner && IsVehicle(*project.Owner)); }

void ZOLReadVehicleStat(ProjectOrOwn body, Stat which, Result value) {
    // The answer is 0 from the start, so a body that is no vehicle, or a Stat not handled below,
    // still leaves the variable defined.
    value.Set(0);
    const Player* vehicle = VehicleWithBody(body);
    if (!vehicle) return;
    if (which == Stat::Fuel) value.Set(vehicle->Fuel);
    if (which == Stat::HitPoints && vehicle->MaxHitPoints != 0) {
        // This is a share, unlike the plain count from ZOLReadPlayer: 50 of 200 gives 0.25.
        // Without the cast, whole-number division would give 0.
        value.Set(static_cast<float>(vehicle->HitPoints) / vehicle->MaxHitPoints);
    }
}

void ZOLSetVehicleStat(ProjectOrOwn body, Stat which, float value) {
    // A project without an owner is passed over, but one whose owner is not a vehicle with this
    // body is a fatal error.
    if (!body->Owner) return;
    Player* vehicle = VehicleWithBody(body);
    if (!vehicle) FatalError("Can't find vehicle %s", GetDataIndexName(body->Dataindex));
    switch (which) {
    case Stat::HitPoints:
        Add(vehicle->HitPoints, value);
        // The cap comes after the addition: 90 and 30 with a maximum of 100 make 120, then 100.
        Limit(vehicle->HitPoints, vehicle->MaxHitPoints);
        break;
    // Fuel is a share with 1 as full, so 0.8 and 0.5 give 1.
    case Stat::Fuel: vehicle->Fuel = std::min(vehicle->Fuel + value, 1.0f); break;
    // Both are set together, so a new maximum also leaves the vehicle at full strength.
    case Stat::MaxHitPoints: vehicle->HitPoints = vehicle->MaxHitPoints = ToInt<int16_t>(value); break;
    default: ChangeSupplies(*vehicle, which, value); break;
    }
}
