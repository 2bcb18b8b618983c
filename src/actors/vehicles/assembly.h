// Putting a vehicle together from descriptions of its body, its wheels and the parts bound to it. Offsets are in
// world axes from the body: a vehicle is built facing +z and turned afterwards.
#pragma once

#include "actors/vehicles/vehicle_damage.h"
#include "world/bumpers.h"

struct Drags {
    float Along = 0, Across = 0;
    float Angular = ProjectState{}.AngularDrag;
};

struct BodyPlan {
    const char* Mesh;
    Drags Drag;
    float Mass;
    float InertiaFactor = 1;
    float ImpulseFactor = 0;
    float SteeringFactor;
    std::array<float, 4> GearRatios{};
    float Traction = ProjectState{}.Traction;
    ContactFlags ContactKind = Contact::Plain;
    float ViewDistanceFactor = 2;
    int16_t HitPoints = 0; // the project's own, which the vehicle's damage does not touch
    ProjectFlags Set, Clear;
    HitFunc Hit = DamageVehicle;
    TickFunc Tick = nullptr;
};

struct VehiclePlan {
    Vec3 CameraOffset;
    int16_t HitPoints;
    float ArmourFactor;
    int FireInterval = 0;
    float ResponseRate;
    void (*Control)(Player& vehicle);
    bool Reborn = true; // in respawn play
    bool NeverSuspended = false;
    BodyPlan Body;
};

// A part that keeps its place on another part.
struct PartPlan {
    const char* Mesh;
    Vec3 Offset;
    int Mother = 0; // a part index
    float Roll = 0;
    ProjectFlags Set, Clear;
    TickFunc Tick = nullptr;
};

// A project of its own in the physics, hung from a body by a spring: a wheel, or the float of a boat.
struct WheelPlan {
    const char* Mesh;
    Drags Drag;
    float Spring, Damping;
    BumperFlags Joint;
    ContactFlags ContactKind = Contact::Driven | Contact::SteeredBySpeed;
    ProjectFlags Set, Clear;
};

constexpr Vec3 kSpringAxis{0, 1, 0};
constexpr BumperFlags kSteeredWheel = BumperFlag::Spins | BumperFlag::Steers;

void SetDrags(Project& project, Drags drag);

// Fills in the record and makes its body, part 0.
Project& BeginVehicle(Player& vehicle, ActorType type, const VehiclePlan& plan, Vec3 position);

// Appends a part as its type makes it.
Project& AddPart(Player& vehicle, const char* mesh);
// Gives the part the view distance at which it vanishes together with the body.
void MatchViewDistance(Project& part, const Project& body);

Project& AddShadow(Player& vehicle, const char* mesh);
Project& AddBoundPart(Player& vehicle, const PartPlan& plan);
void AddBoundParts(Player& vehicle, std::span<const PartPlan> plans);
// `carrier` is the body, or a towed part with wheels of its own.
Project& AddWheel(Player& vehicle, Project& carrier, const WheelPlan& plan, Vec3 offset);
// At the offset, given for the right side, and at its mirror image: the left one first.
void AddAxle(Player& vehicle, Project& carrier, const WheelPlan& plan, Vec3 rightOffset);
