/*
 * Makes the short-lived sprites and fragments of gunfire and explosions. Everything here starts as
 * a project from SpawnEffect with a lifetime in ticks, which is then given its place, look and
 * motion; after that a flash is changed by its own tick callback, if it has one. Flashes and
 * sparks come through NewFlash, while flames and debris call SpawnEffect themselves.
 * SpawnMuzzleFlame is the longest path: it binds a flame to the weapon, then adds smoke, a small
 * flash and a sound. The effects level thins out or drops the muzzle smoke and flash, the sparks
 * and the explosion debris.
 */
#include "actors/effects/flashes.h"

#include "actors/effects/effect.h"
#include "actors/effects/fire.h"
#include "actors/effects/smoke.h"
#include "actors/weapons/weapon_table.h"
#include "platform/media/sound.h"
#include "world/hierarchy.h"
#include "world/physics.h"
#include "world/random_table.h"

namespace {

constexpr float kFlashGrowth = 7.5f; // units a tick
constexpr float kRandomRange = 32768;

void FlashGrowTick(Project& flash) { SetQuadSizeXY(flash, 15, kFlashGrowth); }

// Up to half of LifeShareOf the alpha stays as the spawner left it; past that it drops in a
// straight line. A share of 0.75 gives half of kTranslucent and a share of 1 gives zero. A flash
// that starts at kTranslucent therefore begins to fade without a jump.
void FlashTick(Project& flash) {
    FlashGrowTick(flash);
    const float share = LifeShareOf(flash);
    if (share > 0.5f) SetProjectAlpha(flash, ToInt<uint8_t>((1 - share) * 2 * kTranslucent));
}

Project& NewFlash(int lifetime, float size, ProjectFlags flags = kSprite, Seen seen = Seen::HereOnly) {
    Project& flash = SpawnEffect("stflar1", lifetime, flags, {}, seen);
    flash.ViewDistanceFactor = kAlwaysInView;
    SetQuadSizeXY(flash, size, kFlashGrowth);
    return flash;
}

const char* FlameOf(const Project& weapon) {
    switch (weapon.AmmoType) {
    case kAntiAircraftWeapon: return "flm_airg";
    case kMachineGunWeapon: return "flm_mgun";
    default: return "Flame2";
    }
}

void SpawnDebrisPiece(const Project& at, DebrisSmoke smoke) {
    Project& piece = SpawnEffect("debris1", 91, ProjectFlag::NotLit, ProjectFlag::Rotating);
    piece.ViewDistanceFactor = kAlwaysInView;
    piece.DragAlong = piece.DragAcross = 0.001f;
    piece.Mass = 10;
    piece.ImpulseFactor = 0.5f;
    piece.InertiaFactor = 2;
    piece.Position.R = at.Position.R;
    // X and Z run from -3 to 2 and Y from -5 to -9, so Y keeps its sign whatever is drawn. Draws
    // that leave 5, 4 and 0 give {2, -9, -3}, and the halving below makes that {1, -4.5, -1.5}.
    const Vec3 toss{LocalRandom() % 6 - 3.0f, -(LocalRandom() % 5) - 5.0f, LocalRandom() % 6 - 3.0f};
    ApplyForce(piece, {}, toss * 0.5f);
    if (smoke == DebrisSmoke::Always || (smoke == DebrisSmoke::Sometimes && LocalRandom() % 2)) DebrisSmokeTrail(piece);
}

} // namespace

Project& SpawnFlash(const Project& at, FlashKind kind, int lifetime, float size, Vec3 offset) {
    Project& flash = NewFlash(lifetime, size);
    flash.GravityFactor = 0;
    // A static flash gets no callback here, so neither its size nor its alpha is changed by this
    // code after the spawn.
    if (kind != FlashKind::Static) flash.TickCallback = kind == FlashKind::Growing ? FlashGrowTick : FlashTick;
    PlaceAtProject(flash, at, offset);
    return flash;
}

// It grows and fades through FlashTick like any GrowingAndFading flash. The alpha set here equals
// the one that FlashTick fades from.
Project& SpawnSteadyFlash(const Project* at, int lifetime, float size, Seen seen) {
    Project& flash = NewFlash(lifetime, size, kSprite, seen);
    flash.TickCallback = FlashTick;
    if (at) flash.Position.R = at->Position.R;
    SetProjectFaceStyle1(flash, kTranslucent, kGlowingFaces, {255, 225, 192});
    return flash;
}

Project& SpawnFlame(std::string_view name, const Project& weapon, Vec3 offset, int lifetime, bool flare) {
    Project& flame = SpawnEffect(name, lifetime, ProjectFlag::LightOn);
    flame.Flags.Assign(ProjectFlag::FlareSource, flare);
    flame.GravityFactor = 0;
    flame.LightColour = kMuzzleLight;
    PlaceAtProject(flame, weapon, offset);
    return flame;
}

void AddMuzzleFlash(Project& flame, Project& mother) {
    if (!HasEffects(kHighEffects)) return;
    // Three ticks against the four of the flame in SpawnMuzzleFlame, so the flash is gone first.
    // It is placed by the flame but bound to `mother`, and so does not depend on the flame's life.
    Project& flash = SpawnFlash(flame, FlashKind::Static, 3, 2.25f);
    SetProjectFaceStyle(flash, 127, kGlowingFaces, kMuzzleLight);
    BindChildToProject(mother, flash);
}

void SpawnMuzzleFlame(Project& shooter, Project& weapon, Vec3 offset, std::string_view sound, bool smoke) {
    // Leaving here also skips the sound, not only the sprites.
    if (IsFarFromCamera(WorldPositionOf(shooter))) return;
    Project& flame = SpawnFlame(FlameOf(weapon), weapon, offset, 4, HasEffects(kMediumEffects));
    SetProjectColour(flame, 225, kGlowingFaces | FaceFlag::FadesOut, kWhite);
    BindChildToProject(weapon, flame);
    if (smoke && HasEffects(kLowEffects)) {
        // A duration of 1 with an interval of at least 2 yields at most one puff a shot:
        // AttachSmokeEmitter puffs at once, and the emitter is released before the next puff is
        // due. A RandomExtra of 1 adds no wait, since any tick modulo 1 is 0.
        AttachSmokeEmitter(weapon, {.Interval = HasEffects(kHighEffects) ? 2 : 4,
                                    .Offset = offset,
                                    .Size = 0.4f,
                                    .Alpha = 0.05f,
                                    .RandomExtra = 1,
                                    .Duration = 1});
    }
    AddMuzzleFlash(flame, weapon);
    if (!sound.empty()) PlayFX(sound, shooter, 0.8f, 0.6f);
}

void SpawnSparks(const Project& at, int count) {
    if (!HasEffects(kLowEffects)) return;
    // Rounds down: 5 sparks become 2, and a single one becomes none.
    if (!HasEffects(kAllDebrisEffects)) count /= 2;
    for (int i = 0; i < count; ++i) SpawnSpark(at);
}

void SpawnSpark(const Project& at) {
    Project& spark = NewFlash(36, 3.5f, ProjectFlag::NotLit | ProjectFlag::InCameraAxes);
    spark.Position.R = at.Position.R;
    ApplyForce(spark, {}, RandomToss() * 2);
    // Blue is 64 to 95 and green 192 to 223 under a full red, which keeps each spark between
    // orange and yellow.
    const auto blue = static_cast<uint8_t>(64 + LocalRandom() % 32);
    const auto green = static_cast<uint8_t>(192 + LocalRandom() % 32);
    SetProjectColour(spark, kTranslucent, FaceFlag::FadesOut, {255, green, blue});
}

void SpawnExplosionDebris(const Project& at, int count, DebrisSmoke smoke) {
    if (!HasEffects(kLowEffects) || count == 0) return;
    // Any other count turns into 1 here, so a count of zero has to leave before this line.
    if (!HasEffects(kAllDebrisEffects)) count = 1;
    for (int i = 0; i < count; ++i) SpawnDebrisPiece(at, smoke);
}

Project& SpawnDebris(const Project& hit, Vec3 offset, float speed, std::string_view name) {
    Project& piece = SpawnEffect(name, SecondsToTicks(0.7 + 0.1 * (LocalRandom() % 2)));
    piece.DragAlong = 0.02f;
    piece.DragAcross = 0.04f;
    piece.ImpulseFactor = 0.5f;
    piece.ViewDistanceFactor = 10;

    const float heading = LocalRandom() * 2 * kPi / kRandomRange;
    // The cosine of 0 to pi runs from 1 down to -1, so a piece may fly against its heading as well
    // as along it, and most slowly for draws near the middle: 8192 gives about 0.71, 16384 gives
    // 0.
    const float share = Cos(LocalRandom() * kPi / kRandomRange);
    RotateProject(piece, piece.Up.R, heading);
    piece.AngularVelocity.X = heading / 12;
    piece.Velocity = Vec3{Sin(heading), 1, -Cos(heading)} * (speed * share);
    // Starts one tick of flight away from the point of impact. The velocity must be set before
    // this line.
    piece.Position.R = hit.Position.R + offset + piece.Velocity;
    return piece;
}
