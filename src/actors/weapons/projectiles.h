// Firing: bullets, shells, bombs, flame, gas and grenades. `shooter` is the body or part that carries the weapon, and
// `offset` the muzzle in the weapon's axes.
#pragma once

#include "actors/player.h"

// Both play the weapon's own sound. `smoke` adds a puff at the muzzle.
void FireGunShot(Player& player, Project& shooter, Project& weapon, Vec3 offset, bool smoke = false);
void FireMountedGun(Player& player, Project& shooter, Project& weapon, Vec3 offset, bool smoke = false);
// A computer-driven person's shot at the target, from `up` along the weapon's up axis.
void FireTurretGun(const Player& target, Project& weapon, float up = 0);
bool BulletHit(Project& bullet, Project* other, float force, const Vec3* point, const Vec3* normal);

// A gravity factor of 1 makes it a tank shell, which kicks back; any other a rocket. The sound may be none.
void FireShell(Player& player, Project& shooter, Project& weapon, Vec3 offset, const char* sound, float gravityFactor);
void DropBomb(Player& player, Vec3 offset);
// Places a barrel `t` of the way through a recoil of `amount` from its rest position, given in its own axes.
void SetRecoilOffset(Project& barrel, Vec3 rest, float amount, float t);

void FireFlame(Player& player, Project& source, Vec3 offset);
// A puff of flame aimed at the target.
void AIFireAtTarget(const Player& target, Project& weapon);

void FireGas(Player& player, Project& shooter, Project& weapon, Vec3 offset);
// Chokes a person or an animal, again and again until it is dead or protected.
void GasCloudTick(Project& body);

enum class ThrownKind { Grenade, ExplosivePack };
void ReleaseGrenade(Player& player, Project& handItem, ThrownKind kind);
bool GrenadeBounce(Project& projectile, Project* other, float force, const Vec3* point, const Vec3* normal);
void DetonateExplosivePack(Project& projectile);
