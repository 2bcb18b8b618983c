// The four-wheelers: the armed car, the truck and the limousine.
#include "actors/vehicles/gunnery.h"
#include "actors/vehicles/vehicle_smoke.h"
#include "actors/vehicles/vehicle_sounds.h"
#include "actors/vehicles/vehicles.h"
#include "actors/vehicles/wheeled.h"
#include "actors/weapons/projectiles.h"
#include "actors/weapons/supplies.h"

namespace {

// After the body, the shadow and the four wheels.
enum CarPart { kTurret = 6, kHolder, kLeftCannon, kRightCannon, kFirstLight };

constexpr Handling kCarHandling{.SteeringScale = 0.1f, .MostSteering = 0.02f};
constexpr Handling kTruckHandling{.SteeringScale = 0.05f, .MostSteering = 0.02f};

// The counters move on before the shot, so a barrel fired in this tick stands at 1 and not already
// at 2. The ammunition test comes before TakeNextBarrel, because that call swaps the barrels and
// starts a recoil, and neither may happen without a bullet.
void WorkCarTurret(Player& car, Project& body) {
    constexpr float kLowestElevation = -0.2f;
    constexpr Vec3 kMuzzle{0, 0, 6};
    AimTurret(car, PartOf(car, kTurret), PartOf(car, kHolder), kLightTurretRate, kLowestElevation);
    AdvanceTwinRecoil(car);
    if (IsFiring(car) && !LacksBullets(car, 1)) {
        FireGunShot(car, body, TakeNextBarrel(car, kLeftCannon), kMuzzle);
        SpendRounds(car.Bullets);
    }
}

void UpdateCarLights(const Player& car) { SwitchHeadlights(car, kFirstLight); }

// The lights are switched even on a parked car, and before BurnVehicleHitPoints, which can leave
// the car without parts. For the same reason the wreck test has to stand between that call and the
// work on the turret. A parked car goes on only when the computer drives it.
void ControlCar(Player& car) {
    Project& body = BodyOf(car);
    UpdateCarLights(car);
    const float damage = BurnVehicleHitPoints(car, body);
    if (IsWreck(car) || (IsParked(car) && !car.Flags.Has(PlayerFlag::ComputerDriven))) return;

    WorkCarTurret(car, body);
    SteerWheeled(car, body, kCarHandling);
    if (EnginePulls(car, damage)) {
        AccelerateWheeled(car, body, kCarHandling);
    } else {
        // Only the drive goes. CutDrive would zero the steering input too.
        body.Drive = 0;
    }
    UpdateVehicleSounds(body);
    BurnFuel(car, body);
    ShiftGears(body);
}

// Serves the limousine as well, which therefore shares the truck's handling. Unlike the armed car,
// a parked truck stops here even when the computer drives it.
void ControlTruck(Player& truck) {
    Project& body = BodyOf(truck);
    const float damage = BurnVehicleHitPoints(truck, body);
    if (IsWreck(truck) || IsParked(truck)) return;

    DriveWheeled(truck, body, kTruckHandling, damage);
    BurnFuel(truck, body);
    UpdateVehicleSounds(body);
    ShiftGears(body);
}

// The rest place counts from the holder. With a fire interval of 5 the period is 10, so a counter
// of 4 puts the cannon at 0.4 of a recoil 5 deep.
void PlaceCannon(const Player& car, Project& cannon, float side, int counter) {
    PlaceRecoilingBarrel(cannon, {side, 0, 5}, 5, counter, TwinRecoilPeriod(car));
}
void CarLeftCannonRecoil(const Player& car, Project& cannon) { PlaceCannon(car, cannon, -1, car.RecoilLeft); }
void CarRightCannonRecoil(const Player& car, Project& cannon) { PlaceCannon(car, cannon, 1, car.RecoilRight); }

void CarDamageSmoke(Project& body) {
    EmitMotionSmoke(body, {8, 0, -25});
    EmitVehicleDamageSmoke(body, {0, -9, -15});
}

void TruckExhaustSmoke(Project& body) {
    if (!body.DisplayedObject) return;
    EmitVehicleDamageSmoke(body, {0, -7, 1});
    EmitMotionSmoke(body, {8, 1, -30});
}

struct FourWheeler {
    VehiclePlan Vehicle;
    const char* Shadow;
    WheelPlan FrontWheel;
    Vec3 FrontAxle;
    WheelPlan RearWheel;
    Vec3 RearAxle;
};

// AddAxle turns {10.5, 2, 15.5} into wheels at x -10.5 and 10.5, so the wheels stand 21 apart
// across the car and 31 along it. Y grows downwards: 2 lies below the body's origin.
constexpr FourWheeler kCar{
    .Vehicle = {.CameraOffset = {0, -2.5f, 0},
                .HitPoints = 200,
                .ArmourFactor = 0.5f,
                .FireInterval = 5,
                .ResponseRate = 0.025f,
                .Control = ControlCar,
                .Body = WheeledBody("rcbody", 0.015f, 500, 0.0035f, CarDamageSmoke)},
    .Shadow = "RCBodSH",
    .FrontWheel = RoadWheel("Car2Whe", 0.015f, 0.04f, 2, kSteeredWheel),
    .FrontAxle = {10.5f, 2, 15.5f},
    .RearWheel = RoadWheel("Car2Whe", 0.015f, 0.08f, 2, BumperFlag::Spins),
    .RearAxle = {10.5f, 2, -15.5f},
};

// Listed in the order of CarPart, since Mother and PartOf go by index. A mother comes before the
// parts that hang from it: the turret is 6, its holder 7, the cannons 8 and 9. Offsets count from
// the body even where Mother is another part.
constexpr PartPlan kCarTurret[] = {
    {.Mesh = "Car2Tur", .Offset = {0, -10.5f, -2}, .Clear = ProjectFlag::HitsOthers},
    {.Mesh = "Car2Hol", .Offset = {0, -14.5f, 3.5f}, .Mother = kTurret},
    {.Mesh = "Car2Can", .Offset = {1, -15.5f, 13.5f}, .Mother = kHolder, .Tick = OwnedPartTick<CarLeftCannonRecoil>},
    {.Mesh = "Car2Can", .Offset = {-1, -15.5f, 13.5f}, .Mother = kHolder, .Tick = OwnedPartTick<CarRightCannonRecoil>},
};

constexpr Vec3 kCarLights[] = {{7, -9, 22}, {-7, -9, 22}};

constexpr FourWheeler kTruck{
    .Vehicle = {.CameraOffset = {0, -15, 35},
                .HitPoints = 200,
                .ArmourFactor = 0.3f,
                .ResponseRate = 0.025f,
                .Control = ControlTruck,
                .Body = WheeledBody("BdyTruck", 0.001f, 10000, 0.002f, TruckExhaustSmoke)},
    .Shadow = "TruckSH",
    .FrontWheel = RoadWheel("TWFront", 0.001f, 0.1f, 0.75f, kSteeredWheel),
    .FrontAxle = {14.4f, 1.8f, 36},
    .RearWheel = RoadWheel("TWBack", 0.001f, 0.2f, 0.75f, BumperFlag::Spins),
    .RearAxle = {12.6f, 1.8f, -18},
};

// Replaces the contact flags as a whole, so nothing else that RoadWheel may have set remains.
constexpr WheelPlan Unsteered(WheelPlan wheel) {
    wheel.ContactKind = Contact::Driven;
    return wheel;
}

constexpr FourWheeler kMercedes{
    .Vehicle = {.HitPoints = 200,
                .ArmourFactor = 0.3f,
                .ResponseRate = 0.05f,
                .Control = ControlTruck,
                .Reborn = false,
                .Body = WheeledBody("Merc", 0.015f, 10000, 0.0035f, nullptr)},
    .Shadow = "MercSH",
    .FrontWheel = RoadWheel("Mwheel", 0.015f, 0.04f, 2, kSteeredWheel),
    .FrontAxle = {9, -3, 28},
    .RearWheel = Unsteered(RoadWheel("Mwheel", 0.015f, 0.08f, 2, BumperFlag::Spins)),
    .RearAxle = {9, -3, -12},
};

// The order of the calls fixes the part numbers: body 0, shadow 1, front wheels 2 and 3, rear
// wheels 4 and 5. CarPart starts at 6 because of this, so a part added here would shift the turret
// and the lights.
void CreateFourWheeler(Player& vehicle, ActorType type, const FourWheeler& plan, Vec3 start) {
    Project& body = BeginVehicle(vehicle, type, plan.Vehicle, start);
    AddShadow(vehicle, plan.Shadow);
    AddAxle(vehicle, body, plan.FrontWheel, plan.FrontAxle);
    AddAxle(vehicle, body, plan.RearWheel, plan.RearAxle);
}

} // namespace

void CreateCar(Player& vehicle, ActorType type, Vec3 start) {
    CreateFourWheeler(vehicle, type, kCar, start);
    AddBoundParts(vehicle, kCarTurret);
    // Has to follow the turret parts, because the first light is looked up as part 10.
    AddHeadlights(vehicle, kCarLights);
}

void CreateTruck(Player& vehicle, ActorType type, Vec3 start) { CreateFourWheeler(vehicle, type, kTruck, start); }
void CreateMerc(Player& vehicle, ActorType type, Vec3 start) { CreateFourWheeler(vehicle, type, kMercedes, start); }
