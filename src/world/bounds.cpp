/*
 * Brings a project's world position, collision vertices and box up to date, and does no work while
 * BoxValid is set, so that a repeated UpdateBoundingBox does not lose the previous position.
 */
#include "world/bounds.h"

#include "world/hierarchy.h"

void UpdateWorldPosition(Project& project) {
    const Vec3 now = WorldPositionOf(project);
    const bool placed = project.Flags.Has(ProjectFlag::PositionChanged);
    project.WorldPosition = {.R = placed ? now : project.WorldPosition.P, .P = now};
    project.Flags.Clear(ProjectFlag::PositionChanged);
}

void UpdateBoundingBox(Project& project) {
    if (!project.CollisionObject || project.BoxValid) return;
    project.BoxValid = true;
    UpdateWorldPosition(project);

    const Vec3 centre = project.WorldPosition.P;
    // Starting at the centre keeps it inside the box: vertices from 2 to 5 beside it on X give a
    // box from 0 to 5.
    Vec3 low = centre, high = centre;
    ForEachVertex(*project.CollisionObject, [&](Vertex& vertex) {
        vertex.P = centre + LocalToWorld(project, vertex.R);
        low = Min(low, vertex.P);
        high = Max(high, vertex.P);
    });
    project.BoxMin = low;
    project.BoxMax = high;
}
