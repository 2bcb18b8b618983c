// How both back ends look at the display list.
#pragma once

#include "world/camera_pass.h"
#include "world/landscape.h"
#include "world/projects.h"

template <typename Visit>
void ForEachListedProject(Visit visit) {
    for (Project* project = DisplayList; project; project = project->DisplayNext) visit(*project);
}

template <typename Visit>
void ForEachVisibleFace(const Project& project, Visit visit) {
    if (!project.DisplayedObject) return;
    for (Face* face : project.DisplayedObject->DrawFaces) {
        if (face->Flags.Has(FaceFlag::Visible)) visit(*face);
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
