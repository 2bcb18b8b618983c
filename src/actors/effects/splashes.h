// Water thrown up by what falls into it. Each `point` is relative to the project's position.
#pragma once

#include "world/project.h"

// Spray, ripples and their sound. A small `amount` makes none.
void SpawnWaterBurst(Project& project, Vec3 point, float amount);
// A burst and a small ripple, near the camera only.
void SpawnWaterSplash(Project& project, Vec3 point, float amount);
// The small ripple alone.
void SpawnDrips(Project& project, Vec3 point);
