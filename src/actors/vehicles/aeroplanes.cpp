// The two aeroplanes. On the ground they roll like a car; their control routine adds thrust, lift and banking. The
// turning that the controls ask for is done by the airflow, in ApplyDrag.
#include "actors/effects/effect.h"
#include "actors/vehicles/assembly.h"
#include "actors/vehicles/driving.h"
#include "actors/vehicles/gunnery.h"
#include "actors/vehicles/vehicle_smoke.h"
#include "actors/vehicles/vehicle_sounds.h"
#include "actors/vehicles/vehicles.h"
#include "actors/weapons/projectiles.h"
#include "actors/weapons/supplies.h"
#include "world/hierarchy.h"
#include "world/physics.h"
#include "world/upcalls.h"

#include <algorithm>

namespace {

// The propellers follow the body and the shadow, and the control surfaces follow them in this order.
constexpr int kFirstPropeller = 2;
// Counted from behind the propellers: the biplane's rudder is part 2 + 1 + 0 = 3 and its elevator
// part 6, the bomber's are 4 and 7.
enum Surface { kRudder, kLeftAileron, kRightAileron, kElevator };

// What sets one aeroplane apart in the air. The spans refer to arrays stored elsewhere, so those
// have to live as long as the plan.
struct Flight {
    std::span<const float> PropellerRates; // radians a second at full drive
    float Dihedral;                        // by which the ailerons are rolled
    float LiftFactor;
    float ThrustDecay; // a tick, with the engine off
    float BurningTurn; // the way it rolls when it burns
    Vec3 Muzzle;
    std::span<const Vec3> BombRacks; // all drop together
};

constexpr float kBiplaneDihedral = 0.1309f;
constexpr float kBiplanePropellerRates[] = {40};
constexpr Vec3 kBiplaneBombRacks[] = {{0, 10, 0}};
constexpr Flight kBiplaneFlight{.PropellerRates = kBiplanePropellerRates,
                                .Dihedral = kBiplaneDihedral,
                                .LiftFactor = 4.5f,
                                .ThrustDecay = PerTick(0.1),
                                .BurningTurn = -1,
                                .Muzzle = {0, -14.25f, 12},
                                .BombRacks = kBiplaneBombRacks};

constexpr float kBomberPropellerRates[] = {40, 44};
constexpr Vec3 kBomberBombRacks[] = {{40, 10, 0}, {-40, 10, 0}};
constexpr Flight kBomberFlight{.PropellerRates = kBomberPropellerRates,
                               .Dihedral = 0,
                               .LiftFactor = 3,
                               .ThrustDecay = PerTick(0.25),
                               .BurningTurn = 1,
                               .Muzzle = {0, -9, 38},
                               .BombRacks = kBomberBombRacks};

void DeflectSurfaces(const Player& plane, const Project& body, const Flight& flight) {
    constexpr float kFullDeflection = PerTick(20);
    // Starts from the body's axes on each call, so deflections do not add up from tick to tick.
    // The dihedral roll comes before the tilt, which then hinges the aileron about its own rolled
    // Right axis.
    const auto aligned = [&](Surface which, float roll = 0) -> Project& {
        Project& surface = PartOf(plane, kFirstPropeller + static_cast<int>(flight.PropellerRates.size()) + which);
        CopyAxes(surface, body);
        if (roll != 0) RotateProject(surface, surface.Dof.R, roll);
        return surface;
    };
    const auto tilt = [](Project& surface, float input) {
        RotateProject(surface, surface.Right.R, input * kFullDeflection);
    };
    RotateProject(aligned(kRudder), body.Up.R, -plane.Side * kFullDeflection);
    // The ailerons get opposite inputs, one up and one down, which is what rolls the aeroplane.
    tilt(aligned(kLeftAileron, -flight.Dihedral), plane.Turn);
    tilt(aligned(kRightAileron, flight.Dihedral), -plane.Turn);
    tilt(aligned(kElevator), -plane.Pitch);
}

// The outer wing of a yawing aeroplane is the faster one, and lifts more.
void BankIntoTurn(Project& body) {
    // The sign follows the yaw, so the couple rolls the other way in an opposite turn. It vanishes
    // when the aeroplane stands or flies straight.
    const float lift = ForwardSpeed(body) * Dot(body.Up.R, body.AngularVelocity) * PerTick(0.5);
    ApplyCouple(body, {-body.Radius, 0, 0}, {0, lift, 0});
}

// Grows with the angle of attack up to the stall, and is gone soon after.
float LiftCoefficient(float attack) {
    constexpr float kStallBegins = 0.3f, kFullStall = 0.4f;
    const float size = std::fabs(attack);
    if (size < kStallBegins) return attack;
    if (size >= kFullStall) return 0;
    // Falls three times as steeply as it rose, which brings it to 0 just at kFullStall: an attack
    // of 0.2 gives 0.2, 0.35 gives 0.3 - 0.05 * 3 = 0.15, and 0.4 gives 0. Negative angles mirror
    // this.
    return std::copysign(kStallBegins - (size - kStallBegins) * 3, attack);
}

void ApplyLift(Project& body, const Flight& flight) {
    constexpr float kWingIncidence = 0.05f;
    const float speed = Length(body.Velocity);
    // The attack is a share of the speed, so a standing aeroplane would divide by zero.
    if (speed == 0) return;
    // Movement along Up.R raises the attack and the force below acts against Up.R, so lift resists
    // sinking. The incidence gives some lift even when the nose points exactly along the flight
    // path.
    const float attack = Dot(body.Up.R, body.Velocity) / speed + kWingIncidence;
    const float airspeed = ForwardSpeed(body);
    // The square of the airspeed with its sign kept, so lift turns over when the aeroplane moves
    // backwards.
    const float lift =
        LiftCoefficient(attack) * airspeed * std::fabs(airspeed) * body.DragAlong * flight.LiftFactor / body.Traction;
    ApplyForce(body, {}, body.Up.R * -lift);
}

void SteerOnGround(const Player& plane, Project& body) {
    constexpr float kMostSteering = 0.01f;
    const float speedSq = LengthSq(body.Velocity);
    // Steering weakens with the square of the speed. The cap holds up to a squared speed of 2; at
    // 4 the factor is down to 0.005. A standing aeroplane takes the cap, as there is nothing to
    // divide by.
    body.SteeringFactor = speedSq > 0 ? std::min(0.02f / speedSq, kMostSteering) : kMostSteering;
    body.SteeringInput = std::clamp(plane.Side, -1.0f, 1.0f);
}

void UpdateThrust(Player& plane, const Flight& flight, float damage) {
    constexpr float kStartingThrust = 0.25f, kMostReverse = -0.5f, kStandstill = 0.005f;
    // Three cases: a pulling engine follows the throttle, a starting one holds a fixed thrust, and
    // otherwise what thrust is left runs down towards 0 from either side.
    if (EnginePulls(plane, damage)) {
        StepThrust(plane, kMostReverse);
    } else if (plane.SoundFlags.Has(VehicleSoundFlag::EngineStarting)) {
        plane.Thrust = kStartingThrust;
    } else if (plane.Thrust != 0) {
        plane.Thrust -= std::copysign(flight.ThrustDecay, plane.Thrust);
        // A fixed step would seldom land on exactly 0 and could swing about it, so a small
        // remainder is cut off.
        if (std::fabs(plane.Thrust) < kStandstill) plane.Thrust = 0;
    }
    // Comes last and replaces the pilot's Turn, so a burning aeroplane rolls whatever the stick
    // says.
    if (damage >= kBurningDamage) plane.Turn = flight.BurningTurn;
}

void RunPropellers(const Player& plane, Project& body, const Flight& flight) {
    // The airflow turns the propeller a little by itself.
    const float load = (body.Drive - 0.01f * ForwardSpeed(body)) * kGravity;
    // Drive on the right is still the last tick's value: a turning propeller loads the engine and
    // forward speed relieves it. With Thrust and Drive both at 0, a gliding aeroplane gets 0.01 *
    // speed * kGravity.
    body.Drive = std::clamp(plane.Thrust - load, -1.0f, 1.0f);
    int part = kFirstPropeller;
    for (const float rate : flight.PropellerRates) {
        Project& propeller = PartOf(plane, part++);
        // The roll builds up over the ticks, as propellers are not realigned like the surfaces.
        // The blades turn the same way in reverse; the force below does keep the sign of Drive.
        RotateProject(propeller, propeller.Dof.R, std::fabs(body.Drive) * rate * PerTick(1));
    }
    body.ForceSum += body.Dof.R * (body.Traction * body.Drive);
}

void DropBombs(Player& plane, const Flight& flight) {
    constexpr int kReloadTicks = 36;
    // Asks for the whole load before anything drops, one round for the biplane and two for the
    // bomber, so that the loop below need not stop halfway.
    if (LacksHeavyAmmo(plane, static_cast<int>(flight.BombRacks.size()))) return;
    // The gap must exceed the reload time: after a drop in tick 100 the next can come in tick 137.
    if (gPacketCounter - plane.LastShot <= kReloadTicks || DamageRatio(plane) > kBurningDamage) return;
    plane.LastShot = gPacketCounter;
    for (const Vec3 rack : flight.BombRacks) {
        DropBomb(plane, rack);
        SpendRounds(plane.HeavyAmmo);
    }
}

void Fly(Player& plane, const Flight& flight) {
    Project& body = BodyOf(plane);
    // Stands before the test for a parked aeroplane, so damage goes on burning there too. An
    // invulnerable body skips the burning and counts as undamaged for the thrust as well.
    const float damage = body.Flags.Has(ProjectFlag::Invulnerable) ? 0 : BurnVehicleHitPoints(plane, body);
    if (IsWreck(plane) || IsParked(plane)) return;

    DeflectSurfaces(plane, body, flight);
    BankIntoTurn(body);
    ApplyLift(body, flight);
    SteerOnGround(plane, body);
    BurnFuel(plane, body);
    UpdateVehicleSounds(body);
    // Thrust has to be settled before RunPropellers turns it into Drive and force, or the force
    // would lag a tick behind.
    UpdateThrust(plane, flight, damage);
    RunPropellers(plane, body, flight);
    if (IsFiring(plane) && !LacksBullets(plane, 1)) {
        FireGunShot(plane, body, body, flight.Muzzle);
        SpendRounds(plane.Bullets);
    }
    if (plane.Buttons.Has(Button::Jump)) DropBombs(plane, flight);
}

void ControlPlane(Player& plane) { Fly(plane, kBiplaneFlight); }
void ControlPlane2(Player& plane) { Fly(plane, kBomberFlight); }

void PlaneDamageSmoke(Project& body) {
    EmitVehicleDamageSmoke(body, {0, 0, -10});
    EmitMotionSmoke(body, {-5, -3, -14});
}

void Plane2DamageSmoke(Project& body) {
    EmitVehicleDamageSmoke(body, {-19, -3, -10});
    // The plume on one side is emitted at any effects setting, its twin depends on the setting.
    if (HasEffects(kLowEffects)) EmitVehicleDamageSmoke(body, {19, -3, -10});
}

// What CreateAeroplane needs beyond the values that both aeroplanes share. MainAxle is the right
// wheel's place; the left one is its mirror image.
struct AeroplanePlan {
    void (*Control)(Player& plane);
    Vec3 CameraOffset;
    const char* Body;
    TickFunc Smoke;
    const char* Shadow;
    std::span<const PartPlan> Parts;
    const char* Wheel;
    Vec3 TailWheel;
    Vec3 MainAxle;
};

// The order is fixed by kFirstPropeller and Surface: propeller, rudder, left and right aileron,
// elevator. The aileron rolls carry the same signs as in DeflectSurfaces, so the parts do not jump
// in the first tick of control.
constexpr PartPlan kBiplaneParts[] = {
    {"Se5Prop", {0, -4, 19.5f}},
    {"Se5BFla", {0, -6, -41.5f}},
    {.Mesh = "Se5LFlp", .Offset = {-21, -13.25f, 1}, .Roll = -kBiplaneDihedral},
    {.Mesh = "Se5RFlp", .Offset = {21, -13.25f, 1}, .Roll = kBiplaneDihedral},
    {"Se5Flps", {0, -3.75f, -41.5f}},
};

constexpr AeroplanePlan kBiplane{
    .Control = ControlPlane,
    .CameraOffset = {0, -11, 22},
    .Body = "kropp",
    .Smoke = PlaneDamageSmoke,
    .Shadow = "PlaneSh",
    .Parts = kBiplaneParts,
    .Wheel = "Se5Whee",
    .TailWheel = {0, 0, -40},
    .MainAxle = {7, 10.5f, 5.5f},
};

// Two propellers come first, matching the two rates. The second starts a radian ahead, so the pair
// does not turn in step.
constexpr PartPlan kBomberParts[] = {
    {"AirProp", {-21, -4, -5}},       {.Mesh = "AirProp", .Offset = {21, -4, -5}, .Roll = 1},
    {"AirRbak", {0, -6.5f, -65.75f}}, {"AirRfL", {-63, -14.75f, 2}},
    {"AirRfR", {63, -14.75f, 2}},     {"AirRhB", {0, -9.25f, -68}},
};

constexpr AeroplanePlan kBomber{
    .Control = ControlPlane2,
    .CameraOffset = {0, -14, 32},
    .Body = "AirPlan",
    .Smoke = Plane2DamageSmoke,
    .Shadow = "Plane2Sh",
    .Parts = kBomberParts,
    .Wheel = "AirWfl",
    .TailWheel = {0, 0, -63},
    .MainAxle = {18.5f, 16, 8},
};

constexpr WheelPlan LandingWheel(const char* mesh, float spring) {
    return {.Mesh = mesh,
            .Drag = {0.0024f, 0.0024f, 0.0024f},
            .Spring = spring,
            .Damping = 1,
            .ContactKind = Contact::SteeredBySpeed | Contact::Rolls};
}

// Builds the parts in the order that the control routine counts on: body 0, shadow 1, propellers
// and surfaces from 2, wheels at the end. A part added before the surfaces would shift their
// indices.
void CreateAeroplane(Player& plane, ActorType type, const AeroplanePlan& plan, Vec3 start) {
    const VehiclePlan vehicle{.CameraOffset = plan.CameraOffset,
                              .HitPoints = 80,
                              .ArmourFactor = 0.25f,
                              .FireInterval = 5,
                              .ResponseRate = 0.05f,
                              .Control = plan.Control,
                              .Body = {.Mesh = plan.Body,
                                       .Drag = {0.0003f, 0.0024f, 0.0024f},
                                       .Mass = 100,
                                       .SteeringFactor = 0.01f,
                                       .Traction = kGravity * 0.55f,
                                       .Tick = plan.Smoke}};
    Project& body = BeginVehicle(plane, type, vehicle, start);
    AddShadow(plane, plan.Shadow);
    AddBoundParts(plane, plan.Parts);
    // The tail wheel carries weight through its bumper but is not drawn; its spring is softer than
    // that of the main wheels.
    ClearFlags(AddWheel(plane, body, LandingWheel(plan.Wheel, 0.04f), plan.TailWheel), ProjectFlag::Drawn);
    AddAxle(plane, body, LandingWheel(plan.Wheel, 0.15f), plan.MainAxle);
}

} // namespace

void CreatePlane(Player& vehicle, ActorType type, Vec3 start) { CreateAeroplane(vehicle, type, kBiplane, start); }
void CreatePlane2(Player& vehicle, ActorType type, Vec3 start) { CreateAeroplane(vehicle, type, kBomber, start); }
