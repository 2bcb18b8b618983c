// Scenery that breaks: it shatters into its triangles or topples over.
#pragma once

#include "world/project.h"

// The hit routines that scripts give to scenery.
bool ShatterSceneryHit(Project& scenery, Project* other, float amount, const Vec3* point, const Vec3* normal);
bool ToppleSceneryHit(Project& scenery, Project* other, float amount, const Vec3* point, const Vec3* normal);

// Raises "Destroyed" and takes the project out of sight and out of the physics; it is freed a little later.
void DestroyScenery(Project& scenery);

// Throws copies of some of the project's faces into the air. Only for looks: nothing happens far from the camera.
void ShatterIntoTriangles(Project& project, bool burning);

// An angular velocity for something thrown, drawn from SyncRandom or LocalRandom.
Vec3 RandomTumble(int (*draw)());
