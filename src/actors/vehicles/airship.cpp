// The airships: weightless, pushed by a thrust that can be tilted, with a hatch underneath.
#include "actors/vehicles/airship.h"

#include "actors/vehicles/assembly.h"
#include "actors/vehicles/driving.h"
#include "actors/vehicles/gunnery.h"
#include "actors/vehicles/vehicle_smoke.h"
#include "actors/vehicles/vehicles.h"
#include "game/session/player_input.h"
#include "script/ai/ai.h"
#include "script/ai/aiming.h"
#include "world/hierarchy.h"
#include "world/physics.h"

#include <algorithm>

namespace {

// The fin is never drawn: it only carries the direction of the thrust.
enum AirshipPart { kFin = 1, kHatch };

constexpr float kDegree = kPi / 180;

void Propel(Player& airship, Project& body, Project& fin) {
    constexpr float kTurningForce = 0.4712388f;
    CopyAxes(fin, body);
    // Full Pitch turns the fin a quarter turn, so the thrust then points straight up or down; at 0
    // it points ahead.
    RotateProject(fin, fin.Right.R, airship.Pitch * (kPi / 2));
    // A sideways couple applied at the tail swings the ship round, and it works without any
    // forward speed.
    ApplyCouple(body, {0, 0, -body.Radius}, {airship.Side * kTurningForce, 0, 0});
    // The lower limit of 0 rules out reverse thrust, unlike the aeroplanes' -0.5.
    StepThrust(airship, 0);
    body.Drive = std::clamp(airship.Thrust, -1.0f, 1.0f);
    body.SteeringInput = std::clamp(body.SteeringInput, -1.0f, 1.0f);
    body.ForceSum += fin.Dof.R * (body.Traction * body.Drive);
}

// The counter runs a degree a tick: one press takes it to kOpen, the next on round to 0.
void SwingHatch(Player& airship, const Project& body, Project& hatch) {
    constexpr int kOpen = 120, kShutAgain = 2 * kOpen;
    uint16_t& counter = airship.RecoilLeft;
    // At kOpen the counter rests and the hatch stays open, until a press below moves it to 121 and
    // lets it run on.
    if (counter != kOpen) AdvanceRecoil(counter, kShutAgain);
    if (IsFiring(airship)) ++counter;
    CopyAxes(hatch, body);
    // Folds the counter into an angle: 30 gives 30 degrees, 120 the full 120, and 200 gives 240 -
    // 200 = 40 on the way back.
    RotateProject(hatch, hatch.Right.R, -std::min<int>(counter, kShutAgain - counter) * kDegree);
}

void ControlZeppelin(Player& airship) {
    Project& body = BodyOf(airship);
    Project& fin = PartOf(airship, kFin);
    ClearFlags(fin, ProjectFlag::Drawn);
    if (body.Flags.Has(ProjectFlag::Moving)) {
        Propel(airship, body, fin);
    } else {
        // A ship that is not Moving is held still, so forces gathered meanwhile cannot set it
        // drifting once it casts off.
        body.Velocity = body.ForceSum = body.AngularVelocity = body.TorqueSum = {};
    }
    SwingHatch(airship, body, PartOf(airship, kHatch));
    // Cleared after SwingHatch has read them, so that one press is not counted again in the next
    // tick.
    airship.Buttons = {};
}

constexpr VehiclePlan kAirship{
    .CameraOffset = {3, -22, 5},
    .HitPoints = 1000,
    .ArmourFactor = 1,
    .FireInterval = 5,
    .ResponseRate = 0.015f,
    .Control = ControlZeppelin,
    .Reborn = false,
    .Body = {.Mesh = "zeppe",
             .Drag = {0.1f, 0.1f, 0.1f},
             .Mass = 10000,
             .ImpulseFactor = 0.001f,
             .SteeringFactor = 0.9f,
             .GearRatios = {1},
             .Traction = kGravity * 1.25f,
             .ViewDistanceFactor = 2.5f,
             .HitPoints = 200,
             .Clear = ProjectFlag::HitsOthers,
             .Tick = ZeppelinDamageSmoke},
};

constexpr PartPlan kAirshipParts[] = {
    {.Mesh = "subrudd", .Offset = {0, 55, -225}, .Clear = kCollides | ProjectFlag::Drawn},
    {.Mesh = "zhatch", .Offset = {0, 38, -147}, .Clear = ProjectFlag::HitsOthers},
};

} // namespace

void CreateZeppelin(Player& vehicle, ActorType type, Vec3 start) {
    // Works on a copy, as the shared plan is constant and a ZeppelinP differs from it in the
    // body's mesh.
    VehiclePlan plan = kAirship;
    if (type == ActorType::ZeppelinP) plan.Body.Mesh = "zeppov";
    BeginVehicle(vehicle, type, plan, start).GravityFactor = 0;
    // No shadow is added, so these parts get the indices 1 and 2 that AirshipPart names.
    AddBoundParts(vehicle, kAirshipParts);
}

void ZeppelinDamageSmoke(Project& body) { EmitDamagePlumes(body, kLongHullPlumes); }

void SteerAIZeppelin(AI& ai) {
    Player& airship = *ai.Player;
    Project& body = BodyOf(airship);
    const bool moored = ai.Mode.Has(AIMode::Guard);
    // A guarding ship is moored by clearing Moving, which ControlZeppelin tests. One that may
    // leave again spends this tick on setting the flag, with no input, and steers from the next.
    if (moored || !body.Flags.Has(ProjectFlag::Moving)) {
        body.Velocity = body.ForceSum = {};
        moored ? ClearFlags(body, ProjectFlag::Moving) : SetFlags(body, ProjectFlag::Moving);
        return SetPlayerInput(airship, airship.Buttons, 0, 0, 0, 0);
    }

    const Aim aim = AimAtPoint(body, WorldPositionOf(body), ai.MoveTo);
    // Taking off half the turning rate eases the rudder before the heading is reached: an aim of
    // 0.3 at a rate of 0.4 leaves 0.1.
    const float side = aim.Turn - body.AngularVelocity.Y * 0.5f;
    // It slows down for turns and climbs.
    const float wantedDrive = 1 - std::fabs(side) * 0.4f - std::fabs(aim.Vertical) * 0.4f;
    // The throttle is all or nothing around the wanted drive. With side and climb both at 0.5 that
    // is 0.6, so a Drive of 0.7 is throttled back.
    SetPlayerInput(airship, airship.Buttons, aim.Vertical, 0, side, wantedDrive < body.Drive ? -1 : 1);
}
