// Where a computer player aims, and how far a project has to turn to point there.
#pragma once

#include "script/ai/ai.h"

struct Aim {
    float Vertical = 0; // for the pitch axis
    float Turn = 0;     // for the turn or side axis
    float Distance = 0;
    float Facing = 0; // -1 when the project points straight at the point, 1 when straight away from it
};

// All zeros when the point is the origin.
Aim AimAtPoint(const Project& project, Vec3 origin, Vec3 point);

// Leads the target's motion, with a random error, and allows for `gravityFactor` of the shot's drop.
void ComputeAimPoint(AI& ai, Vec3 offset, const Project& target, float gravityFactor);
