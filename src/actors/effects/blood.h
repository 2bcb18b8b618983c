// Blood, and the pieces of a body that has been blown apart.
#pragma once

#include "actors/effects/effect.h"
#include "actors/player.h"

void SpawnBloodDrop(Vec3 point, int lifetime, float forceScale, float size);
void SpawnBloodSpurt(Vec3 point);
// From the wound of a person's model, for the types that have one.
void SpawnBloodStream(Project& model);
void SpawnBloodSplat(Vec3 point, float size, Seen seen);

constexpr int kBloodPoolLifetime = 546;
// A pool on the land under `position`, that spreads for `growthTicks`.
Project& SpawnGroundBlood(Vec3 position, Face* landFace, int lifetime, int growthTicks);
Project& SpawnBloodPool(const Project& under);
// Lays the project flat on the land.
void AlignToGround(Project& project);

void SpawnGibs(const Player& player);
