/*
 * Turns hits on a vehicle's body into lost hit points and calls WreckVehicle when none are left.
 * DamageVehicle takes the amount as plain damage unless it gets both a contact point and another
 * project; then Collide weighs the contact and answers with a Hit. BurnVehicleHitPoints wears a
 * badly damaged vehicle down and deals the last blow through the body's own HitCallback.
 */
#include "actors/vehicles/vehicle_damage.h"

#include "actors/effects/scenery.h"
#include "actors/effects/splashes.h"
#include "actors/hitters.h"
#include "actors/player_links.h"
#include "actors/vehicles/vehicle_sounds.h"
#include "actors/vehicles/wreck.h"
#include "actors/weapons/weapon_table.h"
#include "base/fatal.h"
#include "world/landscape.h"
#include "world/upcalls.h"

#include <algorithm>

namespace {

// Impact values, which are squared speeds.
constexpr float kSmallBump = 0.5f;
constexpr float kBigBump = 7.5f;
constexpr float kHarmfulRam = 10;
constexpr float kCrash = 30;

constexpr int kCrashDamage = 1000;

// The defaults mean a solid contact that costs nothing, which is what the rules below return as
// {}.
struct Hit {
    int Damage = 0;
    bool Responds = true; // false lets the vehicle pass through
};

int ImpactDamage(float impact) { return ToInt(impact * 0.5f); }

void PlayBump(Project& body, float impact) {
    if (impact > kBigBump) {
        PlayBigCollisionSound(body);
    } else if (impact > kSmallBump) {
        PlaySmallCollisionSound(body);
    }
}

Hit HitLand(const Player& vehicle, Project& body, float impact) {
    // Vessels, airships and bodies that are not moving touch the ground without damage or sound.
    if (!body.Flags.Has(ProjectFlag::Moving) || !IsGroundVehicleType(vehicle.Type)) return {};
    if (!body.LandFace) FatalError("LandFace NULL in DamageVehicle");
    // Impact 6 only makes the small sound, 8 makes the big one and costs 4 points, and 31 costs
    // 1000 with no bump sound.
    if (impact > kCrash) return {kCrashDamage};
    PlayBump(body, impact);
    return {impact > kBigBump ? ImpactDamage(impact) : 0};
}

Hit HitObject(Project& body, const Project& other, float impact) {
    Hit hit{.Responds = other.HitCallback != ShatterSceneryHit};
    if (other.Flags.Has(ProjectFlag::IgnoresOwnKind)) return hit;
    if (impact > kHarmfulRam) hit.Damage = ImpactDamage(impact);
    PlayBump(body, impact);
    return hit;
}

// The vehicle itself counts, when it has bound parts.
bool IsAboard(const Project& body, const Player* player) {
    return player && std::ranges::any_of(body.Children, [&](const Project* child) { return child->Owner == player; });
}

Hit Collide(const Player& vehicle, Project& body, const Project& other, float impact) {
    if (IsProbe(other) || other.Flags.Has(ProjectFlag::Harmless)) return {.Responds = false};
    if (IsAboard(body, other.Owner) || IsLiveExplosive(other)) return {};
    // A shot's damage comes from its own contact damage and the armour; the impact value plays no
    // part.
    if (other.ShotKind.Any()) {
        return {ToInt(GetArmourFactor(other.AmmoType, vehicle.ArmourClass) * other.ContactDamage)};
    }
    return IsLandscape(other) ? HitLand(vehicle, body, impact) : HitObject(body, other, impact);
}

} // namespace

bool IsGroundVehicleType(ActorType type) {
    switch (type) {
    case ActorType::WoodBoat:
    case ActorType::Submarine:
    case ActorType::Zeppelin:
    case ActorType::AcCarrier:
    case ActorType::Battleship:
    case ActorType::TorpBoat:
    case ActorType::BattleshipA:
    case ActorType::BattleshipG:
    case ActorType::ZeppelinP: return false;
    default: return true;
    }
}

float DamageRatio(const Player& vehicle) {
    return vehicle.MaxHitPoints > 0 ? 1 - static_cast<float>(vehicle.HitPoints) / vehicle.MaxHitPoints : 0;
}

bool DamageVehicle(Project& body, Project* other, float amount, const Vec3* point, const Vec3*) {
    if (body.Flags.Has(ProjectFlag::Invulnerable) || body.Mother || !body.Owner) return true;
    Player& vehicle = *body.Owner;
    // The points are set to 0 before WreckVehicle is called, so a further hit during the wrecking
    // ends here and cannot start a second one.
    if (vehicle.HitPoints < 1) return false;
    if (other && other->ShotKind.Any() && other->Owner) SetLastAttacker(vehicle, other->Owner);

    const bool collision = point && other;
    const Hit hit = collision ? Collide(vehicle, body, *other, amount) : Hit{ToInt(amount)};
    const bool sunk = !collision && hit.Damage == SinkAmount;
    if (sunk) SpawnWaterBurst(body, {}, 80);

    // Clamped before it is narrowed: 100 points less SinkAmount would not fit into int16_t.
    vehicle.HitPoints = ToInt<int16_t>(std::max(vehicle.HitPoints - static_cast<double>(hit.Damage), 0.0));
    if (vehicle.HitPoints == 0) WreckVehicle(vehicle, other, sunk);
    return hit.Responds;
}

float BurnVehicleHitPoints(Player& vehicle, Project& body) {
    constexpr int kTicksPerPoint = 20;
    const float damage = DamageRatio(vehicle);
    // At 10 points of 100 the ratio is 0.9, so one point goes every 20 ticks.
    if (damage < kBurningDamage || gPacketCounter % kTicksPerPoint != 0) return damage;
    if (vehicle.HitPoints > 1) {
        --vehicle.HitPoints;
    } else {
        // DamageVehicle turns away a vehicle with less than 1 point, so one has to be left for the
        // final blow. Without a contact point kCrashDamage counts as the damage itself.
        vehicle.HitPoints = 1;
        if (body.HitCallback) body.HitCallback(body, nullptr, kCrashDamage, nullptr, nullptr);
    }
    return damage;
}
