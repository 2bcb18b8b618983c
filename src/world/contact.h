// One vertex passing through one face: the test, and the response of the two projects.
#pragma once

#include "world/project.h"

#include <optional>

// From the P parts of the first three corners and not of unit length. It points into the solid that the face bounds.
inline Vec3 InwardNormalP(const Face& face) {
    const Vec3 middle = face.Corners[1]->P;
    return Cross(face.Corners[2]->P - middle, middle - face.Corners[0]->P);
}

struct FaceCrossing {
    Vec3 Point;
    float Depth = 0; // of the segment's end, along the normal
};
// Where a segment passes through the face (its corners' P parts) in the direction of the unit normal.
std::optional<FaceCrossing> SegmentCrossesFace(const Face& face, Vec3 normal, Vec3 start, Vec3 end);

// Both projects respond to each collision vertex of `vertexOwner` that lies beyond the face, as seen from where that
// project was a tick ago. So a fast project cannot skip a thin wall. True when there was such a vertex.
bool VertexFaceContact(Project& faceOwner, const Face& face, Vec3 normal, Project& vertexOwner);
