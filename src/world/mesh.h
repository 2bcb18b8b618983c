// Mesh records: vertices, faces and the objects made of them, with the tables that hold them all.
#pragma once

#include "base/colour.h"
#include "base/flags.h"
#include "world/vector.h"

#include <span>
#include <vector>

struct Project;

// What every back end's texture record derives from. To all other code a handle is opaque.
struct Texture {};
using TextureHandle = Texture*;

struct Vertex : Vector {
    int Index = 0; // within the block of vertices allocated together
    float ScreenX = 0, ScreenY = 0;
    Rgb Colour; // this frame's light
};

struct TexCoord {
    float U = 0, V = 0;
};

enum class FaceFlag : uint16_t {
    DoubleSided = 0x1,
    ColourAsGiven = 0x4,
    Visible = 0x8,   // this frame
    FadesOut = 0x40, // over the project's lifetime
    Polygon = 0x80,  // its facing is decided over all corners
    ShowsBack = 0x100,
    AmbientTinted = 0x200,
    Hidden = 0x400, // never drawn; in the landscape a hole
    Additive = 0x800,
    ColourKeyed = 0x1000,
    DetailSlot = 0xe000, // three bits: see DetailSlotOf
};
template <>
inline constexpr bool kIsFlagEnum<FaceFlag> = true;
using FaceFlags = Flags<FaceFlag>;

struct Face {
    int Index = 0; // within the block of faces allocated together
    std::span<Vertex*> Corners;
    TextureHandle Texture = nullptr;
    std::span<::TexCoord> TexCoord; // one for each corner
    FaceFlags Flags;
    uint8_t ViewState = 0; // the landscape's bookkeeping
    Rgb Colour{100, 100, 100};
    uint8_t Alpha = 255;
};

constexpr int kDetailSlotShift = 13;
constexpr int DetailSlotOf(FaceFlags flags) { return flags.Raw() >> kDetailSlotShift; }

constexpr int kDetailLevels = 3;
constexpr int kCollisionInstance = 3;

// One instance of a mesh. The three detail levels of a project follow each other in Obj and share a vertex block.
struct Object {
    int ObjInx = 0;
    int VertexBase = 0; // a vertex with index i is VertexPointerList[VertexBase + i]
    std::span<Vertex*> Vertices;
    // The same vertices when they follow each other in their block, as those of a collision shape do, so that a walk
    // over them need not wait for the list; else empty. SetVertices keeps the two together.
    std::span<Vertex> VertexRun;
    std::span<Vec3> Normals; // one for each of Vertices, or none
    int FaceBase = 0;
    std::span<Face*> Faces;     // its own
    std::span<Face*> DrawFaces; // Faces, except while a frame has put clipped faces in their place
    int Dataindex = 0;
    Project* Owner = nullptr; // none while it is free
    uint8_t Instance = 0;     // a detail level, or kCollisionInstance
};

// Sets the list and, when the vertices follow each other in memory, the run.
void SetVertices(Object& object, std::span<Vertex*> vertices);

// Whether the object's vertices also lie as a run, which spares the wait for the list of pointers.
inline bool HasVertexRun(const Object& object) { return object.VertexRun.size() == object.Vertices.size(); }

inline Vertex& VertexAt(const Object& object, size_t i) {
    return HasVertexRun(object) ? object.VertexRun[i] : *object.Vertices[i];
}

// In the order of the list.
template <typename Visit>
void ForEachVertex(const Object& object, Visit&& visit) {
    if (HasVertexRun(object)) {
        for (Vertex& vertex : object.VertexRun) visit(vertex);
    } else {
        for (Vertex* vertex : object.Vertices) visit(*vertex);
    }
}

// The tables only grow, and a record never moves.
extern std::vector<Object*> Obj;
extern std::vector<Vertex*> VertexPointerList;
extern std::vector<Face*> FacePointerList;
inline int OMax() { return static_cast<int>(Obj.size()); }
inline int VMax() { return static_cast<int>(VertexPointerList.size()); }
inline int FMax() { return static_cast<int>(FacePointerList.size()); }

Object& MallocObject();
std::span<Vertex> MallocVertices(int count);
std::span<Face> MallocFaces(int count);

// An ownerless copy whose vertices lie in the block that starts at `vertexBase`.
Object& DuplicateObject(int vertexBase, const Object* source);
// A new, ownerless set of the three detail levels of a type that is in memory. Returns the first.
Object& makeobjects(int dataindex);
