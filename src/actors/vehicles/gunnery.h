// What the armed vehicles share: turning a turret, raising its guns, and the recoil of the barrels.
#pragma once

#include "actors/player.h"

// Radians a tick at full input.
constexpr float kLightTurretRate = 0.6f;
constexpr float kElevationRate = 0.2f;

constexpr const char* kCannonSound = "SOUNDS\\FX\\vtanfire.wav";
constexpr float kShellGravityFactor = 1;

inline bool IsFiring(const Player& vehicle) { return vehicle.Buttons.Has(Button::Fire); }

// Turns the turret by Turn and tilts the holder of its guns by Pitch, which is zeroed at a bound. `lowest` is the
// sine of the lowest elevation.
void AimTurret(Player& vehicle, Project& turret, Project& holder, float turnRate, float lowest);

// A shot sets a counter going; it counts the ticks until `period` and then rests at 0.
void AdvanceRecoil(uint16_t& counter, int period);
// Places a barrel, at `rest` from its holder, as far into a recoil of `depth` as the counter is into the period.
void PlaceRecoilingBarrel(Project& barrel, Vec3 rest, float depth, int counter, int period);

// Two barrels that fire in turn have twice the fire interval for their recoil.
inline int TwinRecoilPeriod(const Player& vehicle) { return 2 * vehicle.FireInterval; }
void AdvanceTwinRecoil(Player& vehicle);
// Starts the recoil of the barrel whose turn it is, and returns it: part `leftBarrel` or the one after.
Project& TakeNextBarrel(Player& vehicle, int leftBarrel);
