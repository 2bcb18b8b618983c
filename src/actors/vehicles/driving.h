// The steps that the control routines share. They only set the body's drive and steering: the physics does the moving.
#pragma once

#include "actors/player.h"

constexpr float PerTick(double perSecond) { return static_cast<float>(perSecond / kTicksPerSecond); }

// A vehicle that has just burnt out has no parts left to control.
inline bool IsWreck(const Player& vehicle) { return vehicle.nProjects == 0; }
inline bool IsParked(const Player& vehicle) { return vehicle.Flags.Has(PlayerFlag::Suspended); }
inline bool HasDriver(const Player& vehicle) {
    return vehicle.Flags.Has(PlayerFlag::Occupied | PlayerFlag::ComputerDriven);
}
bool CarriesLocalPlayer(const Project& body);

inline float ForwardSpeed(const Project& body) { return Dot(body.Velocity, body.Dof.R); }

// The engine runs, has fuel and is not on fire.
bool EnginePulls(const Player& vehicle, float damageRatio);
void CutDrive(Project& body);

// How the drive follows the throttle, in steps per tick.
struct Throttle {
    float Rise;
    float ForwardDecay; // with the throttle released
    float ReverseDecay;
    float MostReverse;
};
// Pulling back while the vehicle still rolls forward cuts the drive. That is the brake: the ground holds driven wheels
// to the speed of their drive.
void StepDrive(Project& body, float input, const Throttle& throttle);

// A steering factor that falls with the speed, so that a fast vehicle takes wide turns.
float SpeedSteeringFactor(const Project& body, float scale, float most);

// An aircraft's throttle moves its thrust, which stays where it is left.
void StepThrust(Player& aircraft, float least);
// A force and its opposite on the opposite side, both in the body's axes: they turn it without pushing it.
void ApplyCouple(Project& body, Vec3 point, Vec3 force);
