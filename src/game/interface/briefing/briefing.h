// What comes before play: the mission's text pages, then a flight past its points of interest.
#pragma once

#include "base/vec3.h"

// Runs its own frames, with time frozen, until the player has seen enough.
void DoBriefing();
// True during the fly-through.
bool IsBriefingRunning();

// One frame's step from target + current toward target + desired. Returns the new point.
Vec3 FlyBriefingCamera(Vec3 target, Vec3 desired, Vec3 current, float speed);
