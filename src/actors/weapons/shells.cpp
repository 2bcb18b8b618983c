// Rockets, tank shells and bombs: what explodes where it strikes.

#include "actors/weapons/projectiles.h"

#include "actors/effects/effect.h"
#include "actors/effects/explosion.h"
#include "actors/effects/flashes.h"
#include "actors/effects/smoke.h"
#include "actors/effects/trace.h"
#include "actors/weapons/launch.h"
#include "actors/weapons/weapon_table.h"
#include "game/interface/results/mission_stats.h"
#include "platform/media/sound.h"
#include "world/hierarchy.h"
#include "world/physics.h"

namespace {

// Shared base of the three kinds below, each of which calls Explode when it hits. The gravity
// factor of 1 is a default that FireShell overwrites for its own shots.
constexpr ProjectileKind Explosive(const char* mesh, int lifetime, int16_t damage, float mass, ProjectFlags more = {}) {
    return {.Mesh = mesh,
            .Lifetime = lifetime,
            .Damage = damage,
            .Mass = mass,
            .GravityFactor = 1,
            .DragAlong = 0.0001f,
            .DragAcross = 0.001f,
            .Shot = kExplosiveShot,
            .Set = more | ProjectFlag::Floats,
            .Hit = Explode};
}

// At 36.4 ticks a second, 364 ticks are 10 seconds and the bomb's 728 are 20. The damage given
// here for rocket and shell lasts only until FireShell calls GetWeaponLaunch, which puts the
// weapon table's in its place; the bomb never goes through that call and keeps its 80.
constexpr ProjectileKind kRocket = Explosive("STShot", 364, 200, 100, ProjectFlag::LightOn);
constexpr ProjectileKind kShell = Explosive("STShot", 364, 1000, 250);
constexpr ProjectileKind kBomb = Explosive("Bomb", 728, 80, 250);

void ShowMuzzleBlast(Project& weapon, Vec3 offset) {
    const bool rich = HasEffects(kLowEffects);
    Project& flame = SpawnFlame("Flame2", weapon, offset, 36, rich);
    SetProjectColour(flame, kTranslucent, FaceFlag::FadesOut, kWhite);
    flame.ViewDistanceFactor = 5;
    BindChildToProject(weapon, flame);
    if (!rich) return;
    AttachSmokeEmitter(flame, {.Interval = HasEffects(kHighEffects) ? 3 : 5, .Size = 2, .Alpha = 0.3f});
}

// A couple: it rocks the shooter without pushing it.
void KickBack(Project& shooter, const Project& weapon) {
    // Opposite impulses at opposite points cancel as a push, but their turning effects add up,
    // since reversing both lever and impulse leaves the cross product's sign unchanged.
    const Vec3 lever = LocalToWorld(shooter, {0, 10, 0});
    const Vec3 impulse = weapon.Dof.R * 1.5f;
    ApplyForce(shooter, lever, impulse);
    ApplyForce(shooter, -lever, -impulse);
}

} // namespace

void FireShell(Player& player, Project& shooter, Project& weapon, Vec3 offset, const char* sound, float gravityFactor) {
    const bool near = IsNearCamera(WorldPositionOf(shooter));
    if (near) ShowMuzzleBlast(weapon, offset);
    CountShot(&player);

    // An exact comparison: a factor of 0.99 already makes a rocket, without kick.
    const bool isShell = gravityFactor == 1;
    Project& shell = NewProjectile(isShell ? kShell : kRocket, &player);
    shell.GravityFactor = gravityFactor;
    shell.LightColour = kMuzzleLight;
    PlaceAtProject(shell, weapon, offset);
    if (isShell) KickBack(shooter, weapon);
    // A distant shot had no muzzle blast, so it gets its trace even at low effects.
    if (HasEffects(kMediumEffects) || !near) StartAirTrace(shell);
    // Sets the final damage, the velocity (the shooter's own included) and the player's fire
    // interval. It has to follow NewProjectile, which writes the kind's damage.
    GetWeaponLaunch(&shooter, weapon, &shell);
    if (sound) PlayFX(sound, shooter, 0.7f, 0.9f);
}

void DropBomb(Player& player, Vec3 offset) {
    const Project& body = BodyOf(player);
    Project& bomb = NewProjectile(kBomb, &player);
    // The bomb starts with just the body's motion and leaves the player's fire interval alone.
    bomb.Velocity = body.Velocity;
    bomb.ViewDistanceFactor = 5;
    PlaceAtProject(bomb, body, offset);
    StartAirTrace(bomb);
    PlayFX("SOUNDS\\FX\\obomb.wav", bomb, 0.7f, 0.9f);
}

void SetRecoilOffset(Project& barrel, Vec3 rest, float amount, float t) {
    // Back in the first fifth of the time, forward in the rest.
    const float stroke = t < 0 || t > 1 ? 0 : t <= 0.2f ? 4 * t : 1.25f * (1 - t);
    // Worked out from the rest position each time, so strokes never add up. A t outside 0 to 1 has
    // no stroke and puts the barrel back at rest.
    barrel.Position.R = LocalToWorld(barrel, rest - Vec3{0, 0, stroke * amount});
}
