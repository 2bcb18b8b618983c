/*
 * Throws up water where a project strikes it: tinted steam puffs for spray, ripples around the
 * point, and one sound. SpawnWaterSplash checks the distance to the camera, then runs
 * SpawnWaterBurst and SpawnDrips. The burst depends on the amount and the effects level; the drips
 * depend on neither.
 */
#include "actors/effects/splashes.h"

#include "actors/effects/effect.h"
#include "actors/effects/smoke.h"
#include "actors/persons/ground_contact.h"
#include "platform/media/sound.h"
#include "world/random_table.h"

#include <algorithm>

static void SpawnRippleNear(const Project& project, Vec3 point, float size) {
    // Shifts the ripple by -4 to 3 units along X and Z, so that repeated ripples do not share one
    // centre.
    const auto scatter = [] { return static_cast<float>(LocalRandom() % 8 - 4); };
    SpawnRipple(project.Position.R + point + Vec3{scatter(), -2, scatter()}, project.Velocity, size);
}

static void SpawnSpray(const Project& project, Vec3 point, float strength) {
    constexpr Rgb kSpray{192, 192, 255};
    const auto sideways = [] { return (LocalRandom() % 6 - 3) * 0.8f; };
    // The sideways parts run from -2.4 to 1.6 and Y from -6 to -10, so the spray goes mainly along
    // Y. Strength then scales the whole.
    const Vec3 way{sideways(), static_cast<float>(-(LocalRandom() % 5) - 6), sideways()};
    const float seconds = strength + LocalRandom() % 32 * 0.005f + 0.75f;
    SpawnTintedSmoke(project, kSpray,
                     {.Type = SmokeType::Steam,
                      .Offset = point,
                      .Velocity = way * strength,
                      .Size = (strength + 0.75f) * 7.5f,
                      .Alpha = 0.5f,
                      .Lifetime = static_cast<float>(seconds * kTicksPerSecond),
                      .Growth = 1.02f,
                      .GravityFactor = 1});
}

void SpawnWaterBurst(Project& project, Vec3 point, float amount) {
    constexpr float kLeastAmount = 3, kFullStrength = 0.3f;
    if (!HasEffects(kLowEffects) || amount < kLeastAmount) return;

    // The amount only decides whether there is a burst; its strength comes from the speed. A speed
    // of 6 gives 0.3, which is enough for the full count, and from 12 on the strength stays at
    // 0.6. A strength of 0.2 gives about 18 of 20 puffs.
    const float strength = std::clamp(Length(project.Velocity) * 0.05f, 0.15f, 0.6f);
    const int most = HasEffects(kHighEffects) ? 20 : 15;
    const int count = strength >= kFullStrength ? most : ToInt((strength + 0.7f) * most);
    for (int i = 0; i < count; ++i) SpawnSpray(project, point, strength);
    SpawnRippleNear(project, point, 10);
    SpawnRippleNear(project, point, strength * 3 + 10);
    PlayFX("SOUNDS\\FX\\Crjuwatl.wav", SpawnSoundSource("stflar1", project.Position.R), 0.8f, 0.5f);
}

void SpawnWaterSplash(Project& project, Vec3 point, float amount) {
    if (IsFarFromCamera(project.Position.R)) return;
    SpawnWaterBurst(project, point, amount);
    SpawnDrips(project, point);
}

void SpawnDrips(Project& project, Vec3 point) { SpawnRippleNear(project, point, 3); }
