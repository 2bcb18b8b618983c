// The two trains. The goods train drives like a car and tows its wagons; the scenery train is one rigid tree that
// only scripts move.
#include "actors/effects/smoke.h"
#include "actors/vehicles/assembly.h"
#include "actors/vehicles/driving.h"
#include "actors/vehicles/vehicle_sounds.h"
#include "actors/vehicles/vehicles.h"
#include "script/ai/ai_orders.h"
#include "script/machine/machine.h"
#include "world/events.h"
#include "world/hierarchy.h"
#include "world/landscape.h"
#include "world/physics.h"
#include "world/random_table.h"
#include "world/upcalls.h"

#include <algorithm>

namespace {

void ControlTrain(Player& train) {
    Project& locomotive = BodyOf(train);
    if (train.Type != ActorType::STrain) {
        locomotive.Drive = train.Forward;
        locomotive.SteeringFactor = SpeedSteeringFactor(locomotive, 0.1f, 0.02f);
        locomotive.SteeringInput = train.Side;
    } else if (!IsZero(locomotive.Velocity)) {
        locomotive.Drive = 1; // for the engine's sound
    }
    UpdateVehicleSounds(locomotive);
}

// Ramming does a train no harm, but it does not survive leaving its wheels.
bool TrainHit(Project& locomotive, Project* other, float amount, const Vec3*, const Vec3*) {
    constexpr float kDerailingImpact = 2, kDerailingDamage = 10000;
    float damage = amount;
    if (other && IsLandscape(*other)) {
        damage = amount > kDerailingImpact ? kDerailingDamage : 0;
    } else if (other) {
        damage = other->ContactDamage;
    }
    if (damage > 0) DamageVehicle(locomotive, nullptr, damage, nullptr, nullptr);
    return true;
}

constexpr VehiclePlan kTrain{
    .HitPoints = 100,
    .ArmourFactor = 1,
    .ResponseRate = 0.05f,
    .Control = ControlTrain,
    .Reborn = false,
    .Body = {.Mesh = "train",
             .Drag = {0.01f, 0.05f, 0.05f},
             .Mass = 100000,
             .SteeringFactor = 0.9f,
             .GearRatios = {1},
             .Traction = 2 * kGravity,
             .Set = ProjectFlag::Floats,
             .Hit = TrainHit},
};

// --- The goods train

constexpr WheelPlan TrainWheel(float drag) {
    return {.Mesh = "Car2Whe", .Drag = {drag, drag}, .Spring = 0.02f, .Damping = 2, .Clear = ProjectFlag::Drawn};
}

// `hook` is how far behind the middle of the car ahead the coupling is, `eye` how far in front of this one's.
Project& AddTowedCar(Player& train, const char* mesh, Project& ahead, float hook, float eye) {
    // From far behind, the tow joint's first step lines it up.
    constexpr float kStartDistance = 1000;
    const Project& locomotive = BodyOf(train);
    Project& car = AddPart(train, mesh);
    car.ViewDistanceFactor = 3;
    car.HitCallback = nullptr;
    SetDrags(car, {0.1f, 0.2f});
    ClearFlags(car, ProjectFlag::CanBeHit);
    SetProjectPosition(car, locomotive.Position.R - locomotive.Dof.R * kStartDistance);
    MallocBumper({.Body = &ahead,
                  .Wheel = &car,
                  .AttachmentOffset = {0, 0, -hook},
                  .WheelOffset = {0, 0, eye},
                  .Flags = BumperFlag::TowJoint});
    return car;
}

// A tick after the locomotive, which by then has been turned to face along its line.
void AddCargoWagon(Project& locomotive) {
    if (!locomotive.Owner) return;
    Player& train = *locomotive.Owner;
    Project* ahead = &AddTowedCar(train, "cwagon", locomotive, 63, 43);
    AddAxle(train, *ahead, TrainWheel(0.2f), {8, 6, 0});
    for (const float hook : {25.0f, 63.0f}) {
        Project& wagon = AddTowedCar(train, "gwagon", *ahead, hook, 82);
        wagon.ImpulseFactor = 0.0001f;
        for (const float z : {25.0f, -25.0f}) AddAxle(train, wagon, TrainWheel(0.2f), {4, 4, z});
        ahead = &wagon;
    }
}

void BuildGoodsTrain(Player& train, Project& locomotive) {
    constexpr int kDrawnWheel = 3;
    for (const float z : {50.0f, -50.0f, 0.0f}) AddAxle(train, locomotive, TrainWheel(0.05f), {8, 4, z});
    SetFlags(PartOf(train, kDrawnWheel), ProjectFlag::Drawn);
    AddTimedEvent(gPacketCounter, AddCargoWagon, locomotive);
}

// --- The scenery train

constexpr int kWagons = 9;
constexpr int kRiderMemoryTicks = 18;

// The bodies of the actors that have lately touched a wagon, of any train.
std::array<const Project*, 64> TrainRiders;
int TrainRiderClearCount = kRiderMemoryTicks;

bool AddRider(Project&, Project* other, float, const Vec3*, const Vec3*) {
    if (!other || !other->Owner || !IsBodyOf(*other->Owner, *other)) return false;
    if (std::ranges::find(TrainRiders, other) != TrainRiders.end()) return false;
    const auto slot = std::ranges::find(TrainRiders, nullptr);
    if (slot == TrainRiders.end()) return false;
    *slot = other;
    return true;
}

// The places that computer-driven riders are making for travel with the train.
void CarryRiders(Project& tender) {
    for (const Project* rider : TrainRiders) {
        if (rider) MoveAIRoute(*rider, tender.Mother->Velocity * 0.99f);
    }
    if (--TrainRiderClearCount > 0) return;
    TrainRiderClearCount = kRiderMemoryTicks;
    TrainRiders = {};
}

constexpr ProjectFlags kStowed = ProjectFlag::Moving | ProjectFlag::HitsOthers;

// Unlike other parts these keep whatever their scripts have given them.
Project& AddFitting(Player& train, Project& mother, const char* mesh, Vec3 offset, ProjectFlags clear) {
    Project& fitting = AddPart(train, mesh);
    ClearFlags(fitting, clear);
    SetProjectPosition(fitting, offset);
    AddChildToProject(mother, fitting);
    return fitting;
}

void TurnSideways(Project& fitting) { RotateProject(fitting, fitting.Up.R, kPi / 2); }

void LoadWagon(Player& train, Project& wagon, int number) {
    if (number == 0) {
        Project& artifact = AddFitting(train, wagon, "Artifact", {8, -14, 0}, kStowed);
        TurnSideways(artifact);
        SetFlags(artifact, ProjectFlag::IgnoresOwnKind);
    } else if (SyncRandom() % 2 != 0) {
        AddFitting(train, wagon, "cargo", {13, -12, 0}, kStowed);
    } else {
        AddFitting(train, wagon, "cargo", {13, -12, -50}, kStowed);
        AddFitting(train, wagon, "cargo", {-13, -12, 0}, kStowed);
    }
}

void FurnishWagon(Player& train, Project& wagon, int number) {
    // Cargo and doors need their "startup" also when the train is rebuilt with scripts switched off.
    const ScopedScriptsDisabled scriptsOn(false);
    LoadWagon(train, wagon, number);
    Project& door = AddFitting(train, wagon, "edoor", {-6.5f, -24.5f, 79.5f}, kStowed);
    TurnSideways(door);
    // The foremost door leads nowhere.
    if (number == 0) UnbindScript(door);
}

void BuildWagonChain(Player& train, Project& locomotive) {
    constexpr float kFirstWagonZ = -248, kWagonLength = 195;
    TrainRiders = {};
    AddFitting(train, locomotive, "cwagon", {0, 0, -115}, ProjectFlag::HitsOthers).TickCallback = CarryRiders;
    for (int number = 0; number < kWagons; ++number) {
        const bool last = number == kWagons - 1;
        const Vec3 offset{0, 9, kFirstWagonZ - kWagonLength * number};
        Project& wagon = AddFitting(train, locomotive, last ? "trainl" : "trainw", offset, ProjectFlag::HitsOthers);
        wagon.HitCallback = AddRider;
        FurnishWagon(train, wagon, number);
        if (last) break;
        for (const float side : {-19.0f, 19.0f}) {
            AddFitting(train, wagon, "trainfe", {side, -7, -100}, ProjectFlag::HitsOthers).ViewDistanceFactor = 4;
        }
    }
}

void StartLocomotive(Project& locomotive) {
    if (locomotive.Owner) StartEngineSoundOfPlayer(*locomotive.Owner);
}

void BuildSceneryTrain(Player& train, Project& locomotive) {
    ClearFlags(locomotive, kSimulated | ProjectFlag::HitsOthers);
    BuildWagonChain(train, locomotive);
    AddTimedEvent(gPacketCounter, StartLocomotive, locomotive);
}

} // namespace

void CreateTrain(Player& vehicle, ActorType type, Vec3 start) {
    constexpr Vec3 kSceneryTrainShift{200, 0, 0};
    const bool scenery = type == ActorType::STrain;
    Project& locomotive = BeginVehicle(vehicle, type, kTrain, scenery ? start + kSceneryTrainShift : start);
    scenery ? BuildSceneryTrain(vehicle, locomotive) : BuildGoodsTrain(vehicle, locomotive);
    AttachSmokeEmitter(locomotive, {.Interval = 10, .Offset = {0, -40, 45}, .Size = 6, .RandomExtra = 3});
}
