// Meshes under construction. Their axes are the game's: x to the right, y down, z ahead.
#pragma once

#include "world/mesh.h"

#include <optional>
#include <string>

namespace sample {

struct Paint {
    // The game draws no face without a texture, so a face with none gets a swatch of this colour.
    Rgb Colour = kWhite;
    const char* Texture = nullptr; // as the file names it, with ".tga"
    float Repeat = 0;              // world units to one repeat of the texture; 0 stretches it over each face
    FaceFlags Flags;               // with ColourAsGiven the face is not lit
    uint8_t Alpha = 255;
};

constexpr Paint Textured(const char* texture, float repeat = 0, FaceFlags flags = {}) {
    return {.Texture = texture, .Repeat = repeat, .Flags = flags};
}

struct MeshFace {
    // Anticlockwise as seen from outside: (second - first) x (third - first) points out.
    std::vector<int> Corners;
    std::vector<TexCoord> TexCoords;
    std::string Texture;
    Rgb Colour;
    FaceFlags Flags;
    uint8_t Alpha = 255;
};

struct Mesh {
    int AddVertex(Vec3 position);
    // Without texture coordinates the paint's Repeat decides them.
    void AddFace(std::vector<int> corners, const Paint& paint, std::vector<TexCoord> texCoords = {});
    Vec3 NormalOf(const MeshFace& face) const;
    // The other's vertices follow this one's, in their order.
    Mesh& operator+=(const Mesh& other);

    std::vector<Vec3> Vertices;
    std::vector<MeshFace> Faces;
};

inline Mesh operator+(Mesh a, const Mesh& b) { return a += b; }

// One type of objects.dat.
struct Model {
    Mesh Shape;
    // Only vertices and faces count. Its vertices strike others, and its faces are struck; empty for no collisions.
    Mesh Collision;
    std::optional<Mesh> Middle, Far; // the lower detail levels; without its own, each is the one before
    bool WithEdges = false;          // a landscape needs its table of edges
};

Mesh Moved(Mesh mesh, Vec3 offset);
// An odd number of negative factors mirrors it, with its faces still facing out.
Mesh Scaled(Mesh mesh, Vec3 factors);
inline Mesh Scaled(Mesh mesh, float factor) { return Scaled(std::move(mesh), {factor, factor, factor}); }
// About a unit axis through the origin. A quarter turn about y takes z to x, about x y to z, about z x to y.
Vec3 Turned(Vec3 point, Vec3 axis, float angle);
Mesh Turned(Mesh mesh, Vec3 axis, float angle);
// The mesh and its mirror image in x.
Mesh BothSides(const Mesh& mesh);
Mesh InsideOut(Mesh mesh);
// The game lights vertices, so only faces with vertices of their own show hard edges.
Mesh Faceted(const Mesh& mesh);

constexpr Vec3 kAxisX{1, 0, 0}, kAxisY{0, 1, 0}, kAxisZ{0, 0, 1};

} // namespace sample
