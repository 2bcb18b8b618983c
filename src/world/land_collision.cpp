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

// A copy of the walk's path: a hit callback may search for other projects' faces.
std::vector<Face*> PathFaces;
uint32_t TestNumber = 0;

// A face whose LastTest holds it has been checked in this test.
uint32_t NextTestNumber() {
    if (++TestNumber == 0) {
        for (LandReach& land : LandReaches) land.LastTest = 0;
        TestNumber = 1;
    }
    return TestNumber;
}

struct LandTest {
    Project& Landscape;
    Project& Mover;
    float ReachSq;
    float ClearReach; // beyond this the disc test would find a face apart, with room for its rounding
    uint32_t Number = NextTestNumber();
    size_t CheckedFaces = 0; // that it has come to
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
void CheckLandFace(LandTest& test, LandReach& land, bool onPath) {
    if (land.LastTest == test.Number || !test.Mover.IsActive()) return;
    if (test.CheckedFaces == kMaxCheckedFaces) return StopColliding(test.Mover);
    land.LastTest = test.Number;
    ++test.CheckedFaces;

    // Most neighbours lie well clear of a small project, and the sides tell that without the face.
    const Vec3 centre = test.Mover.WorldPosition.P;
    if (!onPath && land.LiesBeyond(centre, test.ClearReach)) return;
    Face& face = *land.Face;
    if (face.Flags.Has(FaceFlag::Hidden)) return;
    if (!onPath && FaceIntersectDiscRXZ(&face, centre, test.ReachSq) == DiscOverlap::Apart) return;
    CollideWithFace(test, face);

    for (const int neighbour : land.Neighbours) CheckLandFace(test, LandReaches[neighbour], false);
    if (!test.Mover.Flags.Has(ProjectFlag::Floats)) return;
    if (Face* water = LandFaceOf(face).Water) CheckLandFace(test, LandReachOf(*water), false);
}

void DetectCollision(Project& landscape, Project& project) {
    GetLandFace(project, WorldPositionOf(project));
    if (!project.LandFace) return;
    PathFaces.assign(LastWalkPath().begin(), LastWalkPath().end());

    UpdateBoundingBox(project);
    const Vec3 extent = project.BoxMax - project.BoxMin;
    const float reach = std::max(extent.X, extent.Z);
    LandTest test{landscape, project, Square(reach), reach * (1 + kRoundingRoom) + 1};
    project.HitVerdict = kHitNotAsked;
    for (Face* face : PathFaces) CheckLandFace(test, LandReachOf(*face), true);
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
