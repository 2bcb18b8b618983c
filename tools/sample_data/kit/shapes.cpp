/*
 * Builds solids as stacks of rings of points: bands of faces join neighbouring rings, and caps
 * close the first and the last. Block, Lathe and Rod only choose rings for Loft, which turns the
 * skin inside out when its signed volume is negative; Box, Prism and Ball alter what comes out. A
 * ring's points enter the mesh once and are shared by index. Polygon and SquareFace make a single
 * face without Loft, so their corner order alone decides its facing.
 */
#include "sample_data/kit/shapes.h"

#include <algorithm>
#include <numeric>

namespace sample {
namespace {

using Corners = std::vector<int>;

Corners AddRing(Mesh& mesh, const Ring& ring) {
    Corners corners;
    for (const Vec3 point : ring) corners.push_back(mesh.AddVertex(point));
    return corners;
}

void AddBand(Mesh& mesh, const Corners& from, const Corners& to, const Paint& paint) {
    for (size_t i = 0; i < std::max(from.size(), to.size()); ++i) {
        Corners corners{from[i % from.size()], from[(i + 1) % from.size()], to[(i + 1) % to.size()], to[i % to.size()]};
        // A tip wraps round to the same index twice in a row. With tip 0 and a ring starting 1, 2
        // the first face is 0, 0, 2, 1, which becomes the triangle 0, 2, 1.
        corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
        mesh.AddFace(corners, paint);
    }
}

// A fan of quadrilaterals, with a triangle for what is left.
void AddCap(Mesh& mesh, const Corners& ring, const Paint& paint) {
    for (size_t i = 1; i + 1 < ring.size(); i += 2) {
        Corners corners{ring[0], ring[i], ring[i + 1]};
        if (i + 2 < ring.size()) corners.push_back(ring[i + 2]);
        mesh.AddFace(corners, paint);
    }
}

Mesh Skin(const std::vector<Ring>& rings, const Paint& paint) {
    Mesh mesh;
    std::vector<Corners> corners;
    for (const Ring& ring : rings) corners.push_back(AddRing(mesh, ring));
    for (size_t i = 1; i < rings.size(); ++i) AddBand(mesh, corners[i - 1], corners[i], paint);
    // Reversed, because a band runs forwards along its first ring and backwards along its second,
    // and a cap must run against the band on their shared edge.
    AddCap(mesh, Corners(corners.front().rbegin(), corners.front().rend()), paint);
    AddCap(mesh, corners.back(), paint);
    return mesh;
}

// Negative for a closed mesh whose faces face in.
float SignedVolume(const Mesh& mesh) {
    float volume = 0;
    for (const MeshFace& face : mesh.Faces) {
        const auto at = [&](size_t corner) { return mesh.Vertices[face.Corners[corner]] - mesh.Vertices[0]; };
        for (size_t i = 2; i < face.Corners.size(); ++i) volume += Dot(at(0), Cross(at(i - 1), at(i))) / 6;
    }
    return volume;
}

Ring Circle(Vec3 centre, Vec3 axis, float radius, int sides) {
    // AddBand and AddCap know a tip by its single point, not by `sides` equal ones.
    if (radius == 0) return {centre};
    const Vec3 spoke = UnitOr(Cross(axis, kAxisX), kAxisY) * radius;
    Ring ring;
    // Half a step round, so that four sides stand square.
    for (int i = 0; i < sides; ++i) ring.push_back(centre + Turned(spoke, axis, (i + 0.5f) * 2 * kPi / sides));
    return ring;
}

Ring Rectangle(Vec3 low, Vec3 high, float z) {
    return {{low.X, low.Y, z}, {high.X, low.Y, z}, {high.X, high.Y, z}, {low.X, high.Y, z}};
}

} // namespace

Mesh Polygon(const Ring& corners, const Paint& paint, std::vector<TexCoord> texCoords) {
    Mesh mesh;
    mesh.AddFace(AddRing(mesh, corners), paint, std::move(texCoords));
    return mesh;
}

Mesh SquareFace(float halfSize, const Paint& paint) {
    // The vertices are in the order in which the game resizes its quads.
    Mesh mesh{{{-halfSize, -halfSize, 0}, {-halfSize, halfSize, 0}, {halfSize, -halfSize, 0}, {halfSize, halfSize, 0}}};
    // Round the square the vertices come as 0, 1, 3, 2; in plain order the outline would cross
    // itself. The texture coordinates follow the corners, so vertex 3 has {1, 1}.
    mesh.AddFace({0, 1, 3, 2}, paint, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    return mesh;
}

Mesh Loft(const std::vector<Ring>& rings, const Paint& paint) {
    Mesh mesh = Skin(rings, paint);
    return SignedVolume(mesh) < 0 ? InsideOut(std::move(mesh)) : mesh;
}

Ring Section(float z, float halfWidth, float top, float bottom) {
    return Rectangle({-halfWidth, top}, {halfWidth, bottom}, z);
}

Mesh Block(Vec3 low, Vec3 high, const Paint& paint) {
    return Loft({Rectangle(low, high, low.Z), Rectangle(low, high, high.Z)}, paint);
}

Mesh Box(Vec3 low, Vec3 high, const Paint& paint) { return Faceted(Block(low, high, paint)); }

Mesh Prism(const Ring& outline, Vec3 depth, const Paint& paint) {
    Ring far = outline;
    for (Vec3& point : far) point += depth;
    return Faceted(Loft({outline, far}, paint));
}

Mesh Lathe(const std::vector<LathePoint>& profile, int sides, const Paint& paint) {
    std::vector<Ring> rings;
    for (const LathePoint& point : profile) rings.push_back(Circle({0, 0, point.Z}, kAxisZ, point.Radius, sides));
    return Loft(rings, paint);
}

Mesh Rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, const Paint& paint) {
    const Vec3 axis = UnitOr(to - from, kAxisZ);
    return Loft({Circle(from, axis, fromRadius, sides), Circle(to, axis, toRadius, sides)}, paint);
}

Mesh Ball(Vec3 centre, Vec3 radii, int sides, const Paint& paint) {
    const int bands = std::max(sides / 2, 2);
    std::vector<LathePoint> profile{{-1, 0}};
    // Eight sides give four bands, so rings at z -0.71, 0 and 0.71. The poles are written as plain
    // zeros outside the loop, since a computed sine of pi need not be exactly 0 and Circle would
    // then make no tip.
    for (int i = 1; i < bands; ++i) profile.push_back({-Cos(i * kPi / bands), Sin(i * kPi / bands)});
    profile.push_back({1, 0});
    return Moved(Scaled(Lathe(profile, sides, paint), radii), centre);
}

Mesh BoundsOf(const Mesh& mesh) {
    const auto& points = mesh.Vertices;
    // Starting from a vertex and not from zero keeps the origin out of the bounds, but the mesh
    // must have at least one vertex.
    return Block(std::accumulate(points.begin(), points.end(), points[0], Min),
                 std::accumulate(points.begin(), points.end(), points[0], Max));
}

} // namespace sample
