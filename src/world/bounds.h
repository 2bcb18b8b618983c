// Where a project is in the world, as the collision tests see it.
#pragma once

#include "world/project.h"

// The current world position becomes the previous one. A project that was placed gets the new one as both.
void UpdateWorldPosition(Project& project);
// Unless the box is valid: the world position, the collision vertices' P parts in the world, and the box around them.
void UpdateBoundingBox(Project& project);
