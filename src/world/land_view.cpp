#include "world/land_view.h"

#include "world/land_graph.h"
#include "world/land_queries.h"
#include "world/memory.h"
#include "world/projects.h"
#include "world/screen.h"

#include <algorithm>
#include <cstdio>
#include <utility>

int gLandView = kNoProject;

namespace {

constexpr float kLandViewFactor = 100;
constexpr float kRebuildDistance = 400;
constexpr int kMiddleDetail = 127;
constexpr float kMiddleDetailShare = 0.8f;
constexpr float kLowDetailShare = 0.5f;
constexpr uint8_t kOverlapBits = kInView | kOnViewBoundary;

float ViewDistance = 10000;
float BaseViewDistance = 0;

// The land view's mesh uses the front of these.
std::span<Face*> ViewFaces;
std::span<Vertex*> ViewVertices;

// The faces that the last rebuild tested; empty when the next one starts afresh.
std::vector<Face*> TestList;

struct {
    Vec3 Point;
    float ProjectionPlane = 0;
    float ViewDistance = 0;
} LastRebuild;

void ForgetView(const Object& land) {
    for (Face* face : land.Faces) face->ViewState &= ~(kOverlapBits | kQueuedForView);
    for (LandVertex& vertex : LandVertices) vertex.UseCount = 0;
}

void QueueForTest(Face& face) {
    if (face.ViewState & kQueuedForView) return;
    face.ViewState |= kQueuedForView;
    TestList.push_back(&face);
}

void CountCorners(const Face& face, int change) {
    for (const Vertex* corner : face.Corners) LandVertexOf(*corner).UseCount += change;
}

// The water comes and goes with the land under it.
void ChangeVisibility(const Face& face, bool inView) {
    CountCorners(face, inView ? 1 : -1);
    Face* water = LandFaceOf(face).Water;
    if (!water) return;
    CountCorners(*water, inView ? 1 : -1);
    water->ViewState = inView ? kInView : 0;
}

void TestViewFace(Face& face, Vec3 centre) {
    const uint8_t before = face.ViewState & kOverlapBits;
    const auto now = static_cast<uint8_t>(FaceIntersectDiscRXZ(&face, centre, Square(ViewDistance)));
    face.ViewState = now | kQueuedForView;
    if (now == before && !(now & kOnViewBoundary)) return;

    if ((now ^ before) & kInView) ChangeVisibility(face, now & kInView);
    ForEachLandNeighbour(face, QueueForTest);
}

// The view can only change from its rim: the circle, and the land's own border where that lies inside the circle.
bool IsOnRimOfView(const Face& face) {
    if (face.ViewState & kOnViewBoundary) return true;
    const auto isBorder = [&](const LandEdge* edge) { return !edge->LandBeyond(face); };
    return (face.ViewState & kInView) && std::ranges::any_of(LandFaceOf(face).Edges, isBorder);
}

// Spreads from the last rim and from the camera's face, as far as faces change their state.
void FloodViewFaces(Face& cameraFace, Vec3 centre) {
    std::erase_if(TestList, [](Face* face) {
        if (IsOnRimOfView(*face)) return false;
        face->ViewState &= ~kQueuedForView;
        return true;
    });
    QueueForTest(cameraFace);
    for (size_t i = 0; i < TestList.size(); ++i) TestViewFace(*TestList[i], centre);
}

// In the landscape's own order, which keeps faces of one texture together.
void FillLandView(Object& view, const Object& land) {
    const auto inView = [](const Face* face) { return face->ViewState & kInView; };
    const auto inUse = [](const Vertex* vertex) { return LandVertexOf(*vertex).UseCount > 0; };
    view.DrawFaces = view.Faces = {ViewFaces.begin(), std::ranges::copy_if(land.Faces, ViewFaces.begin(), inView).out};
    SetVertices(view, {ViewVertices.begin(), std::ranges::copy_if(land.Vertices, ViewVertices.begin(), inUse).out});
}

void RebuildView(Object& view, Vec3 centre) {
    const Object& land = *LandMesh();
    if (TestList.empty()) ForgetView(land);
    if (Face* cameraFace = Camera().LandFace) {
        FloodViewFaces(*cameraFace, centre);
    } else {
        std::printf("Camera->LandFace NULL before AddAllLandFaces().\n");
    }
    FillLandView(view, land);
}

void UpdateLandView(Object& view) {
    Project& camera = Camera();
    if (!camera.LandFace) ResetViewFaces();
    const Vec3 centre = camera.Position.R;
    FarPlane = ViewDistance;
    UpdateSea();
    GetLandFace(camera, centre);

    const bool moved = DistanceSq(centre, LastRebuild.Point) >= Square(kRebuildDistance);
    const bool sameView = ProjectionPlane == LastRebuild.ProjectionPlane && ViewDistance == LastRebuild.ViewDistance;
    if (!TestList.empty() && !moved && sameView && !view.Faces.empty()) return;

    LastRebuild = {{moved ? centre.X : LastRebuild.Point.X, centre.Y, centre.Z}, ProjectionPlane, ViewDistance};
    RebuildView(view, centre);
}

} // namespace

void InitLandView(Project& view, const Project& landscape) {
    gLandView = view.ProInx;
    const Object& land = *landscape.Large();
    ViewFaces = NewChunkArray<Face*>(land.Faces.size(), "InitLandScape MallocFaces.");
    ViewVertices = NewChunkArray<Vertex*>(land.Vertices.size(), "InitLandScape MallocVertices.");
    TestList.reserve(land.Faces.size());
    ResetViewFaces();

    // It is in no table, so that no other project is ever handed it.
    Object& mesh = NewChunkArray<Object>(1, "InitLandFaces() out of memory")[0];
    mesh = land;
    mesh.Owner = &view;
    mesh.DrawFaces = mesh.Faces = {};
    SetVertices(mesh, {});

    view.Details.fill(&mesh);
    view.Radius = landscape.Radius;
    view.ViewDistanceFactor = kLandViewFactor;
    view.PreLitInt = {};
    view.nTotalVertices = landscape.nTotalVertices;
    ClearFlags(view, kSimulated | kCollides);
}

float GetViewDistance() { return ViewDistance; }

float SetViewDistance(float distance) { return std::exchange(ViewDistance, distance); }

void SetViewDistanceByDetail(int detailLevel) {
    if (BaseViewDistance == 0) BaseViewDistance = ViewDistance;
    const float share = detailLevel > kMiddleDetail    ? 1
                        : detailLevel == kMiddleDetail ? kMiddleDetailShare
                                                       : kLowDetailShare;
    ViewDistance = BaseViewDistance * share;
}

void ResetViewFaces() { TestList.clear(); }

void AddAllLandFaces() {
    if (gLandScape == kNoProject) return;
    Object* view = Pro[gLandView]->Large();
    if (!view) FatalError("Pro[gLandView]->Large == NULL");

    UpdateLandView(*view);
    if (!view->Faces.empty()) return;
    // The camera's face was not under it. One fresh search settles that; another would find no more.
    Camera().LandFace = nullptr;
    UpdateLandView(*view);
}
