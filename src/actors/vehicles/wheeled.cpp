/*
 * Turns a driver's input into steering and drive for wheeled bodies, shifts their gears and
 * handles their headlights. DriveWheeled steers and accelerates while the engine pulls and cuts
 * the drive otherwise. Headlights are ordinary bound parts, added once and later switched by
 * index.
 */
#include "actors/vehicles/wheeled.h"

#include "actors/effects/effect.h"
#include "world/lighting.h"

void SteerWheeled(const Player& vehicle, Project& body, const Handling& handling) {
    body.SteeringFactor = SpeedSteeringFactor(body, handling.SteeringScale, handling.MostSteering);
    body.SteeringInput = vehicle.Side;
}

void AccelerateWheeled(const Player& vehicle, Project& body, const Handling& handling) {
    StepDrive(body, vehicle.Forward,
              {.Rise = PerTick(2.5),
               .ForwardDecay = PerTick(0.1),
               .ReverseDecay = PerTick(2.5),
               .MostReverse = handling.MostReverse});
}

void DriveWheeled(const Player& vehicle, Project& body, const Handling& handling, float damageRatio) {
    if (!EnginePulls(vehicle, damageRatio)) return CutDrive(body);
    SteerWheeled(vehicle, body, handling);
    AccelerateWheeled(vehicle, body, handling);
}

static void ShiftTo(Project& body, int gear) {
    // Drive times gear ratio stays the same. Shifting up from the first gear at 0.96 leaves 0.96 /
    // 1.7, about 0.56. The old gear is needed here, so Gear changes afterwards.
    body.Drive *= body.GearRatios[body.Gear] / body.GearRatios[gear];
    body.Gear = static_cast<uint8_t>(gear);
}

void ShiftGears(Project& body) {
    constexpr float kShiftUpAbove = 0.95f, kShiftDownBelow = 0.45f;
    if (body.Drive > kShiftUpAbove && body.Gear + 1u < body.GearRatios.size()) ShiftTo(body, body.Gear + 1);
    // With the ratios of WheeledBody an upward shift leaves more than 0.45, so it is not undone
    // here at once. In reverse the drive is negative, which brings the gear down by one per call.
    if (body.Drive < kShiftDownBelow && body.Gear > 0) ShiftTo(body, body.Gear - 1);
}

static bool IsDark() { return AmbientColour.Red + AmbientColour.Green + AmbientColour.Blue < 2.4f; }

void AddHeadlights(Player& vehicle, std::span<const Vec3> offsets) {
    if (!IsDark()) return;
    for (const Vec3 offset : offsets) {
        Project& light = AddBoundPart(
            vehicle,
            {.Mesh = "VLight", .Offset = offset, .Set = ProjectFlag::NotLit, .Clear = kCollides | ProjectFlag::Drawn});
        // Only its lens flare is ever seen.
        SetProjectFaceStyle(light, 255, FaceFlag::Hidden, kWhite);
    }
}

void SwitchHeadlights(const Player& vehicle, int firstLight) {
    constexpr ProjectFlags kShining = ProjectFlag::Drawn | ProjectFlag::FlareSource | ProjectFlag::FlareFrontOnly;
    constexpr Rgb kBeam{255, 255, 193};
    if (!IsDark()) return;
    // Every part from `firstLight` to the end is taken for a light, so no other parts may be added
    // after the headlights.
    for (int part = firstLight; part < vehicle.nProjects; ++part) {
        Project& light = PartOf(vehicle, part);
        if (HasDriver(vehicle) && !IsParked(vehicle)) {
            SetFlags(light, kShining);
            light.LightColour = kBeam;
        } else {
            ClearFlags(light, kShining);
        }
    }
}
