/*
 * Builds the tables that tell which landscape faces meet at which edges. Edges are made first with
 * their two ends only; then each face is entered at its edges and given the list of them, so the
 * links run both ways. Last, a triangle gets its sides as outward lines in x and z, by which
 * LiesBeyond can rule out distant points cheaply.
 */
#include "world/land_graph.h"

#include "world/memory.h"
#include "world/object_database.h"

#include <cmath>
#include <cstdio>

std::span<LandEdge> LandEdges;
std::vector<LandFace> LandFaces;
std::vector<LandVertex> LandVertices;

namespace {

// Edge records number the vertices within the mesh: with a VertexBase of 100, number 4 is entry
// 104 of the global list.
Vertex* EdgeEnd(const Object& mesh, size_t number) {
    if (number >= mesh.Vertices.size()) FatalError("InitLandEdges(2)");
    return VertexPointerList[mesh.VertexBase + number];
}

void MakeEdges(const Object& mesh, std::span<const EdgeInfo::Edge> records) {
    LandEdges = NewChunkArray<LandEdge>(records.size());
    int errors = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        const auto [from, to, nFaces] = records[i];
        LandEdges[i] = {.A = EdgeEnd(mesh, from), .B = EdgeEnd(mesh, to)};
        // The recorded count serves only for this test; the edge's own nFaces starts at 0 and
        // grows in JoinEdges. Every crowded edge is printed before the one fatal error below.
        if (nFaces <= kMaxFacesAtEdge) continue;
        const Vec3 a = LandEdges[i].A->R, b = LandEdges[i].B->R;
        std::printf("LandEdges[%zu].nFaces = %d (%f,%f,%f) -> (%f,%f,%f)\n", i, nFaces, a.X, a.Y, a.Z, b.X, b.Y, b.Z);
        ++errors;
    }
    if (errors) {
        FatalError("#errors=%d Landscape holds more than 3 layer faces, look into error.log for "
                   "LandEdges[..............",
                   errors);
    }
}

void JoinEdges(Face& face, std::span<const uint16_t> numbers) {
    const std::span<LandEdge*> edges = NewChunkArray<LandEdge*>(numbers.size());
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (numbers[i] >= LandEdges.size()) FatalError("objects.dat: the landscape has no edge %d", numbers[i]);
        LandEdge& edge = LandEdges[numbers[i]];
        // Faces has room for three, so a fourth must be stopped before it is written.
        if (edge.nFaces == kMaxFacesAtEdge) FatalError("InitLandEdges() = %d", edge.nFaces + 1);
        edge.Faces[edge.nFaces++] = &face;
        edges[i] = &edge;
    }
    LandFaceOf(face).Edges = edges;
}

// A triangle with a side or a height shorter than this keeps sides that decide nothing, as its rounding would weigh.
constexpr double kLeastWidth = 1;

// For corners (0, 0), (4, 0), (0, 3) in x and z the area is 6. The first side gets the normal (0,
// -1) and offset 0, so the third corner lies at -3, which is within.
void MeasureSides(const Face& face, LandFace& land) {
    if (face.Corners.size() != land.Sides.size()) return;
    const auto corner = [&](size_t i) { return face.Corners[i % land.Sides.size()]->R; };
    const auto cross = [](Vec3 u, Vec3 v) { return double{u.X} * v.Z - double{u.Z} * v.X; };
    const double area = cross(corner(1) - corner(0), corner(2) - corner(0)) / 2;
    std::array<FaceSide, 3> sides;
    for (size_t i = 0; i < sides.size(); ++i) {
        const Vec3 from = corner(i), along = corner(i + 1) - from;
        const double length = std::hypot(double{along.X}, double{along.Z});
        // The length is tested first, so the height, twice the area over the length, never divides
        // by zero. Leaving here keeps all three sides at their infinite offset, as none is stored
        // until all are measured.
        if (length < kLeastWidth || 2 * std::fabs(area) / length < kLeastWidth) return;
        // Which way is out depends on the order of the corners, which the sign of the area tells.
        const double sign = area > 0 ? 1 : -1;
        const double x = sign * along.Z / length, z = -sign * along.X / length;
        sides[i] = {static_cast<float>(x), static_cast<float>(z), static_cast<float>(x * from.X + z * from.Z)};
    }
    land.Sides = sides;
}

} // namespace

void InitLandEdges(const Project& landscape) {
    const Object& mesh = *landscape.Large();
    // Both tables get their full size before the loop below, which writes to them by face index.
    AllocateOrDie("InitLandScape Malloc LandFaces.", [&] { LandFaces.assign(mesh.Faces.size(), {}); });
    AllocateOrDie("InitLandScape Malloc LandVertices.", [&] { LandVertices.assign(landscape.nTotalVertices, {}); });

    const EdgeInfo info = LoadProjectEdgeInfo(landscape.Dataindex);
    MakeEdges(mesh, info.Edges);
    // Each face has a count followed by that many edge numbers: from 3, 5, 6, 7, 4 the first face
    // takes edges 5, 6 and 7, and the next begins at the 4.
    std::span<const uint16_t> rest = info.FaceEdges;
    for (Face* face : mesh.Faces) {
        const size_t count = rest[0];
        JoinEdges(*face, rest.subspan(1, count));
        MeasureSides(*face, LandFaceOf(*face));
        rest = rest.subspan(1 + count);
    }
}
