// The player character's ten weapons: choosing among them and firing them.
#pragma once

#include "actors/player.h"

// In the order of the number keys.
enum class WeaponKind {
    None,
    Knife,
    Gun,
    Rifle,
    SniperRifle,
    MachineGun,
    Grenade,
    Detonator,
    Bazooka,
    GasWeapon,
    FlameThrower,
};
constexpr int kWeaponKindCount = 10;

WeaponKind WeaponKindOf(const Project& item);
// Of the item in use.
WeaponKind HeldWeaponKind(const Player& player);

bool LacksAmmoFor(const Player& player, WeaponKind kind);
void SpendAmmoFor(Player& player, WeaponKind kind);

// False when no such weapon is held or it has no ammunition. Selecting the active sniper rifle toggles its zoom, and
// selecting the active detonator arms or disarms it.
bool SelectWeapon(Player& player, WeaponKind kind);
void SelectNextWeapon(Player& player);
// For when a weapon has run dry.
void SelectFallbackWeapon(Player& player);

// While it is not, the hand holds the next explosive pack instead.
bool IsDetonatorOut(const Player& player);

// Acts on the fire button, once a tick.
void FireHandWeapon(Player& player);
// For the ticks in which FireHandWeapon does not run.
void StopFlameSound(Player& player);
