// Forces and the integration step. There is no time variable: velocities are per tick, forces are changes of
// velocity per tick, and mass only counts in collisions.
#pragma once

#include "world/project.h"

constexpr float kGravity = 0.11117317f;

// `lever` runs from the project's position to where the force acts, in world axes.
void ApplyForce(Project& project, Vec3 lever, Vec3 force);

void ApplyGravity(Project& project);
void ApplyDrag(Project& project);
void AddFriction(Project& project);
void UpdateSingle(Project& project);

// One tick of one project: those of the four steps above that its flags ask for, then its TickCallback.
void StepProject(Project& project);
