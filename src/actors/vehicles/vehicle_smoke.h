// The exhaust of running vehicles and the smoke of damaged ones. All of it is only for looks; offsets are in the
// body's axes.
#pragma once

#include "world/project.h"

// Exhaust, as thick as the engine pulls.
void EmitMotionSmoke(const Project& body, Vec3 offset);

// From thin white smoke over black to flames, as the damage grows.
void EmitVehicleDamageSmoke(const Project& body, Vec3 offset);

// The same for a large vessel, in slow, wide puffs.
struct Plume {
    Vec3 Offset;
    float Lifetime; // of a puff, in ticks
    float Size;
};
void EmitDamageSmoke(const Project& body, const Plume& plume);
// One, two or all three, by the effects level.
void EmitDamagePlumes(const Project& body, std::span<const Plume, 3> plumes);

// Of battleships and airships.
constexpr Plume kLongHullPlumes[] = {{{0, -15, -150}, 109.2f, 20}, {{0, -15, 150}, 91, 15}, {{0, -75, -75}, 91, 15}};
