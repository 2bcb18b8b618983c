// How the landscape's faces hang together. Only for the land code itself.
#pragma once

#include "world/landscape.h"

#include <algorithm>
#include <limits>

// Two land faces, and at a shore the water's face too.
constexpr int kMaxFacesAtEdge = 3;

struct LandEdge {
    Vertex* A = nullptr;
    Vertex* B = nullptr;
    std::array<Face*, kMaxFacesAtEdge> Faces{};
    uint8_t nFaces = 0;

    // The land face across the edge; none at the landscape's border.
    Face* LandBeyond(const Face& face) const {
        for (Face* other : std::span(Faces).first(nFaces)) {
            if (other != &face && !IsWaterFace(*other)) return other;
        }
        return nullptr;
    }
};

// A side of a land face as a line in x and z, with a unit normal that points away from the face.
struct FaceSide {
    float X = 0, Z = 0;
    float Offset = std::numeric_limits<float>::infinity(); // so that a side that was not measured decides nothing

    // How far the point lies beyond the side; negative within.
    float Beyond(Vec3 point) const { return X * point.X + Z * point.Z - Offset; }
};

struct LandFace {
    std::span<LandEdge*> Edges;
    Face* Water = nullptr; // over it
    uint32_t LastWalk = 0; // the number of the last search that came by
    // Of a triangle that is not too thin, from the corners' R parts.
    std::array<FaceSide, 3> Sides;

    // True when the point lies further than that beyond a side. It then lies as far from every point of the face.
    bool LiesBeyond(Vec3 point, float distance) const {
        return std::ranges::any_of(Sides, [&](const FaceSide& side) { return side.Beyond(point) > distance; });
    }
};

struct LandVertex {
    int UseCount = 0; // by the faces in view
    bool Waves = false;
};

// The bits of a landscape face's ViewState.
enum LandState : uint8_t {
    kInView = 0x1,
    kOnViewBoundary = 0x2,
    kQueuedForView = 0x4,
    kChecked = 0x8, // in the current project's land test
};

extern std::span<LandEdge> LandEdges;
extern std::vector<LandFace> LandFaces;      // by face index
extern std::vector<LandVertex> LandVertices; // by vertex index

inline LandFace& LandFaceOf(const Face& face) { return LandFaces[face.Index]; }
inline LandVertex& LandVertexOf(const Vertex& vertex) { return LandVertices[vertex.Index]; }

template <typename Visit>
void ForEachLandNeighbour(const Face& face, Visit&& visit) {
    for (const LandEdge* edge : LandFaceOf(face).Edges) {
        for (Face* other : std::span(edge->Faces).first(edge->nFaces)) {
            if (other != &face && !IsWaterFace(*other)) visit(*other);
        }
    }
}

// Reads the landscape's edges and makes all three tables.
void InitLandEdges(const Project& landscape);
