/*
 * Works out the drive, steering factor, thrust and turning forces that the control routines hand
 * to the physics. The drive is kept in the body from tick to tick, and StepDrive moves it by the
 * input and the current forward speed, so it has to run once a tick. EnginePulls tells a routine
 * whether to step the drive or to cut it.
 */
#include "actors/vehicles/driving.h"

#include "actors/vehicles/vehicle_damage.h"
#include "actors/weapons/supplies.h"
#include "world/hierarchy.h"
#include "world/physics.h"
#include "world/upcalls.h"

#include <algorithm>

bool CarriesLocalPlayer(const Project& body) {
    const Player* player = LocalPlayer();
    // A player on board has a body that hangs from the vehicle's. The part count is tested first,
    // as without parts there is no body to look at.
    return player && player->nProjects > 0 && BodyOf(*player).Mother == &body;
}

bool EnginePulls(const Player& vehicle, float damageRatio) {
    return !IsOutOfFuel(vehicle) && damageRatio < kBurningDamage &&
           vehicle.SoundFlags.Has(VehicleSoundFlag::EngineRunning);
}

void CutDrive(Project& body) {
    body.Drive = 0;
    body.SteeringInput = 0;
}

void StepDrive(Project& body, float input, const Throttle& throttle) {
    const float speed = ForwardSpeed(body);
    float drive = body.Drive;
    if (input < 0 && speed > 0) {
        drive = 0;
    } else if (input != 0) {
        drive += input * throttle.Rise;
    } else if (speed >= 0) {
        // A drive that disagrees in sign with the speed goes straight to 0, as it does in the
        // branch for reverse.
        drive = std::max(drive - throttle.ForwardDecay, 0.0f);
    } else {
        drive = std::min(drive + throttle.ReverseDecay, 0.0f);
    }
    body.Drive = std::clamp(drive, throttle.MostReverse, 1.0f);
}

float SpeedSteeringFactor(const Project& body, float scale, float most) {
    const float speed = Length(body.Velocity);
    // With a scale of 0.05 and a limit of 0.01, speed 4 gives 0.05 / (4 * 2) = 0.00625, and below
    // about 2.9 the limit holds. Standing still is kept apart to avoid a division by zero.
    return speed > 0 ? std::min(scale / (speed * Sqrt(speed)), most) : most;
}

void StepThrust(Player& aircraft, float least) {
    const bool hasRoom = aircraft.Forward > 0 ? aircraft.Thrust < 1 : aircraft.Thrust > least;
    if (hasRoom) aircraft.Thrust += aircraft.Forward * PerTick(0.25);
}

void ApplyCouple(Project& body, Vec3 point, Vec3 force) {
    const Vec3 lever = LocalToWorld(body, point), push = LocalToWorld(body, force);
    ApplyForce(body, lever, push);
    ApplyForce(body, -lever, -push);
}
