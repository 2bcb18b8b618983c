/*
 * Keeps the figures of the weapons in one table and writes them out as the text of WpnInfo.dat.
 * WeaponDamage reads the same rows, so a script built with it agrees with the file. Rows are found
 * by the number of their WeaponType, which makes their order part of the data.
 */
#include "sample_data/combat/combat.h"

#include "base/text.h"
#include "sample_data/weapon_types.h"

namespace sample {
namespace {

struct Weapon {
    const char* Name;
    float Speed; // units a tick; a metre is about 15 units
    float Delay; // seconds
    float Damage;
    const char* Ammo;
    float Length;
    const char* Sound = nullptr;
};

// In the order of WeaponType.
constexpr Weapon kWeapons[] = {
    {"VehicleGun", 45, 0.15f, 14, "bullet", 6, "wmafire"},
    {"Pistol", 40, 0.4f, 20, "bullet", 3, "wgufire"},
    {"Rifle", 50, 0.9f, 45, "bullet", 7, "wrifire"},
    {"MachinePistol", 45, 0.12f, 10, "bullet", 5, "wmafire"},
    {"SniperRifle", 80, 1.4f, 90, "bullet", 10, "wsnfire"},
    {"Grenade", 5.5f, 1.3f, 120, "shell", 0},
    {"ExplosivePack", 1.5f, 1, 500, "shell", 0},
    {"RocketLauncher", 16, 1.8f, 220, "shell", 8},
    {"GasGun", 7, 1.2f, 0, "gas", 10},
    {"AntiAircraftGun", 55, 0.2f, 24, "bullet", 45, "wmafire"},
    {"FlameThrower", 8, 0.1f, 1, "gas", 8},
    {"Knife", 0, 0.5f, 40, "bullet", 2},
    {"TankGun", 25, 2, 120, "shell", 20},
    {"HeavyTankGun", 28, 2.6f, 400, "shell", 45},
    {"AircraftGun", 55, 0.12f, 18, "bullet", 12, "wmafire"},
    {"Artillery", 30, 3, 350, "shell", 70},
    {"GuardPistol", 40, 0.5f, 12, "bullet", 3, "wgufire"},
    {"GuardRifle", 50, 1, 20, "bullet", 7, "wrifire"},
    {"GuardGrenade", 5.5f, 1.3f, 25, "shell", 0},
};
// Catches a missing or extra row, but not two rows that have changed places.
static_assert(std::size(kWeapons) == static_cast<size_t>(WeaponType::Count));

} // namespace

float WeaponDamage(WeaponType type) { return kWeapons[static_cast<size_t>(type)].Damage; }

void AddWeaponTable(Tree& tree) {
    // By the heading, a Rifle's 45 as a bullet comes to 2.25 against heavy armour, 20.25 against
    // light and 45 against none. The Ammo of a weapon names one of these three lines.
    std::string text = "Percent of the damage against heavy, light and no armour\n"
                       "gas: 0,10,100\n"
                       "bullet: 5,45,100\n"
                       "shell: 70,100,100\n";
    for (const Weapon& weapon : kWeapons) {
        text += Format("Name:%s\nAmmoSpeed:%g\nFireDelay:%g\nDamage:%g\nAmmoType:%s\nWeaponLength:%g\n", weapon.Name,
                       weapon.Speed, weapon.Delay, weapon.Damage, weapon.Ammo, weapon.Length);
        // The Sound line is written even without a name, so each weapon takes seven lines.
        text += weapon.Sound ? Format("Sound:SOUNDS\\FX\\%s.wav\n", weapon.Sound) : "Sound:\n";
    }
    tree.AddText("WpnInfo.dat", text);
}

} // namespace sample
