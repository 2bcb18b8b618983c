// Explosions, and the damage that they do around them.
#pragma once

#include "world/project.h"

// Blows the project up. It is the hit routine of shells, bombs and explosive scenery; `other` is what it ran into.
bool Explode(Project& project, Project* other, float amount, const Vec3* point, const Vec3* normal);
inline void Explode(Project& project) { Explode(project, nullptr, 0, nullptr, nullptr); }
