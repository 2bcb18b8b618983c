#include "world/land_graph.h"

#include "world/memory.h"
#include "world/object_database.h"

#include <cstdio>

std::span<LandEdge> LandEdges;
std::vector<LandFace> LandFaces;
std::vector<LandVertex> LandVertices;

namespace {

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
        if (edge.nFaces == kMaxFacesAtEdge) FatalError("InitLandEdges() = %d", edge.nFaces + 1);
        edge.Faces[edge.nFaces++] = &face;
        edges[i] = &edge;
    }
    LandFaceOf(face).Edges = edges;
}

} // namespace

void InitLandEdges(const Project& landscape) {
    const Object& mesh = *landscape.Large();
    AllocateOrDie("InitLandScape Malloc LandFaces.", [&] { LandFaces.assign(mesh.Faces.size(), {}); });
    AllocateOrDie("InitLandScape Malloc LandVertices.", [&] { LandVertices.assign(landscape.nTotalVertices, {}); });

    const EdgeInfo info = LoadProjectEdgeInfo(landscape.Dataindex);
    MakeEdges(mesh, info.Edges);
    std::span<const uint16_t> rest = info.FaceEdges;
    for (Face* face : mesh.Faces) {
        const size_t count = rest[0];
        JoinEdges(*face, rest.subspan(1, count));
        rest = rest.subspan(1 + count);
    }
}
