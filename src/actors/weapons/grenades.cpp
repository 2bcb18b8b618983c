// Grenades and explosive packs: thrown, bouncing, and lying until their time is up.

#include "actors/weapons/projectiles.h"

#include "actors/effects/effect.h"
#include "actors/effects/explosion.h"
#include "actors/effects/splashes.h"
#include "actors/persons/red.h"
#include "actors/weapons/launch.h"
#include "actors/weapons/weapon_table.h"
#include "game/interface/results/mission_stats.h"
#include "platform/media/sound.h"
#include "script/ai/ai_orders.h"
#include "world/events.h"
#include "world/hierarchy.h"
#include "world/landscape.h"
#include "world/object_database.h"
#include "world/upcalls.h"

namespace {

struct Thrown {
    TypeName Mesh;
    int Fuse; // ticks
    // Goes into the projectile's ImpulseFactor; the pack has 0.
    float ImpulseFactor;
};

constinit Thrown kGrenade{.Mesh = "Grenade2", .Fuse = 91, .ImpulseFactor = 0.45f};
constinit Thrown kExplosivePack{.Mesh = "exppack2", .Fuse = 6552, .ImpulseFactor = 0};
constexpr float kGrenadeInertia = 4;

// Tilts the aim before bringing it back to unit length: a level aim of (0, 0, 1) becomes about (0,
// -0.45, 0.89), some 27 degrees off the level. The player character throws where its weapon holder
// points, others where the body faces.
Vec3 ThrowDirection(const Player& player) {
    constexpr Vec3 kLob{0, -0.5f, 0};
    const Project& aim = player.Type == ActorType::Red ? PartOf(player, kRedHolder) : BodyOf(player);
    return UnitOr(aim.Dof.R + kLob);
}

} // namespace

void ReleaseGrenade(Player& player, Project& handItem, ThrownKind kind) {
    // The release comes some time after the button was pressed, and the thrower may have died
    // meanwhile. Then nothing leaves the hand.
    if (player.Health <= 0) return;
    CountShot(&player);

    const Thrown& thrown = kind == ThrownKind::Grenade ? kGrenade : kExplosivePack;
    Project& projectile = NewProjectile({.Mesh = thrown.Mesh.Name(),
                                         .Mass = 0.02f,
                                         .DragAlong = 0.001f,
                                         .DragAcross = 0.001f,
                                         .Shot = kExplosiveShot,
                                         .Set = kSimulated | kCollides | ProjectFlag::Floats,
                                         .Clear = ProjectFlag::IgnoresOwnKind | ProjectFlag::WorldItem,
                                         .Hit = GrenadeBounce},
                                        &player);
    projectile.ImpulseFactor = thrown.ImpulseFactor;
    if (kind == ThrownKind::Grenade) projectile.InertiaFactor = kGrenadeInertia;
    AddProjectileShadow(projectile);
    // The longest the projectile can lie. UseDetonator may set off a pack earlier through the same
    // function.
    AddTimedEvent(gPacketCounter + thrown.Fuse, DetonateExplosivePack, projectile);

    // The projectile stands in as its own weapon, so the speed is that of the thing thrown and not
    // of the item in the hand.
    const float speed = GetWeaponLaunch(nullptr, projectile, &projectile);
    const Vec3 direction = ThrowDirection(player);
    AimProjectile(projectile, direction, handItem);
    SetProjectPosition(projectile, WorldPositionOf(handItem) + direction);
    projectile.Velocity = direction * speed;
    // Packs give the AI no warning.
    if (kind == ThrownKind::Grenade) WarnAIsOfGrenade(projectile);
}

// Returns true for an ordinary bounce. In water the projectile makes a splash and expires without
// exploding here.
bool GrenadeBounce(Project& projectile, Project* other, float force, const Vec3* point, const Vec3*) {
    // Only grenades make this sound; packs land without it.
    if (kGrenade.Mesh.Matches(projectile)) PlayFX("SOUNDS\\FX\\IcrCho.wav", projectile, 0.4f, 0.4f);
    if (!other || !IsLandscape(*other) || !HasWaterFace(projectile.LandFace)) return true;
    SpawnWaterSplash(projectile, point ? *point : Vec3{}, force);
    Expire(projectile);
    return false;
}

// Serves both the fuse and the detonator. The explosion comes first, while the projectile is still
// in place.
void DetonateExplosivePack(Project& projectile) {
    Explode(projectile);
    Expire(projectile);
}
