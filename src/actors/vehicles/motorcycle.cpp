// The motorcycle. Its physics body is hidden and stays upright on four wheels; the bike that is drawn is a second
// body, which leans with its rider.
#include "actors/persons/bodies.h"
#include "actors/persons/red_gear.h"
#include "actors/vehicles/vehicle_smoke.h"
#include "actors/vehicles/vehicle_sounds.h"
#include "actors/vehicles/vehicles.h"
#include "actors/vehicles/wheeled.h"
#include "actors/weapons/supplies.h"
#include "game/session/riding.h"
#include "game/session/session.h"
#include "world/animation.h"
#include "world/views.h"

namespace {

// The order in which CreateMotorcycle appends the parts. A change there needs the same change
// here.
enum MotorcyclePart {
    kVisibleBody = 1,
    kShadow,
    kFrontWheel,
    kVisibleFrontWheel,
    kRearWheel,
    kRightStabiliser,
    kLeftStabiliser,
    kRider,
    kLight,
};

constexpr Handling kHandling{.SteeringScale = 0.15f, .MostSteering = 0.03f, .MostReverse = -0.4f};

// The lean runs from 0, steering left, to 1.
constexpr float kUpright = 0.5f;
constexpr int kWheelSpin = 2; // among the spin angles

void LoadMotorcycleAnimations(Project& part, const char* file) {
    constexpr int kLastFrame = 8;
    AddAnimation(part, LoadAnimation(0, kLastFrame, file, 1, 0));
    Morph(part, 0, kUpright, 1);
}

// While someone rides outside respawn play, nothing is changed. In respawn play a driver who is
// found lends the rider a team uniform. An empty bike, or one whose driver is not found, drops the
// mark.
void DressRider(const Player& bike, const Project& body, Project& rider) {
    const bool occupied = bike.Flags.Has(PlayerFlag::Occupied);
    if (occupied && !RespawnMode) return;
    if (const Player* driver = occupied ? DriverOf(body) : nullptr) {
        SetTeamUniform(*driver, rider);
    } else {
        // The flag marks the rider as dressed; the next driver may be of the other team.
        ClearFlags(rider, ProjectFlag::KeepsObjects);
    }
}

void ShowRider(const Player& bike, const Project& body, Project& rider) {
    // In first person view the rider would block the local player's sight, so it is hidden, but
    // only on the bike that carries that player.
    SetDrawn(rider, bike.Flags.Has(PlayerFlag::Occupied) && !(IsFirstPersonView() && CarriesLocalPlayer(body)));
}

void PoseVisibleBike(const Player& bike, const Project& body) {
    constexpr float kLeanBlend = 0.7f;
    // Maps a steering input of 1 to 0, of 0 to 0.5 and of -1 to 1. Bike and rider get the same
    // value and blend, so they lean together.
    const float lean = 1 - (body.SteeringInput + 1) * 0.5f;
    Morph(PartOf(bike, kVisibleBody), 0, lean, kLeanBlend);
    Morph(PartOf(bike, kRider), 0, lean, kLeanBlend);

    const Project& wheel = PartOf(bike, kFrontWheel);
    Project& visibleWheel = PartOf(bike, kVisibleFrontWheel);
    // The hidden wheel moves on its spring. Copying its height relative to the body makes the
    // drawn wheel follow the ground.
    visibleWheel.Position.R.Y = wheel.Position.R.Y - body.Position.R.Y;
    visibleWheel.SpinAngles[kWheelSpin] = wheel.SpinAngles[kWheelSpin];
}

void UpdateMotorcycleLights(const Player& bike) { SwitchHeadlights(bike, kLight); }

// The rider is dressed and shown before the return for a parked bike, so that an abandoned bike
// loses its rider. The lights come after that return, unlike the armed car's. PoseVisibleBike runs
// before DriveWheeled and so sees the steering input that the tick before left.
void ControlMotorcycle(Player& bike) {
    Project& body = BodyOf(bike);
    Project& rider = PartOf(bike, kRider);
    DressRider(bike, body, rider);
    const float damage = BurnVehicleHitPoints(bike, body);
    ShowRider(bike, body, rider);
    if (IsWreck(bike) || IsParked(bike)) return;

    PoseVisibleBike(bike, body);
    BurnFuel(bike, body);
    DriveWheeled(bike, body, kHandling, damage);
    ShiftGears(body);
    UpdateVehicleSounds(body);
    UpdateMotorcycleLights(bike);
}

void MotorcycleDamageSmoke(Project& body) {
    EmitMotionSmoke(body, {-2.25f, 1.75f, -13});
    EmitVehicleDamageSmoke(body, {0, -2, 0});
}

constexpr VehiclePlan kMotorcycle{
    .CameraOffset = {-2.5f, -8, -3},
    .HitPoints = 100,
    .ArmourFactor = 0.5f,
    .FireInterval = 5,
    .ResponseRate = 0.025f,
    .Control = ControlMotorcycle,
    .Body = WheeledBody("motobody", 0.015f, 100, 0.0035f, MotorcycleDamageSmoke),
};

// The drawn bike sits 2.5 to one side of the hidden body's centre: light, camera, rider and both
// main wheels share an x of -2.5.
constexpr Vec3 kLightOffset[] = {{-2.5f, -5.1f, 6.8f}};

Project& AddBikeWheel(Player& bike, const char* mesh, Vec3 offset, BumperFlags joint = BumperFlag::Spins) {
    return AddWheel(bike, BodyOf(bike), RoadWheel(mesh, 0.015f, 0.04f, 2, joint), offset);
}

} // namespace

void CreateMotorcycle(Player& vehicle, ActorType type, Vec3 start) {
    Project& body = BeginVehicle(vehicle, type, kMotorcycle, start);
    SetFlags(body, ProjectFlag::KeepsObjects);
    ClearFlags(body, ProjectFlag::Drawn);

    Project& visibleBody =
        AddBoundPart(vehicle, {.Mesh = "motobody", .Set = ProjectFlag::KeepsObjects, .Clear = ProjectFlag::CanBeHit});
    LoadMotorcycleAnimations(visibleBody, "ANM\\mc.anm");
    AddShadow(vehicle, "mcsh");

    // The wheel that rolls in the physics is hidden. Its drawn twin, added next, belongs to the
    // visible body and leans with it.
    ClearFlags(AddBikeWheel(vehicle, "mcwhlrg", {-2.5f, 2.5f, 10}, kSteeredWheel), ProjectFlag::Drawn);
    // The visible body's animation carries this wheel to the fork.
    AddBoundPart(vehicle,
                 {.Mesh = "mcwhlrg", .Mother = kVisibleBody, .Set = ProjectFlag::KeepsObjects, .Clear = kCollides});
    AddBikeWheel(vehicle, "mcwhlrg", {-2.5f, 2.5f, -9});
    // The stabilisers stand 8.5 to either side of the body's centre, and only the right one stays
    // drawn.
    AddBikeWheel(vehicle, "mcwhsml", {8.5f, 3, 0});
    ClearFlags(AddBikeWheel(vehicle, "mcwhsml", {-8.5f, 3, 0}), ProjectFlag::Drawn);

    Project& rider =
        AddBoundPart(vehicle, {.Mesh = "mcred", .Offset = {-2.5f, -5, -1.25f}, .Clear = ProjectFlag::CanBeHit});
    LoadMotorcycleAnimations(rider, "ANM\\mcred.anm");
    // Replaces the upright pose set during loading with one end of the lean. A parked bike is not
    // posed, so it keeps this lean until it is driven.
    Morph(visibleBody, 0, 0, 1);
    AddHeadlights(vehicle, kLightOffset);
}
