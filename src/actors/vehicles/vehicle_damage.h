// How a vehicle loses hit points, and what becomes of it at 0.
#pragma once

#include "actors/player.h"

// The damage that stands for sinking: the vehicle is wrecked without an explosion.
constexpr float SinkAmount = 471147;

// From this share of its hit points lost, a vehicle burns and its engine no longer pulls.
constexpr float kBurningDamage = 0.8f;

// False for the types that float, on water or on gas.
bool IsGroundVehicleType(ActorType type);

// The share of its hit points that the vehicle has lost.
float DamageRatio(const Player& vehicle);

// The hit routine of a vehicle's body. With a contact point `amount` is the impact value of a collision, without one
// the damage itself.
bool DamageVehicle(Project& body, Project* other, float amount, const Vec3* point, const Vec3* normal);

// A burning vehicle loses a hit point now and then, and blows up in place of losing the last. Returns the damage
// ratio from before. The vehicle may be a wreck without parts afterwards.
float BurnVehicleHitPoints(Player& vehicle, Project& body);
