// Finding the land face under a point, and the height of the ground there.
#pragma once

#include "world/project.h"

// Sets the project's LandFace to the face under the point. A project that has left the land is put back at its border,
// or dies if it has a lifetime.
void GetLandFace(Project& project, Vec3 point);
// The faces that the last search walked over, in order.
std::span<Face* const> LastWalkPath();
// A face from which the search starts for projects that have none yet.
void AddLandFaceHint(int faceNumber);

// Both look from above.
bool VertexInsideFaceRXZ(const Face* face, Vec3 point);
enum class DiscOverlap : uint8_t { Apart = 0, Inside = 1, Crossing = 3 };
DiscOverlap FaceIntersectDiscRXZ(const Face* face, Vec3 centre, float radiusSq);

// The y of the face's plane at the point, with waves on a water face. `normal` is of unit length and points into the
// ground, as the Up of a project standing there does.
float LandHeight(const Face& face, Vec3 point, Vec3* normal = nullptr);
// The same for the water over a land face, where there is any.
float HeightR(const Face* face, Vec3 point, Vec3* normal = nullptr);
// The same for any face, from its corners' P parts.
float HeightP(const Face* face, Vec3 point, Vec3* normal = nullptr);

// Lays a flat project just above a surface of that height and unit normal.
void LayOnSurface(Project& project, float height, Vec3 normal);
// Lays the project's shadow on the ground, or on what the project stands on.
void PlaceShadow(Project& project);
// Puts the project at the height of the land plus the offset. Over water it stays where it is.
void AlignToLand(Project& project, float offset);
