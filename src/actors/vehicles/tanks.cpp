// The three tanks: a body on two sprung tracks, a turret, and a cannon or a flame thrower.
#include "actors/effects/tracks.h"
#include "actors/vehicles/assembly.h"
#include "actors/vehicles/driving.h"
#include "actors/vehicles/gunnery.h"
#include "actors/vehicles/vehicle_smoke.h"
#include "actors/vehicles/vehicle_sounds.h"
#include "actors/vehicles/vehicles.h"
#include "actors/weapons/projectiles.h"
#include "actors/weapons/supplies.h"
#include "world/hierarchy.h"
#include "world/object_database.h"
#include "world/physics.h"
#include "world/upcalls.h"

#include <algorithm>

namespace {

// Where a barrel recoils, kBarrel is a hidden pivot and the barrel that is drawn comes after it.
enum TankPart { kShadow = 1, kLeftTrack, kRightTrack, kTurret, kBarrel };

// Decides in FireTankWeapon both what is fired and which supply pays for it.
enum class TankWeapon { Cannon, FlameThrower };

// What sets one tank's control apart from another's. The Control functions build it afresh for
// each call, and it is passed down by reference for that tick only.
struct TankGear {
    TankWeapon Weapon;
    float MuzzleDistance;
    // The sign turns the scrolling round for a level: with {1, -1} the same speed raises V on the
    // first level and lowers it on the second. The array's size also sets how many levels
    // ScrollTrack visits.
    std::array<float, 2> ScrollDirections; // of the track texture, on the two nearest detail levels
};

constexpr Throttle kThrottle{
    .Rise = PerTick(1), .ForwardDecay = PerTick(0.25), .ReverseDecay = PerTick(0.25), .MostReverse = -0.5f};

// Without ammunition it returns before the recoil is set, so an empty weapon does not kick.
void FireTankWeapon(Player& tank, Project& body, const TankGear& gear) {
    // The last part is the barrel that is drawn: part 5 on a tank without recoil, part 6 where a
    // second barrel hangs on the pivot. A part added after the barrel would become the muzzle
    // instead.
    Project& barrel = PartOf(tank, tank.nProjects - 1);
    const Vec3 muzzle{0, 0, gear.MuzzleDistance};
    if (gear.Weapon == TankWeapon::FlameThrower) {
        if (LacksFuelAmmo(tank, 1)) return;
        FireFlame(tank, barrel, muzzle);
        SpendRounds(tank.FuelAmmo);
    } else {
        if (LacksHeavyAmmo(tank, 1)) return;
        FireShell(tank, body, barrel, muzzle, kCannonSound, kShellGravityFactor);
        SpendRounds(tank.HeavyAmmo);
    }
    // Starts a new recoil, which AdvanceRecoil carries on in later ticks and PlaceBarrel reads.
    tank.RecoilLeft = 1;
}

// Coordinates that have run past `limit` are brought back, before they lose their precision.
void ScrollTrack(Project& track, const TankGear& gear, float speed, float limit) {
    // Requested on the first call and then shared by all tracks.
    static const TextureHandle links = RequestTexture("larvband.tga", false);
    if (!track.Large()) return;
    for (size_t level = 0; level < gear.ScrollDirections.size(); ++level) {
        for (Face* face : track.Details[level]->Faces) {
            // Only the faces with this texture move; the rest of the mesh keeps its coordinates.
            if (face->Texture != links) continue;
            // With a Drive of 1 and no steering, speed is 0.4, so a corner that starts at 0 passes
            // a limit of 5 on the 13th tick.
            for (TexCoord& corner : face->TexCoord) corner.V += speed * gear.ScrollDirections[level];
            if (std::ranges::any_of(face->TexCoord, [&](TexCoord corner) { return std::fabs(corner.V) > limit; })) {
                NormalizeTexCoords(*face);
            }
        }
    }
}

// One tick of a tank. Damage comes first, since it also applies to wrecks and parked tanks and its
// result decides whether the engine pulls. The tracks come last, since they scroll by the drive
// worked out in this tick.
void ControlTracked(Player& tank, const TankGear& gear) {
    constexpr float kTurretRate = 0.3f, kLowestElevation = -0.1f;
    Project& body = BodyOf(tank);
    const float damage = BurnVehicleHitPoints(tank, body);
    if (IsWreck(tank) || IsParked(tank)) return;

    AimTurret(tank, PartOf(tank, kTurret), PartOf(tank, kBarrel), kTurretRate, kLowestElevation);
    if (EnginePulls(tank, damage)) {
        body.SteeringInput = tank.Side;
        StepDrive(body, tank.Forward, kThrottle);
    } else {
        CutDrive(body);
    }
    // The turn is taken from the left track and added to the right. Drive 1 with steering 1 gives
    // 0.3 and 0.5; Drive 0 with steering 1 gives -0.1 and 0.1, so the tracks run against each
    // other.
    const float trackSpeed = body.Drive * 0.4f, trackTurn = body.SteeringInput * 0.1f;

    // Advanced before firing, so that a shot in this tick keeps its full recoil of 1 until the
    // next.
    AdvanceRecoil(tank.RecoilLeft, tank.FireInterval);
    if (IsFiring(tank)) FireTankWeapon(tank, body, gear);
    UpdateVehicleSounds(body);
    BurnFuel(tank, body);
    ScrollTrack(PartOf(tank, kLeftTrack), gear, trackSpeed - trackTurn, 5);
    ScrollTrack(PartOf(tank, kRightTrack), gear, trackSpeed + trackTurn, 30);
}

// VehiclePlan takes a plain function of the player, which cannot carry a TankGear, so each tank
// has its own small wrapper.
void ControlTank(Player& tank) { ControlTracked(tank, {TankWeapon::Cannon, 20, {-1, -1}}); }
void ControlTank2(Player& tank) { ControlTracked(tank, {TankWeapon::Cannon, 45, {1, -1}}); }
void ControlTank3(Player& tank) { ControlTracked(tank, {TankWeapon::FlameThrower, 13, {1, 1}}); }

// The empty offset is the pivot's own place: the drawn barrel is added with the same Offset as its
// mother, so the two coincide at rest.
void PlaceBarrel(const Player& tank, Project& barrel, float depth) {
    PlaceRecoilingBarrel(barrel, {}, depth, tank.RecoilLeft, tank.FireInterval);
}
// The depth is fixed in a function of its own because OwnedPartTick takes the function as a
// template argument.
void Tank2CannonRecoil(const Player& tank, Project& barrel) { PlaceBarrel(tank, barrel, 10); }
void Tank3CannonRecoil(const Player& tank, Project& barrel) { PlaceBarrel(tank, barrel, 5); }

void TankExhaustSmoke(Project& body) {
    EmitVehicleDamageSmoke(body, {0, -16, -16});
    EmitMotionSmoke(body, {8, 1, -30});
}

void Tank3ExhaustSmoke(Project& body) {
    EmitVehicleDamageSmoke(body, {0, -13, -15});
    EmitMotionSmoke(body, {11, -12, -22});
}

// The fields with defaults need naming only where a tank differs, as kTank3 does for its drag and
// gearing. Designated initializers must keep the order of these fields.
struct TankPlan {
    void (*Control)(Player& tank);
    Vec3 CameraOffset;
    const char* Body;
    Vec3 BodyOffset; // from the start position
    Drags Drag = {0.008f, 0.02f, 0.02f};
    float GearRatio = 1;
    float TractionFactor = 0.4f;
    TickFunc Smoke = TankExhaustSmoke;
    const char* Shadow = "STShadow";
    const char* LeftTrack;
    const char* RightTrack;
    Vec3 TrackOffset; // of the right one
    TickFunc TrackTick = LeaveTankTrack;
    PartPlan Turret;
    PartPlan Barrel;
    // Null means no recoil, and then CreateTracked adds no second barrel.
    TickFunc Recoil = nullptr;
};

constexpr TankPlan kTank{
    .Control = ControlTank,
    .CameraOffset = {0, -6, 0},
    .Body = "STBody",
    .BodyOffset = {0, -25, 0},
    .LeftTrack = "STBandL",
    .RightTrack = "STBandR",
    .TrackOffset = {20, 6.5f, 0},
    .Turret = {"STTower", {0, -16, 7}},
    .Barrel = {"STPipe", {0, -21, 15}, kTurret},
};

constexpr TankPlan kTank2{
    .Control = ControlTank2,
    .CameraOffset = {0, -5, 0},
    .Body = "tBody",
    .LeftTrack = "tLeft",
    .RightTrack = "tRight",
    .TrackOffset = {11, 2, 0},
    .Turret = {"tTurret", {0, -11, -6}},
    .Barrel = {"tCan", {0, -16, 5}, kTurret},
    .Recoil = OwnedPartTick<Tank2CannonRecoil>,
};

// One mesh serves for both tracks, and a null TrackTick leaves them without a tick callback.
constexpr TankPlan kTank3{
    .Control = ControlTank3,
    .CameraOffset = {0, -4, 4},
    .Body = "Tankjb",
    .Drag = {0.002f, 0.0025f, 0.02f},
    .GearRatio = 1.25f,
    .TractionFactor = 0.12f,
    .Smoke = Tank3ExhaustSmoke,
    .Shadow = "Tank3sh",
    .LeftTrack = "TankLjb",
    .RightTrack = "TankLjb",
    .TrackOffset = {15, -2, 0},
    .TrackTick = nullptr,
    .Turret = {"TankHjb", {0, -13, -4}},
    .Barrel = {"TankPjb", {0, -13.75f, 1.5f}, kTurret},
    .Recoil = OwnedPartTick<Tank3CannonRecoil>,
};

// A spring at either end lets the track tilt with the ground.
void AddTrack(Player& tank, const TankPlan& plan, const char* mesh, Vec3 offset) {
    // Drags and inertia are copied from the body, so BeginVehicle must have set them before a
    // track is added.
    Project& body = BodyOf(tank);
    Project& track = AddPart(tank, mesh);
    MatchViewDistance(track, body);
    SetDrags(track, {body.DragAlong, body.DragAcross});
    track.InertiaFactor = body.InertiaFactor;
    track.ContactKind = Contact::Driven | Contact::Steered;
    track.TickCallback = plan.TrackTick;
    ClearFlags(track, ProjectFlag::CanBeHit);
    SetProjectPosition(track, body.Position.R + offset);

    // Two thirds of the way out from the middle: a radius of 30 puts the springs at z 20 and -20.
    const Vec3 front{0, 0, track.Radius * 2 / 3};
    for (const Vec3 end : {front, -front}) {
        // Attachment minus wheel offset is the same at both ends, namely the track's own offset,
        // which is why both springs can share one RestPosition.
        MallocBumper({.Body = &body,
                      .Wheel = &track,
                      .AttachmentOffset = offset + end,
                      .WheelOffset = end,
                      .RestPosition = offset,
                      .AxisDirection = kSpringAxis,
                      .Spring = 0.1f,
                      .Damping = 1,
                      .Flags = BumperFlag::RunsFree});
    }
}

// Parts are numbered in the order they are added, and PartOf finds them by TankPart. Shadow, left
// track, right track, turret and barrel must therefore be added in the order of that enum.
void CreateTracked(Player& tank, ActorType type, const TankPlan& plan, Vec3 start) {
    const VehiclePlan vehicle{.CameraOffset = plan.CameraOffset,
                              .HitPoints = 300,
                              .ArmourFactor = 0.75f,
                              .FireInterval = 36,
                              .ResponseRate = 0.03f,
                              .Control = plan.Control,
                              .Body = {.Mesh = plan.Body,
                                       .Drag = plan.Drag,
                                       .Mass = 1000,
                                       .InertiaFactor = 1.5f,
                                       .ImpulseFactor = 0.1f,
                                       .SteeringFactor = 0.025f,
                                       .GearRatios = {plan.GearRatio},
                                       .Traction = kGravity * plan.TractionFactor,
                                       .Tick = plan.Smoke}};
    BeginVehicle(tank, type, vehicle, start + plan.BodyOffset);
    AddShadow(tank, plan.Shadow);
    // The plan holds the right track's place, and the left one mirrors X: {20, 6.5, 0} becomes
    // {-20, 6.5, 0}.
    AddTrack(tank, plan, plan.LeftTrack, {-plan.TrackOffset.X, plan.TrackOffset.Y, plan.TrackOffset.Z});
    AddTrack(tank, plan, plan.RightTrack, plan.TrackOffset);
    AddBoundPart(tank, plan.Turret);
    Project& barrel = AddBoundPart(tank, plan.Barrel);
    if (!plan.Recoil) return;
    // The pivot is hidden but stays in use: AimTurret turns it as kBarrel, while the recoil moves
    // only the drawn child, so aiming and recoil do not disturb each other.
    ClearFlags(barrel, ProjectFlag::Drawn);
    AddBoundPart(tank,
                 {.Mesh = plan.Barrel.Mesh, .Offset = plan.Barrel.Offset, .Mother = kBarrel, .Tick = plan.Recoil});
}

} // namespace

// The plan chosen here decides how the tank is built and controlled; the type is merely handed on
// to BeginVehicle.
void CreateTank(Player& vehicle, ActorType type, Vec3 start) { CreateTracked(vehicle, type, kTank, start); }
void CreateTank2(Player& vehicle, ActorType type, Vec3 start) { CreateTracked(vehicle, type, kTank2, start); }
void CreateTank3(Player& vehicle, ActorType type, Vec3 start) { CreateTracked(vehicle, type, kTank3, start); }
