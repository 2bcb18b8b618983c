// The weapons whose harm drifts in puffs: the flame thrower and the gas round.

#include "actors/weapons/projectiles.h"

#include "actors/effects/effect.h"
#include "actors/effects/fire.h"
#include "actors/effects/smoke.h"
#include "actors/effects/splashes.h"
#include "actors/persons/state_machine.h"
#include "actors/weapons/launch.h"
#include "actors/weapons/weapon_table.h"
#include "platform/media/sound.h"
#include "platform/shell/main_window.h"
#include "world/events.h"
#include "world/hierarchy.h"
#include "world/landscape.h"
#include "world/random_table.h"
#include "world/upcalls.h"

namespace {

constexpr Flags<SmokeType> kFlame = SmokeType::Fire | SmokeType::LeavesLargeSmoke;
constexpr Rgb kGasLight{80, 200, 40};
constexpr float kGasDamage = 3;

// The distance ahead is 5 or 6 units, drawn from the synchronised random numbers.
Vec3 NozzleOffset() { return {0, -3, 5.0f + SyncRandom() % 2}; }

// Without callback and collision flags the project can strike nothing more, though it may go on
// existing.
void MakeInert(Project& project) {
    project.HitCallback = nullptr;
    ClearFlags(project, kCollides);
}

void Vanish(Project& project) {
    ClearFlags(project, ProjectFlag::Drawn);
    Expire(project);
}

// Only the player character can owe its protection to a mask or to GodMode; a gas guard is immune
// by type.
bool IsProofAgainstGas(const Player& player) {
    if (player.Type == ActorType::Red) return GodMode || player.Flags.Has(PlayerFlag::GasMask);
    return player.Type == ActorType::GasGuard;
}

// A puff vanishes at whatever it meets, but only a creature is poisoned. Made inert, the same puff
// cannot poison again through another contact. The puff itself does no damage; GasCloudTick does.
bool GasHit(Project& puff, Project* other, float, const Vec3*, const Vec3*) {
    Vanish(puff);
    if (other && !other->Flags.Has(ProjectFlag::IgnoresOwnKind) && IsOfCreature(*other)) {
        GasCloudTick(*other);
        MakeInert(puff);
    }
    return false;
}

void GasLifeTick(Project& round) {
    // The first two turns are in proportion to how far the right and forward axes lean out of the
    // level, and are zero for a round lying flat. The third spins it about its up axis by 0.25
    // radians a tick, a full turn in about 25 ticks.
    RotateProject(round, round.Dof.R, 0.5f * round.Right.R.Y);
    RotateProject(round, round.Right.R, -0.5f * round.Dof.R.Y);
    RotateProject(round, round.Up.R, 0.25f);
    // No gas for the first second; after that one puff each tick until the round expires.
    if (AgeOf(round) <= kTicksPerSecond) return;
    SpawnSmoke(round, {.Type = SmokeType::Gas,
                       .Offset = NozzleOffset(),
                       .Velocity = round.Dof.R * 3,
                       .Size = 3,
                       .Alpha = 0.2f,
                       .Lifetime = 36,
                       .Growth = 1.065f,
                       .GravityFactor = -0.1f,
                       .Hit = GasHit});
    // Replaces the muzzle light that FireGas gave the round, so it glows green once gas escapes.
    round.LightColour = kGasLight;
    SetFlags(round, ProjectFlag::LightOn);
}

// Dry land, a missing object and one without an owner return true and leave the round working.
// Water ends it with a splash. Anything with an owner makes it inert.
bool GasRoundHit(Project& round, Project* other, float force, const Vec3* point, const Vec3*) {
    if (!other) return true;
    if (IsLandscape(*other)) {
        if (!HasWaterFace(round.LandFace)) return true;
        SpawnWaterSplash(round, point ? *point : Vec3{}, force);
        Expire(round);
        MakeInert(round);
        return false;
    }
    if (other->Flags.Has(ProjectFlag::IgnoresOwnKind)) return false;
    if (!other->Owner) return true;

    MakeInert(round);
    // The round sticks to what it struck and travels with it, unless it already hangs on
    // something.
    if (!round.Mother) BindChildToProject(*other, round);
    if (IsOfCreature(*other)) {
        // In a creature the round is gone at once, and the gas works on the victim directly
        // instead of through puffs.
        Vanish(round);
        GasCloudTick(*other);
    }
    return true;
}

constexpr ProjectileKind kGasRound{.Mesh = "gasamo",
                                   .Lifetime = 182,
                                   .GravityFactor = 1,
                                   .DragAlong = 0.001f,
                                   .DragAcross = 0.001f,
                                   .Set = ProjectFlag::Floats | ProjectFlag::LightOn,
                                   .Clear = ProjectFlag::Rotating,
                                   .Hit = GasRoundHit};

} // namespace

void FireFlame(Player& player, Project& source, Vec3 offset) {
    SetOwner(source, &player);
    // Must be set before the puff is made, because the puff's velocity adds it. The flame thus
    // keeps pace with a moving shooter.
    source.Velocity = BodyOf(player).Velocity;
    // Puffs alternate from tick to tick. Those of odd ticks live 10 ticks longer, 26 against 16
    // from the hand and 46 against 36 from the tank, and only they leave smoke.
    const bool odd = gPacketCounter % 2 != 0;
    const bool tank = player.Type == ActorType::Tank3;
    SpawnSmoke(source, {.Type = odd ? kFlame : kFlame | SmokeType::LeavesNoSmoke,
                        .Offset = offset,
                        .Velocity = source.Dof.R * 8 + source.Velocity,
                        .Size = 2,
                        .Alpha = 0.75f,
                        .Lifetime = (tank ? 36.0f : 16.0f) + (odd ? 10 : 0),
                        .Growth = tank ? 1.06f : 1.1f,
                        .GravityFactor = 0.3f,
                        .Hit = FlameHit});
    player.LastShot = 0; // so that the trigger is taken again on the next tick
}

void AIFireAtTarget(const Player& target, Project& weapon) {
    // With no projectile to launch, only the speed is wanted here.
    const float speed = GetWeaponLaunch(&weapon, weapon, nullptr);
    const Vec3 direction = UnitOr(BodyOf(target).Position.R - WorldPositionOf(weapon), weapon.Dof.R);
    SpawnSmoke(weapon, {.Type = kFlame,
                        .Offset = NozzleOffset(),
                        .Velocity = direction * speed + weapon.Velocity,
                        .Size = 1,
                        .Alpha = 0.2f,
                        .Lifetime = 36,
                        .Growth = 1.065f,
                        .GravityFactor = 0.1f,
                        .Hit = FlameHit});
}

void FireGas(Player& player, Project& shooter, Project& weapon, Vec3 offset) {
    Project& round = NewProjectile(kGasRound, &player);
    SetProjectColour(round, kTranslucent, {}, kWhite);
    round.LightColour = kMuzzleLight;
    round.ViewDistanceFactor = 5;
    round.TickCallback = GasLifeTick;
    PlaceAtProject(round, weapon, offset);
    AddProjectileShadow(round);
    GetWeaponLaunch(&shooter, weapon, &round);
    // The blow of the round does no harm; the damage comes from GasCloudTick.
    round.ContactDamage = 0;
    PlayFX("SOUNDS\\FX\\WGaCho.WAV", shooter, 0.49f, 0.8f);
}

// Calls itself again every two ticks until the body loses its hit callback or its owner, or the
// victim becomes proof, for example by putting on a mask. Leaving the cloud does not end it.
void GasCloudTick(Project& body) {
    if (!body.HitCallback || !body.Owner || IsProofAgainstGas(*body.Owner)) return;
    Player& victim = *body.Owner;
    // Harms in the second half of every eight ticks: of runs at 0, 2, 4 and 6 the last two count,
    // 6 points in all.
    if (gPacketCounter % 8 >= 4) body.HitCallback(body, nullptr, kGasDamage, &body.Position.R, nullptr);
    // Animals have no state to choke in.
    if (victim.Health < 2 && victim.StateMachine)
        victim.Type == ActorType::Red ? StartChoking(victim) : SetGassedState(victim);
    AddTimedEvent(gPacketCounter + 2, GasCloudTick, body);
}
