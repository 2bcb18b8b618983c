// WpnInfo.dat: what each weapon fires, and how much each kind of ammunition does to each class of armour.
// A weapon names its entry by its AmmoType byte.
#pragma once

#include "actors/player.h"

#include <string>

enum class Ammo : uint8_t { Bullet, Gas, Shell };

struct WeaponRecord {
    float FireDelay = 0; // ticks
    float Damage = 0;
    float AmmoSpeed = 0; // per tick
    Ammo AmmoType = Ammo::Bullet;
    float WeaponLength = 0;
    std::string Sound; // empty for a silent weapon
};

constexpr int kWeaponTypes = 64;
// The two entries that have a look of their own.
constexpr uint8_t kMachineGunWeapon = 3;
constexpr uint8_t kAntiAircraftWeapon = 9;

// Happens by itself when the table is first needed.
void LoadWeaponTable();

// Gives the projectile, if any, its damage, ammunition and velocity, and the owners of shooter and projectile the
// weapon's fire interval. Returns the ammunition's speed.
float GetWeaponLaunch(const Project* shooter, const Project& weapon, Project* projectile);

float GetWeaponLength(const Project& weapon);
const std::string& GetWeaponSoundName(const Project& weapon);
Ammo GetAmmoType(const Project& weapon);
// The share of the damage that gets through. `ammoType` is the AmmoType byte of a launched projectile.
float GetArmourFactor(uint8_t ammoType, ArmourClass armour);
