/*
 * Builds the sight and sound of an explosion out of short-lived effect projects. A blast near the
 * camera first gets a glow that lights the place. The explosion bit of the source's ShotKind then
 * chooses between a fireball with smoke, whose sound is played on the glow, and a shock wave with
 * a ring. The ring poses and fades itself through its tick callback. Random numbers come from
 * LocalRandom, so nothing here draws on SyncRandom.
 */
#include "actors/effects/blast_looks.h"

#include "actors/effects/effect.h"
#include "actors/effects/flashes.h"
#include "actors/effects/smoke.h"
#include "platform/media/sound.h"
#include "world/animation.h"
#include "world/hierarchy.h"
#include "world/projects.h"
#include "world/random_table.h"

#include <algorithm>

namespace {

constexpr uint8_t kRingAlpha = 180;

// The animation is played backward: its first frame is the widest ring.
void ShockRingTick(Project& ring) {
    // Starts at 0.5 and reaches 0 at half the lifetime: with 20 ticks, age 5 gives 0.25 and an
    // alpha of 45, and from age 10 on the alpha is 0.
    const float left = std::clamp(0.5f - LifeShareOf(ring), 0.0f, 1.0f);
    SetProjectColour(ring, ToInt<uint8_t>(left * kRingAlpha), kPlainFaces, {0, 0, 150});
    Morph(ring, 0, left, 1);
}

void SpawnShockRing(int animation, Vec3 point, int lifetime) {
    constexpr ProjectFlags kRingFlags = ProjectFlag::IgnoresOwnKind | ProjectFlag::KeepsObjects | ProjectFlag::NotLit;
    Project& ring = SpawnEffect("chock", lifetime, kRingFlags, ProjectFlag::Rotating);
    SetProjectPosition(ring, point);
    // Of this call only the additive flag lasts: the tick below at once sets alpha and colour
    // anew, but it adds flags without removing this one.
    SetProjectColour(ring, kRingAlpha, kGlowingFaces, {0, 0, 255});
    ring.GravityFactor = 0;
    AddAnimation(ring, animation);
    // Morph only poses what is on display, and the mesh is still as its last use left it.
    ring.DisplayedObject = ring.Large();
    ring.TickCallback = ShockRingTick;
    ShockRingTick(ring);
}

Project& SpawnGlow(Vec3 centre) {
    constexpr int kGlowTicks = 36;
    Project& glow = SpawnEffect("Sparks", kGlowTicks, ProjectFlag::LightOn, ProjectFlag::Drawn | ProjectFlag::Rotating);
    SetProjectPosition(glow, centre);
    glow.GravityFactor = 0;
    glow.LightColour = {255, 255, 48};
    return glow;
}

int SparkCount() { return 3 + LocalRandom() % 2; }

// They rise on the camera's side of the blast, where nothing hides them.
void QueueSmokeColumn(const Blast& blast) {
    constexpr int kPuffs = 3, kTicksApart = 8;
    constexpr Vec3 kRise{0, -10, 0};
    const Vec3 foot = blast.Centre + UnitOr(Camera().Position.R - blast.Centre) * blast.Radius;
    // Radius 40 gives puffs of about 27, 16 and 11, due after 0, 8 and 16 ticks, each 10 units
    // higher than the one before.
    for (int k = 0; k < kPuffs; ++k) QueueSmokePuff(foot + kRise * k, blast.Radius / (k + 1.5f), k * kTicksApart);
}

void ShowFireball(const Project& source, const Blast& blast) {
    if (HasEffects(kLowEffects)) {
        Project& flash = SpawnFlash(source, FlashKind::GrowingAndFading, 14, 20);
        SetProjectFaceStyle(flash, kTranslucent, kGlowingFaces, {255, 200, 128});
        if (blast.Debris) {
            SpawnExplosionDebris(source, 1 + LocalRandom() % 2, DebrisSmoke::Always);
            SpawnSparks(source, SparkCount());
        }
    }
    QueueSmokeColumn(blast);
}

} // namespace

void ShowBlast(const Project& source, const Blast& blast) {
    if (IsFarFromCamera(blast.Centre)) return;
    Project& glow = SpawnGlow(blast.Centre);
    if (source.ShotKind.Has(ShotBit::Explosion)) {
        PlayFX("SOUNDS\\rakexplo.wav", glow, 0.8f, 0.8f);
        ShowFireball(source, blast);
    } else {
        SpawnShockWave(blast.Centre, Seen::HereOnly);
        if (HasEffects(kHighEffects) && blast.Debris) SpawnSparks(source, SparkCount());
    }
}

void SpawnShockWave(Vec3 point, Seen seen) {
    // Static, so the first shock wave loads the animation and later ones reuse its number.
    static const int animation = LoadAnimation(0, kToLastFrame, "ANM\\chock.anm", 1.5f, 0);
    SetProjectPosition(SpawnSteadyFlash(nullptr, 72, 60, seen), point);
    SpawnShockRing(animation, point + Vec3{0, -10, 0}, 20);
}
