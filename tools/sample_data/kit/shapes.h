// The few solids that all sample meshes are put together from. Their faces have three or four corners and face out.
#pragma once

#include "sample_data/kit/mesh.h"

namespace sample {

using Ring = std::vector<Vec3>;

// One face with vertices of its own.
Mesh Polygon(const Ring& corners, const Paint& paint, std::vector<TexCoord> texCoords = {});
// A square in x and y about the origin that faces -z, with the whole texture upright on it.
Mesh SquareFace(float halfSize, const Paint& paint);

// A closed, smooth skin over convex rings of equally many points, running either way round. A ring of one point is a
// tip. Its vertices are the rings' points in order.
Mesh Loft(const std::vector<Ring>& rings, const Paint& paint = {});
// A rectangle across z, as a ring of a hull or a body.
Ring Section(float z, float halfWidth, float top, float bottom);

// Eight shared vertices: the usual collision shape.
Mesh Block(Vec3 low, Vec3 high, const Paint& paint = {});
// The same with hard edges, for drawing.
Mesh Box(Vec3 low, Vec3 high, const Paint& paint);
// A convex outline swept by `depth`, with hard edges.
Mesh Prism(const Ring& outline, Vec3 depth, const Paint& paint);

struct LathePoint {
    float Z, Radius;
};
// Turned about the z axis.
Mesh Lathe(const std::vector<LathePoint>& profile, int sides, const Paint& paint = {});
Mesh Rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, const Paint& paint = {});
Mesh Ball(Vec3 centre, Vec3 radii, int sides, const Paint& paint = {});

// The block around all vertices of a mesh.
Mesh BoundsOf(const Mesh& mesh);

} // namespace sample
