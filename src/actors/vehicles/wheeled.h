// What cars, trucks and the motorcycle share: the chassis, the gearbox and the headlights.
#pragma once

#include "actors/vehicles/assembly.h"
#include "actors/vehicles/driving.h"
#include "world/physics.h"

constexpr BodyPlan WheeledBody(const char* mesh, float angularDrag, float mass, float tractionFactor, TickFunc tick) {
    return {.Mesh = mesh,
            .Drag = {0.00015f, 0.00025f, angularDrag},
            .Mass = mass,
            .ImpulseFactor = 0.001f,
            .SteeringFactor = 0.075f,
            .GearRatios = {1, 1.7f, 1.7f * 1.5f, 1.7f * 1.5f * 1.4f},
            .Traction = kGravity * tractionFactor,
            .Tick = tick};
}

constexpr WheelPlan RoadWheel(const char* mesh, float angularDrag, float spring, float damping, BumperFlags joint) {
    return {
        .Mesh = mesh, .Drag = {0.00025f, 0.00025f, angularDrag}, .Spring = spring, .Damping = damping, .Joint = joint};
}

struct Handling {
    float SteeringScale, MostSteering; // see SpeedSteeringFactor
    float MostReverse = -1;
};

void SteerWheeled(const Player& vehicle, Project& body, const Handling& handling);
void AccelerateWheeled(const Player& vehicle, Project& body, const Handling& handling);
// Both of the above while the engine pulls; otherwise the vehicle rolls straight on.
void DriveWheeled(const Player& vehicle, Project& body, const Handling& handling, float damageRatio);
// A shift leaves the pull on the wheels as it is.
void ShiftGears(Project& body);

// Appends the lights as parts, but only in a level that is dark.
void AddHeadlights(Player& vehicle, std::span<const Vec3> offsets);
// The parts from `firstLight` on, if there are any, shine while somebody drives.
void SwitchHeadlights(const Player& vehicle, int firstLight);
