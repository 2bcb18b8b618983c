// Laying a project's shadow on whatever is below it.
#include "world/contact.h"
#include "world/hierarchy.h"
#include "world/land_queries.h"
#include "world/projects.h"

namespace {

constexpr float kLift = 1; // keeps it clear of the surface in the depth buffer
// Y grows downwards, so this reaches down from the place; a floor more than 10000 below it is not
// found.
constexpr Vec3 kProbe{0, 10000, 0};

struct Surface {
    float Height = 0;
    Vec3 Normal;
};

bool IsFloorBelow(const Face& face, Vec3 place) {
    const Vec3 normal = UnitOr(InwardNormalP(face));
    return normal.Y > 0 && SegmentCrossesFace(face, normal, place, place + kProbe);
}

// The ground, unless a face of the project that it stands on comes first.
Surface SurfaceBelow(Project& project, Vec3 place) {
    Surface best;
    best.Height = HeightR(project.LandFace, place, &best.Normal);
    // Index 0 is the camera, so only a positive index names a project to stand on.
    const Object* support = project.StoodOnProject > 0 ? Pro[project.StoodOnProject]->CollisionObject : nullptr;
    if (!support) return best;

    // A smaller Y is higher. Ground that is hidden or not below the place does not compete, and a
    // floor then replaces it whatever its height.
    const bool groundCounts = place.Y < best.Height && !project.LandFace->Flags.Has(FaceFlag::Hidden);
    const auto consider = [&](Face* face) {
        if (!IsFloorBelow(*face, place)) return false;
        Surface floor;
        floor.Height = HeightP(face, place, &floor.Normal);
        if (!groundCounts || floor.Height < best.Height) best = floor;
        project.StoodOnFace = face;
        return true;
    };
    // The face remembered from the last call is tried first; while it is still below the place,
    // the other faces are not searched.
    if (project.StoodOnFace && consider(project.StoodOnFace)) return best;
    project.StoodOnFace = nullptr;
    for (Face* face : support->Faces) consider(face);
    return best;
}

} // namespace

void LayOnSurface(Project& project, float height, Vec3 normal) {
    project.Position.R.Y = height - kLift;
    // Right comes from the old Dof, and the new Dof from Right, so the shadow keeps its heading
    // while it tilts to the surface. If Dof lies along the normal, the cross product is zero and
    // the old axes stay.
    const Vec3 right = UnitOr(Cross(project.Dof.R, normal));
    if (IsZero(right)) return;
    project.Up.R = normal;
    project.Right.R = right;
    project.Dof.R = Cross(normal, right);
}

void PlaceShadow(Project& project) {
    if (!project.Shadow || !project.LandFace) return;
    Project& shadow = *project.Shadow;
    const Vec3 place = WorldPositionOf(project);
    const Surface surface = SurfaceBelow(project, place);
    shadow.Position.R = place;
    LayOnSurface(shadow, surface.Height, surface.Normal);
}
