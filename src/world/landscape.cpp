/*
 * Builds the ground of a level once and keeps the indices by which other code finds it.
 * InitLandScape makes the mesh that answers queries, then a second project that draws the near
 * part of it, then the sky, the sea and the water. From the moment the landscape's index is set,
 * LandMesh and the face numbers work; before that they give none. UpdateSea afterwards moves the
 * backdrop along with the camera.
 */
#include "world/landscape.h"

#include "base/fatal.h"
#include "world/hierarchy.h"
#include "world/land_graph.h"
#include "world/land_view.h"
#include "world/projects.h"
#include "world/sky.h"
#include "world/water.h"

#include <cstdio>

int gLandScape = kNoProject;
int gSea = kNoProject;

namespace {

// So that no distance or screen test ever drops the land.
constexpr float kLandRadiusFactor = 100;
constexpr float kSeaViewFactor = 10000;

// Added to the camera's height to get the sea's. MakeSea leaves it out, so it first counts at the
// next UpdateSea.
float WaterOffset = 0;

Project& MakeLandscape(std::string_view name) {
    Project& landscape = GetProject(name);
    GetObjects(landscape);
    if (!landscape.Large()) FatalError("NULL in InitLandFaces");
    if (landscape.Large()->Vertices.empty()) FatalError("From nVertices 0 in InitLandScape.");
    ClearFlags(landscape, kSimulated | ProjectFlag::Drawn);
    landscape.Radius *= kLandRadiusFactor;
    std::printf("Landscape nFaces=%zu\n", landscape.Large()->Faces.size());
    return landscape;
}

void MakeSea(std::string_view name) {
    Project& sea = GetProject(name);
    gSea = sea.ProInx;
    SetFlags(sea, ProjectFlag::HugeClipDistance | ProjectFlag::NotLit | ProjectFlag::IgnoresOwnKind);
    SetProjectPosition(sea, Camera().Position.R);
    ClearFlags(sea, kSimulated | kCollides);
    GetObjects(sea);
    sea.ViewDistanceFactor = kSeaViewFactor;
    for (Face* face : sea.Large()->Faces) {
        face->Flags = FaceFlag::ColourAsGiven;
        face->Colour = kWhite;
        face->Alpha = 255;
    }
}

// The land's light is painted into its textures.
void WhitenFaces(Object& mesh) {
    for (Face* face : mesh.Faces) {
        face->Colour = kWhite;
        face->Flags.Set(FaceFlag::ColourAsGiven);
        face->Flags.Clear(FaceFlag::AmbientTinted);
    }
}

} // namespace

void InitLandScape(std::string_view name, std::string_view seaName, float viewDistance, float waterOffset) {
    if (gLandScape != kNoProject) return;
    InitWaves();
    WaterOffset = waterOffset;

    Project& landscape = MakeLandscape(name);
    gLandScape = landscape.ProInx;
    InitLandEdges(landscape);
    // A second project of the same name. It takes over the radius that MakeLandscape has already
    // enlarged, and it points to the same faces, so the whitening below shows in it too.
    InitLandView(GetProject(name), landscape);
    InitSky();
    if (!seaName.empty()) MakeSea(seaName);
    WhitenFaces(*landscape.Large());
    InitWater(*landscape.Large());
    SetViewDistance(viewDistance);
}

void UpdateSea() {
    if (gSea != kNoProject) SetProjectPosition(*Pro[gSea], Camera().Position.R + Vec3{0, WaterOffset, 0});
}

bool IsLandOrSky(const Project& project) {
    const int index = project.ProInx;
    return index == gLandScape || index == gLandView || index == gSea || index == gSky;
}

Object* LandMesh() { return gLandScape == kNoProject ? nullptr : Pro[gLandScape]->Large(); }

int LandFaceNumber(const Face* face) { return face ? face->Index : -1; }

// Undoes LandFaceNumber as long as a face's Index is its place in Faces. With 500 faces, 0 to 499
// give a face, while -1 and 500 give null.
Face* LandFaceByNumber(int number) {
    const Object* mesh = LandMesh();
    return mesh && number >= 0 && number < std::ssize(mesh->Faces) ? mesh->Faces[number] : nullptr;
}
