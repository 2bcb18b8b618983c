// Guns that stand still: a heavy base, a turret that turns, a holder that tilts, and one or two barrels.
#include "actors/vehicles/assembly.h"
#include "actors/vehicles/driving.h"
#include "actors/vehicles/gunnery.h"
#include "actors/vehicles/vehicle_smoke.h"
#include "actors/vehicles/vehicle_sounds.h"
#include "actors/vehicles/vehicles.h"
#include "actors/weapons/projectiles.h"
#include "actors/weapons/supplies.h"
#include "world/hierarchy.h"

namespace {

// The base is part 0 and there is no shadow, so a list of bound parts starts at 1 with the turret.
// Where there is a second barrel, it is part 4.
enum GunPart { kBase, kTurret, kHolder, kBarrel };

// Works the guns of CreateAAGun and CreateZeppeGun alike. Burning comes before the wreck test,
// since it can remove the parts that PartOf looks up below.
void ControlAAGun(Player& gun) {
    constexpr float kLowestElevation = -0.2f;
    constexpr Vec3 kMuzzle{0, 0, 45};
    Project& base = BodyOf(gun);
    BurnVehicleHitPoints(gun, base);
    if (IsWreck(gun) || IsParked(gun)) return;

    UpdateVehicleSounds(base);
    AimTurret(gun, PartOf(gun, kTurret), PartOf(gun, kHolder), kLightTurretRate, kLowestElevation);
    AdvanceTwinRecoil(gun);
    if (IsFiring(gun)) FireMountedGun(gun, base, TakeNextBarrel(gun, kBarrel), kMuzzle);
}

void ControlGGGun(Player& gun) {
    constexpr float kSteepest = 0.6f;
    constexpr Vec3 kMuzzle{0, 0, 70};
    if (IsParked(gun)) return;
    Project& base = BodyOf(gun);
    Project& turret = PartOf(gun, kTurret);
    Project& holder = PartOf(gun, kHolder);

    // Multiplying by the absolute value squares the input but keeps its sign: -0.5 gives -0.25, so
    // small inputs allow finer aiming.
    RotateProject(turret, turret.Up.R, gun.Turn * std::fabs(gun.Turn));
    const float slope = holder.Dof.R.Y;
    // Y grows downwards, so a slope of -0.6 points the gun up by about 37 degrees. The slope is
    // taken in the world and not against the turret, so a tilted base shifts the range. Past a
    // bound, only input that leads back is let through.
    if ((slope < -kSteepest && gun.Pitch < 0) || (slope > kSteepest && gun.Pitch > 0)) gun.Pitch = 0;
    RotateProject(holder, holder.Right.R, gun.Pitch * PerTick(2.5));

    AdvanceRecoil(gun.RecoilLeft, 2 * gun.FireInterval);
    if (IsFiring(gun) && !LacksHeavyAmmo(gun, 1)) {
        // AdvanceRecoil leaves a counter of 0 alone, so the shot itself has to raise it to 1.
        ++gun.RecoilLeft;
        FireShell(gun, base, PartOf(gun, kBarrel), kMuzzle, kCannonSound, kShellGravityFactor);
        SpendRounds(gun.HeavyAmmo);
    }
    UpdateVehicleSounds(base);
}

// The part of the step that keeps current + step within the bounds.
float ClampRotationStep(float step, float current, float high, float low) {
    // With bounds of 2.6 and -2.6, a step of 0.6 from 2.5 is cut to 0.1. From outside the bounds
    // the result leads back in, even for a step of 0.
    const float wanted = current + step;
    if (wanted > high) return high - current;
    return wanted >= low ? step : low - current;
}

// A bound part has no use for its steering input, so that holds the angle turned so far.
void TurnWithin(Project& pivot, Vec3 axis, float step, float high, float low) {
    // The sum matches the pivot's real angle only as long as nothing else turns the pivot or
    // writes its steering input.
    const float allowed = ClampRotationStep(step, pivot.SteeringInput, high, low);
    pivot.SteeringInput += allowed;
    if (allowed != 0) RotateProject(pivot, axis, allowed);
}

void ControlBunker(Player& bunker) {
    // Angles in radians, 2.6 being about 149 degrees to either side. A positive tilt lowers the
    // gun, so kMostDown is passed as the high bound and kMostUp as the low one.
    constexpr float kMostTurn = 2.6f, kMostDown = 0.1f, kMostUp = -0.2f;
    constexpr Vec3 kMuzzle{0, 0, 5.5f};
    Project& base = BodyOf(bunker);
    BurnVehicleHitPoints(bunker, base);
    if (IsWreck(bunker) || IsParked(bunker)) return;

    UpdateVehicleSounds(base);
    Project& turret = PartOf(bunker, kTurret);
    Project& holder = PartOf(bunker, kHolder);
    TurnWithin(turret, turret.Up.R, bunker.Turn * kLightTurretRate, kMostTurn, -kMostTurn);
    TurnWithin(holder, holder.Right.R, bunker.Pitch * kElevationRate, kMostDown, kMostUp);

    AdvanceRecoil(bunker.RecoilLeft, bunker.FireInterval);
    if (IsFiring(bunker)) {
        ++bunker.RecoilLeft;
        FireMountedGun(bunker, base, PartOf(bunker, kBarrel), kMuzzle);
    }
}

// The rest place is the barrel's offset less that of its holder: {-2, -26, 15} minus {0, -20, 12}
// gives {-2, -6, 3}. Moving the cradle or the barrel in the part list calls for the same change
// here.
void AAGunLeftRecoil(const Player& gun, Project& barrel) {
    PlaceRecoilingBarrel(barrel, {-2, -6, 3}, 15, gun.RecoilLeft, TwinRecoilPeriod(gun));
}
void AAGunRightRecoil(const Player& gun, Project& barrel) {
    PlaceRecoilingBarrel(barrel, {2, -6, 3}, 15, gun.RecoilRight, TwinRecoilPeriod(gun));
}
void GGGunRecoil(const Player& gun, Project& barrel) {
    PlaceRecoilingBarrel(barrel, {0, -6, 3}, 15, gun.RecoilLeft, gun.FireInterval);
}
void BunkerGunRecoil(const Player& bunker, Project& barrel) {
    PlaceRecoilingBarrel(barrel, {0, -3, 3}, 2, bunker.RecoilLeft, bunker.FireInterval);
}

void AAGunDamageSmoke(Project& base) { EmitVehicleDamageSmoke(base, {0, -45, 0}); }
void GGGunDamageSmoke(Project& base) { EmitVehicleDamageSmoke(base, {0, -10, 0}); }
void BunkerDamageSmoke(Project& base) { EmitVehicleDamageSmoke(base, {0, -15, 0}); }

// This set and the next are used in Clear: they name what a part loses, not what it gets.
constexpr ProjectFlags kMounted = ProjectFlag::Moving | ProjectFlag::HitsOthers;
constexpr ProjectFlags kHiddenPivot = kMounted | ProjectFlag::Drawn;

constexpr PartPlan Barrel(const char* mesh, Vec3 offset, TickFunc recoil, ProjectFlags clear = kMounted) {
    return {.Mesh = mesh, .Offset = offset, .Mother = kHolder, .Clear = clear, .Tick = recoil};
}

constexpr PartPlan kShield{.Mesh = "AASheld", .Offset = {0, -6, 0}, .Clear = kMounted};
constexpr PartPlan kCradle{.Mesh = "AABox", .Offset = {0, -20, 12}, .Mother = kTurret, .Clear = kMounted};

// The order has to match GunPart, because Barrel hangs each barrel from the holder by its index.
constexpr PartPlan kAAGunParts[] = {
    kShield,
    kCradle,
    Barrel("AACanon", {-2, -26, 15}, OwnedPartTick<AAGunLeftRecoil>),
    Barrel("AACanon", {2, -26, 15}, OwnedPartTick<AAGunRightRecoil>, kSimulated),
};

constexpr PartPlan kZeppeGunParts[] = {
    {.Mesh = "ZeppG", .Clear = kMounted},
    {.Mesh = "AABox", .Offset = {0, 5, 30}, .Mother = kTurret, .Clear = kHiddenPivot},
    Barrel("AACanon", {-6, 0, 70}, OwnedPartTick<AAGunLeftRecoil>),
    Barrel("AACanon", {6, 0, 70}, OwnedPartTick<AAGunRightRecoil>, kSimulated | ProjectFlag::HitsOthers),
};

constexpr PartPlan kGGGunParts[] = {kShield, kCradle, Barrel("GGCanon", {-2, -26, 15}, OwnedPartTick<GGGunRecoil>)};

// Turret and holder serve only as pivots here: neither is drawn, and the turret cannot be hit
// either.
constexpr PartPlan kBunkerParts[] = {
    {.Mesh = "AASheld", .Offset = {-4, 0, -5}, .Clear = kHiddenPivot | ProjectFlag::CanBeHit},
    {.Mesh = "AABox", .Offset = {-4, -6, 26}, .Mother = kTurret, .Clear = kHiddenPivot},
    Barrel("Car2Can", {-4, -9, 29}, OwnedPartTick<BunkerGunRecoil>),
};

// The Create functions fill this in by position, so the members must keep their order. Parts only
// refers to a list, which has to outlive the plan.
struct GunPlan {
    void (*Control)(Player& gun);
    Vec3 CameraOffset;
    int FireInterval; // until the first shot takes the weapon's own
    const char* Base;
    TickFunc Smoke;
    std::span<const PartPlan> Parts;
};

// Completes a vehicle plan from the few things in which the guns differ. Only a gun with five
// parts has a second barrel to adjust. The base is returned so that the caller can still change
// it.
Project& CreateEmplacement(Player& gun, ActorType type, const GunPlan& plan, Vec3 start) {
    const VehiclePlan vehicle{.CameraOffset = plan.CameraOffset,
                              .HitPoints = 50,
                              .ArmourFactor = 0.5f,
                              .FireInterval = plan.FireInterval,
                              .ResponseRate = 0.025f,
                              .Control = plan.Control,
                              .Body = {.Mesh = plan.Base,
                                       .Drag = {0.01f, 0.05f, 0.001f},
                                       .Mass = 100000,
                                       .SteeringFactor = 0.03f,
                                       .ViewDistanceFactor = 4,
                                       .Clear = kSimulated | ProjectFlag::HitsOthers,
                                       .Tick = plan.Smoke}};
    Project& base = BeginVehicle(gun, type, vehicle, start);
    AddBoundParts(gun, plan.Parts);
    // A second barrel's view distance is not matched to the base's, so it vanishes sooner.
    if (gun.nProjects > kBarrel + 1) PartOf(gun, kBarrel + 1).ViewDistanceFactor = 1;
    return base;
}

} // namespace

void CreateAAGun(Player& vehicle, ActorType type, Vec3 start) {
    CreateEmplacement(vehicle, type, {ControlAAGun, {0, -12.5f, 5}, 5, "AALegs", AAGunDamageSmoke, kAAGunParts}, start);
}

void CreateZeppeGun(Player& vehicle, ActorType type, Vec3 start) {
    const GunPlan plan{ControlAAGun, {0, 12.5f, 5}, 5, "AALegs", AAGunDamageSmoke, kZeppeGunParts};
    // The base has to stay as part 0, from which the turret hangs, but it is not drawn. The
    // camera's y of 12.5 lies below it, as y grows downwards.
    ClearFlags(CreateEmplacement(vehicle, type, plan, start), ProjectFlag::Drawn);
}

void CreateGGGun(Player& vehicle, ActorType type, Vec3 start) {
    CreateEmplacement(vehicle, type, {ControlGGGun, {0, -12.5f, 5}, 18, "AALegs", GGGunDamageSmoke, kGGGunParts},
                      start);
}

void CreateBunker(Player& vehicle, ActorType type, Vec3 start) {
    const char* base = type == ActorType::BunkerS ? "bunker1" : "bunkerd";
    // The interval is 0 until the first shot. Until then AdvanceRecoil holds the counter at 0, and
    // PlaceRecoilingBarrel does not divide by the period.
    CreateEmplacement(vehicle, type, {ControlBunker, {0, -7, 0}, 0, base, BunkerDamageSmoke, kBunkerParts}, start);
}
