// How both back ends look at the display list.
#pragma once

#include "world/camera_pass.h"
#include "world/landscape.h"
#include "world/projects.h"

template <typename Visit>
void ForEachListedProject(Visit visit) {
    for (Project* project = DisplayList; project; project = project->DisplayNext) visit(*project);
}

// A face is drawn from three records that point at each other: the face, its corner list and the corners. The walk
// asks for each of them some steps before it reaches a face, and for the later two only where the face is visible.
constexpr size_t kFaceFetchStep = 8;

// What a back end reads of a corner, from its depth to its colour, can lie across two lines of the cache.
inline void FetchCorner(const Vertex* corner) {
    __builtin_prefetch(&corner->P);
    __builtin_prefetch(&corner->Colour);
}

inline void FetchFaceParts(std::span<Face* const> faces, size_t next) {
    const size_t count = faces.size();
    if (next + 3 * kFaceFetchStep < count) __builtin_prefetch(faces[next + 3 * kFaceFetchStep]);
    if (next + 2 * kFaceFetchStep < count) {
        const Face& face = *faces[next + 2 * kFaceFetchStep];
        if (face.Flags.Has(FaceFlag::Visible)) {
            __builtin_prefetch(face.Corners.data());
            __builtin_prefetch(face.TexCoord.data());
        }
    }
    if (next + kFaceFetchStep < count) {
        const Face& face = *faces[next + kFaceFetchStep];
        if (face.Flags.Has(FaceFlag::Visible)) {
            for (const Vertex* corner : face.Corners) FetchCorner(corner);
        }
    }
}

template <typename Visit>
void ForEachVisibleFace(const Project& project, Visit visit) {
    if (!project.DisplayedObject) return;
    const std::span<Face* const> faces = project.DisplayedObject->DrawFaces;
    for (size_t i = 0; i < faces.size(); ++i) {
        FetchFaceParts(faces, i);
        if (faces[i]->Flags.Has(FaceFlag::Visible)) visit(*faces[i]);
    }
}

// The sky and the sea: drawn first, behind everything.
inline bool IsBackground(const Project& project) { return project.Flags.Has(ProjectFlag::HugeClipDistance); }

// None when the level has no landscape.
inline Project* LandView() { return gLandView == kNoProject ? nullptr : Pro[gLandView]; }

enum class LandLayer { Ground, Water };

inline LandLayer LayerOf(const Face& face) { return IsWaterFace(face) ? LandLayer::Water : LandLayer::Ground; }

inline uint8_t ColourByte(float share) { return ToInt<uint8_t>(share * 255); }

// Such a face must wait until what lies behind it is drawn.
inline bool IsSeeThrough(const Face& face, const Project& project, bool textureHasAlpha) {
    return textureHasAlpha || project.Opacity < 1 || face.Alpha < 255 || face.Flags.Has(FaceFlag::ColourKeyed);
}
