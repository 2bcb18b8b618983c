// Boats and ships: a hull that stands on the water on hidden floats, as a car stands on its wheels.
#include "actors/effects/smoke.h"
#include "actors/vehicles/assembly.h"
#include "actors/vehicles/driving.h"
#include "actors/vehicles/vehicle_smoke.h"
#include "actors/vehicles/vehicle_sounds.h"
#include "actors/vehicles/vehicles.h"
#include "actors/weapons/supplies.h"
#include "world/hierarchy.h"
#include "world/physics.h"
#include "world/random_table.h"

namespace {

// Counted after the hull and the six floats of AddLongHullFloats. The stern parts are listed in
// this order.
enum SubmarinePart { kPropeller = 7, kFin, kRudder };
// The hull, the hidden shadow and three floats come before it.
constexpr int kWoodBoatRudder = 5;

constexpr float kQuarterTurn = 1.5708f;

// The rates are per second. With a rise of 1.5, full throttle reaches full drive in two thirds of
// a second, while a released throttle loses only 0.1 a second, so a ship's drive takes ten seconds
// to fade from full ahead.
constexpr Throttle ShipThrottle(double risePerSecond, float mostReverse) {
    return {.Rise = PerTick(risePerSecond),
            .ForwardDecay = PerTick(0.1),
            .ReverseDecay = PerTick(risePerSecond),
            .MostReverse = mostReverse};
}

void Sail(const Player& ship, Project& hull, float steeringFactor = 0.005f,
          const Throttle& throttle = ShipThrottle(1.5, -0.25f)) {
    // Overwrites, in each tick of sailing, the factor that the plan gave the hull.
    hull.SteeringFactor = steeringFactor;
    hull.SteeringInput = ship.Side;
    StepDrive(hull, ship.Forward, throttle);
}

void ControlCarrier(Player& ship) {
    Project& hull = BodyOf(ship);
    Sail(ship, hull);
    // It has to lose its way astern before it can go ahead.
    if (ship.Forward > 0 && ForwardSpeed(hull) < 0) hull.Drive = 0;
    BurnFuel(ship, hull);
}

void ControlBattleship(Player& ship) {
    Project& hull = BodyOf(ship);
    const float damage = BurnVehicleHitPoints(ship, hull);
    // CutDrive drops the drive at once, without the slow decay that Sail gives a released
    // throttle, and centres the steering.
    EnginePulls(ship, damage) ? Sail(ship, hull) : CutDrive(hull);
}

void ControlSubmarine(Player& ship) {
    constexpr float kRudderGain = 300;
    Project& hull = BodyOf(ship);
    Sail(ship, hull, 0.003f, ShipThrottle(1, -0.5f));

    Project& propeller = PartOf(ship, kPropeller);
    // The drive itself is the angle for this tick, so the propeller turns faster with more drive
    // and backwards in reverse.
    RotateProject(propeller, propeller.Dof.R, hull.Drive);
    Project& rudder = PartOf(ship, kRudder);
    // Starting from the hull's axes in each tick keeps the deflection from adding up. The quarter
    // turn repeats the Roll of the part's plan and brings Right.R onto the hull's vertical, so the
    // last rotation swings the blade sideways: at full steering by 1 * 0.003 * 300 = 0.9 radians.
    CopyAxes(rudder, hull);
    RotateProject(rudder, rudder.Dof.R, kQuarterTurn);
    RotateProject(rudder, rudder.Right.R, hull.SteeringInput * hull.SteeringFactor * kRudderGain);
}

void ControlTorpBoat(Player& boat) {
    Project& hull = BodyOf(boat);
    const float damage = BurnVehicleHitPoints(boat, hull);
    if (IsWreck(boat) || IsParked(boat)) return;

    BurnFuel(boat, hull);
    EnginePulls(boat, damage) ? Sail(boat, hull) : CutDrive(hull);
    UpdateVehicleSounds(hull);
}

void ControlWoodBoat(Player& boat) {
    Project& hull = BodyOf(boat);
    const float damage = BurnVehicleHitPoints(boat, hull);
    // Being parked does not end the routine here, unlike in ControlTorpBoat.
    if (IsWreck(boat)) return;

    Project& rudder = PartOf(boat, kWoodBoatRudder);
    // The axes are taken afresh from the hull, so that the turn does not pile up. Sail comes
    // later, so the rudder shows the steering of the tick before.
    CopyAxes(rudder, hull);
    RotateProject(rudder, rudder.Up.R, -(hull.SteeringFactor * hull.SteeringInput));
    BurnFuel(boat, hull);
    if (EnginePulls(boat, damage)) {
        // The steering factor stays at 0.01 up to a speed of about 2.9 and falls beyond it. A rise
        // of 2.5 a second gives full drive in 0.4 seconds.
        Sail(boat, hull, SpeedSteeringFactor(hull, 0.05f, 0.01f), ShipThrottle(2.5, -0.25f));
    } else {
        CutDrive(hull);
    }
    UpdateVehicleSounds(hull);
}

void BobFloat(Project& buoy) {
    // On average one tick in a hundred pushes the float with 0.75 upwards, as y grows downwards.
    // Each float draws for itself, so the boat rocks instead of rising as a whole.
    if (SyncRandom() % 100 == 0) buoy.ForceSum.Y -= 0.75f;
}

void CarrierHullSmoke(Project& hull) {
    constexpr Plume kPlumes[] = {{{0, -15, -300}, 127.4f, 20}, {{0, -15, 300}, 109.2f, 15}, {{0, -15, -75}, 91, 15}};
    EmitDamagePlumes(hull, kPlumes);
}

void BattleshipSmoke(Project& hull) { EmitDamagePlumes(hull, kLongHullPlumes); }

void TorpBoatSmoke(Project& hull) { EmitDamageSmoke(hull, {{0, -25, -75}, 72.8f, 10}); }

void WoodBoatSmoke(Project& hull) {
    EmitVehicleDamageSmoke(hull, {0, -14, -15});
    SmokeEmitterTick(hull);
}

// The drag across is more than three times the drag along, which keeps a turning hull from sliding
// far sideways.
constexpr Drags kHullDrag{0.0075f, 0.025f, 0.015f};
constexpr float kHullImpulseFactor = 0.001f;
constexpr float kHullSteeringFactor = 0.9f;
constexpr ContactFlags kDrivenHull = Contact::Driven | Contact::SteeredBySpeed;

constexpr VehiclePlan kCarrier{
    .HitPoints = 100,
    .ArmourFactor = 1,
    .FireInterval = 5,
    .ResponseRate = 0.015f,
    .Control = ControlCarrier,
    .Reborn = false,
    .Body = {.Mesh = "hf",
             .Drag = kHullDrag,
             .Mass = 10000,
             .ImpulseFactor = kHullImpulseFactor,
             .SteeringFactor = kHullSteeringFactor,
             .GearRatios = {1},
             .Traction = kGravity * 0.5f,
             .ContactKind = kDrivenHull,
             .ViewDistanceFactor = 1,
             .HitPoints = 200,
             .Set = ProjectFlag::Floats,
             .Clear = ProjectFlag::HitsOthers,
             .Tick = CarrierHullSmoke},
};

// The hull comes in as a copy, and its impulse and steering factors are overwritten here, so
// values a caller gave for them would be lost.
constexpr VehiclePlan Warship(Vec3 cameraOffset, void (*control)(Player&), BodyPlan hull) {
    hull.ImpulseFactor = kHullImpulseFactor;
    hull.SteeringFactor = kHullSteeringFactor;
    return {.CameraOffset = cameraOffset,
            .HitPoints = 300,
            .ArmourFactor = 1,
            .FireInterval = 5,
            .ResponseRate = 0.015f,
            .Control = control,
            .NeverSuspended = true,
            .Body = hull};
}

// The hull itself neither floats nor is driven: Floats is not set and ContactKind keeps its plain
// default. The floats added by AddLongHullFloats do both.
constexpr VehiclePlan kBattleship = Warship({3, -22, 5}, ControlBattleship,
                                            {.Mesh = "bship",
                                             .Drag = kHullDrag,
                                             .Mass = 10000,
                                             .GearRatios = {1},
                                             .Traction = kGravity * 0.15f,
                                             .ViewDistanceFactor = 1,
                                             .HitPoints = 200,
                                             .Clear = ProjectFlag::HitsOthers,
                                             .Tick = BattleshipSmoke});

constexpr VehiclePlan kSubmarine = Warship({3, -22, 5}, ControlSubmarine,
                                           {.Mesh = "submari",
                                            .Drag = {0.001f, 0.005f, 0.015f},
                                            .Mass = 10000,
                                            .GearRatios = {5},
                                            .Traction = kGravity * 0.01f,
                                            .ViewDistanceFactor = 2.5f,
                                            .HitPoints = 200});

constexpr VehiclePlan kTorpBoat = Warship({3, -35, 30}, ControlTorpBoat,
                                          {.Mesh = "torpb",
                                           .Drag = kHullDrag,
                                           .Mass = 5000,
                                           .GearRatios = {1},
                                           .Traction = kGravity,
                                           .ContactKind = kDrivenHull,
                                           .ViewDistanceFactor = 4,
                                           .Tick = TorpBoatSmoke});

constexpr VehiclePlan kWoodBoat{
    .CameraOffset = {7, -13, -19},
    .HitPoints = 200,
    .ArmourFactor = 0.5f,
    .FireInterval = 5,
    .ResponseRate = 0.015f,
    .Control = ControlWoodBoat,
    .Reborn = false,
    .Body = {.Mesh = "wBoat",
             .Drag = kHullDrag,
             .Mass = 100,
             .ImpulseFactor = kHullImpulseFactor,
             .SteeringFactor = 0.2f,
             .GearRatios = {1},
             .Traction = kGravity * 0.4f,
             .ContactKind = kDrivenHull,
             .ViewDistanceFactor = 1,
             .Set = ProjectFlag::Floats},
};

// ContactKind is left at its default, driven and steered by speed, so a float passes on the drive
// as a wheel does. Only its drawing is switched off, not its part in the physics.
constexpr WheelPlan Float(float spring, float damping, BumperFlags joint, float drag = 0.1f) {
    return {.Mesh = "RCWheel",
            .Drag = {drag, drag, 0.015f},
            .Spring = spring,
            .Damping = damping,
            .Joint = joint,
            .Set = ProjectFlag::Floats,
            .Clear = ProjectFlag::Drawn};
}

constexpr WheelPlan kWarshipFloat = Float(0.01f, 1, BumperFlag::Steers);

// Three pairs make six parts, and SubmarinePart counts on that number.
void AddLongHullFloats(Player& ship, const WheelPlan& plan) {
    for (const Vec3 offset : {Vec3{40, 30, 200}, Vec3{45, 30, -200}, Vec3{75, 30, 0}}) {
        AddAxle(ship, BodyOf(ship), plan, offset);
    }
}

// A hidden second hull, which only takes part in collisions.
void AddInnerHull(Player& ship, const char* mesh, Vec3 offset, ProjectFlags clear = {}) {
    // Drawn is cleared whatever else the caller asks for.
    Project& inner = AddBoundPart(ship, {.Mesh = mesh, .Offset = offset, .Clear = clear | ProjectFlag::Drawn});
    SetDrags(inner, kHullDrag);
    inner.SteeringFactor = kHullSteeringFactor;
    inner.ImpulseFactor = kHullImpulseFactor;
    inner.GearRatios[0] = 1;
}

// Takes the part appended last, so the place of the call among the others matters, and the ship
// must already have a part.
void KeepLastPartInHand(Player& ship) { ship.Hand = ship.pProjects[ship.nProjects - 1]; }

} // namespace

void CreateACCarrier(Player& vehicle, ActorType type, Vec3 start) {
    Project& hull = BeginVehicle(vehicle, type, kCarrier, start);
    AddInnerHull(vehicle, "hfb", {0, 5, 0});
    // One front float with a spring of 0.016 faces two rear ones of 0.008, so both ends are
    // equally stiff in sum.
    AddWheel(vehicle, hull, Float(0.016f, 0.1f, kSteeredWheel), {0, 30, 600});
    AddAxle(vehicle, hull, Float(0.008f, 0.1f, BumperFlag::Spins), {80, 30, -600});
    KeepLastPartInHand(vehicle);
}

void CreateBattleship(Player& vehicle, ActorType type, Vec3 start) {
    // Works on a copy, since the plan is constant and the two types differ only in the mesh.
    VehiclePlan plan = kBattleship;
    if (type == ActorType::BattleshipA) plan.Body.Mesh = "aship";
    BeginVehicle(vehicle, type, plan, start);
    AddLongHullFloats(vehicle, kWarshipFloat);
}

void CreateSubmarine(Player& vehicle, ActorType type, Vec3 start) {
    constexpr PartPlan kStern[] = {
        {.Mesh = "subprop", .Offset = {0, 69, -295}, .Clear = kCollides},
        {.Mesh = "subrudd", .Offset = {0, 55, -225}, .Clear = kCollides},
        {.Mesh = "subrudd", .Offset = {0, 55, -225}, .Roll = kQuarterTurn, .Clear = kCollides},
    };
    BeginVehicle(vehicle, type, kSubmarine, start);
    AddLongHullFloats(vehicle, Float(0.01f, 1, BumperFlag::Steers, 0.005f));
    // Called before the stern is added, so Hand is the sixth float and not the rudder.
    KeepLastPartInHand(vehicle);
    AddBoundParts(vehicle, kStern);
}

void CreateTorpBoat(Player& vehicle, ActorType type, Vec3 start) {
    // Two points deep under the keel, with which it runs aground.
    constexpr PartPlan kKeel[] = {{"gunshot", {0, 30, -70}}, {"gunshot", {0, 30, 70}}};
    Project& hull = BeginVehicle(vehicle, type, kTorpBoat, start);
    AddAxle(vehicle, hull, kWarshipFloat, {15, 5, 70});
    // The rear pair is added one by one because its sides differ: the left float steers and the
    // right one only spins, while AddAxle gives both sides the same plan.
    AddWheel(vehicle, hull, kWarshipFloat, {-15, 5, -70});
    AddWheel(vehicle, hull, Float(0.01f, 1, BumperFlag::Spins), {15, 5, -70});
    AddAxle(vehicle, hull, kWarshipFloat, {20, 5, 0});
    AddBoundParts(vehicle, kKeel);
}

void CreateWoodBoat(Player& vehicle, ActorType type, Vec3 start) {
    Project& hull = BeginVehicle(vehicle, type, kWoodBoat, start);
    // Not drawn, but it still takes part number 1, on which kWoodBoatRudder relies.
    ClearFlags(AddShadow(vehicle, "RCBodSH"), ProjectFlag::Drawn);
    AddWheel(vehicle, hull, Float(0.04f, 0.5f, kSteeredWheel), {0, 5, 18}).TickCallback = BobFloat;
    for (const float side : {-10.0f, 10.0f}) {
        // Two springs of 0.02 match the single front one of 0.04.
        AddWheel(vehicle, hull, Float(0.02f, 0.5f, BumperFlag::Spins), {side, 5, -18}).TickCallback = BobFloat;
    }
    // Has to come before the inner hull to be part 5.
    AddBoundPart(vehicle, {.Mesh = "wBoatR", .Offset = {0, 0, -44}, .Clear = kCollides});
    AddInnerHull(vehicle, "wboatb", {0, 8, 0}, ProjectFlag::CanBeHit);
    AttachSmokeEmitter(hull, {.Interval = 10, .Offset = {2, -48, -10}, .Size = 3, .Alpha = 0.75f, .RandomExtra = 3});
    // Replaces whatever callback the hull has by now. The emitter keeps working because
    // WoodBoatSmoke calls SmokeEmitterTick itself.
    hull.TickCallback = WoodBoatSmoke;
}
