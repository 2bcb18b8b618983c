// Reads a type's record of objects.dat: a vertex block with three detail levels, and one with the collision shape.

#include "world/object_database.h"

#include "world/lighting.h"
#include "world/memory.h"
#include "world/object_file.h"
#include "world/projects.h"
#include "world/upcalls.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr size_t kVertexSize = 12;
constexpr size_t kEdgeSize = 5;
// A face's bytes apart from its corners: the corner count, the six of its style and the texture
// number, 1 + 6 + 2.
constexpr size_t kSmallestFaceSize = 9;
constexpr size_t kFaceStyleSize = 6;
constexpr size_t kEdgeSlotsPerFace = 7;
constexpr int kFacesPerPump = 32;

// The top three bits become a number from 0 to 7 and move up to the detail slot; the loop sets the
// rest. For example, 0x41 gives slot 2, from 0x41 >> 5, and DoubleSided from bit 0.
FaceFlags FlagsFromFile(uint8_t bits) {
    FaceFlags flags = FaceFlags::FromRaw(static_cast<uint16_t>(bits >> std::size(kFlagOfFileBit) << kDetailSlotShift));
    for (size_t bit = 0; bit < std::size(kFlagOfFileBit); ++bit) flags.Assign(kFlagOfFileBit[bit], bits >> bit & 1);
    return flags;
}

void TintWithAmbient(Face& face) {
    const auto tint = [](uint8_t channel, float factor) { return ToInt<uint8_t>(channel * factor); };
    face.Colour = {tint(face.Colour.Red, AmbientColour.Red), tint(face.Colour.Green, AmbientColour.Green),
                   tint(face.Colour.Blue, AmbientColour.Blue)};
    face.Flags.Set(FaceFlag::AmbientTinted);
}

struct VertexBlock {
    int Base = 0;
    std::span<Vertex> Vertices;
};

VertexBlock ReadVertexBlock(ByteReader& in) {
    const int count = in.Count(kVertexSize);
    // Faces name their corners by 16-bit index, and nTotalVertices is 16 bits wide as well.
    in.Require(count <= UINT16_MAX, "it has too many vertices");
    // Braces evaluate from left to right, so Base is VMax() from before this block is allocated.
    const VertexBlock block{VMax(), MallocVertices(count)};
    for (Vertex& vertex : block.Vertices) vertex.R = in.FiniteXyz();
    return block;
}

// Neighbouring faces mostly share their texture, and asking the renderer is a search.
class TextureRequests {
public:
    TextureHandle Get(int index, bool forInterface) {
        if (index != LastIndex) Last = RequestTexture(ObjectTextureNames()[index], forInterface);
        LastIndex = index;
        return Last;
    }

private:
    int LastIndex = -1;
    TextureHandle Last = nullptr;
};

// Reads a face in the order of its record. LoadProjectEdgeInfo walks the same layout, so the two
// must change together.
void ReadFace(ByteReader& in, Face& face, const VertexBlock& block, TextureRequests& textures) {
    const size_t corners = in.U8();
    in.Require(corners >= 3, "a face has fewer than three corners");
    in.Skip(2 * corners);
    face.Corners = NewChunkArray<Vertex*>(corners, "LoadInstance() error");
    for (Vertex*& corner : face.Corners)
        corner = &block.Vertices[in.CheckIndex(in.U16(), block.Vertices.size(), "vertex")];

    face.Colour = in.Colour();
    face.Alpha = 255 - in.U8();
    face.Flags = FlagsFromFile(in.U8());
    in.Skip(1);
    if (!face.Flags.Has(FaceFlag::ColourAsGiven)) TintWithAmbient(face);

    face.TexCoord = NewChunkArray<TexCoord>(corners, "LoadInstance error 1");
    const uint16_t texture = in.U16();
    if (texture == kUntextured) return;
    face.Texture = textures.Get(in.CheckIndex(texture, ObjectTextureNames().size(), "texture"),
                                face.Flags.Has(FaceFlag::ColourKeyed));
    for (TexCoord& place : face.TexCoord) place = {in.FiniteF32(), in.FiniteF32()};
    NormalizeTexCoords(face);
}

// A detail level has the vertices that its faces use; the collision shape has the whole block.
std::span<Vertex*> VerticesOf(const Object& object, const VertexBlock& block) {
    // All true for the collision shape, so that vertices which no face uses stay in; all false for
    // a detail level, until the faces below mark theirs.
    std::vector<bool> used = AllocateOrDie("LoadObject() error", [&] {
        return std::vector<bool>(block.Vertices.size(), object.Instance == kCollisionInstance);
    });
    for (const Face* face : object.Faces) {
        for (const Vertex* corner : face->Corners) used[corner->Index] = true;
    }
    const auto vertices = NewChunkArray<Vertex*>(std::count(used.begin(), used.end(), true), "LoadInstance error 5");
    auto next = vertices.begin();
    for (Vertex& vertex : block.Vertices) {
        if (used[vertex.Index]) *next++ = &vertex;
    }
    return vertices;
}

Object& LoadInstance(ByteReader& in, int instance, Project& project, const VertexBlock& block) {
    in.Skip(kEdgeSize * in.Count(kEdgeSize));
    const int faceCount = in.Count(kSmallestFaceSize);

    Object& object = MallocObject();
    object.Owner = &project;
    object.Instance = static_cast<uint8_t>(instance);
    object.Dataindex = project.Dataindex;
    object.VertexBase = block.Base;
    object.FaceBase = FMax();
    object.Faces = object.DrawFaces = NewChunkArray<Face*>(faceCount, "LoadInstance error 4");

    PumpMessages();
    TextureRequests textures;
    for (Face& face : MallocFaces(faceCount)) {
        if ((face.Index + 1) % kFacesPerPump == 0) PumpMessages();
        ReadFace(in, face, block, textures);
        object.Faces[face.Index] = &face;
    }
    // CalcVertexNormals returns at once for an object without vertices, so this has to come first.
    SetVertices(object, VerticesOf(object, block));
    CalcVertexNormals(object);
    return object;
}

float LongestVertex(const VertexBlock& block) {
    float longest = 0;
    for (const Vertex& vertex : block.Vertices) longest = std::max(longest, Length(vertex.R));
    return longest;
}

Project& LoadObject(int dataindex) {
    ByteReader in = SeekTypeRecord(dataindex, "LoadObject() fseek error");
    std::printf("Project not in memory must load (%s) from disk!\n", GetDataIndexName(dataindex));
    Project& project = MallocNewProject(dataindex);

    // The detail levels index this one block and so share its vertices, while the collision shape
    // brings a block of its own.
    const VertexBlock drawn = ReadVertexBlock(in);
    project.PreLitInt = NewChunkArray<Rgb>(drawn.Vertices.size());
    project.nTotalVertices = static_cast<uint16_t>(drawn.Vertices.size());
    for (int level = 0; level < kDetailLevels; ++level)
        project.Details[level] = &LoadInstance(in, level, project, drawn);

    const VertexBlock collision = ReadVertexBlock(in);
    project.CollisionObject = &LoadInstance(in, kCollisionInstance, project, collision);

    project.Radius = project.BaseRadius = 1.01f * std::max(LongestVertex(drawn), LongestVertex(collision));
    // Finite coordinates can still give a length too large for a float.
    in.Require(std::isfinite(project.Radius), "a vertex lies too far out");
    return project;
}

// The collision shape exists but is empty, so CollisionObject can be followed without a check for
// null; detect() treats such a shape as a fatal error.
Project& MakeMeshlessProject() {
    Project& project = MallocNewProject(kNoMesh);
    Object& shape = MallocObject();
    shape.Instance = kCollisionInstance;
    shape.Dataindex = kNoMesh;
    shape.Owner = &project;
    project.CollisionObject = &shape;
    return project;
}

// Moves one coordinate of all corners toward 0 by a whole number of repeats.
void NormalizeAxis(std::span<TexCoord> places, float TexCoord::*axis) {
    const auto [low, high] = std::ranges::minmax(places, {}, axis);
    // The value in the range nearest to 0, or 0 itself if the range spans it. For 2.25 to 3.5 it
    // is 2.25, so 2 is subtracted and 0.25 to 1.5 remains; -3.5 to -2.25 becomes -1.5 to -0.25.
    // One shift for all corners keeps their distances.
    const float nearestZero = std::clamp(0.0f, low.*axis, high.*axis);
    for (TexCoord& place : places) place.*axis -= std::trunc(nearestZero);
}

} // namespace

Project& LoadProjectByDataIndex(int dataindex) {
    return dataindex == kNoMesh ? MakeMeshlessProject() : LoadObject(dataindex);
}

// Reads the start of the record up to the faces of the first detail level, and keeps the edges
// that LoadInstance skips. FaceEdges is one flat list with each face's corner count before its
// edge numbers: a triangle with edges 4, 7 and 9 adds 3, 4, 7, 9.
EdgeInfo LoadProjectEdgeInfo(int dataindex) {
    const double start = GetTime();
    ByteReader in = SeekTypeRecord(dataindex, "LoadProjectLargeEdgeInfo(1) fseek error");
    in.Skip(kVertexSize * in.Count(kVertexSize));

    EdgeInfo info;
    AllocateOrDie("LoadProjectLargeEdgeInfo(2)", [&] { info.Edges.resize(in.Count(kEdgeSize)); });
    for (EdgeInfo::Edge& edge : info.Edges) edge = {in.U16(), in.U16(), in.U8()};

    const size_t faces = in.Count(kSmallestFaceSize);
    const size_t slots = faces * kEdgeSlotsPerFace;
    AllocateOrDie("LoadProjectLargeEdgeInfo(3)", [&] { info.FaceEdges.reserve(slots); });
    for (size_t face = 0; face < faces; ++face) {
        const uint8_t corners = in.U8();
        const size_t needed = info.FaceEdges.size() + 1 + corners;
        // The budget is for all faces together: two faces have 14 slots, so beside a triangle,
        // which takes 4, the other may have up to 9 corners. Within the reserved size, push_back
        // never has to allocate.
        if (needed > slots) FatalError("LoadProjectEdgeInfo() %zu >= %zu", needed - 1, slots);
        info.FaceEdges.push_back(corners);
        for (int corner = 0; corner < corners; ++corner) info.FaceEdges.push_back(in.U16());
        in.Skip(2 * corners + kFaceStyleSize);
        if (in.U16() != kUntextured) in.Skip(sizeof(float) * 2 * corners);
    }
    std::printf("LoadFaceEdges() took %f seconds!\n", GetTime() - start);
    return info;
}

void NormalizeTexCoords(Face& face) {
    if (face.TexCoord.empty()) return;
    NormalizeAxis(face.TexCoord, &TexCoord::U);
    NormalizeAxis(face.TexCoord, &TexCoord::V);
}

void CalcVertexNormals(Object& object) {
    if (object.Vertices.empty() || !object.Normals.empty()) return;
    object.Normals = NewChunkArray<Vec3>(object.Vertices.size());
    // P serves as the running sum here. Detail levels share vertices, so it can still hold the sum
    // of the level before.
    for (Vertex* vertex : object.Vertices) vertex->P = {};
    for (const Face* face : object.Faces) {
        const auto& corners = face->Corners;
        // The first three corners stand for the plane of the whole face; ReadFace has made sure
        // that they exist. As the normals are scaled to length 1, small and large faces weigh the
        // same.
        const Vec3 normal = UnitOr(Cross(corners[1]->R - corners[0]->R, corners[2]->R - corners[0]->R));
        for (Vertex* corner : corners) corner->P += normal;
    }
    constexpr Vec3 kStraightUp{0, -1, 0};
    // The fallback serves vertices whose sum is zero, such as those of the collision shape that
    // belong to no face. Y grows downward, so up is negative.
    for (size_t i = 0; i < object.Vertices.size(); ++i) object.Normals[i] = UnitOr(object.Vertices[i]->P, kStraightUp);
}
