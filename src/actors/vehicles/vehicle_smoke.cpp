/*
 * Decides when a vehicle's body gives off a puff and what it looks like. The emitters first test
 * the tick and whether the body is in sight, so most ticks cost little. For damage smoke
 * DamagePuff then picks type and density from the damage ratio, and SpawnDamagePuff adds the
 * measures of the particular source. Exhaust builds its puff directly, from the drive.
 */
#include "actors/vehicles/vehicle_smoke.h"

#include "actors/effects/effect.h"
#include "actors/effects/smoke.h"
#include "actors/vehicles/driving.h"
#include "actors/vehicles/vehicle_damage.h"
#include "actors/weapons/supplies.h"
#include "game/session/players.h"
#include "world/hierarchy.h"
#include "world/views.h"

#include <algorithm>
#include <optional>

namespace {

bool IsInSight(const Project& body) { return IsNearCamera(WorldPositionOf(body)); }

// The tick's place in a round of four.
int Beat() { return gPacketCounter & 3; }

// Without its size, life and growth. A wreck, which has no owner, burns.
std::optional<Puff> DamagePuff(const Project& body, Vec3 offset) {
    constexpr float kSmokingDamage = 0.2f, kBlackDamage = 0.5f;
    const float damage = body.Owner ? DamageRatio(*body.Owner) : 1;
    if (damage <= kSmokingDamage) return std::nullopt;

    Puff puff{.Offset = offset, .Velocity = body.Velocity * 0.75f, .GravityFactor = -0.3f};
    // Steam thickens from 0 to about 0.4, black smoke from 0.6 to 0.9, and fire from 0.15 to 0.3.
    // A ratio of 0.35 gives steam of 0.2, one of 0.7 black smoke of 0.8.
    if (damage < kBlackDamage) {
        puff.Type = SmokeType::Steam;
        puff.Alpha = (damage - kSmokingDamage) * 1.3333f;
    } else if (damage < kBurningDamage) {
        puff.Type = SmokeType::Black;
        puff.Alpha = damage - kBlackDamage + 0.6f;
    } else {
        puff.Type = SmokeType::Fire;
        puff.Alpha = (damage - kBurningDamage) * 0.75f + 0.15f;
    }
    return puff;
}

void SpawnDamagePuff(const Project& body, Puff puff, float lifetime, float size, float growth) {
    puff.Lifetime = lifetime;
    puff.Size = size;
    puff.Growth = growth;
    SpawnTintedSmoke(body, kWhite, puff);
}

// Accepts null, since the body of a wreck has no owner.
bool IsAeroplane(const Player* vehicle) {
    return vehicle && (vehicle->Type == ActorType::Plane || vehicle->Type == ActorType::Plane2);
}

} // namespace

void EmitMotionSmoke(const Project& body, Vec3 offset) {
    constexpr Rgb kGrey{192, 192, 192};
    const Player* vehicle = body.Owner;
    if (Beat() != 3 || !HasEffects(kLowEffects) || !IsInSight(body) || !vehicle) return;
    if (CarriesLocalPlayer(body) && IsFirstPersonView()) return;
    // An unoccupied vehicle still smokes while some drive is left in it.
    if (IsOutOfFuel(*vehicle) || (!vehicle->Flags.Has(PlayerFlag::Occupied) && body.Drive == 0)) return;
    SpawnTintedSmoke(body, kGrey,
                     {.Type = SmokeType::Steam,
                      .Offset = offset,
                      .Velocity = body.Velocity * 0.6f,
                      .Size = 3,
                      .Alpha = std::clamp(std::fabs(body.Drive), 0.1f, 0.99f),
                      .Lifetime = 10.92f,
                      .Growth = 1.08f,
                      .GravityFactor = -0.1f});
}

void EmitVehicleDamageSmoke(const Project& body, Vec3 offset) {
    // Two ticks out of four, twice as often as the exhaust.
    if (Beat() < 2 || !IsInSight(body)) return;
    const std::optional<Puff> puff = DamagePuff(body, offset);
    if (!puff) return;
    if (IsAeroplane(body.Owner) && CarriesLocalPlayer(body)) {
        // A pilot would see nothing but smoke; one who is going down in flames gets to watch.
        if (puff->Type == SmokeType::Fire) SetViewChaseFront();
        // Asked after the switch above, so that a view changed just now already counts. Only the
        // local pilot's own smoke is dropped.
        if (IsFirstPersonView()) return;
    }
    SpawnDamagePuff(body, *puff, kTicksPerSecond, 5, 1.04f);
}

void EmitDamageSmoke(const Project& body, const Plume& plume) {
    constexpr int kPeriod = 3;
    const bool sparing = nPlayers() == 1 && !HasEffects(kLowEffects);
    // Together with the period of 3, beats 1 and 3 give a puff every 6 ticks (3, 9, 15, 21) and
    // beat 3 alone one every 12 (3, 15, 27).
    const bool onBeat = Beat() == 3 || (Beat() == 1 && !sparing);
    if (!onBeat || gPacketCounter % kPeriod != 0 || !IsInSight(body)) return;
    if (const std::optional<Puff> puff = DamagePuff(body, plume.Offset)) {
        SpawnDamagePuff(body, *puff, plume.Lifetime, plume.Size, 1.02f);
    }
}

void EmitDamagePlumes(const Project& body, std::span<const Plume, 3> plumes) {
    // Each call tests the same tick, so the plumes of one hull puff together.
    EmitDamageSmoke(body, plumes[0]);
    if (HasEffects(kLowEffects)) EmitDamageSmoke(body, plumes[1]);
    if (HasEffects(kHighEffects)) EmitDamageSmoke(body, plumes[2]);
}
