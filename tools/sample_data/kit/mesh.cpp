/*
 * Builds meshes from vertices and faces that refer to them by index, and derives altered meshes
 * from them. AddFace works out missing texture coordinates from the face's normal and corner
 * positions, so a textured face's vertices must be added before it. The free functions return new
 * meshes, and those that mirror a shape also reverse its corners, since the winding decides which
 * side is outside.
 */
#include "sample_data/kit/mesh.h"

#include <algorithm>

namespace sample {
namespace {

// Projects the face along its normal, with v running down walls, so that neighbouring faces continue the texture.
std::vector<TexCoord> ProjectTexture(const Mesh& mesh, const MeshFace& face, float repeat) {
    const Vec3 normal = mesh.NormalOf(face);
    // A floor or ceiling has its normal along y, which leaves no cross product, so x steps in. A
    // wall with normal (0, 0, -1) gets across (1, 0, 0) and down (0, 1, 0).
    const Vec3 across = UnitOr(Cross(normal, kAxisY), kAxisX);
    const Vec3 down = Cross(across, normal);
    std::vector<TexCoord> places;
    for (const int corner : face.Corners) {
        places.push_back({Dot(mesh.Vertices[corner], across), Dot(mesh.Vertices[corner], down)});
    }
    for (const auto axis : {&TexCoord::U, &TexCoord::V}) {
        const auto [low, high] = std::ranges::minmax(places, {}, axis);
        // With a repeat, places count from the world's origin: 6 at a repeat of 4 becomes 1.5.
        // Without one, the face's own range, say 2 to 6, becomes 0 to 1.
        const float start = repeat > 0 ? 0 : low.*axis;
        const float span = repeat > 0 ? repeat : high.*axis - low.*axis;
        for (TexCoord& place : places) place.*axis = span > 0 ? (place.*axis - start) / span : 0;
    }
    return places;
}

} // namespace

int Mesh::AddVertex(Vec3 position) {
    Vertices.push_back(position);
    return static_cast<int>(Vertices.size()) - 1;
}

void Mesh::AddFace(std::vector<int> corners, const Paint& paint, std::vector<TexCoord> texCoords) {
    MeshFace face{std::move(corners), std::move(texCoords), paint.Texture ? paint.Texture : "",
                  paint.Colour,       paint.Flags,          paint.Alpha};
    if (paint.Texture && face.TexCoords.empty()) face.TexCoords = ProjectTexture(*this, face, paint.Repeat);
    Faces.push_back(std::move(face));
}

// Sums the normals of a fan of triangles from the first corner, so corners in a straight line add
// nothing and do no harm.
Vec3 Mesh::NormalOf(const MeshFace& face) const {
    const Vec3 first = Vertices[face.Corners[0]];
    Vec3 sum;
    for (size_t i = 2; i < face.Corners.size(); ++i) {
        sum += Cross(Vertices[face.Corners[i - 1]] - first, Vertices[face.Corners[i]] - first);
    }
    return UnitOr(sum);
}

Mesh& Mesh::operator+=(const Mesh& other) {
    const int base = static_cast<int>(Vertices.size());
    Vertices.insert(Vertices.end(), other.Vertices.begin(), other.Vertices.end());
    for (MeshFace face : other.Faces) {
        // Indices move past the vertices already here: after 8 of them, the other's corner 0
        // becomes 8.
        for (int& corner : face.Corners) corner += base;
        Faces.push_back(std::move(face));
    }
    return *this;
}

Mesh Moved(Mesh mesh, Vec3 offset) {
    for (Vec3& vertex : mesh.Vertices) vertex += offset;
    return mesh;
}

Mesh Scaled(Mesh mesh, Vec3 factors) {
    for (Vec3& vertex : mesh.Vertices) vertex = {vertex.X * factors.X, vertex.Y * factors.Y, vertex.Z * factors.Z};
    // One or three negative factors turn the winding round; two amount to a half turn and leave it
    // alone.
    return factors.X * factors.Y * factors.Z < 0 ? InsideOut(std::move(mesh)) : mesh;
}

Vec3 Turned(Vec3 point, Vec3 axis, float angle) {
    // The part along the axis stays as it is, and only the rest turns. This split holds only for
    // an axis of length 1.
    const Vec3 along = axis * Dot(point, axis);
    return along + (point - along) * Cos(angle) + Cross(axis, point) * Sin(angle);
}

Mesh Turned(Mesh mesh, Vec3 axis, float angle) {
    for (Vec3& vertex : mesh.Vertices) vertex = Turned(vertex, axis, angle);
    return mesh;
}

Mesh BothSides(const Mesh& mesh) { return mesh + Scaled(mesh, {-1, 1, 1}); }

Mesh InsideOut(Mesh mesh) {
    for (MeshFace& face : mesh.Faces) {
        std::ranges::reverse(face.Corners);
        // Reversed together with the corners, so that each coordinate stays with its corner.
        std::ranges::reverse(face.TexCoords);
    }
    return mesh;
}

Mesh Faceted(const Mesh& mesh) {
    // Starts without vertices and adds one for each corner: a cube of 8 vertices and 6 square
    // faces ends up with 24.
    Mesh result{.Faces = mesh.Faces};
    for (MeshFace& face : result.Faces) {
        for (int& corner : face.Corners) corner = result.AddVertex(mesh.Vertices[corner]);
    }
    return result;
}

} // namespace sample
