// What the hit callbacks of persons and animals have in common.
#pragma once

#include "actors/effects/effect.h"
#include "actors/persons/states.h"
#include "actors/player.h"

constexpr int kDeadlyDamage = 1000;

inline bool IsBurning(const Project& body) { return body.Flags.Has(ProjectFlag::LightOn); }

// Each `point` is relative to the body.
inline bool IsHeadShot(Vec3 point) { return point.Y < -3; }
bool IsRunOverBy(const Project& body, const Player& vehicle);
int HitStateFor(const Project& body, const Project& other, Vec3 point);
int DeathStateFor(int hitState);

// For those who wear no armour.
void LoseHealth(Player& player, int damage);

void SpillBlood(Vec3 place, Seen seen);
// Unless the body burns. Gas and scripts, which are no other project, give the point in the world.
void BleedFromHit(const Project& body, const Project* other, const Vec3* point);
// One pool under the dead, and three smaller ones around it.
void LayBloodPools(Vec3 place, Face* landFace, int (*random)());
// Nothing of the actor stays to be seen or touched, but its parts remain its own until it is removed.
void BlowToPieces(Player& player);
// Due for every body that fades or is blown apart: its control routine must not outlive its model.
void QueueRemoval(Player& player, int ticks);
