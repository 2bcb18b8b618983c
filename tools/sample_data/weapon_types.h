// The rows of the sample's weapon table. A weapon's script picks its row through ProjectVar::AmmoType.
#pragma once

namespace sample {

enum class WeaponType {
    VehicleGun, // what a part without a script of its own gets
    Pistol,
    Rifle,
    MachinePistol, // the game gives row 3 a muzzle flame of its own
    SniperRifle,
    Grenade,
    ExplosivePack,
    RocketLauncher,
    GasGun,
    AntiAircraftGun, // and row 9 a flame and a bullet
    FlameThrower,
    Knife,
    TankGun,
    HeavyTankGun,
    AircraftGun,
    Artillery,
    // Lighter rows for the guards of a level that a newcomer must be able to live through (LevelPlan::GuardWeapons).
    GuardPistol,
    GuardRifle,
    GuardGrenade,
    Count,
};

} // namespace sample
