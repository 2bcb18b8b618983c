// The test of two projects that share a cell of the collision grid.
#pragma once

#include "world/project.h"

struct Box {
    Vec3 Low, High;
};

// The project's bounding box, grown to cover where it was a tick ago.
inline Box SweptBox(const Project& project, Vec3 velocity) {
    return {Min(project.BoxMin, project.BoxMin - velocity), Max(project.BoxMax, project.BoxMax - velocity)};
}

// Whether their kinds allow a collision and their swept boxes overlap as seen from above.
bool MayTouch(const Project& a, const Project& b);
// For a pair that may touch: what stands on what, items being picked up, and contacts.
void TestPair(Project& a, Project& b);
