// Bullets: the guns that fire them, their tracers, and what they do when they strike.

#include "actors/weapons/projectiles.h"

#include "actors/effects/effect.h"
#include "actors/effects/flashes.h"
#include "actors/effects/splashes.h"
#include "actors/weapons/launch.h"
#include "actors/weapons/weapon_table.h"
#include "base/random.h"
#include "game/interface/results/mission_stats.h"
#include "platform/media/sound.h"
#include "world/hierarchy.h"
#include "world/land_queries.h"
#include "world/landscape.h"
#include "world/object_database.h"
#include "world/random_table.h"

namespace {

// Both sets float; only the two gun bullets add NotLit, so a turret's tracer is shaded by the
// light around it.
constexpr ProjectFlags kTracerFlags = ProjectFlag::Floats | ProjectFlag::BillboardAroundDof;
constexpr ProjectFlags kBulletFlags = kTracerFlags | ProjectFlag::NotLit;

constexpr ProjectileKind kBullet{
    .Mesh = "GunShot", .Lifetime = 72, .Damage = 25, .GravityFactor = 0, .Set = kBulletFlags, .Hit = BulletHit};
constexpr ProjectileKind kMountedGunBullet{
    .Mesh = "GunShot", .Lifetime = 109, .Damage = 30, .GravityFactor = 0, .Set = kBulletFlags, .Hit = BulletHit};
// A tracer does 8 damage where a gun's bullet does 25 or 30. All three kinds have no gravity, so
// they fly straight, and all three end in BulletHit.
constexpr ProjectileKind kTracer{.Mesh = "GunShot",
                                 .Lifetime = 72,
                                 .Damage = 8,
                                 .Mass = 0.02f,
                                 .GravityFactor = 0,
                                 .Set = kTracerFlags,
                                 .Hit = BulletHit};

constexpr const char* kRicochetSounds[] = {"SOUNDS\\FX\\ObuRich1.wav", "SOUNDS\\FX\\ObuRich2.wav",
                                           "SOUNDS\\FX\\ObuRich3.wav", "SOUNDS\\FX\\ObuRich4.wav"};

// Until the bullet has moved, all of its tracer would lie behind the muzzle.
void ShotLifeTick(Project& bullet) {
    if (AgeOf(bullet) >= 1) bullet.Flags.Set(ProjectFlag::Drawn);
}

// Stretches the bullet's mesh into a streak two ticks of flight long.
void SpawnShotProject(Project& bullet, float speed) {
    GetObjects(bullet);
    // Turns the mesh end for end: vertices at or ahead of the origin go back to -2 * speed, those
    // behind it move up to 0. At speed 40 the streak runs from -80 to 0, so its tip is at the
    // bullet's position and nothing reaches ahead of it.
    for (Vertex* vertex : bullet.Large()->Vertices) vertex->R.Z = vertex->R.Z >= 0 ? -2 * speed : 0;
    // Covers the whole streak from its tip, with five per cent to spare: speed 40 gives 84. A
    // radius left at the size of the unstretched mesh would be too small for it.
    bullet.Radius = speed * 2 * 1.05f;
    bullet.ViewDistanceFactor = 100;
    bullet.TickCallback = ShotLifeTick;
    ClearFlags(bullet, ProjectFlag::Drawn);
}

// The kind is passed by value because an anti-aircraft weapon swaps its mesh, which must not reach
// the shared constants. The bullet is placed at the weapon before it is launched, and the launch
// speed then sets the length of the streak.
Project& FireBullet(ProjectileKind kind, Player& player, Project& shooter, Project& weapon, Vec3 start) {
    CountShot(&player);
    if (weapon.AmmoType == kAntiAircraftWeapon) kind.Mesh = "GunShot2";
    Project& bullet = NewProjectile(kind, &player);
    PlaceAtProject(bullet, weapon, start);
    SpawnShotProject(bullet, GetWeaponLaunch(&shooter, weapon, &bullet));
    return bullet;
}

// Aims at the target's body, or along the weapon if the target is exactly at the start. Rand() %
// 80 gives 0 to 79, so each scatter lies between -0.02 and 0.0195, about two units to the side at
// a distance of 100. Y gets no scatter. The sum is no longer of unit length, hence the second
// UnitOr.
Vec3 ScatteredAim(Vec3 start, const Player& target, const Project& weapon) {
    constexpr Vec3 kAimLower{0, 2, 0};
    const auto scatter = [] { return (Rand() % 80) * 0.0005f - 0.02f; };
    Vec3 direction = UnitOr(WorldPositionOf(BodyOf(target)) - start + kAimLower, weapon.Dof.R);
    direction.X += scatter();
    direction.Z += scatter();
    return UnitOr(direction);
}

// Sound, flame and flash only. The bullet is complete before this is called, so skipping it far
// from the camera changes nothing in the shot.
void ShowTurretShot(Project& weapon, float up) {
    static constinit TypeName pistol{"gun"};
    if (const std::string& sound = GetWeaponSoundName(weapon); !sound.empty()) PlayFX(sound, weapon, 0.8f, 0.6f);
    const bool isPistol = pistol.Matches(weapon);
    // The flame starts at the end of the barrel, one unit further back for the "gun" type.
    const Vec3 muzzle{0, up, GetWeaponLength(weapon) - (isPistol ? 1 : 0)};
    Project& flame = SpawnFlame("Flame2", weapon, muzzle, 4, HasEffects(kMediumEffects));
    SetProjectColour(flame, kTranslucent, FaceFlag::FadesOut, kWhite);
    if (isPistol) RotateProject(flame, flame.Right.R, kPi / 2);
    AddMuzzleFlash(flame, flame);
}

void Ricochet(const Project& bullet, Vec3 point) {
    Project* piece = nullptr;
    // The pointer keeps the last of the three pieces, which carries the sound below.
    for (int i = 0; i < 3; ++i) piece = &SpawnDebris(bullet, point, 2, "Ricochet");
    // Drawn wherever the camera is, so that all machines stay in step.
    const size_t choice = SyncRandom() % 16;
    // Four sounds against sixteen values: about one ricochet in four is heard, and 4 to 15 stay
    // silent.
    if (choice < std::size(kRicochetSounds) && IsNearCamera(bullet.Position.R)) {
        PlayFX(kRicochetSounds[choice], *piece, 0.49f, 0.6f);
    }
}

} // namespace

void FireGunShot(Player& player, Project& shooter, Project& weapon, Vec3 offset, bool smoke) {
    SpawnMuzzleFlame(shooter, weapon, offset, GetWeaponSoundName(weapon), smoke);
    FireBullet(kBullet, player, shooter, weapon, offset);
}

void FireMountedGun(Player& player, Project& shooter, Project& weapon, Vec3 offset, bool smoke) {
    SpawnMuzzleFlame(shooter, weapon, offset, GetWeaponSoundName(weapon), smoke);
    if (Project& body = BodyOf(player); !body.LandFace) GetLandFace(body, WorldPositionOf(body));
    // The bullet starts 30 units further along the weapon than the flame, which stays at the plain
    // offset.
    Project& bullet = FireBullet(kMountedGunBullet, player, shooter, weapon, offset + Vec3{0, 0, 30});
    SetProjectColour(bullet, kTranslucent, FaceFlag::ColourAsGiven, kWhite);
}

// Unlike FireBullet, this aims at a target and not along the weapon. It therefore sets direction,
// position and velocity itself and takes only the speed from GetWeaponLaunch. The shot counts for
// the weapon's owner.
void FireTurretGun(const Player& target, Project& weapon, float up) {
    Project& bullet = NewProjectile(kTracer, weapon.Owner);
    SetProjectColour(bullet, kTranslucent, FaceFlag::ColourAsGiven, kWhite);
    const float speed = GetWeaponLaunch(nullptr, weapon, &bullet);

    const Vec3 start = WorldPositionOf(weapon) + weapon.Up.R * up;
    const Vec3 direction = ScatteredAim(start, target, weapon);
    AimProjectile(bullet, direction, weapon);
    // The direction has length one, so the bullet starts one unit in front of the muzzle.
    SetProjectPosition(bullet, start + direction);
    bullet.Velocity = direction * speed;
    SpawnShotProject(bullet, speed);
    if (IsNearCamera(start)) ShowTurretShot(weapon, up);
}

// With no object, one that ignores its own kind, or one whose BirthTick is not kImmortal, it
// returns false before touching the bullet, which stays drawn and alive. Any other hit hides and
// expires the bullet and is counted.
bool BulletHit(Project& bullet, Project* other, float, const Vec3* point, const Vec3*) {
    if (!other || other->Flags.Has(ProjectFlag::IgnoresOwnKind) || other->BirthTick != kImmortal) return false;
    ClearFlags(bullet, ProjectFlag::Drawn);
    Expire(bullet);
    CountHit(bullet, *other);

    const Vec3 place = point ? *point : Vec3{};
    if (IsLandscape(*other)) {
        // On land the bullet leaves a mark only over water. Creatures get neither drips nor
        // ricochet.
        if (HasWaterFace(bullet.LandFace)) SpawnDrips(bullet, place);
    } else if (!IsOfCreature(*other)) {
        Ricochet(bullet, place);
    }
    return true;
}
