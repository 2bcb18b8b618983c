// How the camera moves during the fly-through.
#pragma once

#include "base/vec3.h"

// One frame's step from target + current toward target + desired. Returns the new point.
Vec3 FlyBriefingCamera(Vec3 target, Vec3 desired, Vec3 current, float speed);
void AimBriefingCamera(Vec3 point);
