/*
 * Turns turrets, tilts gun holders and runs the recoil of barrels. The counters in the Player link
 * the steps: TakeNextBarrel starts one, AdvanceTwinRecoil counts it on, and PlaceRecoilingBarrel
 * turns it into a place for the barrel. A control routine advances the counters before it fires,
 * so that a new recoil begins at 1.
 */
#include "actors/vehicles/gunnery.h"

#include "actors/weapons/projectiles.h"
#include "world/hierarchy.h"

#include <algorithm>

void AimTurret(Player& vehicle, Project& turret, Project& holder, float turnRate, float lowest) {
    constexpr float kHighest = 0.8f;
    RotateProject(turret, turret.Up.R, vehicle.Turn * turnRate);

    const float elevation = Dot(holder.Up.R, turret.Dof.R);
    const float wanted = elevation - vehicle.Pitch * kElevationRate;
    // At an elevation of 0.75, a Pitch of -1 asks for 0.95 and gets 0.8, so the holder turns by
    // -0.05 and Pitch is zeroed. The difference of two sines serves as the angle, which is close
    // for small steps.
    const float allowed = std::clamp(wanted, lowest, kHighest);
    if (allowed != wanted) vehicle.Pitch = 0;
    RotateProject(holder, holder.Right.R, elevation - allowed);
}

void AdvanceRecoil(uint16_t& counter, int period) {
    if (counter != 0) ++counter;
    // The first shot may shorten the period, so the counter can be past it.
    if (counter >= period) counter = 0;
}

void PlaceRecoilingBarrel(Project& barrel, Vec3 rest, float depth, int counter, int period) {
    SetRecoilOffset(barrel, rest, depth, period > 0 ? static_cast<float>(counter) / period : 0);
}

void AdvanceTwinRecoil(Player& vehicle) {
    AdvanceRecoil(vehicle.RecoilLeft, TwinRecoilPeriod(vehicle));
    AdvanceRecoil(vehicle.RecoilRight, TwinRecoilPeriod(vehicle));
}

Project& TakeNextBarrel(Player& vehicle, int leftBarrel) {
    const bool right = vehicle.NextBarrel != 0;
    ++(right ? vehicle.RecoilRight : vehicle.RecoilLeft);
    vehicle.NextBarrel = !right;
    return PartOf(vehicle, leftBarrel + right);
}
