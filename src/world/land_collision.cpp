#include "world/land_collision.h"

#include "base/fatal.h"
#include "world/bounds.h"
#include "world/contact.h"
#include "world/hierarchy.h"
#include "world/land_graph.h"
#include "world/land_queries.h"
#include "world/projects.h"
#include "world/water.h"

#include <algorithm>

namespace {

constexpr size_t kMaxCheckedFaces = 256;
// Of the reach, far more than the disc test's rounding can take away.
constexpr float kRoundingRoom = 1.0f / 1024;

// The faces that the current project's test has come to.
std::vector<Face*> CheckedFaces;
// A copy of the walk's path: a hit callback may search for other projects' faces.
std::vector<Face*> PathFaces;

struct LandTest {
    Project& Landscape;
    Project& Mover;
    float ReachSq;
    float ClearReach; // beyond this the disc test would find a face apart, with room for its rounding
};

// For a project that is too large for the land test.
void StopColliding(Project& project) {
    if (project.ShotKind.Any()) SetLifetime(project, 0);
    ClearFlags(project, kCollides);
}

void CollideWithFace(const LandTest& test, Face& face) {
    float top = std::numeric_limits<float>::max();
    for (Vertex* corner : face.Corners) {
        corner->P = WithWave(*corner);
        top = std::min(top, corner->P.Y);
    }
    if (top < test.Mover.BoxMax.Y || top < test.Mover.WorldPosition.R.Y) {
        VertexFaceContact(test.Landscape, face, MakeUnitVectorP(InwardNormalP(face), 24), test.Mover);
    }
}

// Spreads from the faces on the project's path to all those within its reach.
void CheckLandFace(const LandTest& test, Face& face, bool onPath) {
    if ((face.ViewState & kChecked) || !test.Mover.IsActive()) return;
    if (CheckedFaces.size() == kMaxCheckedFaces) return StopColliding(test.Mover);
    face.ViewState |= kChecked;
    CheckedFaces.push_back(&face);

    if (face.Flags.Has(FaceFlag::Hidden)) return;
    if (!onPath) {
        const Vec3 centre = test.Mover.WorldPosition.P;
        // Most neighbours lie well clear of a small project, and the sides tell that at a glance.
        if (LandFaceOf(face).LiesBeyond(centre, test.ClearReach)) return;
        if (FaceIntersectDiscRXZ(&face, centre, test.ReachSq) == DiscOverlap::Apart) return;
    }
    CollideWithFace(test, face);

    ForEachLandNeighbour(face, [&](Face& neighbour) { CheckLandFace(test, neighbour, false); });
    Face* water = LandFaceOf(face).Water;
    if (water && test.Mover.Flags.Has(ProjectFlag::Floats)) CheckLandFace(test, *water, false);
}

void DetectCollision(Project& landscape, Project& project) {
    GetLandFace(project, WorldPositionOf(project));
    if (!project.LandFace) return;
    PathFaces.assign(LastWalkPath().begin(), LastWalkPath().end());

    UpdateBoundingBox(project);
    const Vec3 extent = project.BoxMax - project.BoxMin;
    const float reach = std::max(extent.X, extent.Z);
    const LandTest test{landscape, project, Square(reach), reach * (1 + kRoundingRoom) + 1};
    project.HitVerdict = kHitNotAsked;
    for (Face* face : PathFaces) CheckLandFace(test, *face, true);

    for (Face* face : CheckedFaces) face->ViewState &= ~kChecked;
    CheckedFaces.clear();
}

void PrefetchForLand(const Project& project) {
    if (!project.Flags.HasAll(ProjectFlag::Moving | ProjectFlag::HitsOthers)) return;
    Prefetch(&project.BoxMin, &project.HitCallback);
    __builtin_prefetch(project.CollisionObject);
}

} // namespace

void DetectCollisions() {
    if (gLandScape == kNoProject) return;
    Project& landscape = *Pro[gLandScape];
    if (!landscape.Large()) FatalError("Land NULL in DetectCollisions().");
    CheckedFaces.reserve(kMaxCheckedFaces);
    PathFaces.reserve(kMaxCheckedFaces);

    ForEachActiveProject(
        [&](Project& project) {
            if (!RootOf(project).Flags.Has(ProjectFlag::Moving)) return;
            if (project.ProInx == gLandScape || project.ProInx == gLandView) {
                FatalError("Trying to check landscape against itself, turn moving OFF.");
            }
            if (!project.Flags.Has(ProjectFlag::HitsOthers) || project.CollisionObject->Vertices.empty()) return;
            DetectCollision(landscape, project);
            PlaceShadow(project);
        },
        PrefetchForLand);
}
