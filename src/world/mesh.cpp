/*
 * Holds the tables of all mesh records and makes new instances of a type's meshes from the ones
 * already in memory. Records come from chunk memory and are only ever appended, so a table index
 * stays good once given. Making an instance starts by finding the type's first object. One vertex
 * block is then appended for all detail levels, and each level is copied into it with a face block
 * of its own. The vertex block has to exist before the copying, since a copy finds its vertices by
 * adding their index to its base.
 */
#include "world/mesh.h"

#include "world/memory.h"
#include "world/object_database.h"

#include <algorithm>
#include <map>
#include <ranges>

std::vector<Object*> Obj;
std::vector<Vertex*> VertexPointerList;
std::vector<Face*> FacePointerList;

namespace {

// Appends a block of records, numbered from 0, to their table.
template <typename Record>
std::span<Record> AppendBlock(std::vector<Record*>& table, int count, const char* failure) {
    const std::span<Record> block = NewChunkArray<Record>(count, failure);
    AllocateOrDie(failure, [&] {
        for (int i = 0; i < count; ++i) {
            // VertexBlockSize recognises the end of a vertex block by this restart at 0.
            block[i].Index = i;
            table.push_back(&block[i]);
        }
    });
    return block;
}

// The vertices in the copy's block that stand for `vertices` of the source's.
std::span<Vertex*> CounterpartsIn(const Object& copy, std::span<Vertex*> vertices, const char* failure) {
    // Keeps the order of the list. With a VertexBase of 500, the source's vertex with index 7
    // becomes VertexPointerList[507].
    const std::span<Vertex*> result = NewChunkArray<Vertex*>(vertices.size(), failure);
    for (size_t i = 0; i < result.size(); ++i) result[i] = VertexPointerList[copy.VertexBase + vertices[i]->Index];
    return result;
}

void DuplicateVertices(const Object& source, Object& copy) {
    SetVertices(copy, CounterpartsIn(copy, source.Vertices, "Could not allocate pVertices in DuplicateVertices"));
    for (size_t i = 0; i < copy.Vertices.size(); ++i) *copy.Vertices[i] = *source.Vertices[i];
}

void DuplicateFaces(const Object& source, Object& copy) {
    // Taken before MallocFaces lengthens the table, so that it points at the first new face.
    copy.FaceBase = FMax();
    const std::span<Face> faces = MallocFaces(static_cast<int>(source.Faces.size()));
    copy.Faces = copy.DrawFaces = NewChunkArray<Face*>(faces.size(), "Could not allocate pFaces in DuplicateFaces");
    for (Face& face : faces) {
        // Copying the model overwrites the number and brings spans that still point to the
        // source's lists. The number is therefore put back, and corners and texture coordinates
        // get lists of their own.
        const int index = face.Index;
        const Face& model = *source.Faces[index];
        face = model;
        face.Index = index;
        face.Corners = CounterpartsIn(copy, model.Corners, "Could not allocate pVertices in DuplicateFaces");
        face.TexCoord = NewChunkArray<TexCoord>(model.TexCoord.size(), "Could not allocate TexCoord.");
        std::ranges::copy(model.TexCoord, face.TexCoord.begin());
        copy.Faces[index] = &face;
    }
}

// A block ends where the next begins, at the next vertex with index 0.
int VertexBlockSize(std::span<Object* const> levels) {
    if (std::ranges::all_of(levels, [](const Object* level) { return level->Vertices.empty(); })) return 0;
    const int base = levels[0]->VertexBase;
    // The first vertex has index 0 itself, so the search starts behind it. With a base of 40 and
    // the next index 0 at 52, the block holds 12 vertices.
    int end = base + 1;
    while (end < VMax() && VertexPointerList[end]->Index != 0) ++end;
    return end - base;
}

// The type's first detail level as it was read from the file. That may lie behind thousands of other objects.
int FirstObjectOf(int dataindex) {
    // An index found once can be kept because Obj only grows. Copies carry the same Dataindex and
    // Instance but stand further back, so the search meets the original first.
    static std::map<int, int> known;
    if (const auto entry = known.find(dataindex); entry != known.end()) return entry->second;
    const auto found = std::ranges::find_if(
        Obj, [&](const Object* object) { return object->Dataindex == dataindex && object->Instance == 0; });
    if (found == Obj.end()) FatalError("no objects found in makeobjects(%s)", GetDataIndexName(dataindex));
    return known[dataindex] = (*found)->ObjInx;
}

} // namespace

void SetVertices(Object& object, std::span<Vertex*> vertices) {
    object.Vertices = vertices;
    const auto followsFirst = [&](size_t i) { return vertices[i] == vertices[0] + i; };
    const bool run =
        !vertices.empty() && std::ranges::all_of(std::views::iota(size_t{0}, vertices.size()), followsFirst);
    // An object without vertices gets an empty run, which HasVertexRun still accepts, as both
    // sizes are 0.
    object.VertexRun = run ? std::span(vertices[0], vertices.size()) : std::span<Vertex>();
}

Object& MallocObject() {
    const char* failure = "Could not allocate memory for ObjectPointer";
    Object& object = NewChunkArray<Object>(1, failure)[0];
    object.ObjInx = OMax();
    AllocateOrDie(failure, [&] { Obj.push_back(&object); });
    return object;
}

std::span<Vertex> MallocVertices(int count) {
    return AppendBlock(VertexPointerList, count, "Could not allocate VertexPointerList.");
}

std::span<Face> MallocFaces(int count) {
    return AppendBlock(FacePointerList, count, "Could not allocate FacePointerList.");
}

Object& DuplicateObject(int vertexBase, const Object* source) {
    if (!source) FatalError("Object NULL in DuplicateObject");
    Object& copy = MallocObject();
    copy.VertexBase = vertexBase;
    // The normals are shared with the source, not copied: a change through one object shows in the
    // other.
    copy.Normals = source->Normals;
    copy.Dataindex = source->Dataindex;
    copy.Instance = source->Instance;
    DuplicateVertices(*source, copy);
    DuplicateFaces(*source, copy);
    return copy;
}

Object& makeobjects(int dataindex) {
    const int first = FirstObjectOf(dataindex);
    // Must be read before MallocVertices, while the table's size is still the place of the block
    // to come.
    const int vertexBase = VMax();
    MallocVertices(VertexBlockSize(std::span(Obj).subspan(first, kDetailLevels)));
    for (int level = 0; level < kDetailLevels; ++level) DuplicateObject(vertexBase, Obj[first + level]);
    return *Obj[OMax() - kDetailLevels];
}
